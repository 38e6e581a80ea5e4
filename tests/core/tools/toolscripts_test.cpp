/*
 * Runs the tool scripts and the caldera-tools command on copies of the sample EXFOR files through
 * SystemProcessRunner, then compares what they write with reference files or with what the result
 * readers parse. Each test gets a fresh temporary folder that SetUp creates and TearDown removes,
 * and copyEntry puts sample files there so the tools write their results beside the copies instead
 * of the originals. The runner reports whether the process started, its exit code and an error
 * text. run gives the program's exit code, while startDetached returns -1 as the program keeps
 * running. Tests that need dated output set CALDERA_TODAY first and unset it at the end.
 */
#include "tools/checkresult.h"
#include "tools/processrunner.h"

#include "entry/textfile.h"

#include "samplefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace caldera;
using test::lines;
using test::readFile;
namespace fs = std::filesystem;

namespace {

// Roots given by the build: sample entries, transmissions and reference results lie under kExfor,
// and the scripts and caldera-tools lie under kProgram.
const fs::path kExfor(CALDERA_EXFOR_DIR);
const fs::path kProgram(CALDERA_PROGRAM_DIR);

// Binary mode keeps the text byte for byte, so scripts keep LF line ends. With executable set, the
// mode is replaced by owner rwx and group r-x so the runner can launch the file.
void writeFile(const fs::path& p, const std::string& text, bool executable = false)
{
    std::ofstream(p, std::ios::binary) << text;
    if (executable)
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, fs::perm_options::replace);
}

class ToolScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps concurrent test processes out of each other's folders. remove_all
        // first clears leftovers from a run that stopped before TearDown.
        m_dir = fs::temp_directory_path() / ("caldera-tools-test-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path copyEntry(const std::string& name)
    {
        // Looks in entries first and falls back to trans. copy_file with default options throws if
        // the name is already in the folder, so a test can copy each name only once.
        const fs::path src = fs::exists(kExfor / "entries" / name) ? kExfor / "entries" / name : kExfor / "trans" / name;
        fs::copy_file(src, m_dir / name);
        return m_dir / name;
    }

    fs::path m_dir;
    SystemProcessRunner m_runner;
};

} // namespace

