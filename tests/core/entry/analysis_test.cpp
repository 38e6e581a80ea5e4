/*
 * Drives the entry scanner, the structure tree, the caret position query and the end-record
 * completion over in-memory documents, and checks their results against fixed texts. Each test
 * builds a MemoryDocument and runs AnalyseEntry or AnalyseTrans with the narrow keyword lookup
 * below. It then reads the per-subentry structures, the tree from BuildEntryTree or
 * BuildTransTree, QueryPosition or CompleteEndRecords. The shared kEntry text is numbered line by
 * line, so the expected line numbers in the assertions can be read straight off it. Line numbers
 * in the expectations are 1-based, and -1 marks a record that was not found.
 */
#include "entry/analysis.h"
#include "entry/completeend.h"
#include "entry/memorydocument.h"
#include "entry/position.h"
#include "entry/structuretree.h"

#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

// A small entry: SUBENT 001 with COMMON, SUBENT 002 with a two-continuation
// REACTION, a keyword outside the lookup, and an 8-column DATA table.
const char* kEntry =
    "ENTRY            12345   20261212\n"                                   // 1
    "SUBENT        12345001   20261212\n"                                   // 2
    "BIB                  3          4\n"                                   // 3
    "TITLE      A title\n"                                                  // 4
    "AUTHOR     (A.Author)\n"                                               // 5
    "INSTITUTE  (1USALAS)\n"                                                // 6
    "ENDBIB               3\n"                                              // 7
    "COMMON               1          3\n"                                   // 8
    "EN\n"                                                                  // 9
    "MEV\n"                                                                 // 10
    "        1.0\n"                                                         // 11
    "ENDCOMMON            1\n"                                              // 12
    "ENDSUBENT           12\n"                                              // 13
    "SUBENT        12345002   20261212\n"                                   // 14
    "BIB                  2          3\n"                                   // 15
    "REACTION  1(26-FE-56(N,G)26-FE-57,,SIG)\n"                             // 16
    "           part two\n"                                                 // 17
    "            part three \n"                                             // 18
    "ANG-SEC    not in the list\n"                                          // 19
    "STATUS     (TABLE)\n"                                                  // 20
    "ENDBIB               5\n"                                              // 21
    "NOCOMMON\n"                                                            // 22
    "DATA                 8          2\n"                                   // 23
    "EN         EN-ERR     DATA       DATA-ERR   E-LVL      FLAG\n"         // 24
    "MISC       ANG\n"                                                      // 25
    "MEV        MEV        MB         MB         KEV        NO-DIM\n"       // 26
    "NO-DIM     ADEG\n"                                                     // 27
    "        1.0        0.1       10.0        1.0        0.0        1.0\n" // 28
    "        7.0       90.0\n"                                              // 29
    "        2.0        0.1       20.0        2.0        0.0        1.0\n" // 30
    "        7.0       90.0\n"                                              // 31
    "ENDDATA              6\n"                                              // 32
    "ENDSUBENT           18\n"                                              // 33
    "NOSUBENT      12345003   20261212\n"                                   // 34
    "ENDENTRY             3\n";                                             // 35

// The keyword lookup of the running system knows the dictionary's codes; ANG-SEC is one.
bool lookup(std::string_view k)
{
    // Only these five codes count as keywords, and the scan skips any other code, ANG-SEC
    // included. That is why subentry 002 reports two keywords and not three.
    return k == "TITLE" || k == "AUTHOR" || k == "INSTITUTE" || k == "REACTION" || k == "STATUS";
}

} // namespace

