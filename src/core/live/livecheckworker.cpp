/*
 * Runs live checks on one background thread that sleeps on m_wake until a job or a stop request
 * arrives. submit and the destructor only touch the single pending slot and the stop flag under
 * m_mutex. Each check runs outside the lock, with a dictionary loaded once on that thread, and its
 * result goes to the handler on that same thread.
 */
#include "live/livecheckworker.h"

#include "tools/codedictionary.h"

namespace caldera {

// m_thread is the last member, so the thread starts only after the loader, handler, mutex and
// flags exist.
LiveCheckWorker::LiveCheckWorker(DictionaryLoader loader, ResultHandler onResult)
    : m_loader(std::move(loader)), m_onResult(std::move(onResult)), m_thread([this] { run(); })
{
}

LiveCheckWorker::~LiveCheckWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_pending.reset();
    }
    m_wake.notify_one();
    m_thread.join();
}

void LiveCheckWorker::submit(LiveCheckJob job)
{
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(job);
    }
    m_wake.notify_one();
}

void LiveCheckWorker::run()
{
    // A null dictionary pointer is used for every check when no loader was given.
    const std::unique_ptr<const CodeDictionary> dict = m_loader ? m_loader() : nullptr;
    for (;;) {
        LiveCheckJob job;
        {
            std::unique_lock lock(m_mutex);
            // The stop flag is tested first, so shutting down wins over a job that is still
            // waiting.
            m_wake.wait(lock, [this] { return m_stop || m_pending.has_value(); });
            if (m_stop)
                return;
            // The job is moved out under the lock, and the check itself runs unlocked, so submit
            // never blocks on it.
            job = std::move(*m_pending);
            m_pending.reset();
        }
        LiveCheckResult result = RunLiveCheck(job, dict.get());
        if (m_onResult)
            m_onResult(std::move(result));
    }
}

} // namespace caldera
