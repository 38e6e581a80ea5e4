/*
 * Tests OrderRecords, which rewrites an entry or transmission text as 80-column records: section
 * headers get recounted, missing dates are filled in, and columns 67-80 get rebuilt
 * identifications. The whole text is wrapped in TRANS and ENDTRANS records. Every call goes
 * through ordered(), which pins the clock so that the dates the ordering writes are predictable.
 * That lets the output be compared exactly against reference .ord files and against the literal
 * records below. The cases cover reference files, recounting, date and flag handling, broken
 * input, and the NOBIB/NOCOMMON/NODATA records of two sample entries.
 */
#include "tools/recordorder.h"

#include "entry/clock.h"
#include "entry/record.h"
#include "entry/textfile.h"

#include "samplefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace caldera;
using test::lines;
using test::readFile;
namespace fs = std::filesystem;

namespace {

// The date the ordering reads from the clock. It shows up in the TRANS record, in every date the
// input lacks, and in the expected records below.
const Date kRunDate{2026, 12, 12};

// Each record of the result: 80 columns, numbered.
std::string ordered(const std::string& text)
{
    // Pins the clock to kRunDate for the ordering call, so the filled-in dates do not follow the
    // real day.
    ScopedClock clock(kRunDate);
    return OrderRecords(text);
}

} // namespace

// Each .ord file names its source by its stem. The source is looked up first among the entries,
// then among the transmission files.
TEST(RecordOrder, ReproducesEveryReferenceFile)
{
    const fs::path exfor(CALDERA_EXFOR_DIR);
    int compared = 0;
    for (const auto& ref : fs::directory_iterator(exfor / "reference")) {
        if (ref.path().extension() != ".ord")
            continue;
        const std::string name = ref.path().stem().string();
        fs::path source = exfor / "entries" / name;
        if (!fs::exists(source))
            source = exfor / "trans" / name;
        // If neither folder holds the source, the test stops, rather than comparing against an
        // empty text.
        ASSERT_TRUE(fs::exists(source)) << name;
        const std::string expected = readFile(ref.path());
        const std::string got = ordered(readFile(source));
        // The texts are split only on a mismatch. The failure then names the first differing
        // record (1-based) instead of printing two whole files. Once the shared prefix matches,
        // the size check catches records that are missing or extra.
        if (got != expected) {
            const auto e = lines(expected), g = lines(got);
            for (size_t i = 0; i < std::min(e.size(), g.size()); ++i)
                ASSERT_EQ(g[i], e[i]) << name << " line " << i + 1;
            ASSERT_EQ(g.size(), e.size()) << name;
        }
        ++compared;
    }
    // Fails when the reference folder is empty or moved, instead of passing with nothing compared.
    EXPECT_GE(compared, 11);
}

TEST(RecordOrder, RecountsSectionsAndNumbersRecords)
{
    // Wrong counts everywhere, CR LF line ends, a tab in a BIB record.
    const std::string text = "ENTRY            12345   20200101\r\n"
                             "SUBENT        12345001   20200101\r\n"
                             "BIB                  1          1\r\n"
                             "TITLE\tA title\r\n"
                             "           continued\r\n"
                             "AUTHOR     (A.Author)\r\n"
                             "ENDBIB               7\r\n"
                             "COMMON               1          9\r\n"
                             "EN\r\n"
                             "MEV\r\n"
                             "1.0\r\n"
                             "ENDCOMMON\r\n"
                             "DATA                 7          1\r\n"
                             "DATA       DATA-ERR   EN         EN-ERR     E-LVL      E-LVL-ERR\r\n"
                             "FLAG\r\n"
                             "B          B          MEV        MEV        MEV        MEV\r\n"
                             "NO-DIM\r\n"
                             "1.         2.         3.         4.         5.         6.\r\n"
                             "7.\r\n"
                             "1.         2.         3.         4.         5.         6.\r\n"
                             "7.\r\n"
                             "ENDDATA\r\n"
                             "ENDSUBENT\r\n"
                             "NOSUBENT      12345002\r\n"
                             "ENDENTRY             0\r\n";
    const auto out = lines(ordered(text));
    // Counts traced: BIB gets N1 2 for TITLE and AUTHOR and N2 3 for its three records, which
    // ENDBIB repeats. COMMON holds EN, MEV and 1.0, so its N2 is 3. With 7 fields, each DATA row
    // spans two records, so the four value records make N2 2. ENDDATA counts its 8 records,
    // ENDSUBENT the 20 between SUBENT and itself, ENDENTRY the 2 subentries, and ENDTRANS the one
    // entry. The tab puts the title in column 12, and the CR LF ends are gone.
    const std::vector<std::string> expected = {
        "TRANS                    20261212                                 10000000    0 ",
        "ENTRY            12345   20200101                                 12345000    1 ",
        "SUBENT        12345001   20200101                                 12345001    1 ",
        "BIB                  2          3                                 12345001    2 ",
        "TITLE      A title                                                12345001    3 ",
        "           continued                                              12345001    4 ",
        "AUTHOR     (A.Author)                                             12345001    5 ",
        "ENDBIB               3          0                                 12345001    6 ",
        "COMMON               1          3                                 12345001    7 ",
        "EN                                                                12345001    8 ",
        "MEV                                                               12345001    9 ",
        "1.0                                                               12345001   10 ",
        "ENDCOMMON            3          0                                 12345001   11 ",
        "DATA                 7          2                                 12345001   12 ",
        "DATA       DATA-ERR   EN         EN-ERR     E-LVL      E-LVL-ERR  12345001   13 ",
        "FLAG                                                              12345001   14 ",
        "B          B          MEV        MEV        MEV        MEV        12345001   15 ",
        "NO-DIM                                                            12345001   16 ",
        "1.         2.         3.         4.         5.         6.         12345001   17 ",
        "7.                                                                12345001   18 ",
        "1.         2.         3.         4.         5.         6.         12345001   19 ",
        "7.                                                                12345001   20 ",
        "ENDDATA              8          0                                 12345001   21 ",
        "ENDSUBENT           20          0                                 1234500199999 ",
        "NOSUBENT      12345002   20261212                                 12345002    1 ",
        "ENDENTRY             2          0                                 1234599999999 ",
        "ENDTRANS             1          0                                 Z999999999999 ",
    };
    // The whole vector is compared, so any shifted column or wrong sequence number fails.
    EXPECT_EQ(out, expected);
}

