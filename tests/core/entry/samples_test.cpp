// Every real EXFOR file of the shared sample set is analysed.
#include "entry/analysis.h"
#include "entry/completeend.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/structuretree.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

// Collects every directory entry of the three sample subdirectories under CALDERA_EXFOR_DIR.
// Directory iteration order is unspecified, so the sort gives the parameterised suite a stable
// order from run to run.
std::vector<std::string> sampleFiles()
{
    std::vector<std::string> files;
    for (const char* dir : {"entries", "trans", "large"}) {
        for (const auto& e : fs::directory_iterator(fs::path(CALDERA_EXFOR_DIR) / dir))
            files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Empty fixture; each test parameter is the full path of one sample file.
class Samples : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(Samples, AnalyseWithoutDiagnostics)
{
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(GetParam(), text, error)) << error;
    MemoryDocument doc(text);

    int subentRecords = 0, entryRecords = 0;
    // Document lines are 1-based up to lineCount. Counting SUBENT and NOSUBENT records, and ENTRY
    // records, by record key gives the expected totals for the entry analysis, the structure tree
    // and the TRANS analysis below.
    for (int k = 1; k <= doc.lineCount(); ++k) {
        const auto key = RecordKey(doc.line(k));
        subentRecords += key == "SUBENT" || key == "NOSUBENT";
        entryRecords += key == "ENTRY";
    }
    // With no subentry record every later count comparison would pass on zeros, so such a file
    // stops the test here.
    ASSERT_GT(subentRecords, 0);

    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    EXPECT_EQ(static_cast<int>(a.subents.size()), subentRecords);
    for (const auto& s : a.subents) {
        EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
        // Headings are capped at kMaxDataColumns, so a wider DATA section still expects only that
        // many headings, each paired with one unit.
        if (s.hasData && s.columnCount > 0) {
            EXPECT_EQ(static_cast<int>(s.headings.size()), std::min(s.columnCount, kMaxDataColumns)) << s.subaccession;
            EXPECT_EQ(s.headings.size(), s.units.size()) << s.subaccession;
            // The DATA record's N2 is the row count.
            EXPECT_EQ(s.dataRowCount, FieldInt(doc.line(s.dataLine), kN2First, kN2Last)) << s.subaccession;
        }
    }

    // The structure tree must hold exactly one Subent node per SUBENT or NOSUBENT record.
    const StructureTree tree = BuildEntryTree(doc);
    const auto subNodes = std::count_if(tree.nodes.begin(), tree.nodes.end(),
                                        [](const TreeNode& n) { return n.kind == NodeKind::Subent; });
    EXPECT_EQ(subNodes, subentRecords);

    const TransAnalysis t = AnalyseTrans(doc, BibKeywordLookup());
    EXPECT_EQ(static_cast<int>(t.entries.size()), entryRecords);
    // Subentries outside any ENTRY are added to those inside each entry, so the sum must again
    // equal the record count.
    size_t transSubents = t.looseSubents.size();
    for (const auto& e : t.entries) {
        transSubents += e.subents.size();
        EXPECT_GT(e.endentryLine, e.entryLine);
        for (const auto& s : e.subents)
            EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
    }
    EXPECT_EQ(static_cast<int>(transSubents), subentRecords);

    // On a well-formed sample CompleteEndRecords must report nothing to add, and the document text
    // must still equal the file exactly.
    EXPECT_FALSE(CompleteEndRecords(doc, a));
    EXPECT_EQ(doc.text(), text);
}

INSTANTIATE_TEST_SUITE_P(ExforFiles, Samples, ::testing::ValuesIn(sampleFiles()),
                         [](const auto& info) {
                             // Google Test names may hold only letters, digits and underscores, so
                             // every other character of the file name becomes '_', e.g. "a-1.x4"
                             // gives "a_1_x4".
                             std::string n = fs::path(info.param).filename().string();
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });
