/*
 * Tests for the record helpers: field readers, identifier lists, justification, builders of dated
 * records, and column operations on 80-column records with 11-column fields. Builders read today's
 * date from a ScopedClock set to kToday. The document-wide operations run on a MemoryDocument and
 * are checked to make one undo step, or no edit when there is nothing to change.
 */
#include "entry/clock.h"
#include "entry/memorydocument.h"
#include "entry/record.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {
// With ScopedClock installed, every builder stamps 20261212.
const Date kToday{2026, 12, 12};
}

TEST(Readers, FlaggedSubentRecord)
{
    // The flag sits in column 11, the subaccession in the N1 field and the date in the following
    // field.
    const std::string line = "SUBENT    C   12345002   20261212";
    EXPECT_EQ(RecordKey(line), "SUBENT");
    EXPECT_EQ(RecordHead(line), "SUBENT    C");
    EXPECT_EQ(FieldText(line, kN1First, kN1Last), "12345002");
    // The subentry number is the last three digits: 12345002 gives 2, so this is not the first
    // subentry.
    EXPECT_EQ(SubentryNumber(SubaccessionOf(line)), 2);
    EXPECT_FALSE(IsFirstSubentry(SubaccessionOf(line)));
    EXPECT_TRUE(IsFirstSubentry("12345001"));
    EXPECT_EQ(EntryDateOf(line), "20261212");
}

TEST(Readers, BlankColumnOneAndShortRecords)
{
    // RecordHead is empty when column 1 is blank, while RecordKey still trims to "ENTRY".
    EXPECT_EQ(RecordHead("           (continuation)"), "");
    EXPECT_EQ(RecordHead(" ENTRY"), "");
    EXPECT_EQ(RecordKey(" ENTRY"), "ENTRY");
    EXPECT_EQ(EntryNumberOf(""), "");
    EXPECT_EQ(EntryDateOf(""), "");
    // FieldInt gives -1 when the field is absent or not a whole number, as with "7.5" below.
    EXPECT_EQ(FieldInt("", 12, 22), -1);
    EXPECT_EQ(FieldText("SUBENT", 12, 22), "");
    EXPECT_EQ(HeadKeyword("REACTION  1"), "REACTION");
    EXPECT_EQ(HeadKeyword("REACTION"), "REACTION");
}

TEST(Readers, Numbers)
{
    EXPECT_EQ(FieldInt("DATA                 7         41", 12, 22), 7);
    EXPECT_EQ(FieldInt("DATA                 7         41", 23, 33), 41);
    EXPECT_EQ(FieldInt("DATA              7.5", 12, 22), -1);
    EXPECT_EQ(FieldInt("DATA              -12", 12, 22), -12);

    // FieldReal takes an optional sign, leading or trailing points and an E exponent. It rejects
    // commas, an empty field, "inf" and an exponent without E, giving value 0.0 when ok is false.
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"1.5", true, 1.5},   {" 1.5E-3 ", true, 1.5e-3}, {"-2.", true, -2.0}, {".5", true, 0.5},
                 {"1,5", false, 0.0},  {"", false, 0.0},          {"abc", false, 0.0}, {"inf", false, 0.0},
                 {"1.5-3", false, 0.0}, {"+7e2", true, 700.0}};
    for (const auto& c : cases) {
        const RealField f = FieldReal(c.text, 1, 11);
        EXPECT_EQ(f.ok, c.ok) << c.text;
        EXPECT_DOUBLE_EQ(f.value, c.value) << c.text;
    }
}

TEST(Readers, DataFieldLayout)
{
    // Six 11-column fields fit on a record: field 6 starts at 1 + 5 × 11 = 56, and field 7 wraps
    // to record 1, column 1.
    EXPECT_EQ(DataFieldRecord(1), 0);
    EXPECT_EQ(DataFieldRecord(6), 0);
    EXPECT_EQ(DataFieldRecord(7), 1);
    EXPECT_EQ(DataFieldFirstColumn(1), 1);
    EXPECT_EQ(DataFieldFirstColumn(6), 56);
    EXPECT_EQ(DataFieldFirstColumn(7), 1);
    const std::string row = "EN         DATA       ERR-S";
    // RecordField counts 11-column fields from 1. A field past the record's end is empty.
    EXPECT_EQ(Trim(RecordField(row, 2)), "DATA");
    EXPECT_EQ(Trim(RecordField(row, 3)), "ERR-S");
    EXPECT_EQ(RecordField(row, 4), "");
}

