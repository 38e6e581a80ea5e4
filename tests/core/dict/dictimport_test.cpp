/*
 * Tests importing a dictionary backup text into an SQLite store and reading it back through
 * DictStore. Against the real backup it checks each dictionary's row count against the header's
 * announced count, the dictionary index in table 950, and field values of known codes. Against
 * small texts built by BackupFixture it checks that each kind of bad input fails with an error
 * starting "line N: " and leaves the existing store file untouched. A seeded random damage loop
 * checks that damaged text either imports or names a line.
 */
#include "backupfixture.h"
#include "dict/dictimport.h"
#include "dict/dictschema.h"
#include "dict/dictstore.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace caldera;
using caldera::test::BackupFixture;
using caldera::test::TempDir;

namespace {

// The folder comes from a compile-time definition.
const std::string kBackup = std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129";

// The header list of the real backup: number -> announced count, in order.
std::vector<std::pair<int, int>> announcedCounts()
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(kBackup, text, error)) << error;
    std::vector<std::pair<int, int>> out;
    size_t pos = 0;
    // Header lines run up to the first blank line. Each starts with a 3-character dictionary
    // number and ends with the announced count after its last space.
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.find_first_not_of(' ') == std::string::npos)
            break;
        out.emplace_back(std::stoi(line.substr(0, 3)), std::stoi(line.substr(line.find_last_of(' ') + 1)));
    }
    return out;
}

struct ImportedBackup {
    // Members initialise in declaration order, so dir exists before store names a file in it and
    // before the constructor body imports.
    TempDir dir{"dictimport"};
    std::string store = dir.file("d4acc1.sqlite");
    DictImportSummary summary;
    ImportedBackup()
    {
        std::string error;
        EXPECT_TRUE(ImportDictionaryBackup(kBackup, store, summary, error)) << error;
    }
};

} // namespace

TEST(DictImport, RealBackupGivesEveryDictionaryWithItsAnnouncedCount)
{
    ImportedBackup b;
    const auto announced = announcedCounts();
    ASSERT_EQ(announced.size(), 41u);
    ASSERT_EQ(b.summary.dictionaries.size(), announced.size());
    DictStore store;
    std::string error;
    ASSERT_TRUE(store.open(b.store, error)) << error;
    int total = 0;
    for (size_t i = 0; i < announced.size(); ++i) {
        const auto [number, count] = announced[i];
        // The summary lists dictionaries in the backup's header order.
        EXPECT_EQ(b.summary.dictionaries[i].number, number);  // backup order
        EXPECT_EQ(store.table(number)->rowCount(), count) << "dictionary " << number;
        total += count;
    }
    EXPECT_EQ(total, 10348);
    EXPECT_EQ(b.summary.codes, total);
    EXPECT_EQ(store.table(227)->rowCount(), 4343);

    // The index of dictionaries in header order.
    const DictTablePtr index = store.table(950);
    ASSERT_EQ(index->rowCount(), 41);
    EXPECT_EQ(index->value(2, index->column("iNumber")), "3");
    EXPECT_EQ(index->value(2, index->column("Expansion")), "Institutes");
    EXPECT_EQ(index->value(40, index->column("Expansion")), "Quantities (REACTION SF 5-8)");
    // Rows in backup order.
    EXPECT_EQ(store.table(3)->code(0), "1CANALA");
    EXPECT_EQ(store.table(1)->code(0), "ARCHIVE");
}

