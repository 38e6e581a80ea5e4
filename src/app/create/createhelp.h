#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace caldera {

// The "Help" button of a creation dialog; it carries its help topic in the
// property "helpTopic" for the help browser.
[[nodiscard]] QPushButton* HelpButton(QWidget* parent, const char* topic, const char* caption = "Help");

// "OK", "Cancel" and "Help" at the right: OK accepts (it is the default
// button), Cancel rejects.
[[nodiscard]] QHBoxLayout* OkCancelHelpRow(QDialog* dlg, const char* topic);

} // namespace caldera
