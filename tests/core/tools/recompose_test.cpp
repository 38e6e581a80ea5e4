#include "tools/recompose.h"

#include "keywords/composerregistry.h"
#include "edit/keywordedit.h"
#include "entry/memorydocument.h"
#include "samplefiles.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace caldera {
namespace {

namespace fs = std::filesystem;

const fs::path kEntries = fs::path(CALDERA_EXFOR_DIR) / "entries";

std::vector<RecomposeFinding> recompose(const std::string& name)
{
    const MemoryDocument doc(test::readFile(kEntries / name));
    return RecomposeEntry(doc, BibKeywordLookup());
}

const RecomposeFinding* findingAt(const std::vector<RecomposeFinding>& findings, int line)
{
    for (const auto& f : findings)
        if (f.line == line)
            return &f;
    return nullptr;
}

std::string dump(const RecomposeFinding& f)
{
    std::string s = f.keyword + " " + f.problem + "\n";
    for (const auto& r : f.before)
        s += "- " + r + "\n";
    for (const auto& r : f.after)
        s += "+ " + r + "\n";
    return s;
}

TEST(Recompose, NoSampleEntryLosesContent)
{
    int files = 0, rewraps = 0;
    for (const auto& e : fs::directory_iterator(kEntries)) {
        if (e.path().extension() != ".x4")
            continue;
        ++files;
        for (const RecomposeFinding& f : recompose(e.path().filename().string())) {
            EXPECT_NE(f.kind, RecomposeKind::Change) << e.path().filename() << ":" << f.line << " " << dump(f);
            rewraps += f.kind == RecomposeKind::Rewrap;
        }
    }
    EXPECT_GT(files, 40);
    // The free text of old entries is laid out by hand: "Compress" re-wraps it.
    EXPECT_GT(rewraps, 0);
}

// Blocks of real entries whose round trip damaged them, and what they keep now.
struct RealBlock {
    const char* file;
    int line;
    const char* keyword;
    const char* kept; // a record the rewrite must hold as it stands ("" when the block comes back unchanged)
};

TEST(Recompose, RealBlocksKeepWhatTheRoundTripUsedToLose)
{
    const RealBlock cases[] = {
        // A DOI whose last 13 characters look like a record identification.
        {"23749.x4", 8, "REFERENCE", ""},
        // Identification-like text inside columns 12-66 is text.
        {"M0815.x4", 44, "HISTORY", "M0815 1 45"},
        // Pointers in column 11 of later records of a free-text block.
        {"30418.x4", 158, "ANALYSIS", ""},
        {"30418.x4", 174, "COMMENT", ""},
        // Author lists in capitals are not re-cased, nor their blanks squeezed.
        {"21798.x4", 9, "AUTHOR", ""},
        {"11345.x4", 6, "AUTHOR", ""},
        // Column 11 of each record stays, and COMMON/DATA records whose values
        // did not change keep their bytes (end counts, N2 of 12 fields = 6
        // records): these blocks come back as they stand.
        {"10319.x4", 26, "COMMON", ""},
        {"10333.x4", 71, "COMMON", ""},
        {"10319.x4", 37, "DATA", ""},
    };
    for (const RealBlock& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line) + " " + c.keyword);
        const auto findings = recompose(c.file);
        const RecomposeFinding* f = findingAt(findings, c.line);
        if (std::string_view(c.kept).empty()) {
            EXPECT_EQ(f, nullptr) << dump(*f);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->keyword, c.keyword);
        EXPECT_NE(f->kind, RecomposeKind::Change) << dump(*f);
        bool found = false;
        for (const auto& r : f->after)
            found = found || r.find(c.kept) != std::string::npos;
        EXPECT_TRUE(found) << dump(*f);
    }
}

TEST(Recompose, KindsOfDifference)
{
    // Re-wrap: the same words; change: a word or pointer differs.
    const std::vector<std::string> title{"TITLE      Cross Sections for Forward-Angle Elastic Scattering of",
                                         "            7.55 MeV Neutrons- A survey."};
    EXPECT_TRUE(SameBibContent(title, {"TITLE      Cross Sections for Forward-Angle Elastic",
                                       "           Scattering of 7.55 MeV Neutrons- A survey."}));
    EXPECT_FALSE(SameBibContent(title, {"TITLE      Cross Sections for Forward-Angle Elastic Scattering of",
                                        "           7.55 MeV Neutrons- A Survey."}));
    EXPECT_FALSE(SameBibContent({"COMMENT   2 The yield"}, {"COMMENT    2 The yield"}));
    // Sections: a number moved within its field, or written in E notation, is
    // the same number; another value or a lost count is a change.
    const std::vector<std::string> data{"DATA                 1          1", "EN", "MEV", " 1.23+5", "ENDDATA              3"};
    EXPECT_TRUE(SameSectionContent(data, {"DATA                 1          1", "EN", "MEV", "    1.23E+5",
                                          "ENDDATA              3"}));
    EXPECT_FALSE(SameSectionContent(data, {"DATA                 1          1", "EN", "MEV", "    1.24E+5",
                                           "ENDDATA              3"}));
    EXPECT_FALSE(SameSectionContent(data, {"DATA                 1          1", "EN", "MEV", " 1.23+5", "ENDDATA"}));
}

// EDIT + OK with the text as loaded: nothing is written, the document stays
// unmodified, whatever the composer's regime would do to the block.
TEST(Recompose, UntouchedEditWritesNothing)
{
    ComposerRegistry composers;
    test::ScriptedPrompter prompter;
    for (const char* k : {"TITLE", "CORRECTION", "INSTITUTE", "AUTHOR", "HISTORY"})
        composers.add(k, [&prompter](const ComposerRequest& r) { return UntouchedComposerResult(r, prompter); });
    const std::string text = test::readFile(kEntries / "10319.x4");
    for (int line : {4, 6, 7, 8, 14, 15, 20}) {
        SCOPED_TRACE(line);
        MemoryDocument doc(text);
        EntryContext ctx{doc, prompter};
        KeywordSession session;
        doc.setCaret(line, 1);
        EXPECT_FALSE(EditAtCaret(ctx, session, composers));
        EXPECT_FALSE(doc.isModified());
        EXPECT_EQ(doc.text(), text);
    }
    EXPECT_TRUE(prompter.messages().empty());
}

} // namespace
} // namespace caldera