TEST(DictImport, KnownCodesFieldByField)
{
    ImportedBackup b;
    DictStore store;
    std::string error;
    ASSERT_TRUE(store.open(b.store, error)) << error;
    struct Expect {
        int dictionary;
        std::string code;
        std::map<std::string, std::string> fields;
    };
    const std::vector<Expect> cases = {
        {3, "1USALAS",
         {{"Inst", "LAS"}, {"Area", "1"}, {"CountryCode", "USA"}, {"Expansion", "Los Alamos National Laboratory, NM"},
          {"CINDACountry", ""}, {"LongExpansion", ""}, {"statFlag", "TRA"}, {"DateUp", "198307"}}},
        {24, "EN-RSL-FW",
         {{"DataType", "4"}, {"DataSubtype", "1"}, {"FamilyCode", "B"}, {"PlottingFlags", "9220000"},
          {"UnitCode", "E"}, {"UseFlag", ""}, {"Expansion", "Incident projectile energy resolution (Full width)"},
          {"statFlag", "TRA"}, {"DateUp", "201706"}}},
        {227, "92-U-235-G",
         {{"ASymbol", ""}, {"NumericalEquiv", "922350"}, {"UseFlag", ""}, {"SpinParity", "-3.5"},
          {"HalfLifeFlag", ""}, {"HalfLife", "2.2216E+16"}, {"HalfLifeUnits", "U"}, {"Abundance", "0.7204"},
          {"AtomicWeight", "235.04393"}, {"Expansion", ""}, {"statFlag", "TRA"}, {"DateUp", "202306"}}},
        {236, ",SIG",
         {{"ReactionType", "CS"}, {"ReactionMod", ""}, {"UnitFamilyCode", "B"}, {"ResonanceFlag", ""},
          {"ShortHelp", "Cross section"}, {"statFlag", "TRA"}, {"DateUp", "198606"}}},
        {2, "ANALYSIS",
         {{"Expansion", "Analysis"}, {"RequiredFlag", "B"}, {"CodeDict", "23"}, {"NumericalEquiv", "13"},
          {"CodeFlag", "O"}}},
        {33, "A", {{"NumericalEquiv23", "2004"}, {"NumericalEquiv7", "14"}, {"AllowedSF", "D237"},
                   {"Expansion", "Alphas"}}},
        {8, "92", {{"Symbol", "U"}, {"ElementName", "Uranium"}}},  // right-justified codes are trimmed
        {25, "1/EV", {{"Expansion", "per eV"}, {"UnitCode", "1/E"}, {"Factor", "1.E+0"}}},
    };
    for (const auto& c : cases) {
        const DictTablePtr t = store.table(c.dictionary);
        // A negative row means the code was not found.
        const int row = t->findCode(c.code);
        ASSERT_GE(row, 0) << c.dictionary << " " << c.code;
        for (const auto& [column, value] : c.fields) {
            ASSERT_GE(t->column(column), 0) << column;
            EXPECT_EQ(t->value(row, t->column(column)), value) << c.dictionary << " " << c.code << " " << column;
        }
    }
    // The nuclide ID counts in backup order from 1.
    const DictTablePtr n = store.table(227);
    EXPECT_EQ(n->value(0, n->column("ID")), "1");
    EXPECT_EQ(n->value(4342, n->column("ID")), "4343");
}