TEST(Readers, DocumentEntryNumber)
{
    // With no ENTRY record the number falls back to "00000". A TRANS record before ENTRY is
    // skipped.
    EXPECT_EQ(DocumentEntryNumber(MemoryDocument("SUBENT        12345001\n")), "00000");
    EXPECT_EQ(DocumentEntryNumber(MemoryDocument("TRANS         R033\nENTRY            R0033   20260101\n")), "R0033");
}

TEST(Identifiers, Lists)
{
    // The keyword lookup is case-sensitive, and NOBIB is known without being a system identifier.
    EXPECT_EQ(BibKeywordList.size(), 38u);
    EXPECT_EQ(BibKeywordList.front(), "ADD-RES");
    EXPECT_EQ(BibKeywordList.back(), "SUPPL-INF");
    EXPECT_TRUE(IsBibKeyword("REACTION"));
    EXPECT_FALSE(IsBibKeyword("ANG-SEC"));
    EXPECT_FALSE(IsBibKeyword("reaction"));
    EXPECT_TRUE(IsSystemIdentifier("NOSUBENT"));
    EXPECT_FALSE(IsSystemIdentifier("NOBIB"));
    EXPECT_TRUE(IsKnownIdentifier("NOBIB"));
    EXPECT_TRUE(IsKnownIdentifier("ENDTRANS"));
}

TEST(TextHelpers, Justify)
{
    // RightJustify cuts over-long text to its first characters and otherwise pads on the left with
    // the fill character. LeftJustify cuts too, but PadRight never shortens.
    EXPECT_EQ(RightJustify("1234567", 5), "12345");
    EXPECT_EQ(RightJustify("7", 3, '0'), "007");
    EXPECT_EQ(RightJustify("12345", 11), "      12345");
    EXPECT_EQ(LeftJustify("BIB", 11), "BIB        ");
    EXPECT_EQ(LeftJustify("ABCDEFGHIJKL", 11), "ABCDEFGHIJK");
    EXPECT_EQ(PadRight("ABCDEFGHIJKL", 11), "ABCDEFGHIJKL");
    EXPECT_EQ(DateStamp({2026, 1, 5}), "20260105");
}

TEST(Builders, DatedRecords)
{
    ScopedClock clock(kToday);
    // The flag goes in column 11, and the date comes from the clock unless one is given.
    EXPECT_EQ(EntryRecord("12345", std::nullopt, false), "ENTRY            12345   20261212");
    EXPECT_EQ(EntryRecord("12345", std::nullopt, true), "ENTRY     C      12345   20261212");
    EXPECT_EQ(EntryRecord("12345", std::string_view("19990101"), false), "ENTRY            12345   19990101");
    EXPECT_EQ(SubentRecord("12345", 2), "SUBENT        12345002   20261212");
    // A subentry number over three digits is cut: 1234 is written as 123.
    EXPECT_EQ(SubentRecord("12345", 1234), "SUBENT        12345123   20261212");
    // The true argument turns the record into NOSUBENT, with the flag letter in column 11.
    EXPECT_EQ(FlaggedSubentRecord("12345002", true, 'I'), "NOSUBENT  I   12345002   20261212");
    EXPECT_EQ(FlaggedSubentRecord("12345002", false, ' '), "SUBENT        12345002   20261212");
    EXPECT_EQ(TransRecord("R033"), "TRANS             R033   20261212");
    EXPECT_EQ(HistoryCRecord(), "HISTORY    (20261212C) ");
    EXPECT_EQ(HistoryARecord(true), "HISTORY    (20261212A)");
    // Passing false blanks the keyword columns, giving a continuation line under an existing
    // HISTORY record.
    EXPECT_EQ(HistoryARecord(false), "           (20261212A)");

    const std::string sub = SubentRecord("12345", 2);
    EXPECT_EQ(sub.substr(kN1First - 1, 11), "   12345002");
    EXPECT_EQ(sub.substr(22, 3), "   ");
    EXPECT_EQ(sub.substr(kDateFirst - 1, 8), "20261212");
}

TEST(Builders, SectionAndBareRecords)
{
    EXPECT_EQ(CommonRecord(2), "COMMON               2          3");
    EXPECT_EQ(DataRecord(7, 41), "DATA                 7         41");
    EXPECT_EQ(BareRecord("ENDBIB"), "ENDBIB");
    EXPECT_EQ(BareRecord("ENDBIB", true), "ENDBIB     ");
    EXPECT_EQ(KeywordHead("TITLE"), "TITLE      ");
}

