/*
 * Tests for the alteration-flag and HISTORY A-code commands, run on sample entries held in a
 * MemoryDocument, with a scripted prompter and a clock fixed at 2024-03-05. FlagFixture loads
 * J1484 with identification written into its SUBENT records. It places the caret and runs a
 * FlagCommand through a chooser lambda, which records each caption and item list and returns the
 * preset selection. HistoryFixture loads 10319 and finds records by their leading text. The tests
 * check the rewritten records, the caret, cancellation, the prompt shown outside a subentry, and
 * that one undo reverts a whole command.
 */
#include "entry/alterationflags.h"
#include "entry/historycodes.h"
#include "entry/record.h"
#include "samplefile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

namespace caldera {
namespace {

using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

// J1484 with record identifications in columns 67-79 of its SUBENT records.
std::string withIdentification()
{
    // Each SUBENT record is padded to 66 columns and then gets its subaccession plus "00001".
    // J1484002 therefore ends in "J148400200001", as kSubent2Flagged shows.
    MemoryDocument doc(test::SampleEntry("J1484.x4"));
    // Lines are 1-based. replaceLine keeps the line count, so the loop bound stays valid.
    for (int L = 1; L <= doc.lineCount(); ++L) {
        const std::string line(doc.line(L));
        if (RecordKey(line) == "SUBENT")
            doc.replaceLine(L, PadRight(line, 66) + std::string(SubaccessionOf(line)) + "00001");
    }
    // The document only builds the text; the fixtures reload it into fresh documents.
    return doc.text();
}

// Member order matters: ctx takes doc and prompter, so both must be declared and built before it.
struct FlagFixture {
    // The fixed clock makes every date a command writes read 20240305.
    ScopedClock clock{{2024, 3, 5}};
    MemoryDocument doc{withIdentification()};
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    std::vector<std::pair<std::string, Strings>> chooserCalls;
    // This is what the chooser hands back. std::nullopt stands for Cancel, and the selected
    // commands then return false.
    std::optional<std::vector<int>> chosen;

    bool run(FlagCommand c, bool in80 = false, int caret = 45)
    {
        // The column is fixed at 7, so the caret checks can compare against it after the command.
        doc.setCaret(caret, 7);
        // The lambda logs every chooser call, so tests can check the caption, the item count and
        // the number of calls.
        return RunFlagCommand(ctx, c, in80, [this](const std::string& caption, const Strings& items) {
            chooserCalls.emplace_back(caption, items);
            return chosen;
        });
    }
    std::string line(int k) const { return std::string(doc.line(k)); }
};

// SUBENT 002 after a C flag: C in column 11, today's date in the first date field, and
// identification columns 67-79 kept. Column 80 is appended by each test.
const std::string kSubent2Flagged =
    "SUBENT    C   J1484002   20240305   20080131   20080131       J007J148400200001";

TEST(AlterationFlags, CurrentSubentKeepsIdentificationColumns)
{
    // With in80 the flag letter is also written in column 80; without it that column is a blank.
    for (const bool in80 : {false, true}) {
        FlagFixture f;
        ASSERT_TRUE(f.run(FlagCommand::CCurrent, in80));
        EXPECT_EQ(f.line(37), kSubent2Flagged + (in80 ? "C" : " "));
        EXPECT_EQ(f.line(1).substr(0, 11), "ENTRY      "); // the current command leaves ENTRY alone
        EXPECT_EQ(f.doc.caretLine(), 45);
        EXPECT_EQ(f.doc.caretColumn(), 7);
        // Running the command again must not add a second flag.
        ASSERT_TRUE(f.run(FlagCommand::CCurrent, in80)); // twice: still one C
        EXPECT_EQ(f.line(37), kSubent2Flagged + (in80 ? "C" : " "));
    }
}

TEST(AlterationFlags, EveryCommand)
{
    // The text from before any command, used to check undo and failed runs.
    const std::string original = withIdentification();
    {
        FlagFixture f;
        ASSERT_TRUE(f.run(FlagCommand::CEntry, true));
        // With in80 the ENTRY record is padded to 79 columns and C goes in column 80. SUBENT 001
        // is left unflagged.
        EXPECT_EQ(f.line(1), PadRight("ENTRY     C      J1484   20240305   20080131   20080131       J007", 79) + "C");
        EXPECT_EQ(f.line(2).substr(0, 11), "SUBENT     ");
    }
    {
        FlagFixture f;
        ASSERT_TRUE(f.run(FlagCommand::CSubent001));
        EXPECT_EQ(f.line(1).substr(0, 11), "ENTRY     C");
        EXPECT_EQ(f.line(2).substr(0, 34), "SUBENT    C   J1484001   20240305 ");
        EXPECT_EQ(f.line(37).substr(0, 11), "SUBENT     ");
    }
    {
        FlagFixture f;
        f.chosen = std::vector<int>{1, 3};
        ASSERT_TRUE(f.run(FlagCommand::CSelected));
        ASSERT_EQ(f.chooserCalls.size(), 1u);
        EXPECT_EQ(f.chooserCalls[0].first, "Select SUBENT Lines for Alteration Flag");
        EXPECT_EQ(f.chooserCalls[0].second.size(), 12u);
        EXPECT_EQ(f.chooserCalls[0].second[1], "J1484002");
        // A C-flag selection also flags the ENTRY record.
        EXPECT_EQ(f.line(1)[10], 'C');
        EXPECT_EQ(f.line(2)[10], ' ');
        EXPECT_EQ(f.line(37), kSubent2Flagged + " ");
        EXPECT_EQ(f.line(123)[10], 'C'); // J1484004
        f.chosen = std::nullopt;   // Cancel
        EXPECT_FALSE(f.run(FlagCommand::CSelected));
    }
    {
        FlagFixture f;
        // All 12 SUBENT heads must carry C, and a single undo must restore the original text.
        ASSERT_TRUE(f.run(FlagCommand::CAll));
        int flagged = 0;
        for (int L = 1; L <= f.doc.lineCount(); ++L)
            flagged += RecordHead(f.doc.line(L)) == "SUBENT    C";
        EXPECT_EQ(flagged, 12);
        ASSERT_TRUE(f.doc.undo());
        EXPECT_EQ(f.doc.text(), MemoryDocument(original).text());
    }
    {
        FlagFixture f;
        ASSERT_TRUE(f.run(FlagCommand::ICurrent, true));
        EXPECT_EQ(f.line(37), "SUBENT    I   J1484002   20240305   20080131   20080131       J007J148400200001I");
        f.chosen = std::vector<int>{0};
        ASSERT_TRUE(f.run(FlagCommand::ISelected));
        EXPECT_EQ(f.line(2)[10], 'I');
        EXPECT_EQ(f.line(1)[10], ' '); // I never touches ENTRY
    }
    {
        FlagFixture f;
        EXPECT_FALSE(f.run(FlagCommand::ICurrent, false, 1));
        EXPECT_EQ(f.prompter.texts(), Strings{"Select SUBENTRY in file"});
        EXPECT_EQ(f.doc.text(), MemoryDocument(original).text());
    }
    EXPECT_EQ(FlagCommands().size(), 7u);
    EXPECT_EQ(FlagCommands()[3].menuText, "Selected SUBENT Rows");
}

struct HistoryFixture {
    ScopedClock clock{{2024, 3, 5}};
    MemoryDocument doc{test::SampleEntry("10319.x4")};
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};