TEST(EntryScan, SubentFields)
{
    MemoryDocument doc(kEntry);
    const EntryAnalysis a = AnalyseEntry(doc, lookup);
    EXPECT_EQ(a.entryNumber, "12345");
    EXPECT_EQ(a.entryLine, 1);
    EXPECT_EQ(a.lineCount, 36);
    // The COMMON of subentry 001 holds one field, so the entry's COMMON is not reported as empty.
    EXPECT_TRUE(a.commonIsEmpty == false);
    ASSERT_EQ(a.subents.size(), 3u);

    const SubentStructure& s1 = a.subents[0];
    EXPECT_EQ(s1.subaccession, "12345001");
    // Ordinals count subentries from 1 in document order, NOSUBENT records included, as subentry
    // 003 shows below.
    EXPECT_EQ(s1.ordinal, 1);
    EXPECT_EQ(s1.subentLine, 2);
    EXPECT_EQ(s1.endsubentLine, 13);
    EXPECT_EQ(s1.bibLine, 3);
    EXPECT_EQ(s1.endbibLine, 7);
    // TITLE, AUTHOR and INSTITUTE are all lookup codes, so all three BIB lines of subentry 001
    // become keywords, in line order.
    ASSERT_EQ(s1.keywordCount(), 3);
    EXPECT_EQ(s1.keywords[2].keyword, "INSTITUTE");
    EXPECT_EQ(s1.keywords[2].line, 6);
    EXPECT_TRUE(s1.hasCommon);
    EXPECT_EQ(s1.commonLine, 8);
    EXPECT_EQ(s1.endcommonLine, 12);
    EXPECT_EQ(s1.commonFieldCount, 1);
    EXPECT_FALSE(s1.hasData);

    const SubentStructure& s2 = a.subents[1];
    EXPECT_EQ(s2.ordinal, 2);
    EXPECT_EQ(s2.subentryNumber(), 2);
    ASSERT_EQ(s2.keywordCount(), 2) << "ANG-SEC is no keyword code of this lookup";
    EXPECT_EQ(s2.keywords[0].keyword, "REACTION");
    EXPECT_EQ(s2.keywords[0].line, 16);
    EXPECT_EQ(s2.reactionText, "1(26-FE-56(N,G)26-FE-57,,SIG) part two part three");
    EXPECT_EQ(s2.statusText, "(TABLE)");
    EXPECT_FALSE(s2.hasCommon);
    EXPECT_EQ(s2.commonLine, 22);
    EXPECT_EQ(s2.endcommonLine, 22);
    EXPECT_TRUE(s2.hasData);
    EXPECT_EQ(s2.dataLine, 23);
    EXPECT_EQ(s2.columnCount, 8);
    EXPECT_EQ(s2.recordsPerRow, 2);
    EXPECT_EQ(s2.headings, (std::vector<std::string>{"EN", "EN-ERR", "DATA", "DATA-ERR", "E-LVL", "FLAG", "MISC", "ANG"}));
    EXPECT_EQ(s2.units, (std::vector<std::string>{"MEV", "MEV", "MB", "MB", "KEV", "NO-DIM", "NO-DIM", "ADEG"}));
    EXPECT_EQ(s2.firstDataRowLine, 28);
    EXPECT_EQ(s2.dataRowCount, 2);
    EXPECT_EQ(s2.enddataLine, 32);

    const SubentStructure& s3 = a.subents[2];
    EXPECT_TRUE(s3.noSubent);
    EXPECT_EQ(s3.ordinal, 3);
    EXPECT_EQ(s3.endsubentLine, 34);
    EXPECT_EQ(s3.keywordCount(), 0);
    // Every subentry of this well-formed text, the NOSUBENT one included, yields an empty problem
    // string.
    for (const auto& s : a.subents)
        EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
}

TEST(EntryScan, DataWithoutColumnCountAndEmptyCommon)
{
    MemoryDocument doc("SUBENT        12345002\nBIB\nENDBIB\nCOMMON\nENDCOMMON\nDATA\nEN         DATA\n"
                       "MEV        MB\n        1.0        2.0\nENDDATA\nENDSUBENT\n");
    const EntryAnalysis a = AnalyseEntry(doc, lookup);
    ASSERT_EQ(a.subents.size(), 1u);
    const SubentStructure& s = a.subents[0];
    EXPECT_TRUE(a.commonIsEmpty);
    EXPECT_EQ(s.commonFieldCount, 0);
    // DATA carries no column count here, so the count comes from the headings found: EN and DATA
    // give 2.
    EXPECT_EQ(s.columnCount, 2);
    EXPECT_EQ(s.headings, (std::vector<std::string>{"EN", "DATA"}));
    EXPECT_EQ(s.units, (std::vector<std::string>{"MEV", "MB"}));
    EXPECT_EQ(s.dataRowCount, 1);
    // With no ENTRY record, entryNumber falls back to 00000 and entryLine to -1.
    EXPECT_EQ(a.entryNumber, "00000");
    EXPECT_EQ(a.entryLine, -1);
}

