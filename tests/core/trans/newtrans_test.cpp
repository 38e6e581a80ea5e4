/*
 * Tests the new-TRANS form and WriteNewTrans. The form holds a folder, a prefix, an area index, a
 * number and a list of entry files with checked flags. accept validates the form and asks
 * questions through a ScriptedPrompter, whose queued answers are used in order and whose texts()
 * records every message shown. WriteNewTrans writes the TRANS record, each checked file's records
 * and ENDTRANS. Fixture tests work in TransFolderTest's temporary folder; plain tests only use
 * made-up paths.
 */
#include "trans/newtrans.h"

#include "entry/analysis.h"
#include "entry/areatable.h"
#include "entry/clock.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "readonlyfolder.h"
#include "transfixture.h"
#include "trans/transedit.h"

using namespace caldera;
using caldera::test::ScriptedPrompter;
namespace fs = std::filesystem;

namespace {

class NewTransTest : public test::TransFolderTest {};

NewTransForm formFor(const std::string& folder, char area, const char* number)
{
    NewTransForm f;
    f.folder = folder;
    // Prefix 1 gives TRANS. names; prefix 0 gives PRELIM. names, as the separator test shows.
    f.prefix = 1;
    f.areaIndex = AreaIndex(area);
    f.number = number;
    return f;
}

} // namespace

// TRANS.3001 from three entries: the TRANS record, each file's records in
// order, ENDTRANS; taking each entry out again gives its file byte for byte.
TEST_F(NewTransTest, WritesTransRecordEntriesAndEndtransThenEntriesComeOutWhole)
{
    // The fixed clock supplies the date that the TRANS record carries.
    ScopedClock clock(Date{2026, 12, 12});
    const std::vector<std::string> files = {copy(test::kExfor / "entries/30083.x4"),
                                            copy(test::kExfor / "entries/30348.x4"),
                                            copy(test::kExfor / "entries/30418.x4")};
    NewTransForm form = formFor(m_dir.string(), '3', "001");
    // Chosen files enter the list checked; accept then validates them and shows no message.
    form.addChosen(files, m_prompter);
    ASSERT_TRUE(form.accept(m_prompter));
    EXPECT_TRUE(m_prompter.messages().empty());
    EXPECT_EQ(form.path(), (m_dir / "TRANS.3001").string());
    // Only the checked paths are written, under the identifier the form composed from area 3 and
    // number 001.
    ASSERT_TRUE(WriteNewTrans(form.path(), form.identifier(), form.checkedPaths(), m_prompter));

    const std::string written = test::readFile(m_dir / "TRANS.3001");
    std::vector<std::string> expected{"TRANS             3001   20261212"};
    for (const auto& f : files) {
        const auto records = TextRecords(test::readFile(f));
        expected.insert(expected.end(), records.begin(), records.end());
    }
    expected.push_back("ENDTRANS");
    // Comparing records rather than bytes keeps line ends out of this check; they are tested
    // separately below.
    EXPECT_EQ(TextRecords(written), expected);
    // The entry files use LF; the TRANS file keeps it and ends with a line end.
    EXPECT_EQ(written.find('\r'), std::string::npos);
    EXPECT_EQ(written.back(), '\n');

    // Analysing the written text and taking each entry out again must give every source file back
    // unchanged.
    MemoryDocument doc(written);
    const TransAnalysis a = AnalyseTrans(doc, BibKeywordLookup());
    EXPECT_EQ(a.transIdentifier, "3001");
    ASSERT_EQ(a.entries.size(), 3u);
    for (size_t k = 0; k < files.size(); ++k)
        EXPECT_EQ(TransEntryText(doc, a.entries[k]), test::readFile(files[k])) << files[k];
}

// The folder comes without a trailing separator from the path options.
TEST(NewTransForm, JoinsFolderAndNameWithASeparator)
{
    NewTransForm f = formFor("/data/trans", '1', "470");
    f.prefix = 0;
    EXPECT_EQ(f.path(), "/data/trans/PRELIM.1470");
    // A trailing separator on the folder is not doubled.
    f.folder = "/data/trans/";
    EXPECT_EQ(f.path(), "/data/trans/PRELIM.1470");
}

TEST(NewTransForm, OkIsRefusedForNumberZeroNoNumberOrNoCheckedEntry)
{
    ScriptedPrompter p;
    NewTransForm f = formFor("/tmp", '3', "000");
    // One checked file, so only the number can make accept refuse.
    f.entries = {{"/x/30083.x4", true}};
    EXPECT_FALSE(f.accept(p));
    // Blanks leave no number, so the identifier is empty.
    f.number = "   ";
    EXPECT_FALSE(f.accept(p));
    EXPECT_EQ(f.identifier(), "");
    f.number = "001";
    f.checkAll(false);
    EXPECT_FALSE(f.accept(p));
    // Each refusal shows exactly one message: 000 gets its own warning, blanks the rule's error,
    // and no checked file the list message.
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"Attention: File identification is 000", "Error in TRANS number",
                                                   "No selected Entries"}));
}

