#pragma once

#include "live/livecheck.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace caldera {

class CodeDictionary;

// Runs live checks on a thread of its own, one at a time. A job handed in while
// another waits replaces it: only the newest text of the editor is worth
// checking. The dictionary is loaded on that thread (through its own store
// connection) and used by it alone, so nothing of it is shared between threads.
// Results are handed to `onResult` on the checking thread; the caller compares
// their generation with its document's and drops stale ones.
class LiveCheckWorker {
public:
    using DictionaryLoader = std::function<std::unique_ptr<const CodeDictionary>()>;
    using ResultHandler = std::function<void(LiveCheckResult)>;

    LiveCheckWorker(DictionaryLoader loader, ResultHandler onResult);
    // Waits for a check under way; a waiting job is dropped.
    ~LiveCheckWorker();
    LiveCheckWorker(const LiveCheckWorker&) = delete;
    LiveCheckWorker& operator=(const LiveCheckWorker&) = delete;

    // Never waits for a check: it only swaps the waiting job.
    void submit(LiveCheckJob job);

private:
    void run();

    DictionaryLoader m_loader;
    ResultHandler m_onResult;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<LiveCheckJob> m_pending;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace caldera