TEST(EntryScan, Diagnostics)
{
    // Problem strings end with a space after their sentence.
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"SUBENT        12345002\nBIB\nENDBIB\nNOCOMMON\nNODATA\n", "SUBENT is missed. "},
        {"SUBENT        12345002\nNOCOMMON\nNODATA\nENDSUBENT\n", "BIB title is missed. "},
        {"SUBENT        12345002\nBIB\nTITLE      x\nNOCOMMON\nNODATA\nENDSUBENT\n", "BIBEND is missed. "},
        {"SUBENT        12345002\nNOBIB\nNOCOMMON\nNODATA\nENDSUBENT\n", ""},
        {"NOSUBENT      12345002\n", ""},
        {"SUBENT        12345002\nENDENTRY\n", ""},
        {"SUBENT        12345002\n", "SUBENT is missed. "},
    };
    // A subentry that reaches the end of the text without ENDSUBENT reports SUBENT as missed. One
    // closed by ENDENTRY reports nothing. NOBIB needs no BIB title, and a lone NOSUBENT line has
    // no problem.
    for (const auto& c : cases) {
        MemoryDocument doc(c.text);
        const auto a = AnalyseEntry(doc, lookup);
        ASSERT_EQ(a.subents.size(), 1u);
        EXPECT_EQ(SubentProblem(a.subents[0]), c.problem) << c.text;
    }
}

TEST(EntryScan, KeywordsBeforeDataEndTheBib)
{
    // TITLE is not needed: REACTION is a lookup code and stands directly before DATA, with no
    // ENDBIB between them.
    MemoryDocument doc("SUBENT        12345002\nBIB\nREACTION   (X)\nDATA                 1          1\nEN\nMEV\n"
                       "        1.0\nENDDATA\nENDSUBENT\n");
    const auto a = AnalyseEntry(doc, lookup);
    const SubentStructure& s = a.subents[0];
    EXPECT_EQ(s.keywordCount(), 1);
    EXPECT_EQ(s.endbibLine, -1);
    EXPECT_EQ(s.dataLine, 4);
    EXPECT_EQ(s.dataRowCount, 1);
    EXPECT_EQ(SubentProblem(s), "BIBEND is missed. ");
}

TEST(EntryTree, NodesParentsImages)
{
    MemoryDocument doc(kEntry);
    const StructureTree t = BuildEntryTree(doc);
    EXPECT_EQ(t.entryNumber, "12345");
    EXPECT_EQ(t.entryLine, 1);
    // Each node prints its text, indented two spaces per level, followed by its line in brackets.
    // Only lookup codes get keyword nodes, so ANG-SEC has none. COMMON gets a node, but its inner
    // lines, ENDCOMMON and the data lines get none.
    EXPECT_EQ(FormatTree(t),
              "ENTRY            12345  [1]\n"
              "  SUBENT        12345001  [2]\n"
              "    BIB  [3]\n"
              "      TITLE  [4]\n"
              "      AUTHOR  [5]\n"
              "      INSTITUTE  [6]\n"
              "    ENDBIB  [7]\n"
              "    COMMON  [8]\n"
              "  ENDSUBENT  [13]\n"
              "  SUBENT        12345002  [14]\n"
              "    BIB  [15]\n"
              "      REACTION  [16]\n"
              "      STATUS  [20]\n"
              "    ENDBIB  [21]\n"
              "    NOCOMMON  [22]\n"
              "    DATA  [23]\n"
              "    ENDDATA  [32]\n"
              "  ENDSUBENT  [33]\n"
              "  NOSUBENT      12345003  [34]\n"
              "ENDENTRY  [35]\n");
    EXPECT_EQ(t.nodes[0].image, kImageEntry);
    EXPECT_EQ(t.nodes[1].image, kImageSubent);
    EXPECT_EQ(t.nodes[2].image, kImageSection);
    EXPECT_EQ(t.nodes[3].image, kImageKeyword);
    EXPECT_EQ(t.nodes[0].text, "ENTRY            12345") << "columns 1-22 as they stand";
    // The last node, ENDENTRY, sits at the top level beside ENTRY, so it has no parent.
    EXPECT_EQ(t.nodes.back().parent, -1);
}

