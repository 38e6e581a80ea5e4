#include "spell/spellhookup.h"

#include "entry/textdocument.h"
#include "keywords/ttlfr.h"
#include "main/mainfrm.h"
#include "spell/hunspellspeller.h"
#include "spell/spellcheck.h"
#include "spell/tspldlg.h"

#include <QAction>
#include <QApplication>

namespace caldera {

TSpellHookup::TSpellHookup(TMainFrm& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("SpellHookup"));
    QAction* a = m_window.action(QStringLiteral("srvChOrf"));
    connect(a, &QAction::triggered, this, &TSpellHookup::checkDocument);
    a->setVisible(true);
    TTtlFr::setSpellCheck([this](KeywordText& text) { return checkText(text); });
}

TSpellHookup::~TSpellHookup()
{
    TTtlFr::setSpellCheck({});
}

void TSpellHookup::setSpeller(Speller* speller)
{
    m_speller = speller;
}

void TSpellHookup::setAsker(SpellAsker* asker)
{
    m_asker = asker;
}

Speller* TSpellHookup::speller()
{
    if (m_speller)
        return m_speller;
    if (!m_tried) {
        m_tried = true;
        std::string error;
        m_own = HunspellSpeller::Open(HunspellSpeller::DictionaryFolders(), m_window.settings().paths.spellWords,
                                      error);
    }
    return m_own.get();
}

template <typename Walk>
bool TSpellHookup::run(Walk&& walk)
{
    QWidget* parent = QApplication::activeModalWidget();
    TSplDlg dialog(parent ? parent : &m_window);
    SpellAsker& asker = m_asker ? *m_asker : static_cast<SpellAsker&>(dialog);
    SpellService service(speller(), asker, m_window.prompter());
    return walk(service);
}

void TSpellHookup::checkDocument()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int line = doc->caretLine();
    const int column = doc->caretColumn();
    m_window.analyse();
    const EntryAnalysis analysis = m_window.analysis();
    // The dialog and the messages need the normal cursor.
    QApplication::restoreOverrideCursor();
    run([&](SpellService& service) { return SpellCheckDocument(*doc, analysis, service, m_window.prompter()); });
    m_window.refresh();
    doc->setCaret(line, column);
}

bool TSpellHookup::checkText(KeywordText& text)
{
    return run([&](SpellService& service) { return SpellCheckKeywordText(text, service); });
}

} // namespace caldera
