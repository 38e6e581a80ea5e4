/*
 * Connects spell checking to the "srvChOrf" action and to the static spell-check hook of keyword
 * text frames. Both paths go through run(), which builds a dialog and a SpellService around the
 * speller and the asker, then hands the service to a walk over either the whole document or a
 * single keyword text. An injected speller or asker takes precedence; otherwise the speller is
 * opened once, on first use.
 */
#include "spell/spellhookup.h"

#include "entry/textdocument.h"
#include "keywords/keywordtextframe.h"
#include "main/mainwindow.h"
#include "spell/hunspellspeller.h"
#include "spell/spellcheck.h"
#include "spell/spellcheckdialog.h"

#include <QAction>
#include <QApplication>

namespace caldera {

SpellHookup::SpellHookup(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("SpellHookup"));
    QAction* a = m_window.action(QStringLiteral("srvChOrf"));
    connect(a, &QAction::triggered, this, &SpellHookup::checkDocument);
    a->setVisible(true);
    KeywordTextFrame::setSpellCheck([this](KeywordText& text) { return checkText(text); });
}

SpellHookup::~SpellHookup()
{
    // Clears the static hook so that frames no longer call into this destroyed object.
    KeywordTextFrame::setSpellCheck({});
}

void SpellHookup::setSpeller(Speller* speller)
{
    m_speller = speller;
}

void SpellHookup::setAsker(SpellAsker* asker)
{
    m_asker = asker;
}

Speller* SpellHookup::speller()
{
    if (m_speller)
        return m_speller;
    // m_tried stops a failed open from being retried; the method then returns null. The error text
    // is not used.
    if (!m_tried) {
        m_tried = true;
        std::string error;
        m_own = HunspellSpeller::Open(HunspellSpeller::DictionaryFolders(), m_window.settings().paths.spellWords,
                                      error);
    }
    return m_own.get();
}

template <typename Walk>
bool SpellHookup::run(Walk&& walk)
{
    // Parents the dialog to the active modal widget when one exists, so it opens over a composer
    // dialog rather than behind it.
    QWidget* parent = QApplication::activeModalWidget();
    SpellCheckDialog dialog(parent ? parent : &m_window);
    // The dialog is built even when an injected asker replaces it.
    SpellAsker& asker = m_asker ? *m_asker : static_cast<SpellAsker&>(dialog);
    SpellService service(speller(), asker, m_window.prompter());
    return walk(service);
}

void SpellHookup::checkDocument()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    // The caret is saved before analysis and restored after refresh. The wait cursor covers only
    // the analysis.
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

bool SpellHookup::checkText(KeywordText& text)
{
    return run([&](SpellService& service) { return SpellCheckKeywordText(text, service); });
}

} // namespace caldera