TEST(EntryTree, CaretSync)
{
    MemoryDocument doc(kEntry);
    const StructureTree t = BuildEntryTree(doc);
    const int last = t.size() - 1;
    EXPECT_EQ(SyncNodeForLine(t, 1, -1), 0);
    EXPECT_EQ(SyncNodeForLine(t, 5, -1), 4);   // AUTHOR
    EXPECT_EQ(SyncNodeForLine(t, 10, -1), 7);  // in COMMON
    EXPECT_EQ(SyncNodeForLine(t, 18, -1), 11); // REACTION continuation
    EXPECT_EQ(SyncNodeForLine(t, 35, 3), last) << "caret on the last node's line";
    EXPECT_EQ(SyncNodeForLine(t, 36, 3), 3) << "below the last node the selection stays";
}

TEST(Position, TextsAndFlags)
{
    MemoryDocument doc(kEntry);
    const auto a = AnalyseEntry(doc, lookup);
    // Each case gives the expected position text and seven flags in struct order: on a SUBENT,
    // ENDSUBENT or NOSUBENT record, in BIB, on BIB, on ENDBIB, in COMMON, on NOCOMMON, in DATA.
    // The NOCOMMON text has three spaces before its label, where the others have two.
    struct Case {
        int line;
        const char* text;
        bool unit, bib, onBib, onEndbib, common, nocommon, data;
    } cases[] = {
        {1, "", false, false, false, false, false, false, false},
        {2, "SUBENTRY 12345001", true, false, false, false, false, false, false},
        {3, "SUBENTRY 12345001  BIB section", false, true, true, false, false, false, false},
        {5, "SUBENTRY 12345001  BIB section", false, true, false, false, false, false, false},
        {7, "SUBENTRY 12345001  BIB section", false, true, false, true, false, false, false},
        {8, "SUBENTRY 12345001  COMMON section", false, false, false, false, true, false, false},
        {12, "SUBENTRY 12345001  COMMON section", false, false, false, false, true, false, false},
        {13, "SUBENTRY 12345001", true, false, false, false, false, false, false},
        {22, "SUBENTRY 12345002   No COMMON section", false, false, false, false, false, true, false},
        {23, "SUBENTRY 12345002  DATA section", false, false, false, false, false, false, true},
        {30, "SUBENTRY 12345002  DATA section", false, false, false, false, false, false, true},
        {32, "SUBENTRY 12345002  DATA section", false, false, false, false, false, false, true},
        {33, "SUBENTRY 12345002", true, false, false, false, false, false, false},
        {34, "SUBENTRY 12345003", true, false, false, false, false, false, false},
        {35, "", false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const Position p = QueryPosition(a.subents, c.line);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.flags.inSubent, std::string(c.text).size() > 0);
        EXPECT_EQ(p.flags.onUnitRecord, c.unit);
        EXPECT_EQ(p.flags.inBib, c.bib);
        EXPECT_EQ(p.flags.onBibRecord, c.onBib);
        EXPECT_EQ(p.flags.onEndbibRecord, c.onEndbib);
        EXPECT_EQ(p.flags.inCommon, c.common);
        EXPECT_EQ(p.flags.onNocommon, c.nocommon);
        EXPECT_EQ(p.flags.inData, c.data);
    }
    // A NODATA record counts as a DATA position: inData is set and the text names NODATA.
    MemoryDocument nodata("SUBENT        12345002\nBIB\nENDBIB\nNOCOMMON\nNODATA\nENDSUBENT\n");
    const auto b = AnalyseEntry(nodata, lookup);
    const Position p = QueryPosition(b.subents, 5);
    EXPECT_EQ(p.text, "SUBENTRY 12345002  NODATA");
    EXPECT_TRUE(p.flags.inData);
}

