// Analysis, tree, status line, caret sync, enabling rules and the mode switch.
#include "entry/analysis.h"
#include "entry/record.h"
#include "main/actioncatalogue.h"
#include "workspace/actionenabling.h"
#include "main/columnheader.h"
#include "main/documenttab.h"
#include "main/exforeditor.h"
#include "main/mainmenus.h"
#include "main/pathtext.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace caldera {

// Re-analyses the active document against m_lookup and counts the run in m_analysisCount.
void MainWindow::analyse()
{
    const int k = activeIndex();
    if (k < 0)
        return;
    // The previous entry number of the same document, used to tell whether the ENTRY record
    // changed.
    const std::string before = m_docs[k]->analysis.entryNumber;
    m_docs[k]->analysis = AnalyseEntry(m_docs[k]->editor->document(), m_lookup);
    ++m_analysisCount;
    // Subentries may have moved, so -1 forces the next updateStatus to query the position again.
    m_positionLine = -1;
    // The box follows the ENTRY record whenever a command changes it; what the
    // user types there stays while the record does not change.
    if (m_docs[k]->analysis.entryNumber != before)
        m_entryNumberEdit->setText(QString::fromLatin1(analysis().entryNumber.c_str()));
}

void MainWindow::buildTree()
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    m_entryTree->showTree(BuildEntryTree(ed->document()));
    // The file panel shows only the name part of the slot's path, converted from local 8-bit
    // bytes.
    m_status->setPanel(kPanelFile, QFileInfo(PathText(m_workspace.slot(activeIndex()).fileName)).fileName());
}

// Re-analyses and rebuilds the tree under a wait cursor, then puts the caret back at its saved
// line and column. The caret move runs under a ChangeGuard on m_suppressChanges, which the editor
// change handlers check before reacting. Status and action enabling follow last.
void MainWindow::refresh()
{
    TextDocument* doc = activeDocument();
    if (!doc)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int line = doc->caretLine();
    const int column = doc->caretColumn();
    analyse();
    buildTree();
    {
        ChangeGuard guard(m_suppressChanges);
        doc->setCaret(line, column);
    }
    QApplication::restoreOverrideCursor();
    updateStatus();
    scheduleUpdate();
}

Position MainWindow::queryPosition(bool warn)
{
    TextDocument* doc = activeDocument();
    if (!doc)
        return {};
    // With warn, QueryPosition gets the prompter and may show messages. Without it the query is
    // silent. The result is also kept in m_position.
    m_position = QueryPosition(analysis().subents, doc->caretLine(), warn ? m_prompter : nullptr);
    return m_position;
}

void MainWindow::updateStatus()
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    const int line = ed->document().caretLine();
    m_status->setPanel(kPanelColumn, ColumnStatus(ed->displayColumn()));
    m_status->setPanel(kPanelRow, RowStatus(line));
    m_status->setPanel(kPanelTotal, TotalStatus(ed->document().lineCount()));
    m_status->setPanel(kPanelMode, ModeStatus(ed->overwriteMode()));
    // QueryPosition walks the subentries, so it is only rerun when the caret line differs from the
    // last one queried, or after analyse reset m_positionLine.
    if (line != m_positionLine) {
        m_positionLine = line;
        m_position = QueryPosition(analysis().subents, line, nullptr);
        m_status->setPanel(kPanelPosition, m_position.text);
    }
}

void MainWindow::updateTransStatus()
{
    // The translation bar gets the same four editor panels but no file or position panel, and it
    // is only updated in translation mode.
    if (!m_transMode)
        return;
    ExforEditor* ed = m_transEditor;
    m_transStatus->setPanel(kPanelColumn, ColumnStatus(ed->displayColumn()));
    m_transStatus->setPanel(kPanelRow, RowStatus(ed->document().caretLine()));
    m_transStatus->setPanel(kPanelTotal, TotalStatus(ed->document().lineCount()));
    m_transStatus->setPanel(kPanelMode, ModeStatus(ed->overwriteMode()));
}

void MainWindow::syncTreeToCaret()
{
    if (TextDocument* doc = activeDocument())
        m_entryTree->syncToLine(doc->caretLine());
}

// Used when no tab is valid. It empties the tree and panels, detaches the column header and resets
// the cached position so nothing stale is shown.
void MainWindow::clearEntryView()
{
    m_entryTree->clearTree();
    m_status->clearPanels();
    m_header->setEditor(nullptr);
    m_positionLine = -1;
    m_position = {};
    m_entryNumberEdit->clear();
}

void MainWindow::onTabChanged(int k)
{
    // QTabWidget reports -1 once the last tab is gone.
    if (k < 0 || k >= documentCount()) {
        clearEntryView();
        return;
    }
    m_workspace.setActive(k);
    ExforEditor* ed = m_docs[k]->editor;
    analyse();
    buildTree();
    m_errFrame->hide();
    {
        const QSignalBlocker block(m_useIdColumns);
        // The blocker resets the box to checked without emitting its toggle signal.
        m_useIdColumns->setChecked(true);
    }
    // Set unconditionally because analyse() only updates the box when the same document's entry
    // number changed, not when the tab switched.
    m_entryNumberEdit->setText(QString::fromLatin1(analysis().entryNumber.c_str()));
    m_header->setEditor(ed);
    updateStatus();
    updateActions();
    emit activeDocumentChanged(k);
}