TEST(DictImport, BadInputNamesTheLineAndLeavesTheOldStoreWhole)
{
    TempDir dir("dictimport-bad");
    const std::string store = dir.file("store.sqlite");
    BackupFixture good;
    // The code takes A17, followed by five fields.
    good.dictionary(3, "Institutes", "A17,A03,A01,A03,A53,A15");
    good.code(3, "TRA", "1USALAS", {"LAS", "1", "USA", "Los Alamos"});
    DictImportSummary summary;
    std::string error;
    ASSERT_TRUE(ImportDictionaryText(good.text(), store, summary, error)) << error;
    // Recorded so the end of the test can show that failed imports did not touch the store.
    const auto size = std::filesystem::file_size(store);

    // A one-code header for dictionary 3 followed by the blank separator.
    const std::string header = "  3 Institutes                     2 A17,A03,A01,A03,A53,A15                         1\n"
                               "                      \n";
    const std::string line = good.text().substr(good.text().rfind("  3 TRA"));
    struct Case {
        std::string name;
        std::string text;
        std::string error;  // expected start of the message
    };
    std::string badStatus = line;
    // In the fixture's line layout the status sits at offsets 4 to 6 and the date at offsets 8 to
    // 13.
    badStatus.replace(4, 3, "XXX");
    std::string badDate = line;
    badDate.replace(8, 6, "2023AB");
    BackupFixture count;
    count.dictionary(3, "Institutes", "A17,A03,A01,A03,A53,A15");
    count.code(3, "TRA", "1USALAS", {});
    count.announce(3, 2);
    // 2^32 + 1 codes announced for one: narrowed to int it would read 1.
    std::string hugeCount = header;
    hugeCount.replace(hugeCount.find(" 1\n"), 3, " 4294967297\n");
    std::string nulInCode = line;
    // The code starts at offset 15, so offset 17 lies inside it; errors report 1-based columns,
    // giving 18.
    nulInCode[17] = '\0';
    std::string escInText = line;
    // Offset 50 is reported as column 51.
    escInText[50] = '\x1B';
    BackupFixture number;
    number.dictionary(227, "Nuclides", "A12,A06,I07,A01,A06,A01,E11,A03,E11,E12,A21");
    // "92x235" lands in NumericalEquiv, an integer field in dictionary 227's layout.
    number.code(227, "TRA", "92-U-235", {"", "92x235"});
    const std::vector<Case> cases = {
        {"not a backup", "Hello world\n", "line 1: "},
        {"empty", "", "line 1: "},
        {"wrong formats", "  3 Institutes                     2 A17,A03,A53                                       1\n",
         "line 1: dictionary 3: field formats"},
        {"truncated", header + "  3 TRA 19830\n", "line 3: truncated line"},
        {"unknown dictionary", header + " 99 TRA 198307 X\n", "line 3: unknown dictionary 99"},
        {"status", header + badStatus, "line 3: unknown status flag 'XXX'"},
        {"date", header + badDate, "line 3: bad date"},
        {"count", count.text(), "line 1: dictionary 3 announces 2 codes, the backup holds 1"},
        {"integer", number.text(), "line 3: dictionary 227, NumericalEquiv: '92x235' is not an integer"},
        {"huge count", hugeCount + line, "line 1: dictionary 3 announces 4294967297 codes, more than an import"},
        {"count beyond 64 bits", header.substr(0, header.find(" 1\n")) + " 99999999999999999999\n" + line,
         "line 1: dictionary header without"},
        {"NUL in code", header + nulInCode, "line 3: control byte 0x00 in column 18 (inside the code)"},
        {"escape in text", header + escInText, "line 3: control byte 0x1B in column 51"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(ImportDictionaryText(c.text, store, summary, error)) << c.name;
        // rfind at position 0 checks that the error begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
    }
    // After every failure, the store file keeps its size and still opens with its one code.
    EXPECT_EQ(std::filesystem::file_size(store), size);
    DictStore s;
    ASSERT_TRUE(s.open(store, error)) << error;
    EXPECT_EQ(s.table(3)->rowCount(), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

TEST(DictImport, UnknownDictionaryLayoutStillImports)
{
    TempDir dir("dictimport-generic");
    BackupFixture f;
    // Dictionary 99 has no known layout, so its fields get the generic names Field1 and Field2.
    f.dictionary(99, "Something new", "A10,A05,I03");
    f.code(99, "OBS", "NEW1", {"abc", "7"});
    DictImportSummary summary;
    std::string error;
    ASSERT_TRUE(ImportDictionaryText(f.text(), dir.file("s.sqlite"), summary, error)) << error;
    DictStore s;
    ASSERT_TRUE(s.open(dir.file("s.sqlite"), error)) << error;
    const DictTablePtr t = s.table(99);
    ASSERT_EQ(t->rowCount(), 1);
    EXPECT_EQ(t->value(0, t->column("Field1")), "abc");
    EXPECT_EQ(t->value(0, t->column("Field2")), "7");
    EXPECT_EQ(t->statFlag(0), "OBS");
}

TEST(DictStore, MissingOrForeignFileIsRefusedWithItsName)
{
    TempDir dir("dictstore");
    DictStore s;
    std::string error;
    EXPECT_FALSE(s.open(dir.file("none.sqlite"), error));
    EXPECT_NE(error.find("none.sqlite"), std::string::npos);
    std::ofstream(dir.file("junk.sqlite")) << "not a database at all, just text\n";
    EXPECT_FALSE(s.open(dir.file("junk.sqlite"), error));
    EXPECT_NE(error.find("junk.sqlite"), std::string::npos);
    EXPECT_FALSE(s.isOpen());
    // A closed store still returns a table, with zero rows.
    EXPECT_EQ(s.table(3)->rowCount(), 0);
}

TEST(DictImport, DamagedBackupsNeverCrashAndAlwaysNameALine)
{
    // Six small dictionaries of the real backup, damaged in many small ways:
    // every import either succeeds or names the line at fault.
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(kBackup, text, error)) << error;
    std::string sample;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos + 1);
        pos = end + 1;
        const std::string number = line.substr(0, 3);
        // The 3-character prefix keeps both header and code lines of dictionaries 1, 2, 4, 15, 16
        // and 17, and the blank line keeps the separator.
        if (number == "  1" || number == "  2" || number == "  4" || number == " 15" || number == " 16" ||
            number == " 17" || line.find_first_not_of(" \n") == std::string::npos)
            sample += line;
    }
    TempDir dir("dictimport-damaged");
    const std::string out = dir.file("s.sqlite");
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed damages the text the same way on every
    // run; the low 8 bits are dropped.
    auto rnd = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    DictImportSummary whole;
    ASSERT_TRUE(ImportDictionaryText(sample, out, whole, error)) << error;
    ASSERT_EQ(whole.codes, 25 + 41 + 14 + 9 + 24 + 9);
    int accepted = 0;
    for (int round = 0; round < 200; ++round) {
        std::string t = sample;
        // Between 1 and 4 edits per round.
        const int edits = 1 + static_cast<int>(rnd(4));
        for (int e = 0; e < edits; ++e) {
            const size_t at = rnd(static_cast<uint32_t>(t.size()));
            // Each edit overwrites one byte, erases up to 199, inserts up to 19 copies of an ASCII
            // byte, or truncates.
            switch (rnd(4)) {
            case 0:
                t[at] = static_cast<char>(rnd(256));
                break;
            case 1:
                t.erase(at, rnd(200));
                break;
            case 2:
                t.insert(at, std::string(rnd(20), static_cast<char>(rnd(128))));
                break;
            default:
                t.resize(at);
                break;
            }
        }
        DictImportSummary summary;
        error.clear();
        if (ImportDictionaryText(t, out, summary, error)) {
            ++accepted;
        } else {
            // Every failure must name a line.
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
        }
    }
    // Both outcomes must occur, so the damage neither always breaks the text nor always leaves it
    // valid.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 200);
}