TEST(Position, WarningsUpToTheCaretSubentry)
{
    MemoryDocument doc("SUBENT        12345001\nNOCOMMON\nENDSUBENT\n"
                       "SUBENT        12345002\nBIB\nTITLE      x\nENDSUBENT\n"
                       "SUBENT        12345003\nBIB\n");
    const auto a = AnalyseEntry(doc, lookup);
    test::ScriptedPrompter prompter;
    const Position p = QueryPosition(a.subents, 6, &prompter);
    EXPECT_EQ(p.text, "SUBENTRY 12345002");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"ATTENTION! SUBENTRY 12345001: BIB title is missed. ",
                                                          "ATTENTION! SUBENTRY 12345002: BIBEND is missed. "}));
    EXPECT_EQ(prompter.messages()[0].kind, test::ScriptedPrompter::Kind::Error);
    prompter.clear();
    const Position none = QueryPosition(a.subents, 9, &prompter);
    EXPECT_FALSE(none.flags.inSubent) << "a subentry without ENDSUBENT holds no line";
    EXPECT_EQ(prompter.messages().size(), 3u);
}

TEST(CompleteEnd, AddsMissingRecords)
{
    // The cases drop trailing blank records before appending ENDENTRY and let ENDTRANS end the
    // document. They add ENDENTRY without a final line end when the text has none, and put ENDBIB
    // and NOCOMMON before DATA or ENDBIB before COMMON. They add missing ENDDATA and ENDSUBENT per
    // subentry, leave bare SUBENT lines untouched and empty an all-blank text.
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"no ENDENTRY, blank records dropped", "ENTRY            12345\nNOSUBENT      12345001\n  \n\n\n",
         "ENTRY            12345\nNOSUBENT      12345001\nENDENTRY\n"},
        {"ENDTRANS ends the document", "TRANS\nENDTRANS\n", "TRANS\nENDTRANS\n"},
        {"no final line end: no second ENDENTRY", "ENTRY            12345\nENDENTRY", "ENTRY            12345\nENDENTRY"},
        {"no final line end", "ENTRY            12345\nNOSUBENT      12345001",
         "ENTRY            12345\nNOSUBENT      12345001\nENDENTRY"},
        {"keywords straight into DATA",
         "SUBENT        12345002\nBIB\nTITLE      x\nDATA                 1          1\nEN\nMEV\n        1.0\n"
         "ENDDATA\nENDSUBENT\nENDENTRY\n",
         "SUBENT        12345002\nBIB\nTITLE      x\nENDBIB\nNOCOMMON\nDATA                 1          1\nEN\nMEV\n"
         "        1.0\nENDDATA\nENDSUBENT\nENDENTRY\n"},
        {"missing ENDSUBENT and ENDDATA in two subentries",
         "SUBENT        12345001\nBIB\nENDBIB\nCOMMON\nENDCOMMON\n"
         "SUBENT        12345002\nBIB\nENDBIB\nNOCOMMON\nDATA                 1          1\nEN\nMEV\n        1.0\n"
         "ENDENTRY\n",
         "SUBENT        12345001\nBIB\nENDBIB\nCOMMON\nENDCOMMON\nENDSUBENT\n"
         "SUBENT        12345002\nBIB\nENDBIB\nNOCOMMON\nDATA                 1          1\nEN\nMEV\n        1.0\n"
         "ENDDATA\nENDSUBENT\nENDENTRY\n"},
        {"ENDBIB before COMMON", "SUBENT        12345002\nBIB\nCOMMON\nENDCOMMON\nNODATA\nENDSUBENT\nENDENTRY\n",
         "SUBENT        12345002\nBIB\nENDBIB\nCOMMON\nENDCOMMON\nNODATA\nENDSUBENT\nENDENTRY\n"},
        {"one line: nothing", "ENTRY", "ENTRY"},
        {"deleted subentries stay bare",
         "SUBENT        12345002\nSUBENT        12345003\nSUBENT        12345004\nNOBIB\nNOCOMMON\nNODATA\n"
         "ENDSUBENT\nSUBENT        12345005\nENDENTRY\n",
         "SUBENT        12345002\nSUBENT        12345003\nSUBENT        12345004\nNOBIB\nNOCOMMON\nNODATA\n"
         "ENDSUBENT\nSUBENT        12345005\nENDENTRY\n"},
        {"a new subentry being typed gets its END records", "SUBENT        12345002\nBIB\n",
         "SUBENT        12345002\nBIB\nENDBIB\nNOCOMMON\nENDSUBENT\nENDENTRY\n"},
        {"only blanks", "\n\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDocument doc(c.in);
        // The analysis passed in describes the text as it stood before any record was inserted.
        const bool changed = CompleteEndRecords(doc, AnalyseEntry(doc, lookup));
        EXPECT_EQ(doc.text(), c.out);
        // The return value is true exactly when the text changed, and all inserted records are
        // undone together.
        EXPECT_EQ(changed, c.in != c.out);
        if (changed) {
            EXPECT_TRUE(doc.undo());
            EXPECT_EQ(doc.text(), c.in) << "one undo step";
        }
    }
}

