#pragma once

#include "help/helppages.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace caldera {

// One jump into the help: the book, the topic and the page it resolved to
// (empty when the topic has no page; the book's contents are shown then).
struct HelpRequest {
    HelpBook book = HelpBook::Program;
    QString topic;
    QString page;
};

// The help lookup every dialog uses: shows the topic's page in the help
// browser. An empty topic opens the book's contents.
void OpenHelp(HelpBook book, const QString& topic, QWidget* parent = nullptr);

// The page a topic resolves to beside the running program (empty: none).
[[nodiscard]] QString HelpPage(HelpBook book, const QString& topic);

// Wires a dialog's help button to a topic and shows it.
void ConnectHelpButton(QPushButton* button, HelpBook book, const QString& topic);

// Replaces what OpenHelp does (tests record the requests); an empty function
// brings the browser back.
void SetHelpOpener(std::function<void(const HelpRequest&)> opener);

} // namespace caldera
