#pragma once

class QPushButton;
class QWidget;

namespace caldera {

// The "Help" button of a creation dialog; it carries its help topic in the
// property "helpTopic" for the help browser.
[[nodiscard]] QPushButton* HelpButton(QWidget* parent, const char* topic, const char* caption = "Help");

} // namespace caldera
