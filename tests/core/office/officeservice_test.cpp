/*
 * Tests the single-byte conversion helpers and OfficeService, which opens, creates and saves
 * word-processor documents and workbooks. Each test builds an Office bundle: in-memory file
 * storage, a NullOpener that records the paths it is asked to open, and a ScriptedPrompter that
 * answers questions and records messages. The service keeps one current document and one current
 * workbook with a selected sheet. Calls therefore follow a sequence: New or Open, then edit, then
 * Close or Save, then release and disconnect.
 */
#include "entry/prompter.h"
#include "office/latin1.h"
#include "office/officeservice.h"
#include "memoryofficefiles.h"
#include "readonlyfolder.h"
#include "samplefiles.h"
#include "scriptedprompter.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace caldera;
using caldera::test::MemoryOfficeFiles;
using caldera::test::ScriptedPrompter;
namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

using Dir = test::TempFolder;

// The service is built from references to the three members above it, which works because members
// are constructed in declaration order.
struct Office {
    MemoryOfficeFiles files;
    NullOpener opener;
    ScriptedPrompter prompter;
    OfficeService service{files, opener, prompter};
};

} // namespace

TEST(Latin1, UnicodeBecomesSingleByte)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\xE2\x88\x92" "1.5", "-1.5"},            // minus sign
        {"1\xE2\x80\x93" "2", "1-2"},              // en dash
        {"a\xC2\xA0" "b\xE2\x80\x89" "c", "a b c"}, // no-break and thin space
        {"caf\xC3\xA9", "caf\xE9"},                 // Latin-1 letters stay
        {"\xE2\x82\xAC" "5", "?5"},                 // euro sign
        {"\xF0\x9F\x98\x80", "?"},                  // outside the BMP
        {"a\xC3", "a?"},                            // cut sequence
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Utf8ToLatin1(in), out) << in;
    EXPECT_EQ(Latin1ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(std::string("\xB5 \xFF x"))), "\xB5 \xFF x");
}

TEST(OfficeService, OpenFailuresAreReportedInTheServiceWords)
{
    Office o;
    Dir d;
    // The file is not a readable document, so both open calls fail and each reports with its own
    // prefix.
    std::ofstream(d.file("old.doc")) << "\xD0\xCF\x11\xE0 legacy binary";
    EXPECT_FALSE(o.service.OpenWordDocument(d.file("old.doc")));
    EXPECT_FALSE(o.service.OpenWorkbook(d.file("old.doc")));
    EXPECT_EQ(o.prompter.texts(), (Strings{"WORD Open Error of File: " + d.file("old.doc"),
                                           "EXCEL Open Error of File: " + d.file("old.doc")}));
    EXPECT_EQ(o.service.currentDocument(), nullptr);
    EXPECT_TRUE(o.service.wordConnected()); // connecting always succeeds
}

TEST(OfficeService, CloseWordDocumentAsksBeforeReplacingAndReportsFailedSaves)
{
    Office o;
    Dir d;
    const std::string path = d.file("table.docx");
    WordDocument old;
    old.addParagraph("old");
    // An existing file at the target path makes the close ask before replacing it.
    o.files.putDocument(path, old);

    // No: the file keeps its old content and the new document is dropped.
    ASSERT_TRUE(o.service.NewWordDocument());
    o.service.currentDocument()->addParagraph("new");
    o.prompter.answer(Answer::No);
    // Answering No makes the close return false and drops the new document, so currentDocument is
    // null afterwards.
    EXPECT_FALSE(o.service.CloseWordDocument(true, path));
    EXPECT_EQ(o.prompter.texts().back(), "File " + path + " exists. Replace it?");
    EXPECT_EQ(o.files.document(path)->lines(), Strings{"old"});
    EXPECT_EQ(o.service.currentDocument(), nullptr);

    // A failed write says so, reports failure and leaves the old file whole
    // without a temporary file beside it.
    ASSERT_TRUE(o.service.NewWordDocument());
    o.service.currentDocument()->addParagraph("new");
    o.prompter.answer(Answer::Yes);
    // failWrites makes the in-memory storage refuse writes.
    o.files.failWrites(true);
    EXPECT_FALSE(o.service.CloseWordDocument(true, path));
    EXPECT_EQ(o.prompter.texts().back(), "File Saving Error");
    EXPECT_EQ(o.files.document(path)->lines(), Strings{"old"});
    EXPECT_EQ(d.entries(), 1u);

    o.files.failWrites(false);
    ASSERT_TRUE(o.service.NewWordDocument());
    o.service.currentDocument()->addParagraph("new");
    o.prompter.answer(Answer::Yes);
    EXPECT_TRUE(o.service.CloseWordDocument(true, path));
    EXPECT_EQ(o.files.document(path)->lines(), Strings{"new"});
    o.service.DisconnectWord();
    // After DisconnectWord the service reports no connection.
    EXPECT_FALSE(o.service.wordConnected());
}

TEST(OfficeService, SavingIntoAReadOnlyFolderFails)
{
    Office o;
    Dir d;
    // locked() tells whether the folder really became read-only; if not, the test is skipped.
    test::ReadOnlyFolder ro(d.path().string());
    if (!ro.locked())
        GTEST_SKIP() << "the file system does not lock folders";
    ASSERT_TRUE(o.service.NewWordDocument());
    EXPECT_FALSE(o.service.CloseWordDocument(true, d.file("x.docx")));
    ASSERT_TRUE(o.service.NewWorkbook("Sheet 1"));
    EXPECT_FALSE(o.service.SaveWorkbook(d.file("x.xlsx")));
    // Each failed save produces its own message, one per save.
    EXPECT_EQ(o.prompter.texts(), (Strings{"File Saving Error", "File Saving Error"}));
}

