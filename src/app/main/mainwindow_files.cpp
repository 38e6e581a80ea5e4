// Documents: open, new, insert, save, close, reopen, start-up and shut-down.
#include "config/reopenlist.h"
#include "entry/completeend.h"
#include "entry/textfile.h"
#include "main/columnheader.h"
#include "workspace/documentsave.h"
#include "main/documenttab.h"
#include "main/exforeditor.h"
#include "main/filechooser.h"
#include "main/mainmenus.h"
#include "main/pathtext.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"
#include "main/transsession.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabWidget>

#include <filesystem>

namespace caldera {

namespace {

const QString kSaveFilter = QStringLiteral("EXFOR Entries|*.EXF|All files (*.*)|*.*");

const char* kTooMuchOpen = "Too much files are open. Close one to open new file";

std::string folderWithSlash(const QString& file)
{
    return PathBytes(QFileInfo(file).absolutePath()) + "/";
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    // Returns false for missing paths, for folders, and on any filesystem error, which the
    // error-code overload reports instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

// A failure here must not end the program inside a slot: the error-code form,
// and the file simply stays.
void removeQuietly(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

std::string saveChangesQuestion(const std::string& path)
{
    return "Save changes to file " + path + "?";
}

} // namespace

QString MainWindow::lastOpenFolder() const
{
    return PathText(m_settings.lastOpenCatalog);
}

// Reads and checks the file, then hands its bytes to addTabWithText. Returns the new index, or -1
// after reporting the problem to the user.
int MainWindow::addTab(const QString& path, DocState state)
{
    std::string bytes, error;
    if (!ReadTextFile(PathBytes(path), bytes, error)) {
        // A read error is shown as given when the file exists; otherwise a plain does-not-exist
        // message is shown.
        m_prompter->error(QFileInfo::exists(path) ? error : "File " + PathBytes(path) + " does not exist");
        return -1;
    }
    if (LooksBinary(bytes)) {
        m_prompter->error(NotTextMessage(PathBytes(path)));
        return -1;
    }
    return addTabWithText(path, state, bytes);
}

int MainWindow::addTabWithText(const QString& path, DocState state, const std::string& bytes, bool completeEnd)
{
    // The workspace entry is added first. Its index k must match the document's position in m_docs
    // and in m_tabs, since all three append, and m_docs[k] below relies on that.
    const int k = m_workspace.add({PathBytes(path), state});
    if (k < 0)
        return -1;
    // The name the workspace stored, not the argument, labels the tooltip and the tab.
    const QString bound = PathText(m_workspace.slot(k).fileName);
    // Held for the whole function, covering the text load and the END completion.
    ChangeGuard guard(m_suppressChanges);
    auto tab = std::make_unique<Tab>();
    auto* ed = new ExforEditor;
    ed->applyFont(QString::fromStdString(m_settings.fontName), m_settings.fontSize);
    ed->loadText(bytes);
    ed->setToolTip(bound);
    tab->editor = ed;
    m_docs.push_back(std::move(tab));

    connect(ed, &QsciScintilla::linesChanged, this, [this, ed] { onEditorLinesChanged(ed); });
    connect(ed, &QsciScintillaBase::SCN_MODIFIED, this,
            [this, ed](int position, int type, const char*, int length, int, int, int, int, int, int) {
                onEditorTextModified(ed, position, type, length);
            });
    connect(ed, &QsciScintillaBase::SCN_UPDATEUI, this, [this, ed](int) {
        // Only the active editor, and only in ENTRY mode, drives the status line and the tree.
        if (ed == activeEditor() && !m_transMode) {
            updateStatus();
            // Keys move the caret as well as the mouse: the tree follows both.
            if (const TextDocument* doc = activeDocument())
                m_entryTree->followLine(doc->caretLine());
        }
        scheduleUpdate();
    });
    connect(ed, &QsciScintilla::modificationChanged, this, [this](bool) { scheduleUpdate(); });
    connect(ed, &QsciScintilla::selectionChanged, this, [this] { scheduleUpdate(); });
    connect(ed, &ExforEditor::clicked, this, [this, ed] { onEditorClicked(ed); });
    connect(ed, &ExforEditor::doubleClicked, this, [this, ed] { onEditorDoubleClicked(ed); });
    connect(ed, &ExforEditor::contextMenuRequested, this,
            [this, ed](const QPoint& pos) { onEditorContextMenu(ed, pos); });
    {
        // Blocks m_tabs' signals so that adding the tab emits no tab change; callers activate the
        // document themselves.
        const QSignalBlocker block(m_tabs);
        m_tabs->addTab(ed, QFileInfo(bound).fileName());
    }

    // Analyse, add the missing END records (which marks the document
    // modified), analyse again.
    auto& doc = ed->document();
    // restoreDocument passes false so that restored text comes back unaltered.
    if (completeEnd) {
        const EntryAnalysis first = AnalyseEntry(doc, m_lookup);
        CompleteEndRecords(doc, first);
        // m_analysisCount counts every AnalyseEntry run, which is two here when END records are
        // completed.
        ++m_analysisCount;
    }
    m_docs[k]->analysis = AnalyseEntry(doc, m_lookup);
    ++m_analysisCount;
    doc.setCaret(1, 1);
    return k;
}

// Disconnects the editor first so its signals reach no handler during removal. The entry at k is
// then removed from m_tabs, m_docs and the workspace together, keeping the three parallel, and
// deletion is deferred to the event loop.
void MainWindow::removeTab(int k)
{
    if (k < 0 || k >= static_cast<int>(m_docs.size()))
        return;
    ChangeGuard guard(m_suppressChanges);
    ExforEditor* ed = m_docs[k]->editor;
    disconnect(ed, nullptr, this, nullptr);
    // The column header stops following the editor that is going away.
    if (ed == activeEditor())
        m_header->setEditor(nullptr);
    {
        const QSignalBlocker block(m_tabs);
        m_tabs->removeTab(k);
    }
    m_docs.erase(m_docs.begin() + k);
    m_workspace.remove(k);
    ed->hide();
    ed->deleteLater();
}

void MainWindow::activateDocument(int k)
{
    if (k < 0 || k >= documentCount())
        return;
    // setCurrentIndex emits nothing when k is already current, so the handler is called directly
    // to update the views.
    if (m_tabs->currentIndex() == k)
        onTabChanged(k);
    else
        m_tabs->setCurrentIndex(k);
}

void MainWindow::openFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The folder is remembered even when the open is refused just after.
    m_settings.lastOpenCatalog = folderWithSlash(paths.first());
    if (m_workspace.openRefused()) {
        m_prompter->information(kTooMuchOpen);
        return;
    }
    int target = -1;
    for (const QString& p : paths) {
        // Paths are made absolute before the lookup, so a file given by a relative name matches
        // its open tab.
        const QString path = QFileInfo(p).absoluteFilePath();
        const int open = m_workspace.indexOf(PathBytes(path));
        // An already open file gets no second tab but becomes the target, unless a later path
        // replaces it.
        if (open >= 0) {
            target = open;
            continue;
        }
        if (m_workspace.full()) {
            m_prompter->information(kTooMuchOpen);
            break;
        }
        const int k = addTab(path, DocState::Named);
        // When an open fails, the last existing tab is targeted; with no tabs this is -1.
        target = k >= 0 ? k : documentCount() - 1;
    }
    // With no target, the last tab is activated; activateDocument ignores -1.
    activateDocument(target >= 0 ? target : documentCount() - 1);
    updateActions();
}

void MainWindow::newEmptyFile()
{
    if (m_workspace.full()) {
        m_prompter->information(kTooMuchOpen);
        return;
    }
    // The new empty file is written to disk at once, with zero bytes, in the last open folder.
    const std::string path = m_workspace.nextEmptyName(m_settings.lastOpenCatalog);
    std::string error;
    if (!WriteFileAtomic(path, std::string_view(), error)) {
        m_prompter->error("Error of new file creation.");
        return;
    }
    // DocState::New makes the first save ask for a name instead of writing to this path.
    const int k = addTabWithText(PathText(path), DocState::New, {});
    m_workspace.emptyCreated();
    activateDocument(k);
    updateActions();
}

bool MainWindow::createDocument(const QString& name, const std::string& text)
{
    if (m_workspace.full()) {
        m_prompter->information(kTooMuchOpen);
        return false;
    }
    // For example, the name E1234 with lastOpenCatalog "/data/" gives /data/E1234.exf.
    const std::string path = (std::filesystem::path(m_settings.lastOpenCatalog) / (PathBytes(name) + ".exf")).string();
    int older = -1;
    if (fileExists(path)) {
        if (!m_prompter->confirm("File " + path + " exists. Replace it?"))
            return false;
        // If the replaced file is open, its tab is noted here; it is closed only after the new
        // text has been written.
        older = m_workspace.indexOf(path);
    }
    std::string error;
    if (!WriteFileAtomic(path, text, error)) {
        m_prompter->error("Error of new file creation.");
        return false;
    }
    // One file, one tab: the older tab goes before the new one binds the path.
    if (older >= 0)
        removeTab(older);
    const int k = addTabWithText(PathText(path), DocState::Created, text);
    if (k < 0) {
        m_prompter->error("Error of new file creation.");
        return false;
    }
    activateDocument(k);
    updateActions();
    return true;
}

int MainWindow::restoreDocument(const QString& path, DocState state, const std::string& text)
{
    // An open tab receives the text as one undo step, so a single undo returns it to its text
    // before the restore.
    int k = m_workspace.indexOf(PathBytes(path));
    if (k >= 0) {
        TextDocument& doc = editor(k)->document();
        {
            UndoStep step(doc);
            doc.setText(text);
        }
        doc.setModified(true);
    } else {
        if (m_workspace.full()) {
            m_prompter->information(kTooMuchOpen);
            return -1;
        }
        // completeEnd is false here, so the text comes back exactly, with no END records added.
        k = addTabWithText(path, state, text, false);
        if (k < 0)
            return -1;
        editor(k)->document().setModified(true);
    }
    activateDocument(k);
    updateActions();
    return k;
}

void MainWindow::insertFile(const QString& path)
{
    TextDocument* doc = activeDocument();
    if (!doc || path.isEmpty())
        return;
    m_settings.lastOpenCatalog = folderWithSlash(path);
    std::string bytes, error;
    if (!ReadTextFile(PathBytes(path), bytes, error)) {
        m_prompter->error(error);
        return;
    }
    if (LooksBinary(bytes)) {
        m_prompter->error(NotTextMessage(PathBytes(path)));
        return;
    }
    std::vector<std::string> lines = splitLines(bytes);
    // An empty last element, such as a final newline may produce, is dropped; a lone empty element
    // is kept.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    {
        ChangeGuard guard(m_suppressChanges);
        // The insert is a single undo step inside the change guard, and refresh runs after both
        // scopes close.
        UndoStep step(*doc);
        doc->insertLines(doc->caretLine(), lines);
    }
    refresh();
}

void MainWindow::reopen(int position)
{
    if (m_workspace.openRefused()) {
        m_prompter->information("Number of open files is lager than maximum. Close one to open new file");
        return;
    }
    // position is 0-based into reopenFiles; RemoveFromReopenList below is given position + 1.
    if (position < 0 || position >= static_cast<int>(m_settings.reopenFiles.size()))
        return;
    const std::string path = m_settings.reopenFiles[static_cast<size_t>(position)];
    if (!fileExists(path)) {
        m_prompter->error("File " + path + " does not exist");
        return;
    }
    m_settings.lastOpenCatalog = folderWithSlash(PathText(path));
    // A file that is open already gets no second editor: two editors of one
    // file would overwrite each other's saves.
    int k = m_workspace.indexOf(path);
    // addTab reports its own errors. On failure nothing else changes, and the entry stays in the
    // reopen list.
    if (k < 0 && addTab(PathText(path), DocState::Named) < 0)
        return;
    // The entry leaves the list whether the file was opened now or was already open.
    RemoveFromReopenList(m_settings.reopenFiles, position + 1);
    rebuildReopenMenu();
    // A new tab is appended, so its index is documentCount() - 1.
    activateDocument(k >= 0 ? k : documentCount() - 1);
    updateActions();
}

void MainWindow::rebuildReopenMenu()
{
    const auto& items = m_menus->reopenItems();
    for (int k = 0; k < items.size(); ++k) {
        const bool used = k < static_cast<int>(m_settings.reopenFiles.size());
        // Ampersands are doubled so Qt shows them as text rather than as mnemonics.
        if (used)
            items[k]->setText(PathText(m_settings.reopenFiles[static_cast<size_t>(k)]).replace(
                QLatin1Char('&'), QStringLiteral("&&")));
        // Items beyond the length of the list are hidden.
        items[k]->setVisible(used);
    }
    m_menus->refresh();
}

bool MainWindow::writeDocument(int k, const std::string& path, bool keepBackup)
{
    ExforEditor* ed = editor(k);
    if (!ed)
        return false;
    // Only the active document is refreshed after saving; the flag is also passed to SaveDocument.
    const bool active = k == activeIndex();
    std::string error;
    bool ok;
    {
        ChangeGuard guard(m_suppressChanges);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ok = SaveDocument(ed->document(), {path, active, keepBackup}, m_lookup, error);
        QApplication::restoreOverrideCursor();
    }
    if (!ok) {
        m_prompter->error("Error of saving file: " + error);
        return false;
    }
    if (active)
        refresh();
    return true;
}

QString MainWindow::claimPath(int k, const QString& path)
{
    const Workspace::Claim c = m_workspace.claim(PathBytes(path), k);
    // A heldBy of 0 or more means another tab holds the path. The path is then refused with an
    // empty result, which callers treat as no save.
    if (c.heldBy >= 0) {
        m_prompter->error(OpenInAnotherTabMessage(m_workspace.slot(c.heldBy).fileName));
        return {};
    }
    return PathText(c.path);
}

bool MainWindow::saveUnder(int k, const QString& chosen)
{
    // Two tabs of one file would overwrite each other's saves.
    const QString path = claimPath(k, chosen);
    if (path.isEmpty())
        return false;
    const OpenDocumentRecord& slot = m_workspace.slot(k);
    // A document never saved under a name of its own (DocState::New) gets no backup.
    if (!writeDocument(k, PathBytes(path), slot.state != DocState::New))
        return false;
    (void)m_workspace.rename(k, PathBytes(path), DocState::Named);
    m_tabs->setTabText(k, QFileInfo(path).fileName());
    editor(k)->setToolTip(path);
    if (k == activeIndex())
        m_status->setPanel(kPanelFile, QFileInfo(path).fileName());
    return true;
}

QString MainWindow::askSaveName(int k, const char* existsQuestion, bool* declined)
{
    // declined is set only when the user refuses to overwrite an existing file. An empty result
    // without it means the dialog was cancelled or the path was refused.
    if (declined)
        *declined = false;
    const QString name = m_chooser->saveFile(QStringLiteral("Save EXFOR file"), kSaveFilter,
                                             PathText(m_workspace.slot(k).fileName));
    if (name.isEmpty())
        return {};
    const QString path = claimPath(k, name);
    if (path.isEmpty())
        return {};
    if (QFileInfo::exists(path) && !m_prompter->confirm("File " + PathBytes(path) + existsQuestion)) {
        if (declined)
            *declined = true;
        return {};
    }
    return path;
}

bool MainWindow::saveActive()
{
    const int k = activeIndex();
    ExforEditor* ed = activeEditor();
    // Having nothing to save counts as success, so callers such as saveBeforeProcessing carry on.
    if (!ed || !ed->document().isModified())
        return true;
    const OpenDocumentRecord slot = m_workspace.slot(k);
    if (slot.state != DocState::New)
        return writeDocument(k, slot.fileName, true);
    const QString path = askSaveName(k, " exists. Rewrite it?", nullptr);
    if (path.isEmpty() || !saveUnder(k, path))
        return false;
    // The empty file that newEmptyFile created for a New document is removed once the document is
    // saved elsewhere.
    if (PathBytes(path) != slot.fileName && fileExists(slot.fileName))
        removeQuietly(slot.fileName);
    return true;
}

bool MainWindow::saveActiveAs()
{
    const int k = activeIndex();
    if (k < 0)
        return false;
    const QString path = askSaveName(k, "exists. Replace it?", nullptr);
    return !path.isEmpty() && saveUnder(k, path);
}

bool MainWindow::saveActiveUnder(const QString& chosen)
{
    const int k = activeIndex();
    if (k < 0)
        return false;
    const QString path = claimPath(k, chosen);
    if (path.isEmpty())
        return false;
    // Saving over the document's own file needs no replace question.
    const bool own = SameFile(PathBytes(path), m_workspace.slot(k).fileName);
    if (!own && QFileInfo::exists(path) && !m_prompter->confirm("File " + PathBytes(path) + " exists. Replace it?"))
        return false;
    return saveUnder(k, path);
}

bool MainWindow::saveAll()
{
    // Stops at the first cancel or failure; documents before it stay saved.
    for (int k = 0; k < documentCount(); ++k) {
        if (!editor(k)->document().isModified())
            continue;
        const OpenDocumentRecord slot = m_workspace.slot(k);
        if (slot.state == DocState::New) {
            const QString path = askSaveName(k, " exists. Replace it?", nullptr);
            if (path.isEmpty() || !saveUnder(k, path))
                return false;
        } else if (!writeDocument(k, slot.fileName, true)) {
            return false;
        }
    }
    return true;
}

bool MainWindow::closeActive()
{
    const int k = activeIndex();
    ExforEditor* ed = activeEditor();
    if (!ed)
        return false;
    if (ed->document().isModified()) {
        // Cancel keeps the tab, No closes it without saving, and Yes saves first.
        const Answer a = m_prompter->confirmCancel(saveChangesQuestion(m_workspace.slot(k).fileName));
        if (a == Answer::Cancel)
            return false;
        if (a == Answer::Yes) {
            if (m_workspace.slot(k).state == DocState::New) {
                // A New document goes through the Save As dialog.
                if (!saveActiveAs()) {
                    m_prompter->error("Error while saving the file");
                    return false;
                }
            } else if (!writeDocument(k, m_workspace.slot(k).fileName, true)) {
                // Closing after a failed save would lose the edits.
                return false;
            }
        }
    }
    const std::string path = m_workspace.slot(k).fileName;
    m_errFrame->hide();
    removeTab(k);
    // The closed path joins the reopen list.
    AddToReopenList(m_settings, path);
    rebuildReopenMenu();
    if (documentCount() == 0)
        clearEntryView();
    else
        activateDocument(m_workspace.active());
    updateActions();
    return true;
}

bool MainWindow::closeAll()
{
    // All saving happens before any tab closes, so a cancel or a failure leaves every tab open.
    for (int k = 0; k < documentCount(); ++k) {
        if (!editor(k)->document().isModified())
            continue;
        const OpenDocumentRecord slot = m_workspace.slot(k);
        const Answer a = m_prompter->confirmCancel(saveChangesQuestion(slot.fileName));
        if (a == Answer::Cancel)
            return false;
        if (a == Answer::No)
            continue;
        if (slot.state == DocState::New) {
            const QString path = askSaveName(k, "exists. Replace it?", nullptr);
            if (path.isEmpty() || !saveUnder(k, path)) {
                m_prompter->error("Error while saving the file.");
                return false;
            }
        } else if (!writeDocument(k, slot.fileName, true)) {
            return false;
        }
    }
    // Always removes tab 0, because indices shift down after each removal.
    while (documentCount() > 0) {
        const std::string path = m_workspace.slot(0).fileName;
        removeTab(0);
        AddToReopenList(m_settings, path);
    }
    rebuildReopenMenu();
    m_errFrame->hide();
    clearEntryView();
    updateActions();
    return true;
}

bool MainWindow::saveBeforeProcessing()
{
    ExforEditor* ed = activeEditor();
    if (!ed || !ed->document().isModified())
        return true;
    const Answer a = m_prompter->confirmCancel("Save file before processing?");
    if (a == Answer::Cancel)
        return false;
    if (a == Answer::Yes)
        return saveActive();
    return true;
}

void MainWindow::restoreSession()
{
    std::vector<std::string> kept;
    // Paths that no longer exist are dropped from the saved list before opening; opening stops
    // once the workspace is full.
    for (const auto& p : m_settings.openFiles) {
        if (fileExists(p))
            kept.push_back(p);
    }
    m_settings.openFiles = kept;
    for (const auto& p : kept) {
        if (m_workspace.full())
            break;
        if (m_workspace.indexOf(p) < 0)
            addTab(PathText(p), DocState::Named);
    }
    if (documentCount() > 0)
        activateDocument(0);
    rebuildReopenMenu();
    if (m_transSession)
        m_transSession->restore();
    // entryRegim true means ENTRY mode; captureSettings stores the inverse of m_transMode.
    setTransMode(!m_settings.entryRegim);
    updateActions();
}

bool MainWindow::confirmExit()
{
    bool anyModified = false;
    for (int k = 0; k < documentCount(); ++k)
        anyModified = anyModified || editor(k)->document().isModified();
    anyModified = anyModified || (m_transSession && m_transSession->modified());
    // The exit question is asked only when some document, ENTRY or TRANS, is modified. Each
    // modified ENTRY document is then offered for saving.
    if (anyModified && !m_prompter->confirm("Exit the program?"))
        return false;
    for (int k = 0; k < documentCount(); ++k) {
        if (!editor(k)->document().isModified())
            continue;
        const OpenDocumentRecord slot = m_workspace.slot(k);
        const Answer a = m_prompter->confirmCancel(saveChangesQuestion(slot.fileName));
        if (a == Answer::Cancel)
            return false;
        if (a == Answer::No)
            continue;
        if (slot.state != DocState::New) {
            if (!writeDocument(k, slot.fileName, true))
                return false;
            continue;
        }
        bool declined = false;
        const QString path = askSaveName(k, " exists. Replace it?", &declined);
        // Refusing to overwrite stops the exit, while cancelling the name dialog leaves that
        // document unsaved and moves on.
        if (declined)
            return false;
        if (path.isEmpty())
            continue;
        if (!saveUnder(k, path))
            return false;
        if (PathBytes(path) != slot.fileName && fileExists(slot.fileName))
            removeQuietly(slot.fileName);
    }
    // The TRANS session decides last and can still stop the exit.
    return !m_transSession || m_transSession->closeForExit();
}

void MainWindow::captureSettings()
{
    m_settings.mainWindowMaximized = isMaximized();
    // The size is kept only for a normal window, so a maximized one keeps its previous normal
    // size.
    if (!m_settings.mainWindowMaximized) {
        m_settings.mainWindowWidth = width();
        m_settings.mainWindowHeight = height();
    }
    m_settings.openFiles.clear();
    for (const auto& slot : m_workspace.records())
        m_settings.openFiles.push_back(slot.fileName);
    m_settings.entryRegim = !m_transMode;
    if (m_transSession)
        m_settings.transName = m_transSession->fileName();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // Set once the exit is confirmed, so a repeated close event does not ask again.
    if (m_closing) {
        e->accept();
        return;
    }
    if (!confirmExit()) {
        e->ignore();
        return;
    }
    m_closing = true;
    // Settings are captured before the tabs are removed, because openFiles is read from the
    // workspace.
    captureSettings();
    m_errFrame->hide();
    m_transErrFrame->hide();
    while (documentCount() > 0)
        removeTab(documentCount() - 1);
    clearEntryView();
    std::string error;
    // A failure to write the settings is reported but does not stop the exit.
    if (!SaveSettings(m_settings, error))
        m_prompter->error(error);
    e->accept();
}

} // namespace caldera
