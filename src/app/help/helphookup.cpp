/*
 * Connects the main window's four help actions, two for each book, so that each one opens its
 * book's contents in the help browser, and makes the actions visible. The hookup is a child of the
 * window.
 */
#include "help/helphookup.h"

#include "help/helpviewer.h"
#include "main/mainwindow.h"

#include <QAction>

namespace caldera {

HelpHookup::HelpHookup(MainWindow& window) : QObject(&window)
{
    setObjectName(QStringLiteral("HelpHookup"));
    const std::pair<const char*, HelpBook> actions[] = {{"hlpProgr", HelpBook::Program},
                                                        {"hlpProgrTrns", HelpBook::Program},
                                                        {"hlpEXFOR", HelpBook::Exfor},
                                                        {"hlpEXFORTrns", HelpBook::Exfor}};
    for (const auto& [name, book] : actions) {
        QAction* a = window.action(QString::fromLatin1(name));
        // The empty topic makes OpenHelp show the book's contents. The structured binding is
        // copied into the capture because it does not outlive the loop.
        connect(a, &QAction::triggered, this, [&window, book = book] { OpenHelp(book, {}, &window); });
        a->setVisible(true);
    }
}

} // namespace caldera