TEST(ColumnOperations, DisplayFormUsesElevenColumnStops)
{
    EXPECT_EQ(DisplayForm("TITLE\tX"), "TITLE      X");
    EXPECT_EQ(DisplayForm("\tX"), std::string(11, ' ') + "X");
    EXPECT_EQ(DisplayForm("ABCDEFGHIJK\tX"), std::string("ABCDEFGHIJK") + std::string(11, ' ') + "X");
    // Two tabs after "A": the first reaches column 12 with 10 spaces, and the second adds a full
    // 11, giving 21.
    EXPECT_EQ(DisplayForm("A\t\tB"), "A" + std::string(21, ' ') + "B");
}

TEST(ColumnOperations, NormaliseTo80)
{
    const std::string body(79, 'x');
    // Column 80 keeps "*" or "C" and is otherwise blanked. Longer records are cut to 80 and
    // shorter ones padded.
    EXPECT_EQ(NormaliseTo80(body + "Q"), body + " ");
    EXPECT_EQ(NormaliseTo80(body + "*"), body + "*");
    EXPECT_EQ(NormaliseTo80(body + "C" + "tail"), body + "C");
    EXPECT_EQ(NormaliseTo80(body + "Qtail"), body + " ");
    EXPECT_EQ(NormaliseTo80("ENDBIB"), "ENDBIB" + std::string(74, ' '));
}

TEST(ColumnOperations, RewriteKeepsIdentification)
{
    // Old record: 66 columns, 13 of identification in 67-79, and a blank column 80.
    const std::string old = "SUBENT        12345002   20010101" + std::string(33, ' ') + "1234500200001" + " ";
    const std::string rebuilt = RewriteKeepingIdColumns("SUBENT    C   12345002   20261212", old, 'C');
    ASSERT_EQ(rebuilt.size(), 80u);
    EXPECT_EQ(rebuilt.substr(66, 13), "1234500200001");
    EXPECT_EQ(rebuilt[79], 'C');
    EXPECT_EQ(rebuilt.substr(0, 33), "SUBENT    C   12345002   20261212");
    // Without identification the flag still lands in column 80, not in column 67.
    const std::string bare = RewriteKeepingIdColumns("ENTRY            12345   20261212", "ENTRY", 'I');
    ASSERT_EQ(bare.size(), 80u);
    EXPECT_EQ(bare[79], 'I');
    EXPECT_EQ(bare[66], ' ');
}

TEST(ColumnOperations, WholeDocumentIsOneUndoStep)
{
    // Tabs are expanded and columns past 66 dropped, and the whole document changes in one undo
    // step.
    MemoryDocument doc("TITLE\tA\nBIB" + std::string(70, ' ') + "1234500100001\n\tlast");
    EXPECT_TRUE(StripRecordIdentification(doc));
    EXPECT_EQ(doc.line(1), "TITLE      A");
    EXPECT_EQ(doc.line(2).size(), 66u);
    EXPECT_EQ(doc.line(3), std::string(11, ' ') + "last");
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.line(1), "TITLE\tA");
    EXPECT_FALSE(doc.undo());
}

TEST(ColumnOperations, ExpandTabsForSaveLeavesTheLastLine)
{
    // The last line is left as it is. A document without tabs returns false and records no edit.
    MemoryDocument doc("A\tB\n\tC\n\t");
    EXPECT_TRUE(ExpandTabsForSave(doc));
    EXPECT_EQ(doc.line(1), "A          B");
    EXPECT_EQ(doc.line(2), std::string(11, ' ') + "C");
    EXPECT_EQ(doc.line(3), "\t");
    MemoryDocument plain("A\nB\n");
    EXPECT_FALSE(ExpandTabsForSave(plain));
    EXPECT_EQ(plain.editCount(), 0);
}

TEST(ColumnOperations, NormaliseDocumentKeepsFinalEmptyLine)
{
    // The trailing newline leaves an empty second line, which stays empty rather than being
    // padded.
    MemoryDocument doc("ENDENTRY\n");
    EXPECT_TRUE(NormaliseDocumentTo80(doc));
    EXPECT_EQ(doc.lineCount(), 2);
    EXPECT_EQ(doc.line(1).size(), 80u);
    EXPECT_EQ(doc.line(2), "");
}
