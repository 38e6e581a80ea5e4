/*
 * Tests ToolCommands, which starts external checking, ordering and viewing programs on a document
 * path. It returns the path of the result file the program should leave, or nullopt with a message
 * to the prompter. FakeRunner records each command line instead of starting a process. It creates
 * the files listed in writes only while launches is true, so each test chooses whether a start
 * succeeds and whether a result appears. The Commands fixture builds a per-process temporary
 * folder with a prog/x4plus tree, program paths from MakeProgramPaths and a one-line document, and
 * removes the folder after each test. The OrderResult tests cover turning ordering output into
 * document text.
 */
#include "tools/toolcommands.h"

#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

// Records each start; `writes` lists the files the "program" leaves behind.
class FakeRunner : public ProcessRunner {
public:
    // Each call is logged as the program and its arguments joined by blanks. That is the form the
    // tests compare against.
    ProcessResult run(const std::string& program, const std::vector<std::string>& args) override
    {
        calls.push_back(program);
        for (const auto& a : args)
            calls.back() += " " + a;
        ProcessResult r;
        r.started = launches;
        r.exitCode = 0;
        // Result files are written only when the start succeeds, and they are overwritten on each
        // call. Clearing writes therefore leaves any earlier file on disk untouched.
        if (launches)
            for (const auto& w : writes)
                std::ofstream(w) << "result\n";
        return r;
    }
    // Reuses run, so it logs and writes the same way. It then tags the logged call with " &" and
    // sets exit code -1, so tests can tell a detached start from a waited one.
    ProcessResult startDetached(const std::string& program, const std::vector<std::string>& args) override
    {
        ProcessResult r = run(program, args);
        calls.back() += " &";
        r.exitCode = -1;
        return r;
    }
    bool launches = true;
    std::vector<std::string> writes;
    std::vector<std::string> calls;
};

class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps concurrent test processes apart. Removing the
        // folder first clears leftovers from an earlier run.
        m_dir = fs::temp_directory_path() / ("caldera-cmd-test-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        // The x4plus folder must exist, so that the page FakeRunner writes and the viewer script
        // in X4View tests can be created inside it.
        fs::create_directories(m_dir / "prog" / "x4plus");
        m_paths = MakeProgramPaths((m_dir / "prog").string(), (m_dir / "cfg").string());
        m_doc = (m_dir / "a1.x4").string();
        std::ofstream(m_doc) << "ENTRY\n";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
    ProgramPaths m_paths;
    std::string m_doc;
    test::ScriptedPrompter m_prompter;
    FakeRunner m_runner;
};

} // namespace

TEST_F(Commands, CheckStartsTheScriptWithThePathAndFindsTheResult)
{
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    m_runner.writes = {m_doc + ".err"};
    // The CHEX result lies beside the document, with ".err" appended to its full name.
    EXPECT_EQ(cmd.check(m_doc), m_doc + ".err");
    EXPECT_EQ(m_runner.calls, std::vector<std::string>{m_paths.zchexScript + " " + m_doc});
    EXPECT_TRUE(m_prompter.texts().empty());

    // An old result does not pass for a new one.
    m_runner.writes.clear();
    // The .err written by the previous call is still on disk, but check does not accept it as the
    // result of this run.
    EXPECT_EQ(cmd.check(m_doc), std::nullopt);
    EXPECT_EQ(m_prompter.texts().back(), "CHEX result file " + m_doc + ".err does not exist");

    m_runner.launches = false;
    // A failed start gets its own message, distinct from a missing result.
    EXPECT_EQ(cmd.check(m_doc), std::nullopt);
    EXPECT_EQ(m_prompter.texts().back(), "Program CHEX does not launch");
}

TEST_F(Commands, PathsWithBlanksAreRefusedBeforeAnythingStarts)
{
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    const std::string blank = (m_dir / "my folder" / "a1.x4").string();
    EXPECT_EQ(cmd.check(blank), std::nullopt);
    EXPECT_EQ(cmd.order(blank, false), std::nullopt);
    EXPECT_EQ(cmd.transCheck(blank), std::nullopt);
    EXPECT_EQ(cmd.order(blank, true), std::nullopt);
    // Each of the four calls is refused before any program is logged. The order call with true
    // adds a fifth message after its refusal.
    EXPECT_TRUE(m_runner.calls.empty());
    const std::string refusal = "Spaces are prohibited in Source File Path and File Name " + blank;
    EXPECT_EQ(m_prompter.texts(), (std::vector<std::string>{refusal, refusal, refusal, refusal,
                                                            "Configuration error of program ORDER"}));
}

