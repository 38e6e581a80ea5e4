// Our checker against the NRDC checker's result files (data mode, warnings on):
// finding for finding, apart from the deliberate differences listed below.
#include "errfindings.h"

#include "tools/codedictionary.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"

#include "backupdictionary.h"
#include "samplefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

using namespace caldera;
using test::ErrFile;
using test::ErrFinding;
using test::ParseErrFile;
using test::readFile;
namespace fs = std::filesystem;

namespace {

const fs::path kExfor(CALDERA_EXFOR_DIR);

const MemoryCodeDictionary& backup()
{
    return test::BackupDictionary();
}

enum class Side { OnlyReference, OnlyOurs };

// Where we differ from the NRDC checker on purpose. Each line must still be
// needed: one that no longer matches any difference fails the test.
struct Deliberate {
    const char* file;
    Side side;
    int pass;            // 0: either pass
    const char* message; // the whole message; "*" for any
    const char* why;
};

const Deliberate kDeliberate[] = {
    // Master files keep a deleted subentry as a bare SUBENT record; the NRDC
    // checker takes it for a record out of place and loses its way.
    {"D6065.x4", Side::OnlyReference, 1, "Record out of sequence", "bare SUBENT of a deleted subentry"},
    {"D6065.x4", Side::OnlyReference, 1, "Lost in processing", "bare SUBENT of a deleted subentry"},
    {"D6065.x4", Side::OnlyReference, 1, "Resume checking at", "bare SUBENT of a deleted subentry"},
    // DATA-ERR given and no ERR-ANALYS anywhere in the entry: the EXFOR rules
    // ask for it; the NRDC checker lets this old converted entry pass.
    {"11345.x4", Side::OnlyOurs, 2, "Missing keyword                         ERR-ANALYS", "ERR-ANALYS required"},
    // The NRDC checker stops after its first pass on an entry out of order;
    // ours goes on to the contents.
    {"prelim.1470", Side::OnlyOurs, 2, "*", "contents checked after a structure error"},
};

bool explains(const Deliberate& d, const std::string& file, Side side, const ErrFinding& f)
{
    return file == d.file && side == d.side && (d.pass == 0 || d.pass == f.pass)
           && (std::string_view(d.message) == "*" || f.message == d.message);
}

fs::path inputOf(const fs::path& err)
{
    const std::string name = err.stem().string(); // "10319.x4", "prelim.1470"
    const fs::path entry = kExfor / "entries" / name;
    return fs::exists(entry) ? entry : kExfor / "trans" / name;
}

} // namespace

