// Live checking: the entry under the caret, its findings on the document's
// lines, navigation between them and the checking thread.
#include "live/livecheck.h"
#include "live/livecheckworker.h"

#include "config/settings.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "tools/storedictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace caldera;

namespace {

// Reads a sample relative to the sample folder; a read failure fails the test with the reader's
// error, and the text, possibly empty, is still returned so the test carries on.
std::string readSample(const std::string& relative)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/" + relative, text, error)) << error;
    return text;
}

// Loads the dictionary store once through a function-local static, so every test in the run shares
// one loaded copy; a load failure is reported by EXPECT rather than aborting.
const CodeDictionary& store()
{
    static const MemoryCodeDictionary dict = [] {
        MemoryCodeDictionary d;
        std::string error;
        EXPECT_TRUE(LoadDictionaryStore((fs::path(CALDERA_PROGRAM_DIR) / "d4acc1.sqlite").string(), d, error)) << error;
        return d;
    }();
    return dict;
}

// Replaces the first occurrence of from; if from is absent the test fails and the text comes back
// unchanged, so a sample that no longer holds the expected code shows up as a failure instead of a
// silent pass.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(EntryAround, TheCaretPicksItsEntry)
{
    const std::vector<std::string_view> records = {
        "TRANS",
        "ENTRY            10001",
        "SUBENT        10001001",
        "ENDSUBENT",
        "ENDENTRY",
        "",
        "ENTRY            10002",
        "SUBENT        10002001",
        "ENTRY            10003",
        "ENDTRANS"};
    // Each case gives a caret record and the first and last record of the entry it should pick,
    // all as 1-based record numbers: caret 1 is TRANS and record 2 is the first ENTRY.
    struct Case {
        int caret;
        int first, last;
    } cases[] = {
        {1, 2, 5},   // before the first entry: the first one
        {3, 2, 5},   // inside
        {5, 2, 5},   // on ENDENTRY
        {6, 2, 5},   // between entries: the one above
        {8, 7, 8},   // no ENDENTRY: up to the next ENTRY
        {9, 9, 9},   // stops before ENDTRANS
        {10, 9, 9},
        {99, 9, 9},
    };
    for (const Case& c : cases) {
        const RecordRange r = EntryAround(records, c.caret);
        EXPECT_EQ(r.first, c.first) << c.caret;
        EXPECT_EQ(r.last, c.last) << c.caret;
    }
    // Without any ENTRY record, or without any records at all, the range is empty.
    EXPECT_TRUE(EntryAround({"TITLE      no entry here"}, 1).empty());
    EXPECT_TRUE(EntryAround({}, 1).empty());
}

TEST(CheckEntryAround, AnUntouchedEntryHasNoFindings)
{
    // Entries the NRDC checker finds clean (21798 has the two-digit years of old references).
    for (const char* name : {"entries/10319.x4", "entries/22399.x4", "entries/23468.x4"}) {
        const std::string text = readSample(name);
        RecordRange range;
        // The optional range pointer receives the bounds of the entry that was checked; caret 5
        // lies inside each file's single entry, which starts at record 1.
        const auto findings = CheckEntryAround(text, 5, &store(), &range);
        EXPECT_TRUE(findings.empty()) << name << ": " << (findings.empty() ? "" : findings.front().message);
        EXPECT_EQ(range.first, 1) << name;
    }
}

TEST(CheckEntryAround, AFindingLandsOnTheDocumentRecord)
{
    // Swapping the institute code for one missing from the dictionary must produce exactly one
    // finding.
    const std::string text = replaced(readSample("entries/10319.x4"), "(1USABRL)", "(1USAXYZ)");
    const auto findings = CheckEntryAround(text, 1, &store());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, "Code not in dictionary 3");
    EXPECT_EQ(findings[0].severity, Severity::Error);
    // The finding is mapped back to document coordinates: record 4, columns 13 to 19, which are
    // the seven characters of 1USAXYZ inside its parentheses.
    EXPECT_EQ(findings[0].line, 4);
    EXPECT_EQ(findings[0].firstColumn, 13);
    EXPECT_EQ(findings[0].lastColumn, 19);
}