TEST(TransScan, EntriesAndTree)
{
    MemoryDocument doc("TRANS             R033   20261212\n"
                       "ENTRY     C      R0033   20260101\n"
                       "SUBENT        R0033001   20260101\n"
                       "BIB                  2          2\n"
                       "AUTHOR     (J.Smith,K.Jones)\n"
                       "REFERENCE  (J,NP/A,123,45,1999) Comment\n"
                       "ENDBIB               2\n"
                       "NOCOMMON\n"
                       "ENDSUBENT            4\n"
                       "SUBENT        R0033002   20260101\n"
                       "BIB                  1          1\n"
                       "REACTION   (1-H-1(N,EL)1-H-1,,SIG)\n"
                       "ENDBIB               1\n"
                       "NOCOMMON\n"
                       "DATA                 1          1\n"
                       "DATA\n"
                       "MB\n"
                       "        1.0\n"
                       "ENDDATA              3\n"
                       "ENDSUBENT            9\n"
                       "ENDENTRY             2\n"
                       "ENTRY            R0034   20260102\n"
                       "NOSUBENT      R0034001   20260102\n"
                       "ENDENTRY             1\n"
                       "ENDTRANS             2\n");
    const TransAnalysis a = AnalyseTrans(doc, lookup);
    EXPECT_EQ(a.transLine, 1);
    EXPECT_EQ(a.transIdentifier, "R033");
    EXPECT_EQ(a.transN2, "20261212");
    EXPECT_EQ(a.endtransLine, 25);
    ASSERT_EQ(a.entries.size(), 2u);
    const TransEntry& e = a.entries[0];
    EXPECT_EQ(e.entryLine, 2);
    EXPECT_EQ(e.endentryLine, 21);
    EXPECT_EQ(e.entryNumber, "R0033");
    EXPECT_EQ(e.flag, "C");
    EXPECT_EQ(e.date, "20260101");
    EXPECT_EQ(e.firstAuthor, "J.Smith");
    EXPECT_EQ(e.firstReference, "J,NP/A,123,45,1999");
    ASSERT_EQ(e.subents.size(), 2u);
    EXPECT_EQ(e.subents[1].headings, std::vector<std::string>{"DATA"});
    EXPECT_EQ(a.entries[1].subents.size(), 1u);
    // Subentry ordinals restart at 1 in each entry of a transmission.
    EXPECT_EQ(a.entries[1].subents[0].ordinal, 1);
    EXPECT_EQ(a.entries[1].flag, "");

    const StructureTree t = BuildTransTree(doc);
    // Inside TRANS the tree nests one level deeper. This tree has no keyword nodes, and ENDSUBENT
    // nodes keep their count field, which the entry tree drops.
    EXPECT_EQ(FormatTree(t),
              "TRANS             R033  [1]\n"
              "  ENTRY     C      R0033  [2]\n"
              "    SUBENT        R0033001  [3]\n"
              "      BIB  [4]\n"
              "      ENDBIB  [7]\n"
              "      NOCOMMON  [8]\n"
              "    ENDSUBENT            4  [9]\n"
              "    SUBENT        R0033002  [10]\n"
              "      BIB  [11]\n"
              "      ENDBIB  [13]\n"
              "      NOCOMMON  [14]\n"
              "      DATA  [15]\n"
              "      ENDDATA  [19]\n"
              "    ENDSUBENT            9  [20]\n"
              "  ENDENTRY  [21]\n"
              "  ENTRY            R0034  [22]\n"
              "    NOSUBENT      R0034001  [23]\n"
              "  ENDENTRY  [24]\n"
              "ENDTRANS  [25]\n");
    // Images follow depth rather than record kind: the ENTRY node at depth one gets the subentry
    // image, SUBENT the section image and BIB the keyword image.
    EXPECT_EQ(t.nodes[1].image, kImageSubent);
    EXPECT_EQ(t.nodes[2].image, kImageSection);
    EXPECT_EQ(t.nodes[3].image, kImageKeyword);
    EXPECT_EQ(SyncNodeForLine(t, 25, 0), t.size() - 1);
}