// Exports write as every save does: through a link to its target, with the
// mode of the file replaced or the umask's for a new one.
TEST(OfficeService, ExportsWriteThroughLinksWithTheUsualModes)
{
    Office o;
    Dir d;
    fs::create_directories(d.path() / "real");
    const std::string real = d.file("real/table.docx");
    WordDocument old;
    old.addParagraph("old");
    o.files.putDocument(real, old);
    ::chmod(real.c_str(), 0640);
    // The link is relative to the folder it lives in.
    fs::create_symlink("real/table.docx", d.path() / "link.docx");
    ASSERT_TRUE(o.service.NewWordDocument());
    o.service.currentDocument()->addParagraph("new");
    o.prompter.answer(Answer::Yes);
    ASSERT_TRUE(o.service.CloseWordDocument(true, d.file("link.docx")));
    EXPECT_TRUE(fs::is_symlink(d.path() / "link.docx"));
    EXPECT_EQ(o.files.document(real)->lines(), Strings{"new"});
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // umask 077 makes a new file owner-only, so the workbook saved under it gets 0600; the old
    // mask is restored right after.
    const mode_t before = ::umask(077);
    ASSERT_TRUE(o.service.NewWorkbook("Sheet 1"));
    ASSERT_TRUE(o.service.SaveWorkbook(d.file("new.xlsx")));
    ::umask(before);
    EXPECT_EQ(fs::status(d.file("new.xlsx")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The three entries are the real folder, the link and new.xlsx.
    EXPECT_EQ(d.entries(), 3u) << "no temporary file left";
}

TEST(OfficeService, WorkbookSheetsSelectionAndSave)
{
    Office o;
    Dir d;
    const std::string path = d.file("book.xlsx");
    TextTable sheet;
    sheet.setCell(1, 1, "1.5");
    // Two sheets: Data holds 1.5 in cell (1,1), and Notes is empty.
    o.files.putWorkbook(path, {{"Data", "Notes"}, {sheet, TextTable{}}});

    ASSERT_TRUE(o.service.OpenWorkbook(path));
    EXPECT_EQ(o.service.sheetCount(), 2);
    // Sheets are numbered from 1, so selecting sheet 3 of two fails with a message.
    EXPECT_EQ(o.service.sheetName(2), "Notes");
    EXPECT_FALSE(o.service.SelectSheet(3));
    EXPECT_EQ(o.prompter.texts().back(), "EXCEL Open Sheet Error");
    ASSERT_TRUE(o.service.SelectSheet(1));
    EXPECT_EQ(o.service.usedRange()->cell(1, 1), "1.5");
    o.service.ReleaseSheet();
    EXPECT_EQ(o.service.usedRange(), nullptr);
    o.service.DisconnectSpreadsheet(false);
    // Disconnecting with false opens nothing.
    EXPECT_TRUE(o.opener.opened.empty());

    // Each of these names is refused with the same message.
    for (const char* bad : {"a/b", "", "x[1]", "'quoted'", "a name of more than thirty-one chars"}) {
        EXPECT_FALSE(o.service.NewWorkbook(bad)) << bad;
        EXPECT_EQ(o.prompter.texts().back(), "EXCEL New File Error");
    }

    // An existing workbook is replaced only after the question.
    ASSERT_TRUE(o.service.NewWorkbook("Sheet 1"));
    TextTable block;
    block.setCell(2, 2, "7.");
    // The block's cell positions carry over into the sheet, as the saved cell (2,2) shows.
    ASSERT_TRUE(o.service.WriteBlock(block));
    o.prompter.answer(Answer::No);
    EXPECT_FALSE(o.service.SaveWorkbook(path));
    EXPECT_EQ(o.prompter.texts().back(), "File " + path + " exists. Replace it?");
    // Refusing leaves the stored workbook with its original two sheets.
    EXPECT_EQ(o.files.workbook(path)->names, (Strings{"Data", "Notes"}));
    o.prompter.answer(Answer::Yes);
    ASSERT_TRUE(o.service.SaveWorkbook(path));
    o.service.ReleaseSheet();
    // Disconnecting with true hands the saved path to the opener.
    o.service.DisconnectSpreadsheet(true);
    EXPECT_EQ(o.opener.opened, Strings{path});
    EXPECT_EQ(o.files.workbook(path)->names, Strings{"Sheet 1"});
    EXPECT_EQ(o.files.workbook(path)->sheets[0].cell(2, 2), "7.");
}

TEST(TextTable, DocumentLinesAndFixedWidthText)
{
    WordDocument doc;
    // A paragraph with an embedded newline splits into two lines, table rows become tab-joined
    // lines, and short rows are not padded.
    doc.addParagraph("1.0\t2.0\nsecond");
    TextTable t;
    t.rows = {{"a", "b"}, {"c"}};
    doc.addTable(t);
    EXPECT_EQ(doc.lines(), (Strings{"1.0\t2.0", "second", "a\tb", "c"}));
    EXPECT_EQ(doc.tableCount(), 1);
    // Tables are counted from 1, so table 2 of one is null; columnCount is the widest row, and a
    // missing cell reads as empty.
    EXPECT_EQ(doc.table(2), nullptr);
    EXPECT_EQ(t.columnCount(), 2);
    EXPECT_EQ(t.cell(2, 2), "");
    TextTable wide;
    wide.rows = {{"EN", "12345678901", "X"}};
    // The expected line shows each cell padded to a fixed width, including the last one, so blanks
    // trail after X.
    EXPECT_EQ(FixedWidthLines(wide), Strings{"EN         12345678901 X          "});
}
