/*
 * Tests the TRANS editing helpers, mostly on prelim.1470 loaded into a MemoryDocument whose lines
 * count from 1. AnalyseTrans gives the TRANS identifier and the entries with their lines, and the
 * helpers use it to find entries, choose an insertion line, add entries from records or files, and
 * plan a take-out file. Several tests undo once after an edit and expect the original text, so
 * each command must form a single undo step. Prompts come from ScriptedPrompter choices and
 * answers queued in order.
 */
#include "trans/transedit.h"

#include "entry/memorydocument.h"
#include "trans/newtrans.h"
#include "transfixture.h"

using namespace caldera;
using caldera::test::ScriptedPrompter;
namespace fs = std::filesystem;

namespace {

TransAnalysis analyse(const TextDocument& doc) { return AnalyseTrans(doc, BibKeywordLookup()); }

// Loads a fresh copy each time, so a test can edit one document and compare it with an untouched
// one.
MemoryDocument prelim() { return MemoryDocument(test::readFile(test::kExfor / "trans/prelim.1470")); }

// A minimal two-record entry ending with a line end, used where only the placement matters.
const char* kSmallEntry = "ENTRY            99001   20261212\n"
                          "ENDENTRY             0\n";

class TransEditTest : public test::TransFolderTest {};

} // namespace

TEST(TransEdit, FindsEntriesByLineAndNumber)
{
    const MemoryDocument doc = prelim();
    const TransAnalysis a = analyse(doc);
    EXPECT_EQ(a.transIdentifier, "1470");
    ASSERT_EQ(a.entries.size(), 13u);
    EXPECT_EQ(CurrentTransEntry(a, 1), -1);  // the TRANS record
    EXPECT_EQ(CurrentTransEntry(a, 2), 0);   // ENTRY 11681
    EXPECT_EQ(CurrentTransEntry(a, 573), 0); // its ENDENTRY
    EXPECT_EQ(CurrentTransEntry(a, 574), 1);
    EXPECT_EQ(CurrentTransEntry(a, 1337), -1);
    EXPECT_EQ(FindTransEntry(a, "14627"), 6);
    // 13337 appears twice, and the first match wins; 1462 shows that only whole numbers match.
    EXPECT_EQ(FindTransEntry(a, "13337"), 4); // the first of the two
    EXPECT_EQ(FindTransEntry(a, "1462"), -1);
}

TEST(TransEdit, PositionChoicesNameTheCurrentEntryOrOfferOnlyTheEnd)
{
    TransEntry e;
    e.entryNumber = "14627";
    ScriptedPrompter p;
    p.choice(1);
    // With a current entry, choice 1 means before it.
    EXPECT_EQ(AskAddPosition(p, &e, true), AddPosition::BeforeCurrent);
    p.choice(0);
    // Without a current entry, only the end of the TRANS is offered, so choice 0 is EndOfTrans.
    EXPECT_EQ(AskAddPosition(p, nullptr, true), AddPosition::EndOfTrans);
    p.answer(Answer::Cancel);
    EXPECT_EQ(AskAddPosition(p, &e, false), std::nullopt);
    EXPECT_EQ(p.messages()[0].text, "Add Position in TRANS|");
    EXPECT_EQ(p.messages()[0].group, "ENTRY Add Options");
}

// Every place lies between whole records: after ENDENTRY, at ENTRY, at
// ENDTRANS, or after the last record when there is no ENDTRANS (with or
// without a final line end).
TEST(TransEdit, InsertionLines)
{
    const MemoryDocument doc = prelim();
    const TransAnalysis a = analyse(doc);
    EXPECT_EQ(InsertionLine(doc, a, 6, AddPosition::AfterCurrent), 819);
    EXPECT_EQ(InsertionLine(doc, a, 6, AddPosition::BeforeCurrent), 780);
    EXPECT_EQ(InsertionLine(doc, a, 6, AddPosition::EndOfTrans), 1337);
    // With no current entry, index -1, every position falls back to the end.
    EXPECT_EQ(InsertionLine(doc, a, -1, AddPosition::AfterCurrent), 1337);

    // No ENDTRANS here; the loop also drops the final line end to check both forms.
    const std::string withEnd = std::string("TRANS  1\n") + kSmallEntry;
    for (const std::string& text : {withEnd, withEnd.substr(0, withEnd.size() - 1)}) {
        MemoryDocument d(text);
        const TransAnalysis b = analyse(d);
        ScriptedPrompter p;
        p.choice(0); // only "End of TRANS" is offered on the TRANS record
        ASSERT_TRUE(AddEntryToTrans(d, b, "99002", TextRecords("ENTRY            99002\nENDENTRY\n"), p));
        EXPECT_EQ(TextRecords(d.text()),
                  (std::vector<std::string>{"TRANS  1", "ENTRY            99001   20261212", "ENDENTRY             0",
                                            "ENTRY            99002", "ENDENTRY"}));
        // The inserted text follows the original in having or lacking a final line end.
        EXPECT_EQ(d.text().back() == '\n', text.back() == '\n');
    }
}

