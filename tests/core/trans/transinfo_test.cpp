/*
 * Checks the TRANS information summary. The prelim.1470 sample is analysed into one row per entry,
 * then rendered as fixed-width text and as a table, and exported to a file. The prompter records
 * the saved message, the replace question and the write error.
 */
#include "trans/transinfo.h"

#include "entry/memorydocument.h"
#include "readonlyfolder.h"
#include "transfixture.h"

using namespace caldera;
namespace fs = std::filesystem;

namespace {

// Adds nothing of its own; it only names the folder fixture for these tests.
class TransInfoTest : public test::TransFolderTest {};

TransInformation prelimInfo()
{
    // Every call rereads and reanalyses the sample, so each test may change its own copy freely.
    MemoryDocument doc(test::readFile(test::kExfor / "trans/prelim.1470"));
    return MakeTransInformation(AnalyseTrans(doc, BibKeywordLookup()), "prelim.1470", Date{2026, 12, 12});
}

} // namespace

TEST(TransInfo, RowsOfPrelim1470)
{
    const TransInformation info = prelimInfo();
    EXPECT_EQ(info.identifier, "1470");
    ASSERT_EQ(info.rows.size(), 13u);
    const TransInfoRow& first = info.rows[0];
    EXPECT_EQ(first.entry, "11681");
    EXPECT_EQ(first.flag, "C");
    EXPECT_EQ(first.author, "R.Fulwood");
    EXPECT_EQ(first.reference, "P,KAPL-1770,65,195704");
    EXPECT_EQ(first.comment, "");
    EXPECT_EQ(info.rows[2].flag, ""); // 13207 has no flag
}

TEST(TransInfo, ProposedNamesAndDate)
{
    // As both cases show, the proposed name is the file name without its folder or dot,
    // upper-cased, with _INF.TXT appended.
    EXPECT_EQ(TransInfoFileName("/w/prelim.1470", "1470"), "PRELIM1470_INF.TXT");
    EXPECT_EQ(TransInfoFileName("/w/TRANS.3001", "3001"), "TRANS3001_INF.TXT");
    EXPECT_EQ(ShortDate(Date{2026, 3, 7}), "07.03.2026");
}

TEST(TransInfo, TextHasHeadingsAndColumnsThatNeverCut)
{
    TransInformation info = prelimInfo();
    info.rows.resize(1);
    info.rows[0].comment = "checked";
    info.rows[0].author = "An.Author-With-A-Very-Long-Name";
    const std::string text = TransInfoText(info);
    // Columns are padded to 8, 6, 20, 30 and 40 characters, and lines end in CR LF. A value longer
    // than its column, like this 31-character author, is written whole and pushes the following
    // columns right instead of being cut.
    EXPECT_EQ(text, "Exchange File Identification: 1470\r\n"
                    "Input Date: 12.12.2026\r\n"
                    "ENTRY   FLAG  FIRST AUTHOR        REFERENCE                     COMMENT                                 \r\n"
                    "11681   C     An.Author-With-A-Very-Long-NameP,KAPL-1770,65,195704         checked                                 \r\n");
    const auto table = TransInfoTable(info);
    ASSERT_EQ(table.size(), 2u);
    // After a heading row, each data row repeats the TRANS identifier and the input date.
    EXPECT_EQ(table[0], (std::vector<std::string>{"TRANS", "DATE", "ENTRY", "FLAG", "FIRST AUTHOR", "REFERENCE",
                                                  "COMMENT"}));
    EXPECT_EQ(table[1], (std::vector<std::string>{"1470", "12.12.2026", "11681", "C", "An.Author-With-A-Very-Long-Name",
                                                  "P,KAPL-1770,65,195704", "checked"}));
}

TEST_F(TransInfoTest, EmptyTransExportsTheHeadingsOnly)
{
    MemoryDocument doc("TRANS             3001   20261212\nENDTRANS\n");
    const TransInformation info = MakeTransInformation(AnalyseTrans(doc, BibKeywordLookup()), "TRANS.3001",
                                                       Date{2026, 12, 12});
    EXPECT_TRUE(info.rows.empty());
    const std::string path = (m_dir / "TRANS3001_INF.TXT").string();
    ASSERT_TRUE(ExportTransInfoText(path, info, m_prompter));
    // Three lines: identification, input date and column headings, with no rows below them.
    EXPECT_EQ(test::lines(test::readFile(path)).size(), 3u);
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{path + " was saved"});

    // An existing file is asked about; No keeps it.
    m_prompter.clear();
    // Creates the file through the fixture, so the second export finds it already there.
    write("TRANS3001_INF.TXT", "keep");
    m_prompter.answer(Answer::No);
    // Answering No returns false and leaves the old content untouched; only the question is shown,
    // with no saved message.
    EXPECT_FALSE(ExportTransInfoText(path, info, m_prompter));
    EXPECT_EQ(test::readFile(path), "keep");
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"File " + path + " exists. Replace it?"});
}

TEST_F(TransInfoTest, AFailedWriteSaysSo)
{
    const fs::path locked = m_dir / "locked";
    fs::create_directories(locked);
    // Where the folder cannot be made read-only the write would succeed, so the test skips instead
    // of failing.
    test::ReadOnlyFolder ro(locked.string());
    if (!ro.locked())
        GTEST_SKIP() << "folder cannot be locked here";
    EXPECT_FALSE(ExportTransInfoText((locked / "x.txt").string(), prelimInfo(), m_prompter));
    // A failed write returns false and shows only this one text.
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"Write File Error"});
}
