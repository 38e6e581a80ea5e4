/*
 * Checks the help page set under the source tree's data/help directory. HelpPagePath maps a book
 * and a topic to that book's subdirectory plus topic.html. It returns an empty string for a topic
 * of another book, an unknown topic, or a name that is not a topic. The composer test ties each
 * generic composer's two topic fields to existing pages. The link test opens every HTML page and
 * checks that each local href target exists.
 */
#include "help/helppages.h"
#include "keywords/composertable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace caldera {
namespace {

namespace fs = std::filesystem;
const std::string kHelp = std::string(CALDERA_SOURCE_DIR) + "/data/help/";

TEST(HelpPages, TopicsResolveToPagesOfTheirBook)
{
    EXPECT_EQ(HelpPagePath(kHelp, HelpBook::Program, "Institute"), kHelp + "program/Institute.html");
    EXPECT_EQ(HelpPagePath(kHelp, HelpBook::Exfor, "Institute1"), kHelp + "exfor/Institute1.html");
    EXPECT_EQ(HelpPagePath(kHelp.substr(0, kHelp.size() - 1), HelpBook::Exfor, "Err-Analysis1"),
              kHelp + "exfor/Err-Analysis1.html");
    // Wrong book, unknown topic, names that are not topics.
    for (const char* bad : {"Institute1", "No_such_topic", "", "../exfor/index", "index.html", "a b"})
        EXPECT_EQ(HelpPagePath(kHelp, HelpBook::Program, bad), "") << bad;
    // A book's contents page is the index.html of its subdirectory.
    EXPECT_EQ(HelpContentsPath(kHelp, HelpBook::Exfor), kHelp + "exfor/index.html");
}

TEST(HelpPages, TheGenericComposersHaveBothPages)
{
    for (const char* kw : {"INSTITUTE", "METHOD", "DETECTOR", "ANALYSIS", "INC-SOURCE", "ADD-RES", "RESULT",
                           "FACILITY", "COMMENT", "CORRECTION", "CRITIQUE", "INC-SPECT"}) {
        const GenericComposer* c = FindGenericComposer(kw);
        ASSERT_TRUE(c) << kw;
        EXPECT_NE(HelpPagePath(kHelp, HelpBook::Program, c->helpTopic), "") << kw;
        EXPECT_NE(HelpPagePath(kHelp, HelpBook::Exfor, c->exforHelpTopic), "") << kw;
    }
}

TEST(HelpPages, EveryLinkLeadsToAPage)
{
    // Captures the href value up to a quote or '#', so "page.html#x" is checked as page.html. A
    // pure "#x" anchor yields no match.
    const std::regex href("href=\"([^\"#]+)");
    int pages = 0;
    for (const auto& e : fs::recursive_directory_iterator(kHelp)) {
        if (e.path().extension() != ".html")
            continue;
        ++pages;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        EXPECT_NE(text.find("<title>"), std::string::npos) << e.path();
        for (std::sregex_iterator it(text.begin(), text.end(), href), end; it != end; ++it) {
            const std::string target = (*it)[1];
            // Targets starting with "http" are external and skipped. All others are resolved
            // relative to the linking page's own directory.
            if (target.rfind("http", 0) == 0)
                continue;
            EXPECT_TRUE(fs::is_regular_file(e.path().parent_path() / target)) << e.path() << " -> " << target;
        }
    }
    // Guards against a misplaced or empty help directory, where the loop would check nothing.
    EXPECT_GT(pages, 80);
}

} // namespace
} // namespace caldera
