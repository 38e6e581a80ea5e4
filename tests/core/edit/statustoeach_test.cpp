/*
 * Tests for writing a STATUS record into each subentry. PrepareStatusForm reads AUTHOR and
 * REFERENCE from the first subentry and builds one row per later subentry with its subaccession
 * and status code. RunStatusToEach shows the form to a callback, which may change rows and returns
 * false to cancel. It then writes StatusText for each row: existing STATUS records are replaced or
 * continued, missing ones are added, and the whole run can be undone in one step.
 */
#include "entry/record.h"
#include "edit/statustoeach.h"
#include "keywordfixture.h"
#include "samplefile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

namespace caldera {
namespace {

using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

// Returns the first line at or after from that starts with the prefix, or -1 if none does.
int findLine(const MemoryDocument& doc, std::string_view start, int from = 1)
{
    for (int L = from; L <= doc.lineCount(); ++L)
        if (doc.line(L).substr(0, start.size()) == start)
            return L;
    return -1;
}

TEST(StatusToEach, FormFromTheFirstSubentry)
{
    MemoryDocument doc(test::SampleEntry("J1484.x4"));
    // The analysis is done with the BIB keyword table, and the form is built from its result.
    const StatusForm form = PrepareStatusForm(doc, AnalyseEntry(doc, BibKeywordLookup()));
    // The author is taken as written in the file, ending with "+".
    EXPECT_EQ(form.author, "T.Iijima+");
    EXPECT_EQ(form.reference, "J,NP/A,546,(3),588,199208");
    // With only one reference the list stays empty, and that reference fills reference.
    EXPECT_TRUE(form.references.empty());
    ASSERT_EQ(form.rows.size(), 11u);
    // Rows begin with the second subentry; the first one supplies the shared fields.
    EXPECT_EQ(form.rows[0].subaccession, "J1484002");
    EXPECT_EQ(form.rows[0].code, "CURVE");
    EXPECT_EQ(form.rows[6].subaccession, "J1484008");
    EXPECT_EQ(form.rows[6].code, "TABLE");

    // Several references (a DOI record does not count) fill the list.
    MemoryDocument many("SUBENT        12345001\nBIB\nAUTHOR     (A.Single)\nREFERENCE  (J,PR/C,1,2,1990)\n"
                        "           #doi:10.1/x\n           (R,INDC-1,1991)\nENDBIB\nENDSUBENT\n");
    const StatusForm list = PrepareStatusForm(many, AnalyseEntry(many, BibKeywordLookup()));
    EXPECT_EQ(list.author, "A.Single");
    // The DOI continuation record is skipped, so two of the three reference records make it into
    // the list.
    EXPECT_EQ(list.references, (Strings{"J,PR/C,1,2,1990", "R,INDC-1,1991"}));
    EXPECT_EQ(list.reference, "J,PR/C,1,2,1990");

    MemoryDocument doi("SUBENT        12345001\nBIB\nREFERENCE  (J,PR/C,1,2,1990)\n           #doi:10.1/x\nENDBIB\n"
                       "ENDSUBENT\n");
    // With a REFERENCE and a DOI record the form still has a single reference.
    EXPECT_EQ(PrepareStatusForm(doi, AnalyseEntry(doi, BibKeywordLookup())).reference, "J,PR/C,1,2,1990");
}

TEST(StatusToEach, TextShape)
{
    // The form is "(code,,author,reference)" followed by text. TABLE becomes "Table" or "Tables"
    // and CURVE becomes "Figure" or "Figures".
    EXPECT_EQ(StatusText("TABLE", "A+", "R", "2 and 3"), "(TABLE,,A+,R) Tables 2 and 3");
    EXPECT_EQ(StatusText("CURVE", "A+", "R", "4"), "(CURVE,,A+,R) Figure 4");
    // A number containing a comma or " and " makes the word plural.
    EXPECT_EQ(StatusText("CURVE", "A+", "R", "4,5"), "(CURVE,,A+,R) Figures 4,5");
    // A blank number adds no word and keeps the trailing space.
    EXPECT_EQ(StatusText("TABLE", "A+", "R", " "), "(TABLE,,A+,R) ");
}

TEST(StatusToEach, ReplacesTableAndCurveStatuses)
{
    MemoryDocument doc(test::SampleEntry("J1484.x4"));
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    const int lines = doc.lineCount();
    ASSERT_TRUE(RunStatusToEach(ctx, [](StatusForm& form) {
        form.rows[0].code = "TABLE"; // was (CURVE)
        form.rows[0].number = "2 and 3";
        // Only the number changes here, so this row stays TABLE and gets "Table 1".
        form.rows[6].number = "1";   // (TABLE) stays TABLE
        return true;
    }));
    const int s2 = findLine(doc, "SUBENT        J1484002");
    const int status2 = findLine(doc, "STATUS", s2);
    // Too long for one record: continued, never past column 66.
    EXPECT_EQ(doc.line(status2), "STATUS     (TABLE,,T.Iijima+,J,NP/A,546,(3),588,199208) Tables 2");
    // The remaining words go on a continuation record starting at column 12.
    EXPECT_EQ(doc.line(status2 + 1), "           and 3");
    EXPECT_EQ(RecordKey(doc.line(status2 + 2)), "ENDBIB");
    const int status8 = findLine(doc, "STATUS", findLine(doc, "SUBENT        J1484008"));
    EXPECT_EQ(doc.line(status8), "STATUS     (TABLE,,T.Iijima+,J,NP/A,546,(3),588,199208) Table 1");
    const int status3 = findLine(doc, "STATUS", findLine(doc, "SUBENT        J1484003"));
    // A row with no number gets the bare bracket with nothing after it.
    EXPECT_EQ(doc.line(status3), "STATUS     (CURVE,,T.Iijima+,J,NP/A,546,(3),588,199208)");
    // The only extra line is the one continuation record.
    EXPECT_EQ(doc.lineCount(), lines + 1);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), MemoryDocument(test::SampleEntry("J1484.x4")).text());
}

