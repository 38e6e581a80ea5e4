/*
 * Holds the window's single TRANS file: its path, TransState, open flag and last analysis, while
 * the text lives in the window's TRANS editor. open and newEmpty go through close, whose save
 * question can cancel them, then load the text and refresh, which analyses it and rebuilds the
 * tree. Every save path ends in writeTo, which records the new path and state. Closing adds the
 * path to the reopen list, which rebuildReopenMenu mirrors into the menu items.
 */
#include "trans/transdocument.h"

#include "config/reopenlist.h"
#include "entry/record.h"
#include "entry/structuretree.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "main/filechooser.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/pathtext.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QTimer>

#include <filesystem>

namespace caldera {

namespace {

const QString kTransFilter = QStringLiteral("All files (*.*)|*.*");

// The error code stops the call from throwing. An error counts as the file not existing.
bool fileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

TransDocument::TransDocument(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("TransDocument"));
    m_window.setTransSession(this);
    // Typing that adds or removes lines rebuilds the tree once the command ends.
    connect(&editor(), &QsciScintilla::linesChanged, this, [this] {
        // linesChanged can fire many times in one edit. The pending flag queues a single
        // zero-delay callback, which runs after the current event and refreshes only if the line
        // count differs from the one the last analysis recorded.
        if (!m_open || m_refreshPending)
            return;
        m_refreshPending = true;
        QTimer::singleShot(0, this, [this] {
            m_refreshPending = false;
            if (m_open && editor().document().lineCount() != m_analysis.lineCount)
                refresh();
        });
    });
}

TransDocument::~TransDocument() = default;

ExforEditor& TransDocument::editor() const
{
    return *m_window.transEditor();
}

TextDocument* TransDocument::document() const
{
    return m_open ? &editor().document() : nullptr;
}

void TransDocument::showPath()
{
    const QString path = PathText(m_path);
    m_window.transBox()->setTitle(path);
    m_window.transStatusLine()->setPanel(kPanelFile, path);
}

void TransDocument::refresh()
{
    if (!m_open)
        return;
    TextDocument& doc = editor().document();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The caret is saved before the analysis and tree rebuild and restored afterwards, so it stays
    // at the same line and column.
    const int line = doc.caretLine();
    const int column = doc.caretColumn();
    m_analysis = AnalyseTrans(doc, m_window.keywordLookup());
    m_window.transTree()->showTree(BuildTransTree(doc));
    doc.setCaret(line, column);
    QApplication::restoreOverrideCursor();
    showPath();
    m_window.updateTransStatus();
    m_window.updateActions();
}

void TransDocument::syncTree()
{
    if (m_open)
        m_window.transTree()->syncToLine(editor().document().caretLine());
}

void TransDocument::gotoLine(int line)
{
    if (!m_open)
        return;
    editor().document().setCaret(line, kTextFirst);
    syncTree();
}

void TransDocument::load(const std::string& path, const std::string& bytes, TransState state)
{
    // The path, state and open flag are set before loading, so refresh and the window see an open
    // document.
    m_path = path;
    m_state = state;
    m_open = true;
    m_window.settings().transName = path;
    m_window.setTransOpen(true);
    editor().loadText(bytes);
    editor().document().setCaret(1, 1);
    refresh();
}

bool TransDocument::open(const std::string& path)
{
    // A cancelled save question stops the open before anything is read. If the read fails later,
    // the old document is already closed.
    if (!close())
        return false;
    std::string bytes, error;
    if (!ReadTextFile(path, bytes, error)) {
        // For an existing file the reader's own message is shown. Otherwise the message says the
        // file does not exist.
        m_window.prompter().error(fileExists(path) ? error : "File " + path + " does not exist");
        return false;
    }
    if (LooksBinary(bytes)) {
        m_window.prompter().error(NotTextMessage(path));
        return false;
    }
    m_window.settings().lastTransCatalog = FolderOf(path);
    load(path, bytes, TransState::Named);
    return true;
}

void TransDocument::openWithDialog()
{
    const QStringList files = m_window.fileChooser().openFiles(
        QStringLiteral("Open TRANS file"), kTransFilter, PathText(m_window.settings().lastTransCatalog), false);
    if (!files.isEmpty())
        open(PathBytes(QFileInfo(files.first()).absoluteFilePath()));
}

void TransDocument::reopen(int position)
{
    auto& list = m_window.settings().reopenTrans;
    if (position < 0 || position >= static_cast<int>(list.size()))
        return;
    // The path is copied because open() closes the current document, and AddToTransReopenList may
    // change the list this would refer to.
    const std::string path = list[static_cast<size_t>(position)];
    if (!fileExists(path)) {
        m_window.prompter().error("File " + path + " does not exist");
        return;
    }
    if (!open(path))
        return;
    // Closing the old document moved the list: find the item again.
    const auto it = std::find(list.begin(), list.end(), path);
    if (it != list.end())
        RemoveFromReopenList(list, static_cast<int>(it - list.begin()) + 1);
    rebuildReopenMenu();
}

void TransDocument::newEmpty()
{
    if (!close())
        return;
    // Nothing is read or written. The state New makes a later save ask for a name.
    load(EmptyTransPath(m_window.settings().lastTransCatalog), {}, TransState::New);
}

bool TransDocument::writeTo(const std::string& path, TransState state)
{
    std::string error;
    bool ok;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The third argument is true for every state except New.
        ok = SaveTransDocument(editor().document(), path, m_state != TransState::New, error);
        QApplication::restoreOverrideCursor();
    }
    if (!ok) {
        m_window.prompter().error("Error of TRANS file Saving");
        return false;
    }
    const bool renamed = path != m_path;
    m_path = path;
    m_state = state;
    m_window.settings().transName = path;
    // Only a write to a different path calls refresh. A save in place keeps the analysis and just
    // updates the title, status and actions.
    if (renamed)
        refresh();
    showPath();
    m_window.updateActions();
    return true;
}

