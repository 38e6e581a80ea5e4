/*
 * Runs Find, Find again, Replace, the case conversion, symbol insertion and the dictionary browser
 * against the document of the current mode, reaching the window only through the host callbacks.
 * Search options persist in m_options between calls, so Find again repeats the last settings
 * without a dialog. Edits that change text call the host's refresh so the analysis follows the
 * text.
 */
#include "main/editaids.h"

#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/searchdialogmodel.h"
#include "dict/dictionarydata.h"
#include "dict/dictionarybrowserdialog.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"
#include "keywords/latin1text.h"
#include "workspace/caretinsert.h"
#include "main/caseformatdialog.h"
#include "main/finddialog.h"
#include "workspace/findreplace.h"

#include <Qsci/qsciscintilla.h>

namespace caldera {

EditAids::EditAids(EditAidsHost host, QObject* parent) : QObject(parent), m_host(std::move(host)) {}

void EditAids::focusEditor()
{
    // Gives focus back to the editor of the current mode after a match is found.
    if (QsciScintilla* e = m_host.editor(trans()))
        e->setFocus();
}

void EditAids::find()
{
    const bool t = trans();
    TextDocument* doc = m_host.document(t);
    if (!doc)
        return;
    // The word at the caret fills both the stored search text and the dialog field.
    const QString word = FromLatin1(WordAtCaret(*doc));
    m_host.setSearchText(t, word);
    FindDialog dlg(word, m_options, m_host.parent());
    // Cancel or an empty field leaves m_options unchanged, while the stored search text keeps the
    // caret word.
    if (dlg.exec() != QDialog::Accepted || dlg.text().isEmpty())
        return;
    m_host.setSearchText(t, dlg.text());
    m_options = dlg.options();
    // Entire scope first moves the caret to the boundary of the scope for the chosen direction.
    if (dlg.entireScope())
        MoveToSearchScope(*doc, m_options.backward);
    if (FindText(*doc, Latin1(dlg.text()), m_options, prompter()))
        focusEditor();
}

void EditAids::findAgain()
{
    const bool t = trans();
    TextDocument* doc = m_host.document(t);
    const QString text = m_host.searchText(t);
    if (!doc || text.isEmpty())
        return;
    SearchOptions o = m_options;
    // Find again never replaces, even after a Replace.
    o.replace = o.replaceAll = false;
    if (FindText(*doc, Latin1(text), o, prompter()))
        focusEditor();
}

void EditAids::replace()
{
    const bool t = trans();
    TextDocument* doc = m_host.document(t);
    if (!doc)
        return;
    const QString word = FromLatin1(WordAtCaret(*doc));
    m_host.setSearchText(t, word);
    ReplaceDialog dlg(word, m_options, m_host.parent());
    const int r = dlg.exec();
    // Only Rejected or an empty field aborts; any other result goes on to replace.
    if (r == QDialog::Rejected || dlg.text().isEmpty())
        return;
    m_host.setSearchText(t, dlg.text());
    m_options = dlg.options();
    // Replace All is cleared in the stored options, so neither this replace nor later searches run
    // it.
    m_options.replaceAll = false;
    if (dlg.entireScope())
        MoveToSearchScope(*doc, m_options.backward);
    const auto outcome = ReplaceText(*doc, Latin1(dlg.text()), Latin1(dlg.replacement()), m_options, prompter());
    // The host refreshes only after at least one replacement; a search with no replacement leaves
    // the analysis as it was.
    if (outcome.replaced > 0)
        m_host.refresh(t);
}

void EditAids::caseFormat()
{
    QsciScintilla* e = m_host.editor(trans());
    if (!e || !e->hasSelectedText())
        return;
    const auto format = CaseFormatDialog::Ask(m_host.parent());
    if (!format)
        return;
    int l1 = 0, i1 = 0, l2 = 0, i2 = 0;
    // The selection is saved first because replacing the text moves the caret and the refresh
    // moves it again.
    e->getSelection(&l1, &i1, &l2, &i2);
    const std::string converted = FormatCase(Latin1(e->selectedText()), *format);
    // Wrapping the replacement in one undo action lets a single Undo bring back the original case.
    e->beginUndoAction();
    e->replaceSelectedText(FromLatin1(converted));
    e->endUndoAction();
    m_host.refresh(trans());
    // The text keeps its length: select it again as it was, after the refresh
    // has put the caret back.
    e->setSelection(l1, i1, l2, i2);
}

void EditAids::substitute(int k)
{
    // Indices outside the symbol table are ignored.
    if (k < 0 || k >= static_cast<int>(kSymbolTable.size()))
        return;
    // Built from pointer and length, so a symbol does not need a terminating null.
    insertIntoEntry(QString::fromLatin1(kSymbolTable[static_cast<std::size_t>(k)].data(),
                                        static_cast<qsizetype>(kSymbolTable[static_cast<std::size_t>(k)].size())));
}

void EditAids::insertIntoEntry(const QString& text)
{
    TextDocument* doc = m_host.document(false);
    // Always the ENTRY document, whatever the mode.
    if (!doc || text.isEmpty())
        return;
    InsertAtCaret(*doc, Latin1(text));
    m_host.refresh(false);
}

void EditAids::browse()
{
    DictionaryData* dict = m_host.dictionary ? m_host.dictionary() : nullptr;
    if (!dict)
        return;
    const Settings* s = m_host.settings ? m_host.settings() : nullptr;
    // Without settings the status column is shown.
    const bool status = !s || StatusColumnVisible(s->extinctUse, s->obsoleteUse);
    const bool entryMode = !trans();
    QString result;
    {
        ModuleBrowseSource source(*dict);
        DictionaryBrowserDialog dlg(source, m_host.documentCount() > 0, entryMode, status, m_host.parent());
        if (dlg.exec() != QDialog::Accepted)
            return;
        result = dlg.result();
    }
    // In TRANS mode the chosen code is not inserted.
    if (entryMode)
        insertIntoEntry(result);
}

} // namespace caldera