TEST(StatusToEach, ContinuesOtherStatusesAndAddsMissingOnes)
{
    std::string text = test::kTwoSubentries;
    // Gives the second subentry an existing STATUS record, APRVD, ahead of METHOD.
    text.insert(text.find("METHOD     (TOF)"), "STATUS     (APRVD) Approved\n");
    // Adds a third subentry with a BIB section but no STATUS.
    text += "SUBENT        12345003   20200101\nBIB\nMETHOD     (X)\nENDBIB\nENDSUBENT\n";
    MemoryDocument doc(text);
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    ASSERT_TRUE(RunStatusToEach(ctx, [](StatusForm& form) {
        EXPECT_EQ(form.author, "A.Author");
        EXPECT_EQ(form.rows.size(), 2u);
        return true;
    }));
    const int approved = findLine(doc, "STATUS     (APRVD) Approved");
    // The existing STATUS keeps its text, and the new status is added as a continuation record.
    // With no reference the field is left empty before the bracket.
    EXPECT_EQ(doc.line(approved + 1), "           (TABLE,,A.Author,)");
    const int third = findLine(doc, "SUBENT        12345003");
    // The missing STATUS is added after METHOD, just before ENDBIB.
    EXPECT_EQ(doc.line(third + 3), "STATUS     (TABLE,,A.Author,)");
    EXPECT_EQ(doc.line(third + 4), "ENDBIB");

    MemoryDocument untouched(text);
    EntryContext cancel{untouched, prompter};
    // A callback that returns false cancels the run: false is returned and the document is not
    // changed.
    EXPECT_FALSE(RunStatusToEach(cancel, [](StatusForm&) { return false; }));
    EXPECT_EQ(untouched.text(), MemoryDocument(text).text());
}

} // namespace
} // namespace caldera