void MainWindow::onEditorLinesChanged(ExforEditor* ed)
{
    // Changes from a non-active editor, or made while m_suppressChanges is raised, are ignored.
    if (m_suppressChanges > 0 || ed != activeEditor())
        return;
    scheduleRefreshCheck();
}

// Edits that keep the line count refresh the analysis only when they touch a
// record it read, so typing in a table or a text stays cheap.
void MainWindow::onEditorTextModified(ExforEditor* ed, int position, int type, int length)
{
    constexpr int kTextChange = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT;
    // Edits other than inserts and deletes are ignored. Once m_structureTouched is set, a refresh
    // check is already pending and further edits add nothing.
    if (m_suppressChanges > 0 || ed != activeEditor() || (type & kTextChange) == 0 || m_structureTouched)
        return;
    const TextDocument& doc = ed->document();
    if (doc.lineCount() != analysis().lineCount)
        return; // linesChanged refreshes
    // Converts a 0-based byte position to a 1-based line.
    const auto lineAt = [ed](long pos) {
        return static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos))) + 1;
    };
    const int first = lineAt(position);
    // An insert spans from its start to its end position. After a delete, the remaining text sits
    // on the first line only.
    const int last = (type & QsciScintillaBase::SC_MOD_INSERTTEXT) ? lineAt(static_cast<long>(position) + length) : first;
    // The scan stops at the first line that touches a record the analysis read.
    for (int line = first; line <= last && !m_structureTouched; ++line)
        m_structureTouched = EditTouchesStructure(analysis(), line, doc.line(line), m_lookup);
    if (m_structureTouched)
        scheduleRefreshCheck();
}

void MainWindow::scheduleRefreshCheck()
{
    if (m_refreshPending)
        return;
    // Repeated calls before the timer fires are coalesced into a single check.
    m_refreshPending = true;
    // After the current command: one analysis however many lines it touched.
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        TextDocument* doc = activeDocument();
        // The flag is cleared even when there is no document, so a later edit can set it again.
        const bool touched = std::exchange(m_structureTouched, false);
        if (doc && (touched || doc->lineCount() != analysis().lineCount))
            refresh();
    });
}

void MainWindow::onEditorClicked(ExforEditor* ed)
{
    if (ed == activeEditor())
        syncTreeToCaret();
}

void MainWindow::onEditorDoubleClicked(ExforEditor* ed)
{
    if (ed != activeEditor())
        return;
    syncTreeToCaret();
    QAction* edit = action(QStringLiteral("inpEdit"));
    // A double click runs the edit command only when the current mode shows it and the enabling
    // rules allow it.
    if (edit->isVisible() && edit->isEnabled())
        edit->trigger();
}

void MainWindow::onEditorContextMenu(ExforEditor* ed, const QPoint& pos)
{
    if (ed != activeEditor())
        return;
    syncTreeToCaret();
    // Enabling is applied at once rather than scheduled, because the popup would otherwise show
    // the previous state.
    updateActions();
    m_menus->documentPopup()->popup(pos);
}

void MainWindow::onTreeNode(int line)
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    ed->document().setCaret(line, kTextFirst);
    // The target in the middle of the editor, not at its bottom edge.
    const int onScreen = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    ed->setFirstVisibleLine(std::max(0, line - 1 - onScreen / 2));
    ed->setFocus();
}

void MainWindow::scheduleUpdate()
{
    // Coalesced like the refresh check, and skipped until the window has been shown.
    if (m_updatePending || !m_shown)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_updatePending = false;
        updateActions();
    });
}

void MainWindow::updateActions()
{
    if (!m_shown)
        return;
    applyEnabling(currentState());
}

WindowState MainWindow::currentState() const
{
    // The trans fields keep their defaults while the translation is closed. anyModified covers
    // every open document, not only the active one.
    WindowState s;
    s.documentCount = documentCount();
    ExforEditor* ed = activeEditor();
    s.activeDocument = ed != nullptr;
    if (ed) {
        s.hasText = ed->hasText();
        s.modified = ed->document().isModified();
        s.canUndo = ed->isUndoAvailable();
        s.canRedo = ed->isRedoAvailable();
        s.hasSelection = ed->hasSelectedText();
    }
    for (int k = 0; k < documentCount(); ++k)
        s.anyModified = s.anyModified || editor(k)->document().isModified();
    s.clipboardHasText = m_clipboardHasText;
    s.searchTextSet = !m_entrySearch.isEmpty();
    s.transOpen = m_transOpen;
    if (s.transOpen) {
        s.transHasText = m_transEditor->hasText();
        s.transModified = m_transEditor->document().isModified();
        s.transCanUndo = m_transEditor->isUndoAvailable();
        s.transCanRedo = m_transEditor->isRedoAvailable();
        s.transHasSelection = m_transEditor->hasSelectedText();
        s.transSearchTextSet = !m_transSearch.isEmpty();
    }
    return s;
}