TEST_F(Commands, OrderRefusesEightyCharacterPathsAndReportsAMissingResult)
{
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    // The path length is traced as 1 + 76 + 3 = 80. ORDER rejects exactly 80, so the limit
    // excludes 80 itself.
    std::string path80 = "/" + std::string(79 - 3, 'p') + ".x4";
    ASSERT_EQ(path80.size(), 80u);
    EXPECT_EQ(cmd.order(path80, false), std::nullopt);
    EXPECT_EQ(m_prompter.texts(),
              std::vector<std::string>{"ATTENTION! Length of file directory is too long (>80). Please, decrease it."});
    EXPECT_TRUE(m_runner.calls.empty());

    // ORDER's start is not checked: a failed start is a missing result, reported once.
    m_runner.launches = false;
    EXPECT_EQ(cmd.order(m_doc, true), std::nullopt);
    EXPECT_EQ(m_prompter.texts().back(), "Configuration error of program ORDER");
    // Only the configuration message is added, making two messages in all.
    EXPECT_EQ(m_prompter.texts().size(), 2u);

    m_runner.launches = true;
    m_runner.writes = {m_doc + ".ord"};
    EXPECT_EQ(cmd.order(m_doc, false), m_doc + ".ord");
    // ORDER gets the document path alone, and its result is the path with ".ord" appended.
    EXPECT_EQ(m_runner.calls.back(), m_paths.orderScript + " " + m_doc);
}

// Text typed past column 66 would be overwritten by the identification:
// Order refuses and names the records; identifications it wrote pass.
TEST_F(Commands, OrderRefusesTextPastColumn66NamingTheRecords)
{
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    const std::string body = "TITLE      Capture cross section at 14 MeV";
    // The body is padded to exactly 66 columns, so anything appended starts in column 67.
    const std::string own = std::string(body) + std::string(66 - body.size(), ' ');
    // Records 2 and 3 hold identifications, one with the alteration flag C. Record 4 has only tabs
    // after column 60. Record 5 has text from column 62 onward, and record 6 has blanks and then
    // "(cont)" past column 66.
    std::ofstream(m_doc) << "ENTRY            19001\n"
                         << own << "19001001    3\n"           // an identification
                         << own << "19001001    4C\n"          // with an alteration flag
                         << own.substr(0, 60) << "\t\t\n"        // tabs, nothing visible
                         << own.substr(0, 61) << "AUTOSAVETEST\n" // typed text
                         << own << "       (cont)\n";
    m_runner.writes = {m_doc + ".ord"};
    EXPECT_EQ(cmd.order(m_doc, false), std::nullopt);
    // The refusal happens before ORDER starts, even though a result would have been written.
    EXPECT_TRUE(m_runner.calls.empty());
    ASSERT_EQ(m_prompter.texts().size(), 1u);
    EXPECT_NE(m_prompter.texts()[0].find("records 5, 6:"), std::string::npos) << m_prompter.texts()[0];

    // Once only an identification stands past column 66, the same document is accepted.
    std::ofstream(m_doc) << "ENTRY            19001\n" << own << "19001001    3\n";
    EXPECT_EQ(cmd.order(m_doc, false), m_doc + ".ord");
}

TEST_F(Commands, TransCheckerResultLiesBesideTheDocumentUnderItsBase)
{
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    fs::create_directories(m_dir / "A.B");
    const std::string doc = (m_dir / "A.B" / "ENTRY.EXF").string();
    const std::string base = (m_dir / "A.B" / "ENTRY").string();
    m_runner.writes = {base + ".xml"};
    EXPECT_EQ(cmd.transCheck(doc), base + ".xml");
    // The checker gets the document and its base. The base drops only the last extension, so the
    // dot in the folder "A.B" stays.
    EXPECT_EQ(m_runner.calls.back(), m_paths.transChecker + " " + doc + " " + base);
    m_runner.writes.clear();
    EXPECT_EQ(cmd.transCheck(doc), std::nullopt);
    EXPECT_EQ(m_prompter.texts().back(), "Result File does not exist " + base + ".xml");
    m_runner.launches = false;
    EXPECT_EQ(cmd.transCheck(doc), std::nullopt);
    EXPECT_EQ(m_prompter.texts().back(), "Program CHECKER does not launch");
}

TEST_F(Commands, TransCheckerLeavesFilesItDidNotWrite)
{
    // Files beside documents named with several dots or a leading dot: the
    // run removes nothing, and a file the run did not write is no result.
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    struct Case {
        std::string document, base;
    };
    // Bases traced: "report.v2.x4" loses only ".x4", a name that is just ".x4" keeps it whole, and
    // "TRANS.1470" loses its numeric extension.
    const Case cases[] = {
        {"report.v2.x4", "report.v2"},
        {".x4", ".x4"},
        {"TRANS.1470", "TRANS"},
    };
    for (const auto& c : cases) {
        const fs::path doc = m_dir / c.document;
        write(doc, "ENTRY\n");
        // These files would be taken as the result if the base were cut at the first dot or left
        // empty. They must survive untouched.
        write(m_dir / "report.xml", "the user's own\n");
        write(m_dir / ".xml", "the user's own\n");
        const std::string result = (m_dir / c.base).string() + ".xml";
        // An old result stands where the new one belongs, and the run writes nothing. The call
        // must report the file missing and must not delete it.
        write(result, "an old result\n");
        m_runner.writes.clear();
        EXPECT_EQ(cmd.transCheck(doc.string()), std::nullopt) << c.document;
        EXPECT_EQ(m_prompter.texts().back(), "Result File does not exist " + result);
        EXPECT_EQ(m_runner.calls.back(), m_paths.transChecker + " " + doc.string() + " " + (m_dir / c.base).string());
        for (const fs::path& kept : {m_dir / "report.xml", m_dir / ".xml", fs::path(result)})
            EXPECT_TRUE(fs::exists(kept)) << kept << " for " << c.document;

        // Written by the run: the result, whatever stood there before.
        m_runner.writes = {result};
        // When the run itself writes the file, that file is accepted, even though a file stood at
        // the same path before.
        EXPECT_EQ(cmd.transCheck(doc.string()), result) << c.document;
        fs::remove(result);
    }
}