std::string TransDocument::askSaveName(const char* existsQuestion)
{
    const QString name =
        m_window.fileChooser().saveFile(QStringLiteral("Save TRANS file"), kTransFilter, PathText(m_path));
    if (name.isEmpty())
        return {};
    const std::string path = PathBytes(QFileInfo(name).absoluteFilePath());
    // An existing file needs confirmation. Answering No returns an empty path, the same as
    // cancelling.
    if (fileExists(path) && !m_window.prompter().confirm("File " + path + existsQuestion))
        return {};
    return path;
}

bool TransDocument::save()
{
    if (!m_open || !editor().document().isModified())
        return true;
    // A document that is not New is written in place with its state unchanged. A New one asks for
    // a name and becomes Named.
    if (m_state != TransState::New)
        return writeTo(m_path, m_state);
    const std::string path = askSaveName(" exists. Rewrite it?");
    return !path.empty() && writeTo(path, TransState::Named);
}

bool TransDocument::saveAs()
{
    if (!m_open)
        return false;
    const std::string path = askSaveName("exists. Replace it?");
    // A document saved under a name is no longer new; otherwise the state stays.
    return !path.empty() && writeTo(path, m_state == TransState::New ? TransState::Named : m_state);
}

bool TransDocument::askToSave()
{
    if (!m_open || !editor().document().isModified())
        return true;
    const Answer a = m_window.prompter().confirmCancel("Save changes to file " + m_path + "?");
    // Cancel keeps the document. No drops the edits and lets the caller go on.
    if (a == Answer::Cancel)
        return false;
    if (a == Answer::No)
        return true;
    if (m_state == TransState::New) {
        // A New document needs a name, so saveAs asks for one. Cancelling that dialog also returns
        // false and is reported as a save error.
        if (!saveAs()) {
            m_window.prompter().error("Error of TRANS file Saving");
            return false;
        }
        return true;
    }
    return writeTo(m_path, m_state);
}

bool TransDocument::close()
{
    if (!m_open)
        return true;
    if (!askToSave())
        return false;
    const std::string path = m_path;
    m_open = false;
    m_path.clear();
    m_analysis = {};
    // The editor is emptied after m_open is false, so the linesChanged handler ignores this
    // change.
    editor().loadText({});
    m_window.setTransOpen(false);
    m_window.settings().transName.clear();
    AddToTransReopenList(m_window.settings(), path);
    rebuildReopenMenu();
    m_window.transTree()->clearTree();
    m_window.transStatusLine()->clearPanels();
    m_window.transBox()->setTitle({});
    m_window.transCheckResultFrame()->hide();
    m_window.updateActions();
    return true;
}

bool TransDocument::saveBeforeProcessing()
{
    if (!m_open || !editor().document().isModified())
        return true;
    const Answer a = m_window.prompter().confirmCancel("Save TRANS before processing?");
    if (a == Answer::Cancel)
        return false;
    // No goes on without saving. Yes goes on only if save succeeds.
    return a == Answer::No || save();
}

void TransDocument::rebuildReopenMenu()
{
    const auto& list = m_window.settings().reopenTrans;
    const auto& items = m_window.menus().transReopenItems();
    // Menu item k shows list entry k with each & doubled so it is not read as a shortcut marker.
    // Items past the end of the list are hidden.
    for (int k = 0; k < items.size(); ++k) {
        const bool used = k < static_cast<int>(list.size());
        if (used)
            items[k]->setText(PathText(list[static_cast<size_t>(k)]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        items[k]->setVisible(used);
    }
    m_window.menus().refresh();
}

void TransDocument::restore()
{
    const std::string path = m_window.settings().transName;
    // A remembered name that no longer exists is dropped without a message.
    if (!path.empty() && fileExists(path))
        open(path);
    else
        m_window.settings().transName.clear();
    rebuildReopenMenu();
}

bool TransDocument::modified() const
{
    return m_open && editor().document().isModified();
}

bool TransDocument::closeForExit()
{
    // Exit asks the same question as Close but leaves the document loaded.
    return askToSave();
}

} // namespace caldera