void MainWindow::applyEnabling(const WindowState& s)
{
    const Enabling e = ComputeEnabling(s);
    // Each name is looked up as an action first, then as a child widget by object name. Names
    // matching neither are skipped, and setEnabled runs only when the state changes.
    for (const auto& [name, on] : e.enabled) {
        const QString n = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        if (m_actions->contains(n)) {
            QAction* a = m_actions->action(n);
            if (a->isEnabled() != on)
                a->setEnabled(on);
        } else if (QWidget* w = findChild<QWidget*>(n)) {
            if (w->isEnabled() != on)
                w->setEnabled(on);
        }
    }
    m_entryNumberBox->setVisible(e.entryGroupsVisible);
    m_entryDateBox->setVisible(e.entryGroupsVisible);
}

void MainWindow::setSearchText(bool trans, const QString& text)
{
    (trans ? m_transSearch : m_entrySearch) = text;
    scheduleUpdate();
}

void MainWindow::setTransOpen(bool open)
{
    m_transOpen = open;
    // The translation editor is read-only while the translation is closed.
    m_transEditor->setReadOnly(!open);
    scheduleUpdate();
}

void MainWindow::applyModeShortcuts()
{
    // Twins share their keys; only the actions of the shown mode hold them,
    // since Qt fires neither of two actions bound to one key.
    const auto& mine = m_transMode ? ActionCatalogue::transSpecs() : ActionCatalogue::entrySpecs();
    const auto& other = m_transMode ? ActionCatalogue::entrySpecs() : ActionCatalogue::transSpecs();
    // The other mode's keys are cleared before this mode's are set, so a key shared by twins ends
    // up on one action only.
    for (const auto& s : other)
        m_actions->action(QString::fromLatin1(s.name))->setShortcuts({});
    for (const auto& s : mine) {
        QList<QKeySequence> keys;
        // A spec with an empty shortcut string gets no key.
        if (*s.shortcut)
            keys << QKeySequence(QString::fromLatin1(s.shortcut));
        m_actions->action(QString::fromLatin1(s.name))->setShortcuts(keys);
    }
    // The usual keys of the editor go through the commands too, so pasted tabs
    // are expanded and the tree follows.
    const char* extra[][3] = {{"EditCut", "EditCutTrns", "Ctrl+X"},
                              {"EditCopy", "EditCopyTrns", "Ctrl+C"},
                              {"EditPaste", "EditPasteTrns", "Ctrl+V"},
                              {"EditRedo", "EdtRedoTrns", "Ctrl+Y"},
                              {"FileSv", "FileSvTrns", "Ctrl+S"}};
    // These run after the catalogue keys are set, so the extra key is appended to them instead of
    // being wiped.
    for (const auto& x : extra) {
        QAction* a = m_actions->action(QString::fromLatin1(m_transMode ? x[1] : x[0]));
        QList<QKeySequence> keys = a->shortcuts();
        keys << QKeySequence(QString::fromLatin1(x[2]));
        a->setShortcuts(keys);
    }
}

void MainWindow::setTransMode(bool trans)
{
    // Before the first show the call does nothing.
    if (!m_shown)
        return;
    m_transMode = trans;
    // Both menus carry a mode pair, so each checked state is set on both twins to keep them in
    // step.
    for (const char* name : {"rgmENTRY", "rgmENTRYTrns"})
        action(QString::fromLatin1(name))->setChecked(!trans);
    for (const char* name : {"rgmTRANS", "rgmTRANSTrns"})
        action(QString::fromLatin1(name))->setChecked(trans);
    m_menus->setTransMode(trans);
    // Page 1 holds the translation, page 0 the entry.
    m_pages->setCurrentIndex(trans ? 1 : 0);
    applyModeShortcuts();
    updateTransStatus();
    updateActions();
}

void MainWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The layout and session restore below run on the first show only.
    if (m_shown)
        return;
    m_shown = true;
    // Only the polished fonts tell how wide the two groups must be: at least
    // their given widths, wide enough for the whole number and date.
    QRect number = m_entryNumberBox->geometry();
    number.setWidth(std::max(number.width(), m_entryNumberBox->sizeHint().width()));
    m_entryNumberBox->setGeometry(number);
    QRect date = m_entryDateBox->geometry();
    // QRect::right() is left + width - 1. A number box spanning 20..119 has a right edge of 119,
    // so the date box starts at 129 or later.
    date.moveLeft(std::max(date.left(), number.right() + 10));
    date.setWidth(std::max(date.width(), m_entryDateBox->sizeHint().width()));
    m_entryDateBox->setGeometry(date);
    if (m_settings.mainWindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        resize(m_settings.mainWindowWidth, m_settings.mainWindowHeight);
    // After sizing, the window is placed at the top-left corner, and then the session is restored.
    move(0, 0);
    restoreSession();
}

} // namespace caldera