TEST(TransScan, FirstAuthorOfEachEntry)
{
    const struct {
        const char* author;
        const char* first;
    } cases[] = {
        {"AUTHOR     (G.R.HENNIG)", "G.R.HENNIG"},
        {"AUTHOR     (J.Smith,K.Jones)", "J.Smith"},
        {"AUTHOR     (A.Wallner, K.Jones)", "A.Wallner"},
        {"AUTHOR     (P.Blank ) text", "P.Blank"},
        {"AUTHOR     NO PARENTHESES", "NO PARENTHESES"},
    };
    // Trailing blanks inside the parentheses are trimmed, the name ends at the first comma, and
    // text after the closing parenthesis is dropped. Without parentheses the whole field is taken.
    for (const auto& c : cases) {
        MemoryDocument doc(std::string("TRANS             R033   20261212\n"
                                       "ENTRY            R0033   20260101\n"
                                       "SUBENT        R0033001   20260101\n"
                                       "BIB                  1          1\n") +
                           c.author +
                           "\nENDBIB               1\nNOCOMMON\nENDSUBENT            3\nENDENTRY             1\n"
                           "ENDTRANS             1\n");
        const TransAnalysis a = AnalyseTrans(doc, lookup);
        ASSERT_EQ(a.entries.size(), 1u) << c.author;
        EXPECT_EQ(a.entries[0].firstAuthor, c.first) << c.author;
    }
}

TEST(Robustness, GarbageNeverBreaksTheScan)
{
    std::string junk;
    // A fixed seed makes the 200000 bytes the same on every run. Each byte takes bits 16 to 23 of
    // the state, so any byte value can appear, line ends and NULs included.
    unsigned x = 12345;
    for (int i = 0; i < 200000; ++i) {
        x = x * 1103515245u + 12345u;
        junk += static_cast<char>((x >> 16) & 0xFF);
    }
    // The tail adds an oversized column count, a misplaced SUBENT, an empty REACTION, a blank line
    // and a negative COMMON count, so the scanners meet malformed headers as well as noise.
    junk += "\nDATA               999\nSUBENT\nENDDATA\nBIB\nREACTION\n\nCOMMON     -5\n";
    MemoryDocument doc(junk);
    const auto a = AnalyseEntry(doc, lookup);
    (void)BuildEntryTree(doc);
    (void)AnalyseTrans(doc, lookup);
    // Every line of the junk document is queried, from 1 through lineCount().
    for (int L = 1; L <= doc.lineCount(); ++L)
        (void)QueryPosition(a.subents, L);
    // CompleteEndRecords edits the junk document using the analysis made before the edit.
    CompleteEndRecords(doc, a);
    // The test passes as long as no call above crashes or throws.
    SUCCEED();
}
