#include "config/confighookup.h"

#include "config/tdlgoptpath.h"
#include "config/tedtsetdlg.h"
#include "config/ttooldlg.h"
#include "main/actioncatalogue.h"
#include "main/mainfrm.h"

#include <QAction>

namespace caldera {

TConfigHookup::TConfigHookup(TMainFrm& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ConfigHookup"));
    const std::pair<const char*, void (TConfigHookup::*)()> actions[] = {
        {"srvOptnDir", &TConfigHookup::pathOptions},      {"srvEdt", &TConfigHookup::editorOptions},
        {"srvEdtOptnTrns", &TConfigHookup::editorOptions}, {"srvCstmTool", &TConfigHookup::customise},
        {"srcCstmToolTrns", &TConfigHookup::customise},
    };
    for (const auto& [name, slot] : actions) {
        QAction* a = m_window.action(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        a->setVisible(true);
    }
}

void TConfigHookup::pathOptions()
{
    TDlgOptPath dlg(m_window.settings(), m_window.prompter(), &m_window);
    dlg.exec();
}

void TConfigHookup::editorOptions()
{
    TEdtSetDlg dlg(m_window.settings(), [this] { m_window.applyEditorFont(); }, &m_window);
    // The live-checking feature brings these commands when it is there.
    ActionCatalogue& actions = m_window.actions();
    if (actions.contains(QStringLiteral("srvColour")) && actions.contains(QStringLiteral("srvLiveCheck")))
        dlg.setLiveActions(actions.action(QStringLiteral("srvColour")), actions.action(QStringLiteral("srvLiveCheck")));
    dlg.exec();
}

void TConfigHookup::customise()
{
    TToolDlg dlg(m_window.settings(), &m_window);
    if (dlg.exec() == QDialog::Accepted)
        m_window.applyToolbarSettings();
}

} // namespace caldera
