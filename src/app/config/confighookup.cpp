/*
 * Connects the options commands of the main window's "Tools" menus to modal dialogs that work on
 * the window's settings, and makes each of these actions visible.
 */
#include "config/confighookup.h"

#include "config/directorysetsdialog.h"
#include "config/editoroptionsdialog.h"
#include "config/customisedialog.h"
#include "main/actioncatalogue.h"
#include "main/mainwindow.h"

#include <QAction>

namespace caldera {

ConfigHookup::ConfigHookup(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ConfigHookup"));
    // The TRANS-mode names share the slots of the editing-mode ones, so both menus open the same
    // dialog.
    const std::pair<const char*, void (ConfigHookup::*)()> actions[] = {
        {"srvOptnDir", &ConfigHookup::pathOptions},      {"srvEdt", &ConfigHookup::editorOptions},
        {"srvEdtOptnTrns", &ConfigHookup::editorOptions}, {"srvCstmTool", &ConfigHookup::customise},
        {"srcCstmToolTrns", &ConfigHookup::customise},
    };
    for (const auto& [name, slot] : actions) {
        QAction* a = m_window.action(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        a->setVisible(true);
    }
}

void ConfigHookup::pathOptions()
{
    DirectorySetsDialog dlg(m_window.settings(), m_window.prompter(), &m_window);
    dlg.exec();
}

void ConfigHookup::editorOptions()
{
    EditorOptionsDialog dlg(m_window.settings(), [this] { m_window.applyEditorFont(); }, &m_window);
    // The live-checking feature brings these commands when it is there.
    ActionCatalogue& actions = m_window.actions();
    // The actions are handed over only when both exist. Otherwise the dialog keeps the "EXFOR
    // Editor" group hidden, as its constructor left it.
    if (actions.contains(QStringLiteral("srvColour")) && actions.contains(QStringLiteral("srvLiveCheck")))
        dlg.setLiveActions(actions.action(QStringLiteral("srvColour")), actions.action(QStringLiteral("srvLiveCheck")));
    dlg.exec();
}

void ConfigHookup::customise()
{
    CustomiseDialog dlg(m_window.settings(), &m_window);
    // The toolbars are reapplied only on OK, because the dialog writes the settings only in
    // accept().
    if (dlg.exec() == QDialog::Accepted)
        m_window.applyToolbarSettings();
}

} // namespace caldera