// Columns 67-80 belong to the record identification: text typed there is
// marked live (and found by Check), an identification is not.
TEST(CheckEntryAround, TextPastColumn66IsMarked)
{
    const std::string sample = readSample("entries/10319.x4");
    std::vector<std::string> records;
    for (const std::string_view r : SplitRecords(sample))
        records.emplace_back(r);
    // Pads or truncates a record to exactly 66 columns, so appended text starts in column 67; for
    // example, a 40-character record gets 26 blanks.
    const auto padded = [](std::string r) { return r.append(66 - std::min<size_t>(66, r.size()), ' ').substr(0, 66); };
    // Record 5 gets stray text in the identification columns, and record 6 gets a well-formed
    // identification that must not be flagged.
    records[4] = padded(records[4]) + "AUTOSAVETEST";
    records[5] = padded(records[5]) + "10319001    6";
    std::string text;
    // The records are rejoined with CRLF endings before checking.
    for (const auto& r : records)
        text += r + "\r\n";
    const auto findings = CheckEntryAround(text, 1, &store());
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings.back().message);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_EQ(findings[0].message, "Invalid record ID");
    EXPECT_EQ(findings[0].line, 5);
    EXPECT_EQ(findings[0].firstColumn, 67);
    // Columns 67 to 78 are the 12 characters of AUTOSAVETEST.
    EXPECT_EQ(findings[0].lastColumn, 78);
}

TEST(CheckEntryAround, OnlyTheEntryUnderTheCaretIsChecked)
{
    // Entry 13053 (lines 574-652) gets a bad institute.
    const std::string clean = readSample("trans/prelim.1470");
    const std::string text = replaced(clean, "(1CANMRC)", "(1CANXYZ)");
    // With the caret at record 100, in an earlier entry, no finding may reach the altered entry.
    for (const CheckFinding& f : CheckEntryAround(text, 100, &store()))
        EXPECT_LE(f.line, 573) << f.message;
    RecordRange range;
    // The clean text is checked too, so the test counts only the one finding the bad code adds on
    // top of whatever the entry already reports.
    const auto before = CheckEntryAround(clean, 600, &store());
    const auto findings = CheckEntryAround(text, 600, &store(), &range);
    EXPECT_EQ(range.first, 574);
    EXPECT_EQ(range.last, 652);
    ASSERT_EQ(findings.size(), before.size() + 1);
    for (const CheckFinding& f : findings) {
        EXPECT_GE(f.line, 574) << f.message;
        EXPECT_LE(f.line, 652) << f.message;
    }
    // The bad institute is expected as the first finding, on record 580 inside the entry's range.
    EXPECT_EQ(findings[0].line, 580);
    EXPECT_EQ(findings[0].message, "Code not in dictionary 3");
}

TEST(CheckEntryAround, AMissingEndGoesToTheLastRecord)
{
    std::string text = readSample("entries/10319.x4");
    // Cutting the text just before ENDENTRY leaves the entry without its end record.
    text = text.substr(0, text.find("ENDENTRY"));
    const int records = static_cast<int>(SplitRecords(text).size());
    const auto findings = CheckEntryAround(text, 3, &store());
    ASSERT_FALSE(findings.empty());
    // The missing-end finding lands on the last record, at column 0.
    EXPECT_EQ(findings.back().line, records);
    EXPECT_EQ(findings.back().firstColumn, 0);
    // Findings come in document order.
    for (size_t i = 1; i < findings.size(); ++i)
        EXPECT_LE(findings[i - 1].line, findings[i].line);
}

TEST(NextFinding, StepsForwardAndBackWithWrapping)
{
    // Four findings: record 3, two on record 7 at columns 12 and 30, and record 20; default
    // severity counts as an error, as CountFindings shows.
    std::vector<CheckFinding> f(4);
    f[0].line = 3;
    f[1].line = 7;
    f[1].firstColumn = 12;
    f[2].line = 7;
    f[2].firstColumn = 30;
    f[3].line = 20;
    EXPECT_EQ(NextFinding(f, 1, 1, true), 0);
    EXPECT_EQ(NextFinding(f, 3, 1, true), 1);
    // Forward search returns the first finding strictly after the caret: from (7,12) it skips the
    // finding at that exact spot and returns index 2.
    EXPECT_EQ(NextFinding(f, 7, 12, true), 2);
    EXPECT_EQ(NextFinding(f, 20, 1, true), 0);   // wraps to the first
    EXPECT_EQ(NextFinding(f, 7, 30, false), 1);
    // Backward search returns the last finding strictly before the caret: (7,12) lies after (7,5),
    // so index 0 is returned.
    EXPECT_EQ(NextFinding(f, 7, 5, false), 0);
    EXPECT_EQ(NextFinding(f, 2, 1, false), 3);   // wraps to the last
    // An empty list gives -1.
    EXPECT_EQ(NextFinding({}, 1, 1, true), -1);
    const FindingCounts c = CountFindings(f);
    EXPECT_EQ(c.errors, 4);
    EXPECT_EQ(c.warnings, 0);
}

namespace {

// Collects the worker's results across threads.
struct Results {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<LiveCheckResult> list;

    void add(LiveCheckResult r)
    {
        std::lock_guard lock(mutex);
        list.push_back(std::move(r));
        arrived.notify_all();
    }
    bool waitFor(size_t n)
    {
        std::unique_lock lock(mutex);
        // Waits up to 20 seconds for n results and returns false on timeout, so the test fails
        // instead of hanging.
        return arrived.wait_for(lock, std::chrono::seconds(20), [&] { return list.size() >= n; });
    }
};

} // namespace

