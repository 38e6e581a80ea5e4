/*
 * Tests for the edits that set an entry's identity. They cover reading a five-character entry
 * number from typed text, rewriting the number or first date in the ENTRY and SUBENT records, and
 * deriving a file path from a new number. They also cover adding whichever of ENTRY and ENDENTRY
 * is missing, and renumbering subentries in document order. Each test builds a Fixture around an
 * in-memory document and checks the resulting lines one by one. Some tests then undo and check
 * that the earlier text comes back.
 */
#include "edit/entryidentity.h"
#include "entry/record.h"
#include "samplefile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

namespace caldera {
namespace {

using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

// Members are built in declaration order, so doc and prompter exist before ctx binds to them. The
// clock is fixed at 2024-03-05, which is why records made from nothing carry 20240305.
struct Fixture {
    explicit Fixture(std::string text) : doc(text) {}
    ScopedClock clock{{2024, 3, 5}};
    MemoryDocument doc;
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    std::string line(int k) const { return std::string(doc.line(k)); }
};

TEST(EntryIdentity, NumberFromTheEdit)
{
    // Fewer than five characters gives no number, surrounding blanks are trimmed, and anything
    // past five characters is cut off.
    EXPECT_EQ(EntryNumberFromEdit("1234"), std::nullopt);
    EXPECT_EQ(EntryNumberFromEdit(" 12345 "), "12345");
    EXPECT_EQ(EntryNumberFromEdit("1234567"), "12345");
}

TEST(EntryIdentity, SetNumberRewritesEntryAndSubentRecords)
{
    Fixture f(test::SampleEntry("J1484.x4"));
    f.doc.setCaret(40, 3);
    ASSERT_TRUE(SetEntryNumber(f.ctx, "12345"));
    // The subaccession keeps its three-digit suffix (001, 002) and takes the new five characters
    // in front; the dates and the trailing field are untouched.
    EXPECT_EQ(f.line(1), "ENTRY            12345   20080131   20080131   20080131       J007");
    EXPECT_EQ(f.line(2), "SUBENT        12345001   20080131   20080131   20080131       J007");
    EXPECT_EQ(f.line(37), "SUBENT        12345002   20080131   20080131   20080131       J007");
    EXPECT_EQ(f.doc.caretLine(), 1);
    // A single undo brings back the old subaccession in the second SUBENT record as well.
    ASSERT_TRUE(f.doc.undo());
    EXPECT_EQ(f.line(37), "SUBENT        J1484002   20080131   20080131   20080131       J007");
}

TEST(EntryIdentity, SetNumberWithoutEntryRecord)
{
    Fixture empty("");
    // An empty document gets a fresh ENTRY record dated from the fixed clock; the trailing empty
    // string is the line after the final line end.
    ASSERT_TRUE(SetEntryNumber(empty.ctx, "12345"));
    EXPECT_EQ(empty.doc.lines(), (Strings{"ENTRY            12345   20240305", ""}));

    // A text that starts with a SUBENT record keeps it: the ENTRY record goes above.
    Fixture subent("SUBENT        99999001   20200101\nENDSUBENT\n");
    ASSERT_TRUE(SetEntryNumber(subent.ctx, "12345"));
    // The date is copied from the SUBENT record (20200101), not taken from the clock.
    EXPECT_EQ(subent.line(1), "ENTRY            12345   20200101");
    EXPECT_EQ(subent.line(2), "SUBENT        12345001   20200101");
}

TEST(EntryIdentity, SetDate)
{
    Fixture f(test::SampleEntry("J1484.x4"));
    // Only the first date column changes, in ENTRY and in every SUBENT; the other two dates stay
    // 20080131.
    ASSERT_TRUE(SetEntryDate(f.ctx, {2024, 12, 1}, "J1484"));
    EXPECT_EQ(f.line(1), "ENTRY            J1484   20241201   20080131   20080131       J007");
    EXPECT_EQ(f.line(37), "SUBENT        J1484002   20241201   20080131   20080131       J007");

    Fixture empty("");
    // With no ENTRY record, one is created using the number passed in.
    ASSERT_TRUE(SetEntryDate(empty.ctx, {2024, 12, 1}, "00000"));
    EXPECT_EQ(empty.doc.lines(), (Strings{"ENTRY            00000   20241201", ""}));

    // Without an entry number the subaccession numbers are left alone.
    Fixture loose("SUBENT        99999001   20200101\n");
    ASSERT_TRUE(SetEntryDate(loose.ctx, {2024, 12, 1}, "00000"));
    EXPECT_EQ(loose.line(2), "SUBENT        99999001   20241201");
}

TEST(EntryIdentity, PathForNewNumber)
{
    // Only the file name changes; an extension is kept, and a name without one stays without.
    EXPECT_EQ(PathForEntryNumber("/data/x/J1484.x4", "12345"), "/data/x/12345.x4");
    EXPECT_EQ(PathForEntryNumber("/data/x/draft", "12345"), "/data/x/12345");
}

TEST(EntryIdentity, EntryAndEndentry)
{
    // The subaccession is in lower case, and the number preset read from the analysis keeps that
    // case.
    Fixture f("SUBENT        a1234001   20200101\nBIB\nENDBIB\nENDSUBENT\n");
    EXPECT_EQ(EntryNumberPreset(AnalyseEntry(f.doc, BibKeywordLookup())), "a1234");
    // With true, the ENTRY record gets a C in column 11 and the number in capitals, while the
    // SUBENT record keeps its lower-case number. A padded ENDENTRY follows the last record.
    ASSERT_TRUE(AddEntryAndEndentry(f.ctx, "a1234", true));
    EXPECT_EQ(f.doc.lines(), (Strings{"ENTRY     C      A1234   20240305", "SUBENT        a1234001   20200101", "BIB",
                                      "ENDBIB", "ENDSUBENT", "ENDENTRY   ", ""}));
    EXPECT_EQ(f.doc.caretLine(), 1);
    // The caret is left on the new ENTRY record at column 12.
    EXPECT_EQ(f.doc.caretColumn(), 12);

    // A last record without a line end keeps its place above ENDENTRY.
    Fixture open("SUBENT        12345001\nENDSUBENT");
    // The last record has no line end, so ENDENTRY must go on a new line after it rather than
    // being joined to it.
    ASSERT_TRUE(AddEntryAndEndentry(open.ctx, "12345", false));
    EXPECT_EQ(open.doc.lines(), (Strings{"ENTRY            12345   20240305", "SUBENT        12345001", "ENDSUBENT",
                                         "ENDENTRY   ", ""}));
    // An empty document gives an empty number preset.
    EXPECT_EQ(EntryNumberPreset(AnalyseEntry(MemoryDocument(""), BibKeywordLookup())), "");
}

// Only the missing record is written; with both there nothing changes.
TEST(EntryIdentity, EntryAndEndentryAddOnlyWhatIsMissing)
{
    // The shared middle of each case is a subentry with no ENTRY or ENDENTRY around it.
    const std::string sub = "SUBENT        12345001\nENDSUBENT\n";
    const struct {
        std::string text;
        Strings expected;
        bool changed;
    } cases[] = {
        {"ENTRY            12345\n" + sub + "ENDENTRY\n",
         {"ENTRY            12345", "SUBENT        12345001", "ENDSUBENT", "ENDENTRY", ""}, false},
        {sub + "ENDENTRY\n",
         {"ENTRY            12345   20240305", "SUBENT        12345001", "ENDSUBENT", "ENDENTRY", ""}, true},
        {"ENTRY            12345\n" + sub,
         {"ENTRY            12345", "SUBENT        12345001", "ENDSUBENT", "ENDENTRY   ", ""}, true},
    };
    for (const auto& c : cases) {
        Fixture f(c.text);
        // False means nothing was written; in that case the prompter shows the
        // kEntryRecordsPresent message. Records already present are kept exactly as they were,
        // even without a date or padding.
        EXPECT_EQ(AddEntryAndEndentry(f.ctx, "12345", false), c.changed) << c.text;
        EXPECT_EQ(f.doc.lines(), c.expected) << c.text;
        EXPECT_EQ(f.prompter.texts(),
                  c.changed ? Strings{} : Strings{std::string(kEntryRecordsPresent)}) << c.text;
    }
}

TEST(EntryIdentity, RenumberSubentries)
{
    // The records here are SUBENT, SUBENT, NOSUBENT and SUBENT, numbered 001, 005, 007 and 004.
    // NOSUBENT takes part in the count, so the expected sequence is 001 to 004 in document order.
    Fixture f("ENTRY            12345   20200101\n"
              "SUBENT    C   12345001   20200101   20200102\nENDSUBENT\n"
              "SUBENT    C   12345005   20200101\nENDSUBENT\n"
              "NOSUBENT      12345007   20200101\n"
              "SUBENT        12345004   20200101\nENDSUBENT\nENDENTRY\n");
    ASSERT_TRUE(RenumberSubentries(f.ctx));
    EXPECT_EQ(f.line(2), "SUBENT    C   12345001   20200101   20200102"); // right already: flag stays
    // A record that gets a new number loses its C flag; only the record that was already right
    // keeps it.
    EXPECT_EQ(f.line(4), "SUBENT        12345002   20200101");
    EXPECT_EQ(f.line(6), "NOSUBENT      12345003   20200101");
    EXPECT_EQ(f.line(7), "SUBENT        12345004   20200101");
    // A second run finds every number in order and reports that nothing changed.
    EXPECT_FALSE(RenumberSubentries(f.ctx)); // nothing left to do

    Fixture noEntry("SUBENT        99999005\nENDSUBENT\n");
    // With no ENTRY record there is no number to renumber from, so the text stays as it was.
    EXPECT_FALSE(RenumberSubentries(noEntry.ctx));
    EXPECT_EQ(noEntry.line(1), "SUBENT        99999005");
}

} // namespace
} // namespace caldera
