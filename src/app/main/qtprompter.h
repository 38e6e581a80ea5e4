#pragma once

#include "entry/prompter.h"

#include <QString>

class QWidget;

namespace caldera {

// The message boxes of the running application.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    void error(const std::string& text) override;
    void information(const std::string& text) override;
    bool confirm(const std::string& text) override;
    Answer confirmCancel(const std::string& text) override;
    int choose(const std::string& caption, const std::string& label, const std::vector<std::string>& items,
               int preset) override;
    int choose(const ChoiceRequest& request) override;

private:
    QWidget* m_parent;
};

// Message texts may carry Latin-1 or UTF-8 (one of them is Russian).
[[nodiscard]] QString MessageText(const std::string& text);

} // namespace caldera
