#pragma once

#include <string>
#include <vector>

namespace caldera {

enum class Answer { Yes, No, Cancel };

// A chooser dialog: caption, a label above the items, the caption of the group
// box that holds them (may be empty), the exclusive items and the preset.
struct ChoiceRequest {
    std::string caption;
    std::string label;
    std::string group;
    std::vector<std::string> items;
    int preset = 0;
};

// The four message boxes every failure and question goes through, plus a small
// chooser. The app shows real message boxes; tests script the answers and read
// the exact texts.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Title "ERROR", warning icon, OK.
    virtual void error(const std::string& text) = 0;
    // Title "INFORMATION", OK.
    virtual void information(const std::string& text) = 0;
    // Title "CONFIRMATION", Yes/No; true for Yes.
    [[nodiscard]] virtual bool confirm(const std::string& text) = 0;
    // Title "CONFIRMATION", Yes/No/Cancel.
    [[nodiscard]] virtual Answer confirmCancel(const std::string& text) = 0;
    // A dialog with a caption, a label and a group of exclusive items with OK and
    // Cancel: the chosen index, or -1 for Cancel.
    [[nodiscard]] virtual int choose(const std::string& caption, const std::string& label,
                                     const std::vector<std::string>& items, int preset) = 0;
    // The same with a caption on the group of items. Prompters that show no
    // group caption need not override it.
    [[nodiscard]] virtual int choose(const ChoiceRequest& request)
    {
        return choose(request.caption, request.label, request.items, request.preset);
    }
};

// Answers nothing and keeps quiet: Yes to questions, the preset for choices.
// For tools that run without a user.
class SilentPrompter : public Prompter {
public:
    using Prompter::choose;
    void error(const std::string&) override {}
    void information(const std::string&) override {}
    bool confirm(const std::string&) override { return true; }
    Answer confirmCancel(const std::string&) override { return Answer::Yes; }
    int choose(const std::string&, const std::string&, const std::vector<std::string>&, int preset) override
    {
        return preset;
    }
};

} // namespace caldera