// A detached program runs on after the start returns: here it waits for a
// file that the test writes only then (and gives up after ten seconds).
TEST_F(ToolScripts, DetachedStartReturnsWhileTheProgramRuns)
{
    // The script only learns it may finish when go appears, and go is written after startDetached
    // has returned.
    const fs::path go = m_dir / "go", done = m_dir / "done";
    const fs::path script = m_dir / "viewer.sh";
    // Polls for $1 at most 100 times, 0.1 s apart, then writes ran-on if it appeared or blocked if
    // it did not.
    writeFile(script,
              "#!/bin/sh\n"
              "i=0\n"
              "while [ ! -e \"$1\" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
              "if [ -e \"$1\" ]; then echo ran-on > \"$2\"; else echo blocked > \"$2\"; fi\n",
              true);
    const auto r = m_runner.startDetached(script.string(), {go.string(), done.string()});
    ASSERT_TRUE(r.started) << r.error;
    // No exit code exists yet, because startDetached does not wait for the program.
    EXPECT_EQ(r.exitCode, -1);
    writeFile(go, "");
    auto written = [&done] {
        std::ifstream in(done);
        std::string word;
        in >> word;
        return word;
    };
    // Waits at most 300 × 50 ms = 15 s, longer than the script's own 10 s limit, so the script's
    // word always arrives first.
    for (int i = 0; i < 300 && written().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(written(), "ran-on");

    // A path with no program behind it is reported as not started rather than as a failed exit.
    EXPECT_FALSE(m_runner.startDetached((m_dir / "missing").string(), {}).started);
}

TEST_F(ToolScripts, OrderScriptReproducesTheReferenceThroughTheCommandLine)
{
    ::setenv("CALDERA_TODAY", "20261212", 1);
    for (const char* name : {"10333.x4", "R0033.x4", "prelim.1470"}) {
        const fs::path file = copyEntry(name);
        const auto r = m_runner.run((kProgram / "ORDER" / "order.sh").string(), {file.string()});
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_EQ(r.exitCode, 0);
        // The whole file is compared with the stored reference. The name is streamed so a failure
        // shows which sample differed.
        EXPECT_EQ(readFile(file.string() + ".ord"), readFile(kExfor / "reference" / (std::string(name) + ".ord"))) << name;
    }
    ::unsetenv("CALDERA_TODAY");
}

TEST_F(ToolScripts, CheckScriptsWriteTheResultsThePanelReads)
{
    const fs::path file = copyEntry("A1224.x4");
    auto r = m_runner.run((kProgram / "ZCHEX" / "rchex.sh").string(), {file.string()});
    ASSERT_TRUE(r.started) << r.error;
    const auto lines = CheckResultLines(readFile(file.string() + ".err"));
    // The dictionary store beside the program is found: the extinct journal codes show.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  ??  WARNING  Extinct code found                     "), 4);

    // The TRANS checker takes the file and a base name and writes base + ".xml", which
    // ReadCheckResultXml counts.
    const std::string base = TransCheckBase(file.string());
    r = m_runner.run((kProgram / "Trans_Checker" / "janis-trans-checker.sh").string(), {file.string(), base});
    ASSERT_TRUE(r.started) << r.error;
    const auto xml = ReadCheckResultXml(base + ".xml");
    ASSERT_TRUE(xml.ok);
    EXPECT_EQ(xml.warnings, 4);
    EXPECT_EQ(xml.exceptions, 2);

    const fs::path page = m_dir / "A1224.x4.htm";
    r = m_runner.run((kProgram / "x4plus" / "x4tox4plus.sh").string(), {file.string(), page.string()});
    ASSERT_TRUE(r.started) << r.error;
    // Only the presence of a REACTION term in the HTML is checked, not the whole page.
    EXPECT_NE(readFile(page).find("<dt>REACTION</dt>"), std::string::npos);
}

// The scripts are copied into a folder of the test's own, next to small executables named zchex
// and zorder, so their behaviour shows which program the script ran and how.
TEST_F(ToolScripts, ScriptsPreferTheRealProgramInTheirFolder)
{
    // A program folder of our own, with stand-ins for the NRDC programs.
    for (const char* folder : {"ZCHEX", "ORDER"})
        fs::create_directories(m_dir / "prog" / folder);
    fs::copy_file(kProgram / "ZCHEX" / "rchex.sh", m_dir / "prog" / "ZCHEX" / "rchex.sh");
    fs::copy_file(kProgram / "ORDER" / "order.sh", m_dir / "prog" / "ORDER" / "order.sh");
    // The checker must be run inside its folder, on a short name.
    writeFile(m_dir / "prog" / "ZCHEX" / "zchex",
              "#!/bin/sh\n[ -f ./zchex ] || exit 3\n[ ${#1} -le 65 ] || exit 4\n"
              "[ \"$2 $3\" = \"D N\" ] || exit 5\necho \"checked $(basename \"$1\")\" > \"$1.err\"\n",
              true);
    writeFile(m_dir / "prog" / "ORDER" / "zorder", "#!/bin/sh\necho ordered > \"$1.ord\"\n", true);

    // A 70-character folder name pushes the full path past 65 characters, so the script must hand
    // zchex a short relative name.
    const fs::path deep = m_dir / std::string(70, 'd');
    fs::create_directories(deep);
    const fs::path file = deep / "A1224.x4";
    fs::copy_file(kExfor / "entries" / "A1224.x4", file);
    auto r = m_runner.run((m_dir / "prog" / "ZCHEX" / "rchex.sh").string(), {file.string()});
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    // rfind at position 0 is a starts-with test: the short name begins with "chk.", and its result
    // reached the file's own .err.
    EXPECT_EQ(readFile(file.string() + ".err").rfind("checked chk.", 0), 0u);
    // The short-named copy is gone again.
    int left = 0;
    for (const auto& e : fs::directory_iterator(m_dir / "prog" / "ZCHEX"))
        left += e.path().filename().string().rfind("chk.", 0) == 0;
    EXPECT_EQ(left, 0);

    r = m_runner.run((m_dir / "prog" / "ORDER" / "order.sh").string(), {file.string()});
    // zorder writes "ordered" to "$1.ord", so this text proves order.sh ran the program from its
    // own folder.
    EXPECT_EQ(readFile(file.string() + ".ord"), "ordered\n");
}

TEST_F(ToolScripts, RunnerPassesArgumentsUntouchedAndReportsLaunchFailure)
{
    const fs::path echo = m_dir / "args.sh";
    // Writes each argument in brackets, one per line, to "$0.out", then exits 7 so the exit code
    // can be told apart from success.
    writeFile(echo, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.out\"\nexit 7\n", true);
    // Spaces, command substitution, quotes, shell operators and an empty string must each arrive
    // as one literal argument.
    const auto r = m_runner.run(echo.string(), {"a b", "$(touch x)", "'q'", ";|&", ""});
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_EQ(readFile(echo.string() + ".out"), "[a b]\n[$(touch x)]\n['q']\n[;|&]\n[]\n");
    // No x file proves that no shell evaluated $(touch x).
    EXPECT_FALSE(fs::exists(m_dir / "x"));

    const auto missing = m_runner.run((m_dir / "no-such-program").string(), {});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.empty());
    // A file without the execute bit does not start either.
    writeFile(m_dir / "plain.txt", "not a program");
    EXPECT_FALSE(m_runner.run((m_dir / "plain.txt").string(), {}).started);
}

