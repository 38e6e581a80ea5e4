#pragma once

#include "entry/prompter.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace caldera::test {

// A prompter for tests: records every message (kind and exact text) and answers
// questions from a script. An unscripted question fails the test loudly.
class ScriptedPrompter : public Prompter {
public:
    enum class Kind { Error, Information, Confirm, ConfirmCancel, Choose };
    struct Message {
        Kind kind;
        std::string text;
        std::string group = {}; // Choose: the caption of the group of items
        int preset = -1;        // Choose: the item offered
    };

    // Answers consumed in order by confirm (Yes/No), confirmCancel and choose.
    void answer(Answer a) { m_answers.push_back({a, 0}); }
    void choice(int index) { m_answers.push_back({Answer::Yes, index}); }

    void error(const std::string& text) override { m_messages.push_back({Kind::Error, text}); }
    void information(const std::string& text) override { m_messages.push_back({Kind::Information, text}); }
    bool confirm(const std::string& text) override
    {
        m_messages.push_back({Kind::Confirm, text});
        return next(text).answer == Answer::Yes;
    }
    Answer confirmCancel(const std::string& text) override
    {
        m_messages.push_back({Kind::ConfirmCancel, text});
        return next(text).answer;
    }
    int choose(const std::string& caption, const std::string& label, const std::vector<std::string>& items,
               int preset) override
    {
        return choose(ChoiceRequest{caption, label, {}, items, preset});
    }
    int choose(const ChoiceRequest& request) override
    {
        m_messages.push_back({Kind::Choose, request.caption + "|" + request.label, request.group, request.preset});
        const auto s = next(request.label);
        return s.answer == Answer::Cancel ? -1 : s.index;
    }

    [[nodiscard]] const std::vector<Message>& messages() const { return m_messages; }
    [[nodiscard]] std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : m_messages)
            t.push_back(m.text);
        return t;
    }
    [[nodiscard]] bool scriptDone() const { return m_answers.empty(); }
    void clear() { m_messages.clear(); }

private:
    struct Scripted {
        Answer answer;
        int index;
    };
    Scripted next(const std::string& text)
    {
        if (m_answers.empty())
            throw std::logic_error("unscripted question: " + text);
        auto s = m_answers.front();
        m_answers.pop_front();
        return s;
    }

    std::vector<Message> m_messages;
    std::deque<Scripted> m_answers;
};

} // namespace caldera::test
