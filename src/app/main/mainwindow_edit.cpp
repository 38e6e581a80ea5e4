// Edit commands, print, panels, help and the wiring of the window's own actions.
#include "entry/record.h"
#include "main/aboutdialog.h"
#include "main/actioncatalogue.h"
#include "main/documenttab.h"
#include "main/exforeditor.h"
#include "main/filechooser.h"
#include "main/mainmenus.h"
#include "main/pathtext.h"
#include "main/printtext.h"
#include "main/structuretreeview.h"
#include "main/transsession.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QToolBar>

namespace caldera {

namespace {
// Linux names are case-sensitive and the NRDC files end in .x4.
const QString kOpenFilter = QStringLiteral("EXFOR files (*.x4 *.exf *.EXF *.txt)|*.x4 *.exf *.EXF *.txt|All files (*)|*");
// Merging offers the same file types as opening.
const QString kMergeFilter = kOpenFilter;
} // namespace

// Connects the window's actions to their handlers by catalogue name. It must run after the pages
// are built, because it also connects m_useIdColumns, m_entryTree and the reopen items of m_menus.
void MainWindow::connectEditCommands()
{
    auto on = [this](const char* name, auto&& f) {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, f);
    };
    on("FileNewEmpt", [this] { newEmptyFile(); });
    on("FileOpen", [this] {
        openFiles(m_chooser->openFiles(QStringLiteral("Open ENTRY file"), kOpenFilter,
                                       PathText(m_settings.lastOpenCatalog), true));
    });
    on("FileMrg", [this] {
        const QStringList f = m_chooser->openFiles(QStringLiteral("Merge File"), kMergeFilter,
                                                   PathText(m_settings.lastOpenCatalog), false);
        // Only the first chosen path is inserted at the caret.
        if (!f.isEmpty())
            insertFile(f.first());
    });
    on("FileSv", [this] { saveActive(); });
    on("FileSaveAs", [this] { saveActiveAs(); });
    on("FileSaveAll", [this] { saveAll(); });
    on("flClose", [this] { closeActive(); });
    on("flCloseAll", [this] { closeAll(); });
    on("FilePrintSetup", [this] { printSetup(); });
    on("PrntDlg", [this] { printDocument(); });
    on("FileExit", [this] { close(); });
    on("FileExitTrns", [this] { close(); });

    on("EditUndo", [this] { editUndo(false); });
    on("EditRedo", [this] { editUndo(true); });
    on("EditCut", [this] { editCut(); });
    on("EditCopy", [this] {
        if (ExforEditor* ed = activeEditor())
            ed->copy();
    });
    on("EditPaste", [this] { editPaste(); });
    on("EditDelete", [this] { editDelete(); });
    on("EditSelectAll", [this] { editSelectAll(); });
    // The TRANS twins act on the TRANS editor and refresh the TRANS tree.
    auto onTrans = [this, &on](const char* name, auto&& f) {
        on(name, [this, f] {
            f();
            if (m_transSession)
                m_transSession->refresh();
        });
    };
    onTrans("EditUndTrns", [this] { m_transEditor->document().undo(); });
    onTrans("EdtRedoTrns", [this] { m_transEditor->document().redo(); });
    onTrans("EditCutTrns", [this] { m_transEditor->cut(); });
    // Copy and select-all leave the text unchanged, so they use plain on without the TRANS
    // refresh.
    on("EditCopyTrns", [this] { m_transEditor->copy(); });
    onTrans("EditPasteTrns", [this] { m_transEditor->pasteExpanded(); });
    onTrans("EditDeleteTrns", [this] { m_transEditor->removeSelectedText(); });
    on("EditSelectAllTrns", [this] {
        m_transEditor->selectAll();
        m_transEditor->setFocus();
    });

    on("hlpAbout", [this] { showAbout(); });
    on("hlpAboutTrns", [this] { showAbout(); });
    // The ENTRY and TRANS menus carry separate actions for the same mode switch, so both names get
    // the same handler.
    for (const char* name : {"rgmENTRY", "rgmENTRYTrns"})
        on(name, [this] { setTransMode(false); });
    for (const char* name : {"rgmTRANS", "rgmTRANSTrns"})
        on(name, [this] { setTransMode(true); });
    // These use toggled rather than triggered, so a checked state set from code also shows or
    // hides the panel.
    for (const char* name : {"pnlTree", "pnlDict", "pnlKeys1", "pnlKeys2", "pnlSections"}) {
        const QString n = QString::fromLatin1(name);
        connect(action(n), &QAction::toggled, this, [this, n](bool checked) { togglePanel(n, checked); });
    }