// A file outside the chosen area is asked about; No unchecks it.
TEST(NewTransForm, FilesOfAnotherAreaAreAskedAbout)
{
    ScriptedPrompter p;
    NewTransForm f = formFor("/tmp", '1', "001");
    // Only 30012.EXF is asked about: 11681.x4 starts with area 1, and a0001.txt is unchecked, so
    // it is not examined.
    f.entries = {{"/e/30012.EXF", true}, {"/e/11681.x4", true}, {"/e/a0001.txt", false}};
    p.answer(Answer::No);
    // accept still succeeds because 11681.x4 stays checked.
    ASSERT_TRUE(f.accept(p));
    EXPECT_EQ(p.texts(), std::vector<std::string>{
                             "Entry File Name 30012.EXFdoes not contain Center ID 1. Add file to Exchange File?"});
    EXPECT_EQ(f.checkedPaths(), std::vector<std::string>{"/e/11681.x4"});

    // Names are compared in upper case; answered No for the only file, OK is refused.
    ScriptedPrompter q;
    NewTransForm g = formFor("/tmp", 'A', "001");
    g.entries = {{"/e/a1224.x4", true}, {"/e/30012.EXF", true}};
    q.answer(Answer::No);
    // a1224 is upper-cased and matches area A, so only the .EXF file is asked about and 1224
    // remains.
    EXPECT_TRUE(g.accept(q));
    g.entries = {{"/e/30012.EXF", true}};
    q.answer(Answer::No);
    EXPECT_FALSE(g.accept(q));
    EXPECT_EQ(q.texts().back(), "No selected Entries");
}

TEST(NewTransForm, AddedFilesAlreadyListedAreReported)
{
    ScriptedPrompter p;
    NewTransForm f;
    // Open documents enter the list unchecked.
    f.addOpenDocuments({"/e/1.x4"});
    f.addChosen({"/e/1.x4", "/e/2.x4"}, p);
    ASSERT_EQ(f.entries.size(), 2u);
    EXPECT_FALSE(f.entries[0].checked);
    EXPECT_TRUE(f.entries[1].checked);
    // A path already listed is reported and not added again, so the list has two entries and only
    // the new one is checked.
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Selected Entry /e/1.x4 exists in the list"});
}

// An unreadable second file answered No leaves an existing TRANS untouched;
// Yes leaves that file out.
TEST_F(NewTransTest, UnreadableFileStopsBeforeAnythingIsWritten)
{
    // The target exists, so the first question is whether to replace it. The missing second file
    // then prompts whether to continue.
    const std::string target = write("TRANS.3001", "old text\n");
    const std::vector<std::string> files = {copy(test::kExfor / "entries/30083.x4"), (m_dir / "gone.x4").string(),
                                            copy(test::kExfor / "entries/30418.x4")};
    m_prompter.answer(Answer::Yes); // replace it
    m_prompter.answer(Answer::No);  // continue?
    EXPECT_FALSE(WriteNewTrans(target, "3001", files, m_prompter));
    EXPECT_EQ(m_prompter.texts(), (std::vector<std::string>{"File " + target + " exists. Replace it?",
                                                            "Loading error of " + files[1] + ". Continue?"}));
    // Every file is read before anything is written, so refusing to continue leaves the old file
    // as it was.
    EXPECT_EQ(test::readFile(target), "old text\n");

    m_prompter.answer(Answer::Yes);
    m_prompter.answer(Answer::Yes);
    ASSERT_TRUE(WriteNewTrans(target, "3001", files, m_prompter));
    MemoryDocument doc(test::readFile(target));
    // With both answers Yes, the missing file is left out and the other two entries are written.
    EXPECT_EQ(AnalyseTrans(doc, BibKeywordLookup()).entries.size(), 2u);

    // No to the replace question writes nothing.
    write("TRANS.3001", "old text\n");
    m_prompter.answer(Answer::No);
    EXPECT_FALSE(WriteNewTrans(target, "3001", files, m_prompter));
    EXPECT_EQ(test::readFile(target), "old text\n");
    // scriptDone shows the continue question was never asked after No to replace.
    EXPECT_TRUE(m_prompter.scriptDone());

    // A binary file is refused as Open refuses it: No stops, Yes leaves it out.
    const std::string binary = write("sheet.xlsx", std::string("PK\x03\x04\0\0binary", 12));
    const std::vector<std::string> withBinary = {files[0], binary};
    m_prompter.answer(Answer::Yes); // replace it
    m_prompter.answer(Answer::No);  // continue?
    EXPECT_FALSE(WriteNewTrans(target, "3001", withBinary, m_prompter));
    // The binary file gets the same not-text message Open shows, followed by a continue question.
    EXPECT_EQ(m_prompter.texts().back(), NotTextMessage(binary) + " Continue without it?");
    EXPECT_EQ(test::readFile(target), "old text\n");
    m_prompter.answer(Answer::Yes);
    m_prompter.answer(Answer::Yes);
    ASSERT_TRUE(WriteNewTrans(target, "3001", withBinary, m_prompter));
    // Yes to continuing leaves the binary file's bytes out of the TRANS.
    EXPECT_EQ(test::readFile(target).find("binary"), std::string::npos);
}

TEST_F(NewTransTest, AFailedWriteIsReported)
{
    const std::string file = copy(test::kExfor / "entries/30083.x4");
    const fs::path locked = m_dir / "locked";
    fs::create_directories(locked);
    test::ReadOnlyFolder ro(locked.string());
    // Skips where the folder cannot be locked, since WriteNewTrans would then succeed there.
    if (!ro.locked())
        GTEST_SKIP() << "folder cannot be locked here";
    EXPECT_FALSE(WriteNewTrans((locked / "TRANS.3001").string(), "3001", {file}, m_prompter));
    // The failed write is reported with one fixed message.
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"Error of new TRANS creation"});
}
