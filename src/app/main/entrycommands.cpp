/*
 * Wires the flag, history, status, entry number, entry date and tree-delete commands of the main
 * window to the entry editing routines. Each handler works on the active document and returns when
 * there is none. Otherwise it builds an EntryContext from the window and calls one routine, and a
 * true result makes the window refresh. Questions to the user are handed to the routines as dialog
 * callbacks.
 */
#include "main/entrycommands.h"

#include "entry/confirmdeletiondialog.h"
#include "edit/entryidentity.h"
#include "entry/subentrychooserdialog.h"
#include "entry/statustoeachdialog.h"
#include "edit/statustoeach.h"
#include "entry/textdocument.h"
#include "entry/treedelete.h"
#include "keywords/latin1text.h"
#include "main/mainwindow.h"
#include "main/pathtext.h"
#include "main/structuretreeview.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>

namespace caldera {

EntryCommands::EntryCommands(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("EntryCommands"));
    // These three actions are only made visible; no handler is connected to them here.
    for (const char* name : {"FlagCBtn", "FlagIBtn", "HistABtn"})
        m_window.action(QString::fromLatin1(name))->setVisible(true);
    for (const FlagCommandSpec& spec : FlagCommands()) {
        const std::string name(spec.action);
        // The command is copied into each lambda, so every action runs its own command.
        wire(name.c_str(), [this, c = spec.command] { runFlag(c); });
    }
    for (const HistoryCommandSpec& spec : HistoryCommands()) {
        const std::string name(spec.action);
        wire(name.c_str(), [this, c = spec.command] { runHistory(c); });
    }
    wire("InpStatToAllSbnt", [this] { runStatusToEach(); });
    wire("EntrNmbSet", [this] { setEntryNumber(); });
    wire("EntrDtSet", [this] { setEntryDate(); });
    wire("cmDel", [this] { deleteTreeNode(); });
}

void EntryCommands::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    a->setVisible(true);
}

namespace {

SubentChooser ChooserOn(QWidget* parent)
{
    // Wraps the subentry chooser dialog in a callback parented on the given widget, for routines
    // that need the user to pick a subentry.
    return [parent](const std::string& caption, const std::vector<std::string>& items) {
        return SubentryChooserDialog::Ask(parent, caption, items);
    };
}

} // namespace

void EntryCommands::runFlag(FlagCommand command)
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    // Refreshing first lets the routine work on an analysis that matches the current text; a
    // second refresh follows only if it changes the text.
    m_window.refresh();
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    if (RunFlagCommand(ctx, command, m_window.settings().inputCSymbolIn80, ChooserOn(&m_window)))
        m_window.refresh();
}

void EntryCommands::runHistory(HistoryCommand command)
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    m_window.refresh();
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    if (RunHistoryCommand(ctx, command, ChooserOn(&m_window)))
        m_window.refresh();
}

void EntryCommands::runStatusToEach()
{
    // The action stays enabled without a document; it then has nothing to do.
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    const bool changed =
        RunStatusToEach(ctx, [this](StatusForm& form) { return StatusToEachDialog::Ask(&m_window, form); });
    if (changed)
        m_window.refresh();
}

void EntryCommands::setEntryNumber()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    // A number the edit field cannot give yields nullopt, and the command ends without a change.
    const std::optional<std::string> number = EntryNumberFromEdit(Latin1(m_window.entryNumberEdit()->text()));
    if (!number)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    // If the routine fails, nothing is refreshed or saved.
    if (!SetEntryNumber(ctx, *number))
        return;
    m_window.refresh();
    // Yes saves under a path made from the current file name and the new number; no marks the
    // document modified so it counts as unsaved.
    if (m_window.prompter().confirm("Save file under new name?")) {
        const std::string path = PathForEntryNumber(m_window.workspace().slot(m_window.activeIndex()).fileName, *number);
        m_window.saveActiveUnder(PathText(path));
    } else {
        doc->setModified(true);
    }
    // Called on both paths, after the save or the change to the modified flag.
    m_window.updateActions();
}

void EntryCommands::setEntryDate()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    const QDate d = m_window.entryDateEdit()->date();
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    // The entry number from the current analysis goes with the date.
    if (SetEntryDate(ctx, Date{d.year(), d.month(), d.day()}, m_window.analysis().entryNumber))
        m_window.refresh();
}

void EntryCommands::deleteTreeNode()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    const StructureTreeView* tree = m_window.entryTree();
    const int k = tree->selectedNode();
    std::string text; // empty: no node selected
    int line = 0;
    // A selected index outside the tree's node range counts the same as no selection.
    if (k >= 0 && k < tree->tree().size()) {
        text = tree->tree().nodes[static_cast<std::size_t>(k)].text;
        line = tree->tree().nodes[static_cast<std::size_t>(k)].line;
    }
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    // The routine calls back with its question to show the confirmation dialog.
    const bool changed =
        DeleteEntryNode(ctx, text, line, [this](const DeleteQuestion& q) { return ConfirmDeletionDialog::Ask(&m_window, q); });
    if (changed)
        m_window.refresh();
}

} // namespace caldera