TEST(RecordOrder, CompletesDatesKeepsFlagsAndReplacesOldNumbers)
{
    // The TRANS carries a date and a garbage identification. The ENTRY has a six-digit date and
    // flags in columns 11 and 80. SUBENT has no date and a Q in column 80, and the end records
    // have no counts.
    const std::string text =
        "TRANS             1470   19990101                                 xxxxxxxxxxxxx \n"
        "ENTRY     C      30001     860904                                 garbage      C\n"
        "SUBENT        30001001                                                         Q\n"
        "ENDSUBENT            0\n"
        "ENDENTRY\n";
    const auto out = lines(ordered(text));
    ASSERT_EQ(out.size(), 6u);
    // The TRANS keeps its number, takes the run date in place of the one given, and gets a rebuilt
    // identification.
    EXPECT_EQ(out[0], "TRANS             1470   20261212                                 30000000    0 ");
    // Here the six-digit date is completed with 19 in front, the garbage identification is
    // replaced, and both C flags stay.
    EXPECT_EQ(out[1], "ENTRY     C      30001   19860904                                 30001000    1C");
    // A letter outside the alteration flags does not survive in column 80.
    EXPECT_EQ(out[2], "SUBENT        30001001   20261212                                 30001001    1 ");
    // No records stand between SUBENT and ENDSUBENT, so N1 is 0.
    EXPECT_EQ(out[3], "ENDSUBENT            0          0                                 3000100199999 ");
    EXPECT_EQ(out[4], "ENDENTRY             1          0                                 3000199999999 ");
    EXPECT_EQ(out[5], "ENDTRANS             1          0                                 Z999999999999 ");
}

TEST(RecordOrder, BrokenInputStillGivesEightyColumnRecords)
{
    // Empty text, blank lines, end labels alone, a count too big for an int, labels without
    // fields, tabs with control bytes, and an unterminated 300-character line.
    const std::vector<std::string> texts = {
        "",
        "\n\n\n",
        "ENDDATA\nENDBIB\nENDSUBENT\nENDENTRY\nENDTRANS\n",
        "DATA        99999999999 -5\n1\n2\n",
        "SUBENT    \nSUBENT  1\nENTRY\nCOMMON -3\nENDCOMMON\n",
        std::string("ENTRY\t\t\t\t\t\t\t\t\x01\xff\n", 18) + std::string(300, 'x'),
    };
    for (const auto& t : texts) {
        const std::string out = ordered(t);
        // Whatever the input, every record written must be exactly 80 columns, and an ENDTRANS
        // must close the output, even for empty input.
        for (const auto& l : lines(out))
            EXPECT_EQ(l.size(), 80u) << l;
        EXPECT_NE(out.find("ENDTRANS"), std::string::npos);
    }
}

// NOBIB, NOCOMMON and NODATA written without counts get 0 and 0 (B0050 has
// many); after the bare SUBENT records of deleted subentries (D6065) every
// record is kept.
TEST(RecordOrder, CountsEmptySectionsAndKeepsRecordsAfterDeletedSubentries)
{
    const fs::path exfor(CALDERA_EXFOR_DIR);
    for (const char* name : {"B0050.x4", "D6065.x4"}) {
        const auto in = lines(readFile(exfor / "entries" / name));
        const auto out = lines(ordered(readFile(exfor / "entries" / name)));
        // The TRANS and ENDTRANS records are added around the entry.
        ASSERT_EQ(out.size(), in.size() + 2) << name;
        for (size_t i = 0; i < in.size(); ++i) {
            const std::string_view key = RecordKey(in[i]);
            // For an empty-section label, the first 33 columns are the keyword left-justified in
            // 11, then two zeros right-justified in 11 each.
            if (key == "NOBIB" || key == "NOCOMMON" || key == "NODATA")
                EXPECT_EQ(out[i + 1].substr(0, 33), LeftJustify(key, 11) + RightJustify("0", 11) + RightJustify("0", 11))
                    << name << " line " << i + 1;
            else if (key != "ENTRY" && key != "SUBENT" && key.substr(0, 3) != "END" && key != "BIB" && key != "DATA"
                     && key != "COMMON")
                EXPECT_EQ(Trim(out[i + 1].substr(0, 66)), Trim(in[i])) << name << " line " << i + 1;
        }
    }
    // NOBIB has trailing blanks, NOCOMMON is bare, and NODATA gives N1 only. Index 3 is NOBIB
    // because TRANS, ENTRY and SUBENT come first.
    const auto order = lines(ordered("ENTRY            12345   20200101\nSUBENT        12345001   20200101\nNOBIB     \nNOCOMMON\n"
                                     "NODATA               3\nENDSUBENT\nENDENTRY\n"));
    EXPECT_EQ(order[3].substr(0, 33), "NOBIB                0          0");
    EXPECT_EQ(order[4].substr(0, 33), "NOCOMMON             0          0");
    // Counts given are kept.
    EXPECT_EQ(order[5].substr(0, 33), "NODATA               3          0");
}
