/*
 * Checks FormatEntryHtml on a sample entry with a dictionary of one quantity and one nuclide. The
 * page must show an escaped title, BIB keywords, the reaction's code expansions and the DATA table
 * as heading, unit and value rows. Without a dictionary only the expansions go. Broken input must
 * still yield a page that is closed.
 */
#include "tools/codedictionary.h"
#include "tools/htmlview.h"

#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace caldera;
namespace fs = std::filesystem;

TEST(HtmlView, ShowsBibTablesAndReactionExpansions)
{
    std::string text, error;
    ASSERT_TRUE(ReadTextFile((fs::path(CALDERA_EXFOR_DIR) / "entries" / "A1224.x4").string(), text, error));
    MemoryCodeDictionary dict;
    CodeInfo quantity, nuclide;
    quantity.expansion = "Differential c/s d/dA * 4pi";
    nuclide.expansion = "Helium 3";
    // The codes are added exactly as they appear in the entry's REACTION record, which the
    // expected expansion line pairs as nuclide, then quantity.
    dict.add(Dict::Quantities, ",DA,,4PI", quantity);
    dict.add(Dict::Nuclides, "2-HE-3", nuclide);
    const std::string html = FormatEntryHtml(text, "A1224 & co", &dict);
    EXPECT_NE(html.find("<title>A1224 &amp; co</title>"), std::string::npos);
    EXPECT_NE(html.find("<dt>TITLE</dt>"), std::string::npos);
    EXPECT_NE(html.find("<dt>REACTION</dt>"), std::string::npos);
    EXPECT_NE(html.find("2-HE-3 (Helium 3): ,DA,,4PI = Differential c/s d/dA * 4pi"), std::string::npos);
    EXPECT_NE(html.find("EN-ERR -&gt; EN-ERR-DIG."), std::string::npos);
    // DATA of subentry 002: headings, units, then 13 rows of three values.
    EXPECT_NE(html.find("<tr><th>EN</th><th>DATA-CM</th><th>DATA-ERR</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>MEV</th><th>MB</th><th>MB</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>0.576</td><td>641.5</td><td>50.0</td></tr>"), std::string::npos);
    // Without a dictionary the page has no expansions but everything else.
    const std::string bare = FormatEntryHtml(text, "A1224", nullptr);
    EXPECT_EQ(bare.find("class=\"expansion\""), std::string::npos);
    EXPECT_NE(bare.find("<dt>REACTION</dt>"), std::string::npos);
    // Each broken text must still end in a closing html tag: an empty text, an unbalanced
    // REACTION, a negative DATA count, and a COMMON count with a stray record.
    for (const std::string broken : {"", "BIB\nREACTION ((((\n", "DATA        -3\n1\nENDDATA\n", "COMMON 99\nx\n"})
        EXPECT_NE(FormatEntryHtml(broken, "x", &dict).find("</html>"), std::string::npos);
}