namespace {
// The exit status check gives for a result: 1 when it counts errors, else 0.
int exitForResult(const std::string& result)
{
    // Finds the first digit after "# of errors". "# of errors 3" or "# of errors 10" gives 1, "#
    // of errors 0" gives 0, and a result without the marker gives 0.
    const auto at = result.find("# of errors");
    const auto digits = result.find_first_of("0123456789", at);
    return at != std::string::npos && digits != std::string::npos && result[digits] != '0' ? 1 : 0;
}
} // namespace

TEST_F(ToolScripts, CheckCommandRunsOnEverySampleFile)
{
    // The large entry and the preliminary transmission join every file in the entries folder.
    std::vector<fs::path> samples = {kExfor / "trans" / "prelim.1470", kExfor / "large" / "23327.x4"};
    for (const auto& e : fs::directory_iterator(kExfor / "entries"))
        samples.push_back(e.path());
    for (const auto& src : samples) {
        const fs::path file = m_dir / src.filename();
        // Overwriting lets a sample share a name with an earlier one without copy_file throwing.
        fs::copy_file(src, file, fs::copy_options::overwrite_existing);
        const auto r = m_runner.run((kProgram / "caldera-tools").string(), {"check", file.string()});
        ASSERT_TRUE(r.started) << r.error;
        const std::string result = readFile(file.string() + ".err");
        EXPECT_NE(result.find(" Tape statistics"), std::string::npos) << src;
        // The command's exit status must agree with the error count in the result it wrote.
        EXPECT_EQ(r.exitCode, exitForResult(result)) << src;
    }
}

// Several files in one call: each gets the result a call of its own writes,
// and a file that cannot be read leaves the others checked.
TEST_F(ToolScripts, CheckCommandTakesSeveralFiles)
{
    std::vector<std::string> args = {"check"};
    for (const char* name : {"A1224.x4", "22505.x4", "prelim.1470"})
        args.push_back(copyEntry(name).string());
    // Inserting at begin + 2 makes the unreadable file the second input: args is check, A1224,
    // missing, 22505, prelim.1470.
    args.insert(args.begin() + 2, (m_dir / "missing.x4").string());
    ::setenv("CALDERA_TODAY", "20261212", 1);
    const auto together = m_runner.run((kProgram / "caldera-tools").string(), args);
    ASSERT_TRUE(together.started) << together.error;
    EXPECT_EQ(together.exitCode, 2); // an input could not be read
    // A file that cannot be read gets no result file at all.
    EXPECT_FALSE(fs::exists(m_dir / "missing.x4.err"));
    for (size_t i = 1; i < args.size(); ++i) {
        // Index 2 is the missing file, which has no result to compare.
        if (i == 2)
            continue;
        const std::string joint = readFile(args[i] + ".err");
        // Removing the joint result makes the single-file run write a fresh one, so a run that
        // wrote nothing cannot pass by reading the old file.
        fs::remove(args[i] + ".err");
        const auto alone = m_runner.run((kProgram / "caldera-tools").string(), {"check", args[i]});
        const std::string result = readFile(args[i] + ".err");
        EXPECT_EQ(alone.exitCode, exitForResult(result)) << args[i];
        EXPECT_EQ(joint, result) << args[i];
    }
    ::unsetenv("CALDERA_TODAY");
}
