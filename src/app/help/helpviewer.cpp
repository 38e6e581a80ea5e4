/*
 * Resolves help topics to page paths under the program's help folder and shows them. OpenHelp
 * builds a HelpRequest and passes it to the opener installed through SetHelpOpener, if there is
 * one, and otherwise to the help browser. Above a modal dialog, a new modal browser runs for each
 * request. Otherwise one non-modal browser is reused until it is closed.
 */
#include "help/helpviewer.h"

#include "config/programpaths.h"
#include "help/helpdialog.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace caldera {

namespace {

// A function-local static is created on first use, so SetHelpOpener and OpenHelp work no matter
// the order of static initialization.
std::function<void(const HelpRequest&)>& opener()
{
    static std::function<void(const HelpRequest&)> fn;
    return fn;
}

const std::string& helpDir()
{
    // Computed once on the first call; later calls return the same path.
    static const std::string dir = MakeProgramPaths(ProgramFolder(), ConfigFolder()).helpDir;
    return dir;
}

void showInBrowser(const HelpRequest& r, QWidget* parent)
{
    const QString contents = QString::fromStdString(HelpContentsPath(helpDir(), r.book));
    // Above a modal dialog the browser must be modal too, or it could not be
    // used; from the main window it stays open beside the work.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        HelpDialog frame(modal);
        frame.showPage(r.page, contents, r.topic);
        frame.exec();
        return;
    }
    // QPointer turns null when the WA_DeleteOnClose browser is destroyed on close, so the next
    // request builds a fresh one.
    static QPointer<HelpDialog> shared;
    if (!shared) {
        shared = new HelpDialog(parent ? parent->window() : nullptr);
        shared->setAttribute(Qt::WA_DeleteOnClose);
    }
    shared->showPage(r.page, contents, r.topic);
    shared->show();
    shared->raise();
    shared->activateWindow();
}

} // namespace

QString HelpPage(HelpBook book, const QString& topic)
{
    return QString::fromStdString(HelpPagePath(helpDir(), book, topic.toStdString()));
}

void OpenHelp(HelpBook book, const QString& topic, QWidget* parent)
{
    HelpRequest r{book, topic, {}};
    // An empty topic goes straight to the contents; otherwise HelpPage may return empty, and
    // showPage turns that into the contents plus a note.
    r.page = topic.isEmpty() ? QString::fromStdString(HelpContentsPath(helpDir(), book)) : HelpPage(book, topic);
    if (opener())
        opener()(r);
    else
        showInBrowser(r, parent);
}

void ConnectHelpButton(QPushButton* button, HelpBook book, const QString& topic)
{
    // Dropping earlier clicked connections lets a button be rewired to another topic without
    // opening several pages per click; a button with an empty topic is hidden.
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, book, topic] { OpenHelp(book, topic, button->window()); });
    button->setVisible(!topic.isEmpty());
}

void SetHelpOpener(std::function<void(const HelpRequest&)> fn)
{
    opener() = std::move(fn);
}

} // namespace caldera