TEST_F(TransEditTest, AddEntryFilesKeepsWhatWasInsertedBeforeAFailure)
{
    MemoryDocument doc = prelim();
    const std::string a = write("a.x4", kSmallEntry);
    const std::string b = write("b.x4", "ENTRY            99003\nENDENTRY");
    const std::string gone = (m_dir / "gone.x4").string();
    // The files are added in order and the command stops at the first failure. handled counts the
    // files up to and including the failing one, so the second a is never tried.
    const int handled = AddEntryFiles(doc, 1337, {a, b, gone, a}, m_prompter);
    EXPECT_EQ(handled, 3);
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"Error Of ENTRY add " + gone});
    // A binary file is refused as Open refuses it, and stops the same way.
    {
        MemoryDocument other = prelim();
        const std::string binary = write("b.xlsx", std::string("PK\x03\x04\0\0binary", 12));
        m_prompter.clear();
        // The binary file fails first, so handled is 1, nothing is inserted and a is skipped.
        EXPECT_EQ(AddEntryFiles(other, 1337, {binary, a}, m_prompter), 1);
        EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{NotTextMessage(binary)});
        EXPECT_EQ(other.text(), prelim().text());
        m_prompter.clear();
    }
    EXPECT_EQ(doc.line(1337), "ENTRY            99001   20261212");
    EXPECT_EQ(doc.line(1339), "ENTRY            99003");
    EXPECT_EQ(doc.line(1340), "ENDENTRY");
    EXPECT_EQ(doc.line(1341).substr(0, 8), "ENDTRANS");
    // One undo step takes the whole command back.
    doc.undo();
    EXPECT_EQ(doc.text(), prelim().text());
}

// An entry already in the TRANS: Yes replaces it in place, No adds the new
// version after the old one.
TEST(TransEdit, AddToTransReplacesOrFollowsTheOldVersion)
{
    const MemoryDocument original = prelim();
    const TransAnalysis a = analyse(original);
    // A changed version of entry 14627, already in the file at index 6.
    const std::vector<std::string> edited = {"ENTRY            14627   20261212", "ENDENTRY             0"};
    for (const bool yes : {true, false}) {
        MemoryDocument doc = prelim();
        ScriptedPrompter p;
        p.answer(yes ? Answer::Yes : Answer::No);
        const std::optional<int> line = AddEntryToTrans(doc, a, "14627", edited, p);
        // The question names the TRANS identifier and the entry number.
        EXPECT_EQ(p.texts(), std::vector<std::string>{"File 1470 contains ENTRY 14627. Delete old version?"});
        const TransAnalysis b = analyse(doc);
        ASSERT_EQ(b.entries.size(), yes ? 13u : 14u);
        ASSERT_TRUE(line);
        // Yes replaces the entry in place at 780, keeping 13 entries. No inserts after the old
        // ENDENTRY at 819, giving 14 entries.
        EXPECT_EQ(*line, yes ? 780 : 819);
        EXPECT_EQ(b.entries[yes ? 6 : 7].entryLine, *line);
        EXPECT_EQ(doc.line(*line), edited[0]);
        EXPECT_EQ(b.entries[6].entryNumber, "14627");
        if (!yes) {
            EXPECT_EQ(b.entries[7].entryNumber, "14627");
        }
        // The following entry, 14628, moves down one index when the old version stays.
        EXPECT_EQ(b.entries[yes ? 7 : 8].entryNumber, "14628");
        // One undo removes the whole replace or insert.
        doc.undo();
        EXPECT_EQ(doc.text(), original.text());
    }
}

