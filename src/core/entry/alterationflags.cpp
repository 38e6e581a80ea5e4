#include "entry/alterationflags.h"

#include "entry/position.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"

namespace caldera {

namespace {

// The rebuilt head (columns 1-33) with the old record's columns 34 onward, so
// the further fields and the identification survive; always 80 columns.
std::string rebuild(std::string_view head, std::string_view old, char column80)
{
    // The head is padded first, so the copied columns land at the same positions they had in old.
    std::string s = PadRight(head, kN2Last);
    s += Columns(old, kN2Last + 1, kTextLast);
    return RewriteKeepingIdColumns(s, old, column80);
}

// Restores the caret (and drops any selection) when a command ends.
class CaretKeeper {
public:
    // Saves the caret at construction and restores it in the destructor. RunFlagCommand declares
    // it after its UndoStep, so the caret is restored before the step closes.
    explicit CaretKeeper(TextDocument& doc) : m_doc(doc), m_line(doc.caretLine()), m_column(doc.caretColumn())
    {
        m_doc.collapseSelection();
    }
    ~CaretKeeper() { m_doc.setCaret(m_line, m_column); }

private:
    TextDocument& m_doc;
    int m_line, m_column;
};

} // namespace

const std::vector<FlagCommandSpec>& FlagCommands()
{
    static const std::vector<FlagCommandSpec> table = {
        {FlagCommand::CEntry, "inpCEntr", "Entry Row"},
        {FlagCommand::CSubent001, "inpCSbnt1", "SUBENT001 Row"},
        {FlagCommand::CCurrent, "inpCSbnt", "Current SUBENT Row"},
        {FlagCommand::CSelected, "inpCSbntSel", "Selected SUBENT Rows"},
        {FlagCommand::CAll, "inpCFile", "All SUBENTRIES"},
        {FlagCommand::ICurrent, "inpISbnt", "Current SUBENT Row"},
        {FlagCommand::ISelected, "inpISbntSel", "Selected SUBENT Row"},
    };
    return table;
}

void FlagSubentRecord(TextDocument& doc, const SubentStructure& s, char flag, bool flagIn80)
{
    // A subentry line outside the document is left as it is.
    if (s.subentLine < 1 || s.subentLine > doc.lineCount())
        return;
    const std::string old(doc.line(s.subentLine));
    doc.replaceLine(s.subentLine, rebuild(FlaggedSubentRecord(s.subaccession, s.noSubent, flag), old,
                                          flagIn80 ? flag : ' '));
}

void FlagEntryRecord(TextDocument& doc, const EntryAnalysis& a, bool flagIn80)
{
    if (a.entryLine < 1 || a.entryLine > doc.lineCount())
        return;
    const std::string old(doc.line(a.entryLine));
    doc.replaceLine(a.entryLine, rebuild(EntryRecord(a.entryNumber, std::nullopt, true), old, flagIn80 ? 'C' : ' '));
}

bool RunFlagCommand(EntryContext& ctx, FlagCommand command, bool flagIn80, const SubentChooser& chooser)
{
    TextDocument& doc = ctx.doc;
    const EntryAnalysis a = AnalyseEntry(doc, ctx.isKeyword);
    const char flag = command == FlagCommand::ICurrent || command == FlagCommand::ISelected ? 'I' : 'C';
    const bool withEntry = flag == 'C' && command != FlagCommand::CCurrent;

    std::vector<int> chosen;
    switch (command) {
    case FlagCommand::CEntry:
        break;
    case FlagCommand::CSubent001:
        if (!a.subents.empty())
            chosen.push_back(0);
        break;
    case FlagCommand::CCurrent:
    case FlagCommand::ICurrent: {
        const auto current = CurrentSubentIndex(a, doc.caretLine(), ctx.prompter);
        // A nullopt from the prompter or the chooser ends the command without an undo step or any
        // change.
        if (!current)
            return false;
        chosen.push_back(*current);
        break;
    }
    case FlagCommand::CSelected:
    case FlagCommand::ISelected: {
        const auto picked = PickSubents(a, chooser, kFlagChooserCaption);
        if (!picked)
            return false;
        chosen = *picked;
        break;
    }
    case FlagCommand::CAll:
        chosen = AllSubents(a);
        break;
    }

    // A C command with neither an ENTRY record nor a chosen subentry has nothing to rewrite.
    if (withEntry && a.entryLine < 0 && chosen.empty())
        return false;
    // One line replaced by one line: the analysed line numbers stay valid.
    UndoStep step(doc);
    CaretKeeper caret(doc);
    if (withEntry)
        FlagEntryRecord(doc, a, flagIn80);
    for (int i : chosen) {
        // Chosen indices are checked against the analysis before use.
        if (i >= 0 && i < static_cast<int>(a.subents.size()))
            FlagSubentRecord(doc, a.subents[i], flag, flagIn80);
    }
    return true;
}

} // namespace caldera
