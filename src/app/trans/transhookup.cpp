/*
 * Connects the TRANS menu commands, the TRANS tree and its pop-up, and the TRANS editor to a
 * TransDocument created here, and hands that document to the tools hookup as a target. Handlers
 * that act on one entry first call currentEntry, which refreshes the analysis and maps the caret
 * line to an entry index. New builds a file on disk from chosen entries after their open copies
 * are saved. Add and Add-to-TRANS insert entries into the open text, and Edit copies one entry out
 * into its own document.
 */
#include "trans/transhookup.h"

#include "entry/clock.h"
#include "entry/entrycontext.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "entry/treedelete.h"
#include "keywords/latin1text.h"
#include "main/exforeditor.h"
#include "main/filechooser.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/pathtext.h"
#include "main/structuretreeview.h"
#include "workspace/workspace.h"
#include "tools/toolshookup.h"
#include "trans/newtrans.h"
#include "trans/newexchangefiledialog.h"
#include "trans/transdocument.h"
#include "trans/transedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>

#include <filesystem>

namespace caldera {

namespace {

const QString kEntryFilter =
    QStringLiteral("Entry Files (*.EXF)|*.EXF|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*");

} // namespace

TransHookup::TransHookup(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("TransHookup"));
    // The document takes the window as its parent, and this object keeps only the pointer.
    m_doc = new TransDocument(window);

    wire("flNewTRANStrns", [this] { newTrans(); });
    wire("FileNewEmptTrns", [this] { m_doc->newEmpty(); });
    wire("FileOpenTrns", [this] { m_doc->openWithDialog(); });
    wire("FileSvTrns", [this] { m_doc->save(); });
    wire("FileSaveAsTrns", [this] { m_doc->saveAs(); });
    wire("flCloseTrns", [this] { m_doc->close(); });
    wire("flAddEntrTrns", [this] { addEntry(); });
    wire("srvDtBsTrns", [this] { information(); });
    wire("inpAddTRANS", [this] { addToTrans(); });
    const auto& reopen = m_window.menus().transReopenItems();
    // Reopen item k is bound to list position k, with k captured by value.
    for (int k = 0; k < reopen.size(); ++k)
        connect(reopen[k], &QAction::triggered, this, [this, k] { m_doc->reopen(k); });

    // The TRANS tree and its pop-up: "Delete..." removes an entry, "Edit..."
    // takes it out.
    m_treePopup = new QMenu(&m_window);
    m_treePopup->setObjectName(QStringLiteral("TransTreePopup"));
    QAction* del = m_treePopup->addAction(QStringLiteral("Delete..."));
    del->setObjectName(QStringLiteral("cmDelTrns"));
    connect(del, &QAction::triggered, this, &TransHookup::deleteNode);
    QAction* edit = m_treePopup->addAction(QStringLiteral("Edit..."));
    edit->setObjectName(QStringLiteral("inpEditTrns"));
    connect(edit, &QAction::triggered, this, &TransHookup::takeOut);
    StructureTreeView* tree = m_window.transTree();
    connect(tree, &StructureTreeView::nodeActivated, this, [this](int line) {
        if (!m_doc->isOpen())
            return;
        // The caret goes to the node's line at the first text column. Nothing happens while no
        // TRANS document is open.
        m_doc->document()->setCaret(line, kTextFirst);
        m_window.transEditor()->setFocus();
    });
    connect(tree, &StructureTreeView::contextMenuWanted, this, [this](const QPoint& pos) {
        if (m_doc->isOpen())
            m_treePopup->popup(pos);
    });
    ExforEditor* ed = m_window.transEditor();
    connect(ed, &ExforEditor::clicked, this, [this] { m_doc->syncTree(); });
    // A double click runs the TRANS twin of EDIT: the entry is taken out.
    connect(ed, &ExforEditor::doubleClicked, this, [this] {
        m_doc->syncTree();
        takeOut();
    });
    // The box may be absent. Unchecking it strips the identification columns, and checking it does
    // nothing.
    if (auto* box = m_window.findChild<QCheckBox*>(QStringLiteral("ChckUseEndClTrns")))
        connect(box, &QCheckBox::toggled, this, &TransHookup::stripIdColumns);

    if (auto* tools = m_window.findChild<ToolsHookup*>()) {
        ToolTarget target;
        // The callbacks read the document when they are called, so the tools act on whatever is
        // open at that moment.
        target.document = [this] { return m_doc->document(); };
        target.path = [this] { return m_doc->path(); };
        target.saveBeforeProcessing = [this] { return m_doc->saveBeforeProcessing(); };
        target.afterOrder = [this] {
            m_doc->refresh();
            m_doc->gotoLine(1);
        };
        target.useIdColumns = m_window.findChild<QCheckBox*>(QStringLiteral("ChckUseEndClTrns"));
        tools->attachTrans(std::move(target));
    }
}

TransHookup::~TransHookup() = default;

void TransHookup::wire(const char* name, std::function<void()> handler)
{
    // Looks up the action by object name, connects the handler and makes the action visible.
    QAction* a = m_window.action(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    a->setVisible(true);
}

int TransHookup::currentEntry()
{
    // Refreshing first makes the index match the current text. The result is -1 when no document
    // is open, otherwise what CurrentTransEntry gives for the caret line.
    m_doc->refresh();
    TextDocument* doc = m_doc->document();
    return doc ? CurrentTransEntry(m_doc->analysis(), doc->caretLine()) : -1;
}

bool TransHookup::saveOpenEntries(const std::vector<std::string>& paths)
{
    for (const auto& p : paths) {
        const int k = m_window.workspace().indexOf(p);
        // Paths not open in the workspace, or open without changes, are skipped.
        if (k < 0 || !m_window.editor(k)->document().isModified())
            continue;
        // Cancel stops the whole run, and No leaves that file's edits out. Yes activates and saves
        // the file, and a failed save also stops the run.
        const Answer a = m_window.prompter().confirmCancel("Save changes to file " + p + "?");
        if (a == Answer::Cancel)
            return false;
        if (a == Answer::No)
            continue;
        m_window.activateDocument(k);
        if (!m_window.saveActive())
            return false;
    }
    return true;
}

void TransHookup::newTrans()
{
    Settings& s = m_window.settings();
    NewTransForm form;
    form.folder = s.lastTransCatalog;
    std::vector<std::string> open;
    for (const auto& slot : m_window.workspace().records())
        open.push_back(slot.fileName);
    form.addOpenDocuments(open);
    // The entry folder is passed by reference, so a folder changed by Add Entries stays in the
    // settings even when the dialog is cancelled.
    NewExchangeFileDialog dlg(std::move(form), s.centerId, s.lastEntryForTransCatalog, m_window.prompter(),
                    m_window.fileChooser(), &m_window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const NewTransForm& f = dlg.form();
    s.lastTransCatalog = f.folder;
    const std::vector<std::string> paths = f.checkedPaths();
    // The file is built from disk: unsaved edits of open entries go in only
    // when they are saved first.
    if (!saveOpenEntries(paths) || !m_doc->close())
        return;
    if (!WriteNewTrans(f.path(), f.identifier(), paths, m_window.prompter()))
        return;
    // TRANS mode is turned on only if the new file opens.
    if (m_doc->open(f.path()))
        m_window.setTransMode(true);
}

void TransHookup::addEntry()
{
    if (!m_doc->isOpen())
        return;
    Settings& s = m_window.settings();
    const QStringList files = m_window.fileChooser().openFiles(QStringLiteral("Select Entries forTRANS"), kEntryFilter,
                                                               PathText(s.lastEntryForTransCatalog), true);
    if (files.isEmpty())
        return;
    const int current = currentEntry();
    const TransAnalysis& a = m_doc->analysis();
    const std::optional<AddPosition> where = AskAddPosition(
        m_window.prompter(), current >= 0 ? &a.entries[static_cast<size_t>(current)] : nullptr, true);
    if (!where)
        return;
    // The state becomes Added once a position is chosen, before any text is inserted.
    m_doc->setState(TransState::Added);
    TextDocument& doc = *m_doc->document();
    const int line = InsertionLine(doc, a, current, *where);
    std::vector<std::string> paths;
    for (const QString& f : files)
        paths.push_back(PathBytes(QFileInfo(f).absoluteFilePath()));
    const int handled = AddEntryFiles(doc, line, paths, m_window.prompter());
    // handled counts files processed from the front of paths. If handled is 2, the folder of
    // paths[1] becomes the next start folder.
    if (handled > 0)
        s.lastEntryForTransCatalog = FolderOf(paths[static_cast<size_t>(handled - 1)]);
    m_doc->refresh();
    // The caret line is capped at the document's length.
    m_doc->gotoLine(std::min(line, doc.lineCount()));
}

void TransHookup::addToTrans()
{
    if (!m_doc->isOpen()) {
        m_window.prompter().information("WARNING: no TRANS file is opened");
        return;
    }
    TextDocument* entry = m_window.activeDocument();
    if (!entry)
        return;
    const std::string text = entry->text();
    QApplication::clipboard()->setText(FromLatin1(text));
    // The active entry is analysed for its entry number before the TRANS analysis is refreshed for
    // AddEntryToTrans.
    m_window.analyse();
    const std::string number = m_window.analysis().entryNumber;
    m_doc->refresh();
    const std::optional<int> line =
        AddEntryToTrans(*m_doc->document(), m_doc->analysis(), number, TextRecords(text), m_window.prompter());
    if (!line)
        return;
    const std::string path = m_window.workspace().slot(m_window.activeIndex()).fileName;
    // Only file names containing _Trns are offered for closing. The file's modified flag is
    // cleared before it is closed.
    if (FileNameOf(path).find("_Trns") != std::string::npos
        && m_window.prompter().confirm("Close file " + path + "?")) {
        entry->setModified(false);
        m_window.closeActive();
    }
    m_doc->refresh();
    m_doc->gotoLine(*line);
    m_window.setTransMode(true);
}

void TransHookup::takeOut()
{
    const int k = currentEntry();
    if (k < 0)
        return;
    const TransEntry e = m_doc->analysis().entries[static_cast<size_t>(k)];
    TextDocument& trans = *m_doc->document();
    const std::string text = TransEntryText(trans, e);
    // The selection runs from column 1 of the first line to one past the end of the last line. A
    // 66-character last line ends it at column 67.
    trans.setSelection(e.entryLine, 1, e.endentryLine, static_cast<int>(trans.line(e.endentryLine).size()) + 1);
    QApplication::clipboard()->setText(FromLatin1(text));

    Settings& s = m_window.settings();
    const Workspace& ws = m_window.workspace();
    // PlanTakeOut gets a lookup from a path to its workspace index, where a negative value means
    // the file is not open.
    const std::optional<TakeOutPlan> plan = PlanTakeOut(
        s.lastEntryForTransCatalog, e.entryNumber, [&ws](const std::string& p) { return ws.indexOf(p); },
        m_window.prompter());
    if (!plan)
        return;
    // An open target is only activated unless the plan asks for a replace. Then the text is
    // replaced as one undo step and the slot is renamed to the plan's path with the state Created.
    if (plan->openIndex >= 0) {
        m_window.activateDocument(plan->openIndex);
        if (plan->replaceOpen) {
            TextDocument& doc = *m_window.activeDocument();
            {
                UndoStep step(doc);
                doc.replaceLines(1, doc.lineCount(), splitLines(text));
            }
            m_window.workspace().rename(plan->openIndex, plan->path, DocState::Created);
            m_window.refresh();
            doc.setCaret(1, 1);
        }
    } else {
        std::string error;
        // Otherwise the text is written to a new file and opened. If the document count does not
        // change, the open failed and the function stops.
        if (!WriteFileAtomic(plan->path, text, error)) {
            m_window.prompter().error("Error of new file creation.");
            return;
        }
        const int before = m_window.documentCount();
        m_window.openFiles({PathText(plan->path)});
        if (m_window.documentCount() == before)
            return;
        const int opened = m_window.workspace().indexOf(plan->path);
        m_window.workspace().rename(opened, plan->path, DocState::Created);
        if (TextDocument* doc = m_window.activeDocument())
            doc->setCaret(1, 1);
    }
    m_window.setTransMode(false);
}

void TransHookup::deleteNode()
{
    TextDocument* doc = m_doc->document();
    if (!doc)
        return;
    const StructureTreeView* tree = m_window.transTree();
    const int k = tree->selectedNode();
    // A selection outside the tree's node range does nothing.
    if (k < 0 || k >= tree->tree().size())
        return;
    const TreeNode& node = tree->tree().nodes[static_cast<size_t>(k)];
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    // The analysis is refreshed only when DeleteTransNode reports a change.
    if (DeleteTransNode(ctx, node.text, node.line))
        m_doc->refresh();
}

void TransHookup::information()
{
    if (!m_doc->isOpen())
        return;
    m_doc->refresh();
    // The report is built from a fresh analysis, the TRANS file name and today's date.
    TransInformationDialog dlg(MakeTransInformation(m_doc->analysis(), FileNameOf(m_doc->path()), today()),
                    m_window.prompter(), m_window.fileChooser(), m_window.settings().paths.programDir,
                    m_databaseExport, &m_window);
    dlg.exec();
}

void TransHookup::stripIdColumns(bool checked)
{
    TextDocument* doc = m_doc->document();
    // Only unchecking acts. The caret is restored after the strip so it stays at the same line and
    // column.
    if (checked || !doc)
        return;
    const int line = doc->caretLine();
    const int column = doc->caretColumn();
    StripRecordIdentification(*doc);
    doc->setCaret(line, column);
    m_doc->refresh();
}

} // namespace caldera
