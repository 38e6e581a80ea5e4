#include "create/createhookup.h"

#include "create/skeleton.h"
#include "create/subentplacement.h"
#include "create/texfnewdlg.h"
#include "create/texfsbntdlg.h"
#include "create/tsbnt1dlg.h"
#include "entry/analysis.h"
#include "entry/textdocument.h"
#include "keywords/latin1text.h"
#include "main/mainfrm.h"

#include <QAction>

namespace caldera {

TCreateHookup::TCreateHookup(TMainFrm& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("CreateHookup"));
    wire("FileNewExf", [this] { newEntryFile(); });
    wire("inpSubentry001", [this] { newSubent001(); });
    wire("inpSubentry", [this] { newSubentry(); });
    m_window.updateActions();
}

void TCreateHookup::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    a->setVisible(true);
}

void TCreateHookup::newEntryFile()
{
    TExfNewDlg dlg(m_window.settings().centerId, m_window.prompter(),
                   [this](const std::string& number, const std::string& text) {
                       return m_window.createDocument(FromLatin1(number), text);
                   },
                   &m_window);
    dlg.exec();
}

void TCreateHookup::newSubent001()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    TSbnt1Dlg dlg(m_window.prompter(), &m_window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    const Subent001Target t = Subent001Placement(*doc, a, m_window.prompter());
    if (t.cancelled)
        return;
    InsertSkeleton(*doc, t.before, t.replaceCount, FirstSubentSkeleton(a.entryNumber, dlg.choice()));
    m_window.refresh();
}

void TCreateHookup::newSubentry()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    TExfSbntDlg dlg(ProposeDataSubent(*doc, a, doc->caretLine()), m_window.prompter(), &m_window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    InsertSkeleton(*doc, dlg.insertionLine(), 0, DataSubentSkeleton(a.entryNumber, dlg.number(), dlg.choice()));
    m_window.refresh();
}

} // namespace caldera
