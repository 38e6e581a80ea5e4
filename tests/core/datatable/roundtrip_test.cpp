// Every DATA and COMMON section of the sample entries, loaded into a table and
// written back unchanged, keeps every field value.
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionreader.h"
#include "datatable/sectionwriter.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace caldera;

namespace {

// The list is sorted so that every run visits the sample entries in the same order.
std::vector<std::filesystem::path> entryFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(CALDERA_EXFOR_DIR) / "entries"))
        if (e.path().extension() == ".x4")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// On a read error the failure is recorded without stopping the test, and an empty or partial text
// goes on.
std::string readAll(const std::filesystem::path& p)
{
    std::string text, error;
    if (!ReadTextFile(p.string(), text, error))
        ADD_FAILURE() << error;
    return text;
}

// The same value, or for a text that is no number the same text once normalised.
void expectSameField(const std::string& before, const std::string& after, const std::string& where)
{
    // Parsed values are compared exactly, so "1.50" against "1.5" passes, but any change in value
    // fails.
    const auto a = ParseNumber(before);
    if (a) {
        const auto b = ParseNumber(after);
        ASSERT_TRUE(b) << where << ": " << before << " -> " << after;
        EXPECT_EQ(*a, *b) << where << ": " << before << " -> " << after;
    } else {
        EXPECT_EQ(NormalizeCellText(before), NormalizeCellText(after)) << where;
    }
}

} // namespace

TEST(RoundTrip, DataAndCommonSectionsOfEveryEntryKeepTheirValues)
{
    const auto files = entryFiles();
    // The lower bound keeps the test from passing on a missing or near-empty sample directory.
    ASSERT_GE(files.size(), 40u);
    int dataSections = 0, commonSections = 0, fields = 0;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        MemoryDocument original(readAll(path));
        // This analysis of the untouched text is what gives the line numbers of each subentry,
        // both for rewriting and for the comparison below.
        const EntryAnalysis before = AnalyseEntry(original, BibKeywordLookup());
        MemoryDocument doc(original.text());
        test::ScriptedPrompter prompter;
        // Last subentry first, so the lines of the others stay where the analysis saw them.
        for (auto it = before.subents.rbegin(); it != before.subents.rend(); ++it) {
            const SubentStructure& s = *it;
            // Only sections with 1 to `kMaxDataColumns` columns are loaded into a table; the
            // others stay untouched.
            if (s.hasData && s.columnCount > 0 && s.columnCount <= kMaxDataColumns) {
                DataTable t;
                ASSERT_TRUE(LoadDataSection(t, doc, s, prompter)) << name;
                // Replace mode writes the table back over the same section of this subentry.
                ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::Replace, {&s, false}, prompter)) << name;
                ++dataSections;
            }
            if (s.hasCommon && s.commonFieldCount > 0 && s.commonFieldCount <= kMaxDataColumns) {
                DataTable t;
                ASSERT_TRUE(LoadCommonSection(t, doc, s, prompter)) << name;
                ASSERT_TRUE(WriteCommonSection(doc, t, CommonWriteMode::Replace, {&s, false}, prompter)) << name;
                ++commonSections;
            }
        }
        // A clean round trip should need no question or message.
        EXPECT_TRUE(prompter.texts().empty()) << name;

        const EntryAnalysis after = AnalyseEntry(doc, BibKeywordLookup());
        // Re-analysis must find the same subentries, columns, rows, headings and units, so the
        // writer changed no structure.
        ASSERT_EQ(after.subents.size(), before.subents.size()) << name;
        for (size_t i = 0; i < before.subents.size(); ++i) {
            const SubentStructure& s0 = before.subents[i];
            const SubentStructure& s1 = after.subents[i];
            const std::string where = name + " " + s0.subaccession;
            ASSERT_EQ(s1.columnCount, s0.columnCount) << where;
            ASSERT_EQ(s1.dataRowCount, s0.dataRowCount) << where;
            EXPECT_EQ(s1.headings, s0.headings) << where;
            EXPECT_EQ(s1.units, s0.units) << where;
            if (s0.hasData && s0.columnCount > 0 && s0.columnCount <= kMaxDataColumns) {
                for (int r = 0; r < s0.dataRowCount; ++r) {
                    for (int c = 1; c <= s0.columnCount; ++c) {
                        // Column c is field k of record `DataFieldRecord(c)` within its row, and
                        // the row starts at `firstDataRowLine + r * recordsPerRow`.
                        const int k = (c - 1) % kFieldsPerRecord + 1;
                        const int rec = DataFieldRecord(c);
                        const std::string a =
                            ReadExforNumber(original.line(s0.firstDataRowLine + r * s0.recordsPerRow + rec), k);
                        const std::string b = ReadExforNumber(doc.line(s1.firstDataRowLine + r * s1.recordsPerRow + rec), k);
                        const std::string line(doc.line(s1.firstDataRowLine + r * s1.recordsPerRow + rec));
                        // No rewritten data record may pass 66 characters.
                        EXPECT_LE(line.size(), 66u) << where;
                        expectSameField(a, b, where + " row " + std::to_string(r + 1) + " col " + std::to_string(c));
                        ++fields;
                    }
                }
            }
            // COMMON fields are compared for every subentry, including those whose section was
            // never rewritten.
            const auto c0 = ReadCommonFields(original, s0);
            const auto c1 = ReadCommonFields(doc, s1);
            ASSERT_EQ(c0.size(), c1.size()) << where;
            for (size_t k = 0; k < c0.size(); ++k) {
                EXPECT_EQ(c0[k].heading, c1[k].heading) << where;
                EXPECT_EQ(c0[k].unit, c1[k].unit) << where;
                expectSameField(c0[k].value, c1[k].value, where + " COMMON field " + std::to_string(k + 1));
                ++fields;
            }
        }
    }
    // These minimum counts show that the loops really exercised the samples.
    EXPECT_GT(dataSections, 100);
    EXPECT_GT(commonSections, 10);
    EXPECT_GT(fields, 50000);
}