    const auto& reopenItems = m_menus->reopenItems();
    // k is captured by value, so each item opens the k-th entry of m_settings.reopenFiles as it
    // stands when clicked.
    for (int k = 0; k < reopenItems.size(); ++k)
        connect(reopenItems[k], &QAction::triggered, this, [this, k] { reopen(k); });

    connect(m_useIdColumns, &QCheckBox::toggled, this, [this](bool checked) { stripIdColumns(checked); });
    connect(m_entryTree, &StructureTreeView::nodeActivated, this, [this](int line) { onTreeNode(line); });
    connect(m_entryTree, &StructureTreeView::contextMenuWanted, this,
            [this](const QPoint& pos) { m_menus->treePopup()->popup(pos); });
}

// Undo, cut, delete and paste share one shape. The text change runs while a ChangeGuard on
// m_suppressChanges is held, and refresh runs once after the guard's scope closes, so each command
// causes one analysis.
void MainWindow::editUndo(bool redo)
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    {
        ChangeGuard guard(m_suppressChanges);
        if (redo)
            ed->document().redo();
        else
            ed->document().undo();
    }
    refresh();
}

void MainWindow::editCut()
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    {
        ChangeGuard guard(m_suppressChanges);
        ed->cut();
    }
    refresh();
}

void MainWindow::editDelete()
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    {
        ChangeGuard guard(m_suppressChanges);
        ed->removeSelectedText();
    }
    refresh();
}

void MainWindow::editPaste()
{
    ExforEditor* ed = activeEditor();
    if (!ed)
        return;
    {
        ChangeGuard guard(m_suppressChanges);
        ed->pasteExpanded();
    }
    refresh();
}

void MainWindow::editSelectAll()
{
    ExforEditor* ed = activeEditor();
    // An empty document has nothing to select.
    if (!ed || ed->lines() == 0)
        return;
    ed->selectAll();
    ed->setFocus();
}

void MainWindow::stripIdColumns(bool checked)
{
    // Checking the box changes nothing; unchecking strips columns 67-80.
    TextDocument* doc = activeDocument();
    if (checked || !doc)
        return;
    // The caret is saved before stripping and set back inside the guard, so it stays at the same
    // line and column.
    const int line = doc->caretLine();
    const int column = doc->caretColumn();
    {
        ChangeGuard guard(m_suppressChanges);
        StripRecordIdentification(*doc);
        doc->setCaret(line, column);
    }
    refresh();
}

void MainWindow::printSetup()
{
    // The printer is created on first use and shared by page setup and printing, so page settings
    // carry over to the print dialog.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dlg(m_printer.get(), this);
    dlg.exec();
}

void MainWindow::printDocument()
{
    // In TRANS mode the TRANS editor is printed; otherwise the active document is.
    ExforEditor* ed = m_transMode ? m_transEditor : activeEditor();
    if (!ed)
        return;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dlg(m_printer.get(), this);
    TextDocument& doc = ed->document();
    const bool selection = doc.hasSelection();
    // The Selection range is offered only when the document has a selection.
    dlg.setOption(QAbstractPrintDialog::PrintSelection, selection);
    dlg.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dlg.exec() != QDialog::Accepted)
        return;
    PrintRange range;
    // Both conditions must hold: the dialog chose Selection and the document still has one.
    if (dlg.printRange() == QAbstractPrintDialog::Selection && selection) {
        const long start = ed->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        const long end = ed->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
        auto lineOf = [ed](long pos) { return static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, pos)); };
        auto columnOf = [ed, &lineOf](long pos) {
            return static_cast<int>(pos - ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, lineOf(pos))) + 1;
        };
        range = {lineOf(start) + 1, columnOf(start), lineOf(end) + 1, columnOf(end) - 1};
    }
    PrintLines(*m_printer, doc, ed->font(), range);
}

void MainWindow::showAbout()
{
    AboutDialog dlg(this);
    dlg.exec();
}

void MainWindow::togglePanel(const QString& name, bool on)
{
    if (name == QLatin1String("pnlTree")) {
        m_treeBox->setVisible(on);
    } else if (name == QLatin1String("pnlDict")) {
        m_dictPanel->setVisible(on);
    } else {
        // pnlKeys1 maps to 0, pnlKeys2 to 1, and any other name (here pnlSections) to 2 in
        // showToolbars.
        const int k = name == QLatin1String("pnlKeys1") ? 0 : name == QLatin1String("pnlKeys2") ? 1 : 2;
        m_settings.showToolbars[static_cast<size_t>(k)] = on;
        applyToolbarSettings();
    }
}

} // namespace caldera
