// The structure tree, the structure analysis, ordering, the checker and the HTML
// view read the same records as labels: the same section boundaries on every
// sample file, and counts of any size never break them.
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/recordclass.h"
#include "entry/structuretree.h"
#include "tools/exforchecker.h"
#include "tools/htmlview.h"
#include "tools/recordorder.h"

#include "commondataheading.h"
#include "samplefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

const fs::path kExfor(CALDERA_EXFOR_DIR);

std::vector<fs::path> sampleFiles()
{
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kExfor / "entries"))
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    files.push_back(kExfor / "trans" / "prelim.1470");
    files.push_back(kExfor / "large" / "23327.x4");
    return files;
}

std::string describe(const std::vector<LabelMark>& marks)
{
    std::ostringstream out;
    for (const auto& m : marks)
        out << m.line << ' ' << LabelName(m.label) << '\n';
    return out.str();
}

// The label records the tree shows: every node but the BIB keywords.
std::vector<LabelMark> treeMarks(const StructureTree& tree)
{
    std::vector<LabelMark> marks;
    for (const auto& n : tree.nodes) {
        if (n.kind != NodeKind::Keyword)
            marks.push_back({n.line, LabelOf(RecordKey(n.text))});
    }
    return marks;
}

// The tree does not show ENDCOMMON.
std::vector<LabelMark> withoutEndCommon(std::vector<LabelMark> marks)
{
    std::erase_if(marks, [](const LabelMark& m) { return m.label == Label::EndCommon; });
    return marks;
}

// Section lines the analysis found, each with the label it must carry.
std::vector<LabelMark> analysisMarks(const std::vector<SubentStructure>& subents)
{
    std::vector<LabelMark> marks;
    for (const auto& s : subents) {
        marks.push_back({s.subentLine, s.noSubent ? Label::NoSubent : Label::Subent});
        if (s.noSubent || s.deleted)
            continue;
        if (s.bibLine > 0)
            marks.push_back({s.bibLine, s.bibLine == s.endbibLine ? Label::NoBib : Label::Bib});
        if (s.endbibLine > 0 && s.endbibLine != s.bibLine)
            marks.push_back({s.endbibLine, Label::EndBib});
        if (s.commonLine > 0)
            marks.push_back({s.commonLine, s.commonLine == s.endcommonLine ? Label::NoCommon : Label::Common});
        if (s.endcommonLine > 0 && s.endcommonLine != s.commonLine)
            marks.push_back({s.endcommonLine, Label::EndCommon});
        if (s.dataLine > 0)
            marks.push_back({s.dataLine, s.hasData ? Label::Data : Label::NoData});
        if (s.hasData && s.enddataLine > 0)
            marks.push_back({s.enddataLine, Label::EndData});
        if (s.endsubentLine > 0)
            marks.push_back({s.endsubentLine, Label::EndSubent});
    }
    return marks;
}

void expectSameBoundaries(const std::string& text, bool isTrans)
{
    std::vector<LabelMark> ordered, checked;
    (void)OrderRecords(text, &ordered);
    (void)CheckExforText(text, nullptr, &checked);
    EXPECT_EQ(describe(ordered), describe(checked));

    const MemoryDocument doc(text);
    const StructureTree tree = isTrans ? BuildTransTree(doc) : BuildEntryTree(doc);
    EXPECT_EQ(describe(treeMarks(tree)), describe(withoutEndCommon(checked)));

    std::vector<SubentStructure> subents;
    if (isTrans) {
        const TransAnalysis a = AnalyseTrans(doc, BibKeywordLookup());
        for (const auto& e : a.entries)
            subents.insert(subents.end(), e.subents.begin(), e.subents.end());
    } else {
        subents = AnalyseEntry(doc, BibKeywordLookup()).subents;
    }
    std::set<std::pair<int, Label>> labels;
    for (const auto& m : checked)
        labels.insert({m.line, m.label});
    for (const auto& m : analysisMarks(subents))
        EXPECT_TRUE(labels.count({m.line, m.label})) << "analysis: " << m.line << ' ' << LabelName(m.label);
}

} // namespace

TEST(SectionBoundaries, AllReadersAgreeOnEverySampleFile)
{
    for (const auto& f : sampleFiles()) {
        SCOPED_TRACE(f.string());
        const std::string text = test::readFile(f);
        ASSERT_FALSE(text.empty());
        expectSameBoundaries(text, RecordKey(text) == "TRANS");
    }
}

TEST(SectionBoundaries, TablesWhoseHeadingsLookLikeLabels)
{
    // COMMON and DATA tables with the headings DATA and FLAG, a table left open
    // by ENDBIB, and a NODATA inside a DATA table.
    const char* cases[] = {
        test::kCommonDataHeading,
        "ENTRY            12345\nSUBENT        12345002\nBIB\nENDBIB\nNOCOMMON\nDATA                 2          1\n"
        "DATA       FLAG\nMB         NO-DIM\n 1.0        2.0\nENDDATA\nENDSUBENT\nENDENTRY\n",
        "ENTRY            12345\nSUBENT        12345002\nBIB\nENDBIB\nCOMMON\nDATA\nENDBIB\nDATA\nEN\nMEV\nNODATA\n"
        "ENDSUBENT\nENDENTRY\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        expectSameBoundaries(text, false);
    }
}

TEST(SectionBoundaries, HugeCountsAreFindingsNotOverflows)
{
    const std::string head = "ENTRY            12345   20261212\nSUBENT        12345001   20261212\n"
                             "BIB                  1          1\nTITLE      A title\nENDBIB               1\n";
    const std::string tail = "ENDSUBENT\nENDENTRY\n";
    const struct {
        const char* name;
        std::string section;
        int line; // of the COMMON or DATA record
        const char* finding;
        const char* n2; // as ordering recounts it
    } cases[] = {
        {"DATA, N1 at the int limit", "NOCOMMON\nDATA        2147483647          1\nEN\nMEV\n        1.0\nENDDATA\n",
         7, "Incomplete DATA row", "0"},
        {"DATA, N1 past the int range", "NOCOMMON\nDATA       99999999999          1\nEN\nMEV\n        1.0\nENDDATA\n",
         7, "Incomplete DATA row", "0"},
        // 6 x 2^32 fields: 2^32 records a row, which wraps to 0 in 32 bits.
        {"DATA, records per row a multiple of 2^32",
         "NOCOMMON\nDATA       25769803776          1\nEN\nMEV\n        1.0\nENDDATA\n", 7, "Incomplete DATA row",
         "0"},
        {"COMMON, N1 at the int limit", "COMMON      2147483647          3\nEN\nMEV\n        1.0\nENDCOMMON\nNODATA\n",
         6, "Number of headings differs from N1", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = head + c.section + tail;
        const CheckReport report = CheckExforText(text, nullptr);
        const bool found = std::any_of(report.findings.begin(), report.findings.end(),
                                       [&](const CheckFinding& f) { return f.message == c.finding && f.line == c.line; });
        EXPECT_TRUE(found) << c.finding;

        // Ordering recounts the section (after the TRANS record it puts in front).
        const auto records = test::lines(OrderRecords(text));
        ASSERT_GT(records.size(), static_cast<size_t>(c.line));
        EXPECT_EQ(FieldText(records[c.line], kN2First, kN2Last), c.n2) << records[c.line];

        // The view shows the table without rows rather than reading past its records.
        const std::string html = FormatEntryHtml(text, "t", nullptr);
        EXPECT_NE(html.find("<caption>"), std::string::npos);
        EXPECT_EQ(html.find("<td>"), std::string::npos);
        expectSameBoundaries(text, false);
    }
}