TEST(LiveCheckWorker, ChecksOnItsOwnThreadWithItsOwnDictionary)
{
    Results results;
    std::thread::id loaderThread;
    const std::string path = (fs::path(CALDERA_PROGRAM_DIR) / "d4acc1.sqlite").string();
    {
        // The loader records the thread it runs on, so the test can check that loading does not
        // happen on the test thread.
        LiveCheckWorker worker(
            [&]() -> std::unique_ptr<const CodeDictionary> {
                loaderThread = std::this_thread::get_id();
                auto dict = std::make_unique<MemoryCodeDictionary>();
                std::string error;
                // Returns null when the store cannot be loaded.
                return LoadDictionaryStore(path, *dict, error) ? std::move(dict) : nullptr;
            },
            [&](LiveCheckResult r) { results.add(std::move(r)); });
        const std::string text = replaced(readSample("entries/10319.x4"), "(1USABRL)", "(1USAXYZ)");
        // The job's first two values, 7 and 3, must come back as the result's document and
        // generation.
        worker.submit({7, 3, text, 10});
        ASSERT_TRUE(results.waitFor(1));
    }
    // Leaving the block destroys the worker before loaderThread and the results are read.
    EXPECT_NE(loaderThread, std::this_thread::get_id());
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_EQ(results.list[0].document, 7u);
    EXPECT_EQ(results.list[0].generation, 3u);
    ASSERT_EQ(results.list[0].findings.size(), 1u);
    // The worker reports the same single finding on record 4 as the direct check does.
    EXPECT_EQ(results.list[0].findings[0].line, 4);
}

TEST(LiveCheckWorker, OnlyTheNewestWaitingJobIsChecked)
{
    Results results;
    std::mutex gate;
    // The test thread holds the gate, so the loader blocks until all five jobs have been
    // submitted.
    std::unique_lock hold(gate);
    {
        // The loader waits at the gate, so every job is handed in before any starts.
        LiveCheckWorker worker(
            [&]() -> std::unique_ptr<const CodeDictionary> {
                std::lock_guard pass(gate);
                return nullptr;
            },
            [&](LiveCheckResult r) { results.add(std::move(r)); });
        const std::string text = readSample("entries/10319.x4");
        // Five generations of the same document are queued.
        for (std::uint64_t g = 1; g <= 5; ++g)
            worker.submit({1, g, text, 1});
        hold.unlock();
        ASSERT_TRUE(results.waitFor(1));
        // The short sleep gives a second result time to arrive if one were pending, so the count
        // of one means something.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(results.list.size(), 1u);
    // Only generation 5, the newest, is checked; the loader returned a null dictionary, and the
    // job still runs and reports.
    EXPECT_EQ(results.list[0].generation, 5u);
}

TEST(LiveCheckSettings, KeysRoundTripWithTheirDefaults)
{
    // A per-process temporary root keeps concurrent runs apart.
    const fs::path root = fs::temp_directory_path() / ("caldera-live-settings-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prog");
    const ProgramPaths paths = MakeProgramPaths((root / "prog").string(), (root / "config").string());
    Settings s;
    LoadSettings(s, paths);
    // With no ini file yet, colour records and live check default to on and the limit to its
    // default.
    EXPECT_TRUE(s.colourRecords);
    EXPECT_TRUE(s.liveCheck);
    EXPECT_EQ(s.liveCheckLimitKb, kDefaultLiveCheckLimitKb);
    s.colourRecords = false;
    s.liveCheck = false;
    s.liveCheckLimitKb = 512;
    std::string error;
    ASSERT_TRUE(SaveSettings(s, error)) << error;
    Settings back;
    LoadSettings(back, paths);
    EXPECT_FALSE(back.colourRecords);
    EXPECT_FALSE(back.liveCheck);
    EXPECT_EQ(back.liveCheckLimitKb, 512);
    std::string ini;
    ASSERT_TRUE(ReadTextFile(paths.iniFile, ini, error));
    // The ini keys are checked literally, with 0 for false and LF line endings.
    EXPECT_NE(ini.find("Colour Records=0\n"), std::string::npos);
    EXPECT_NE(ini.find("Live Check=0\n"), std::string::npos);
    EXPECT_NE(ini.find("Live Check Limit=512\n"), std::string::npos);
    // A negative limit is not a limit: the default holds.
    std::ofstream(paths.iniFile, std::ios::binary) << "[Options]\nLive Check Limit=-4\n";
    LoadSettings(back, paths);
    EXPECT_EQ(back.liveCheckLimitKb, kDefaultLiveCheckLimitKb);
    fs::remove_all(root);
}