    std::string line(int k) const { return std::string(doc.line(k)); }
    // Returns the first line starting with text, or -1 when none does.
    int find(std::string_view text) const
    {
        for (int L = 1; L <= doc.lineCount(); ++L)
            if (doc.line(L).substr(0, text.size()) == text)
                return L;
        return -1;
    }
};

TEST(HistoryCodes, CurrentSubentry)
{
    HistoryFixture f;
    // SUBENT 005 has a two-record HISTORY block: the A line goes between them.
    const int history = f.find("HISTORY    (19780831A)");
    f.doc.setCaret(history, 1);
    // Current needs no chooser, so nullptr is passed.
    ASSERT_TRUE(RunHistoryCommand(f.ctx, HistoryCommand::Current, nullptr));
    EXPECT_EQ(f.line(history + 1), "           (20240305A)");
    EXPECT_EQ(f.line(history + 2), "            data and additional data.");

    // SUBENT 002 has none: a HISTORY record before ENDBIB.
    const int reaction = f.find("REACTION   (4-BE-9(N,EL)4-BE-9,,DA)");
    f.doc.setCaret(reaction, 1);
    ASSERT_TRUE(RunHistoryCommand(f.ctx, HistoryCommand::Current, nullptr));
    EXPECT_EQ(f.line(reaction + 1), "HISTORY    (20240305A)");
    EXPECT_EQ(f.line(reaction + 2).substr(0, 6), "ENDBIB");

    f.doc.setCaret(1, 1);
    EXPECT_FALSE(RunHistoryCommand(f.ctx, HistoryCommand::Current, nullptr));
    EXPECT_EQ(f.prompter.texts(), Strings{"Select SUBENTRY in file"});
}

TEST(HistoryCodes, AllSelectedAndFirst)
{
    HistoryFixture all;
    const int before = all.doc.lineCount();
    ASSERT_TRUE(RunHistoryCommand(all.ctx, HistoryCommand::All, nullptr));
    // The sample gains one line for each of its eight subentries.
    EXPECT_EQ(all.doc.lineCount(), before + 8);
    // Each subentry's A line follows its first HISTORY record or ends its BIB.
    int added = 0;
    // The loop starts at 2 because each hit is checked against the line above it.
    for (int L = 2; L <= all.doc.lineCount(); ++L) {
        const std::string_view l = all.doc.line(L);
        if (l.find("(20240305A)") == std::string_view::npos)
            continue;
        ++added;
        const std::string_view above = all.doc.line(L - 1);
        // An inserted A line is either a continuation under a HISTORY record, or is itself a
        // HISTORY record directly before ENDBIB.
        EXPECT_TRUE(RecordKey(above) == "HISTORY" || RecordKey(l) == "HISTORY") << L;
        if (RecordKey(l) == "HISTORY") {
            EXPECT_EQ(RecordKey(all.doc.line(L + 1)), "ENDBIB") << L;
        }
    }
    EXPECT_EQ(added, 8);
    ASSERT_TRUE(all.doc.undo());
    EXPECT_EQ(all.doc.lineCount(), before);

    HistoryFixture first;
    // Subent001 adds the A line only to the first subentry, under its existing HISTORY record.
    ASSERT_TRUE(RunHistoryCommand(first.ctx, HistoryCommand::Subent001, nullptr));
    const int h = first.find("HISTORY    (19750410C) GIT");
    EXPECT_EQ(first.line(h + 1), "           (20240305A)");

    HistoryFixture selected;
    Strings seen;
    ASSERT_TRUE(RunHistoryCommand(selected.ctx, HistoryCommand::Selected,
                                  [&](const std::string& caption, const Strings& items) {
                                      seen = items;
                                      EXPECT_EQ(caption, "Select Subentries for A Code of HISTORY");
                                      // Index 2 is the third subentry listed; only it gains a
                                      // line.
                                      return std::optional<std::vector<int>>(std::vector<int>{2});
                                  }));
    EXPECT_EQ(seen.front(), "10319001");
    EXPECT_EQ(selected.doc.lineCount(), before + 1);
}

} // namespace
} // namespace caldera