TEST(Agreement, FindingForFindingWithTheReferenceResults)
{
    std::vector<Deliberate> allowed(std::begin(kDeliberate), std::end(kDeliberate));
    std::vector<bool> used(allowed.size(), false);
    std::vector<fs::path> refs;
    for (const auto& e : fs::directory_iterator(kExfor / "reference"))
        if (e.path().extension() == ".err")
            refs.push_back(e.path());
    std::sort(refs.begin(), refs.end());
    ASSERT_GE(refs.size(), 42u);
    int agreeing = 0;
    for (const auto& ref : refs) {
        const fs::path input = inputOf(ref);
        const std::string name = input.filename().string();
        const std::string text = readFile(input);
        const ErrFile expected = ParseErrFile(readFile(ref));
        const ErrFile ours = ParseErrFile(FormatCheckReport(CheckExforText(text, &backup()), text, name));
        std::vector<std::string> unexplained;
        int explained = 0;
        auto sift = [&](const std::vector<ErrFinding>& diff, Side side) {
            for (const auto& f : diff) {
                bool ok = false;
                for (size_t i = 0; i < allowed.size(); ++i)
                    if (explains(allowed[i], name, side, f)) {
                        used[i] = true;
                        ok = true;
                    }
                if (ok)
                    ++explained;
                else
                    unexplained.push_back((side == Side::OnlyReference ? "  only NRDC: " : "  only ours: ") + f.describe());
            }
        };
        const auto onlyRef = test::FindingsNotIn(expected.findings, ours.findings);
        const auto onlyOurs = test::FindingsNotIn(ours.findings, expected.findings);
        sift(onlyRef, Side::OnlyReference);
        sift(onlyOurs, Side::OnlyOurs);
        EXPECT_EQ(expected.statistics.size(), 5u) << name;
        // Where the NRDC checker stopped early its statistics count nothing.
        if (!expected.stopped && ours.statistics != expected.statistics)
            unexplained.push_back("  statistics: NRDC " + ::testing::PrintToString(expected.statistics) + ", ours "
                                  + ::testing::PrintToString(ours.statistics));
        const size_t common = expected.findings.size() - onlyRef.size();
        std::cout << name << ": NRDC " << expected.findings.size() << ", ours " << ours.findings.size() << ", alike "
                  << common << ", listed " << explained << ", unexplained " << unexplained.size() << "\n";
        for (const auto& u : unexplained)
            std::cout << u << "\n";
        if (unexplained.empty())
            ++agreeing;
        EXPECT_TRUE(unexplained.empty()) << name << " differs from its reference result";
    }
    std::cout << "agreeing files: " << agreeing << " of " << refs.size() << "\n";
    for (size_t i = 0; i < allowed.size(); ++i)
        EXPECT_TRUE(used[i]) << "listed difference no longer met, remove it: " << allowed[i].file << " "
                             << allowed[i].message;
}

// Where the NRDC checker stops with a runtime error ours reads the entry to its end.
TEST(Agreement, CompletesWhereTheNrdcCheckerCrashes)
{
    for (const char* name : {"30348.x4", "31725.x4", "32699.x4"}) {
        const std::string text = readFile(kExfor / "entries" / name);
        const auto report = CheckExforText(text, &backup());
        const ErrFile ours = ParseErrFile(FormatCheckReport(report, text, name));
        EXPECT_EQ(report.statistics.records, static_cast<int>(std::count(text.begin(), text.end(), '\n'))) << name;
        EXPECT_EQ(report.entries.size(), 1u) << name;
        EXPECT_FALSE(ours.stopped) << name;
        for (const auto& f : ours.findings)
            std::cout << name << ": " << f.describe() << "\n";
    }
}

// The reader of result files on the layout's corners: findings sharing a
// record, a finding without a record, marks.
TEST(Agreement, ReadsResultFiles)
{
    const std::string err = std::string(6, '\n')
                            + " ENTRY O0232 19960909\n"
                              "  **  Illegal date                                                       O0232001\n"
                              "  ??  WARNING  Extinct code found                     \n"
                              "       REL-REF    (A,,F.M.REYNOLDS+,J,PR,153,1283,67) Reynolds Et Al.    O0232001     \n"
                              "                                      ^^          ^^                                   \n"
                              "  **  Missing independent variable            ANGLE                      J1484008\n"
                              "  ??  WARNING  Use of nuclide in field not in Dict.227\n"
                              "       REACTION   (13-AL-27(KN,X)1-KP-0,,IPP/DA)                         J1484009     \n"
                              "                                 ^^^^^^                                                \n"
                              "\n"
                              " Tape statistics\n";
    const auto parsed = ParseErrFile(err).findings;
    std::vector<std::string> got;
    for (const auto& f : parsed)
        got.push_back(f.describe());
    const std::string rel = " | REL-REF    (A,,F.M.REYNOLDS+,J,PR,153,1283,67) Reynolds Et Al. | ^32-33,44-45";
    EXPECT_EQ(got, (std::vector<std::string>{
                       "E1 \"Illegal date\" O0232001" + rel,
                       "W1 \"Extinct code found\" O0232001" + rel,
                       "E1 \"Missing independent variable            ANGLE\" J1484008",
                       "W1 \"Use of nuclide in field not in Dict.227\" J1484009 | REACTION   (13-AL-27(KN,X)1-KP-0,,IPP/DA) | ^27-32",
                   }));
}