TEST_F(Commands, X4ViewConvertsIntoTheX4plusFolderThenShows)
{
    using X4View = ToolCommands::X4View;
    ToolCommands cmd(m_paths, m_prompter, m_runner);
    const std::string out = m_paths.x4plusDir + "a1.x4.htm";
    // The HTML page goes into the x4plus folder, named after the document's file name with ".htm"
    // appended.
    EXPECT_EQ(cmd.x4OutputPath(m_doc), out);
    m_runner.writes = {out};
    // No viewer installed: the page is the window's to show.
    EXPECT_EQ(cmd.x4View(m_doc), X4View::PageWritten);
    EXPECT_EQ(m_runner.calls, (std::vector<std::string>{m_paths.x4plusConvert + " " + m_doc + " " + out}));
    // An installed viewer is started through its script without waiting.
    const std::string viewer = m_paths.x4plusDir + "x4plusview";
    // Creating an executable viewer script is what makes x4View start the viewer detached instead
    // of stopping at the page.
    std::ofstream(viewer) << "#!/bin/sh\n";
    fs::permissions(viewer, fs::perms::owner_all);
    m_runner.calls.clear();
    EXPECT_EQ(cmd.x4View(m_doc), X4View::ViewerStarted);
    EXPECT_EQ(m_runner.calls, (std::vector<std::string>{m_paths.x4plusConvert + " " + m_doc + " " + out,
                                                        m_paths.x4plusView + " " + out + " &"}));
    EXPECT_TRUE(m_prompter.texts().empty());
    m_runner.writes.clear();
    // Without the page, the result is Failed with a configuration message. A failed start gives
    // the launch message instead.
    EXPECT_EQ(cmd.x4View(m_doc), X4View::Failed);
    EXPECT_EQ(m_prompter.texts().back(), "Error in configuration of program X4PLUS");
    m_runner.launches = false;
    EXPECT_EQ(cmd.x4View(m_doc), X4View::Failed);
    EXPECT_EQ(m_prompter.texts().back(), "Program X4PLUS does not launch");
    // A 71-character path is already too long for X4PLUS, even though ORDER accepts paths of up to
    // 79 characters.
    EXPECT_EQ(cmd.x4View("/" + std::string(70, 'x')), X4View::Failed);
    EXPECT_EQ(m_prompter.texts().back(), "ATTENTION! Length of EXFOR file directory is too long. Please, decrease it.");
}

TEST(OrderResult, EntryModeDropsTheTransLabels)
{
    const std::string ord = "TRANS                    20261212\nENTRY\nENDENTRY\nENDTRANS             1\n";
    // In entry mode the TRANS first line and the ENDTRANS last line are dropped. Otherwise all
    // four lines are kept.
    EXPECT_EQ(OrderResultLines(ord, true), (std::vector<std::string>{"ENTRY", "ENDENTRY"}));
    EXPECT_EQ(OrderResultLines(ord, false).size(), 4u);
    // A blank last line: the label before it goes.
    EXPECT_EQ(OrderResultLines("TRANS\nENTRY\nENDTRANS\n\n", true), (std::vector<std::string>{"ENTRY", ""}));
    EXPECT_EQ(OrderResultLines("ENTRY\nENDENTRY", true), (std::vector<std::string>{"ENTRY", "ENDENTRY"}));
    EXPECT_TRUE(OrderResultLines("", true).empty());
}

TEST(OrderResult, SaveReplacesTheTextWithEightyColumnRecordsInOneStep)
{
    MemoryDocument doc("ENTRY            12345\nSUBENT\n");
    // Clears the modified flag, so the later isModified check shows that ApplyOrderResult set it.
    doc.setModified(false);
    ApplyOrderResult(doc, {"ENTRY            12345   20200101" + std::string(33, ' ') + "12345000    1X",
                           "ENDENTRY" + std::string(71, ' ') + "*"});
    // The records and the final line end.
    EXPECT_EQ(doc.lineCount(), 3);
    // Each record is followed by a line end, so a third, empty line follows the two records.
    EXPECT_EQ(doc.line(3), "");
    EXPECT_EQ(doc.text().back(), '\n');
    EXPECT_EQ(doc.line(1).size(), 80u);
    EXPECT_EQ(doc.line(1).back(), ' '); // X is no alteration flag
    EXPECT_EQ(doc.line(2).back(), '*');
    EXPECT_TRUE(doc.isModified());
    // A single undo restores the original first line, so the replacement was recorded as one step.
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.line(1), "ENTRY            12345");
}