TEST(TransEdit, AddToTransWithoutTheEntryAsksThePlace)
{
    MemoryDocument doc = prelim();
    const TransAnalysis a = analyse(doc);
    doc.setCaret(790, 1); // inside 14627
    ScriptedPrompter p;
    p.choice(0);
    const std::optional<int> line = AddEntryToTrans(doc, a, "99001", TextRecords(kSmallEntry), p);
    // Choice 0 with a current entry places the new entry after it, at 819.
    ASSERT_EQ(line, 819);
    EXPECT_EQ(p.messages()[0].text, "Add Position in TRANS|");
    EXPECT_EQ(doc.line(819), "ENTRY            99001   20261212");

    MemoryDocument untouched = prelim();
    untouched.setCaret(790, 1);
    ScriptedPrompter q;
    q.answer(Answer::Cancel);
    // Cancelling the position question gives no line and leaves the document unmodified.
    EXPECT_FALSE(AddEntryToTrans(untouched, a, "99001", TextRecords(kSmallEntry), q));
    EXPECT_FALSE(untouched.isModified());
}

// Text from the file never chooses the path: only an accession number names
// the taken-out file.
TEST_F(TransEditTest, TakeOutAcceptsOnlyAnEntryNumber)
{
    // The take-out file is the folder joined with the accession number and _Trns.EXF.
    EXPECT_EQ(TakeOutPath(m_dir.string(), "14627"), (m_dir / "14627_Trns.EXF").string());
    EXPECT_EQ(TakeOutPath("/x/y", "A1224"), "/x/y/A1224_Trns.EXF");
    for (const char* bad : {"../../../x", "", "14627/..", "/etc/passwd"}) {
        ScriptedPrompter p;
        EXPECT_EQ(TakeOutPath(m_dir.string(), bad), std::nullopt) << bad;
        // PlanTakeOut refuses the same strings and shows the ENTRY number error, so the
        // open-document lookup never sees them.
        EXPECT_EQ(PlanTakeOut(m_dir.string(), bad, {}, p), std::nullopt);
        EXPECT_EQ(p.texts(), std::vector<std::string>{"Error in ENTRY number"});
    }
}

TEST_F(TransEditTest, TakeOutAsksBeforeReplacingAFile)
{
    const std::string path = (m_dir / "14627_Trns.EXF").string();
    // The lookup returns the index of an open document with that path, or -1 when none is open.
    auto none = [](const std::string&) { return -1; };
    const auto fresh = PlanTakeOut(m_dir.string(), "14627", none, m_prompter);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->path, path);
    EXPECT_EQ(fresh->openIndex, -1);
    // A new path needs no question.
    EXPECT_TRUE(m_prompter.messages().empty());

    write("14627_Trns.EXF", "keep me\n");
    m_prompter.answer(Answer::No);
    // An existing file on disk prompts a replace question; No cancels the plan and Yes keeps it.
    EXPECT_EQ(PlanTakeOut(m_dir.string(), "14627", none, m_prompter), std::nullopt);
    m_prompter.answer(Answer::Yes);
    EXPECT_TRUE(PlanTakeOut(m_dir.string(), "14627", none, m_prompter));
    EXPECT_EQ(m_prompter.texts(), (std::vector<std::string>{"File " + path + " exists. Replace it?",
                                                            "File " + path + " exists. Replace it?"}));

    m_prompter.clear();
    m_prompter.answer(Answer::No);
    // A lookup of 2 means the file is open in document 2. The question then concerns its open
    // content and not the file.
    const auto open = PlanTakeOut(m_dir.string(), "14627", [](const std::string&) { return 2; }, m_prompter);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->openIndex, 2);
    // No still gives a plan, with replaceOpen false. The file keeps its text, since planning
    // writes nothing.
    EXPECT_FALSE(open->replaceOpen);
    EXPECT_EQ(m_prompter.texts(),
              std::vector<std::string>{"File " + path + " is already opened. Replace its context?"});
    EXPECT_EQ(test::readFile(path), "keep me\n");
}
