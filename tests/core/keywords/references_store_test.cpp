// The reference and bookkeeping composers on the dictionary store the build
// lays beside the program, and EDIT round trips of their blocks in real entries.
#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/scopedfilter.h"
#include "dict/dictionarydata.h"
#include "entry/analysis.h"
#include "keywords/composerregistry.h"
#include "edit/keywordedit.h"
#include "entry/memorydocument.h"
#include "keywords/historyinput.h"
#include "keywords/referencelines.h"
#include "keywords/statusinput.h"
#include "samplefiles.h"
#include "referencefixture.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::Fields;
using Strings = std::vector<std::string>;

namespace {

// The dictionary store is looked for in the directory given by CALDERA_PROGRAM_DIR. Every
// StoreComposers test stops in SetUp if it cannot be opened.
const std::string kStore = std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite";
// Real entry files for the round trips, read by file name relative to this directory.
const std::string kEntries = std::string(CALDERA_EXFOR_DIR) + "/entries/";

// Opens the dictionary store and wires one DatasetCodeSource per reference dictionary onto it.
// m_md is built from m_settings and the sources from m_md's tables, so the members must stay
// declared in this order.
class StoreComposers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If opening fails, the ASSERT stops the test and reports the store path.
        ASSERT_TRUE(m_md.Open(kStore, m_prompter)) << kStore;
        // Obsolete codes hidden, so a filter left off shows.
        m_settings.obsoleteUse = false;
    }
    // Maps a dictionary number to the matching code source. Any other number yields nullptr, so a
    // reference type without a dictionary has no source.
    ReferenceField::SourceFor sources()
    {
        return [this](int dictionary) -> CodeSource* {
            switch (dictionary) {
            case kJournalDictionary: return &m_journals;
            case kReportDictionary: return &m_reports;
            case kConferenceDictionary: return &m_conferences;
            case kBookDictionary: return &m_books;
            default: return nullptr;
            }
        };
    }
    void resetInfo(ReferenceInfo& info)
    {
        // Fills the info with the store's reference types and libraries, then gives its standard
        // field the four sources so typed codes are checked against the store.
        info.reset(LoadReferenceTypes(m_md), LoadLibraries(m_md.LbrTbl()));
        info.standard().setSources(sources());
    }

    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    test::ScriptedPrompter m_prompter;
    DictionaryData m_md{m_settings};
    DatasetCodeSource m_journals{m_md, m_md.JrnTbl()};
    DatasetCodeSource m_reports{m_md, m_md.RptTbl()};
    DatasetCodeSource m_conferences{m_md, m_md.CnfTbl()};
    DatasetCodeSource m_books{m_md, m_md.BkTbl()};
};

// EDIT on the block at `line`, then OK with the text unchanged in the
// composer's regime: the document must come back byte for byte, and analyse
// without problems.
void ExpectRoundTrip(const char* file, int line, const char* keyword, bool userFormat = false)
{
    const std::string original = test::readFile(kEntries + file);
    MemoryDocument doc(original);
    test::ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter, BibKeywordLookup()};
    KeywordSession session;
    ComposerRegistry composers;
    Strings loaded;
    Strings rewritten, block;
    // The composer stub captures the text EDIT loads and hands it back unchanged. It also records
    // the records OK would write for that text and the block EDIT read; the two must match.
    composers.add(keyword, [&](const ComposerRequest& r) -> std::optional<ComposerResult> {
        loaded = r.text;
        ComposerResult result;
        result.lines = r.text;
        result.options.userFormat = userFormat;
        // What OK writes as soon as the text is touched.
        KeywordSession edited;
        // A fresh session that carries over only the request's pointer mode, so the rewrite is
        // formatted as an edited block would be.
        edited.pointerMode = r.pointerMode;
        rewritten = EditedKeywordRecords(keyword, result, edited);
        block = r.records;
        return result;
    });
    doc.setCaret(line, 1);
    // The text as loaded writes nothing; another regime writes the block anew.
    const bool wrote = EditAtCaret(ctx, session, composers);
    EXPECT_EQ(wrote, doc.isModified()) << file << ":" << line;
    EXPECT_FALSE(loaded.empty()) << file << ":" << line;
    EXPECT_EQ(rewritten, block) << file << ":" << line;
    // Line by line, so a failure names the record that changed.
    const Strings before = test::lines(original), after = test::lines(std::string(doc.text()));
    // Lines are compared one by one, and the loop stops at the first difference, so a failure
    // names a single record with its old and new text.
    EXPECT_EQ(after.size(), before.size()) << file;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        if (after[i] != before[i]) {
            ADD_FAILURE() << file << ":" << i + 1 << " " << keyword << "\n was: " << before[i] << "\n now: " << after[i];
            break;
        }
    // The whole text must also match, which catches differences that splitting into lines could
    // hide.
    EXPECT_TRUE(doc.text() == original) << file << ":" << line << " " << keyword;
    // A clean round trip must not show any message.
    EXPECT_TRUE(prompter.messages().empty());
    // The entry is analysed again afterwards; every subentry must report an empty problem string.
    for (const SubentStructure& s : AnalyseEntry(doc, BibKeywordLookup()).subents)
        EXPECT_EQ(SubentProblem(s), "") << file << " " << s.subaccession;
}

} // namespace

// Each call gives the entry file, the line of the keyword's block and the keyword; the trailing
// comments say what the block holds.
TEST(EditRoundTrip, ReferenceBlocks)
{
    ExpectRoundTrip("23468.x4", 13, "REFERENCE"); // reference + #doi
    ExpectRoundTrip("21798.x4", 7, "REFERENCE");  // three references with free text
    ExpectRoundTrip("A1224.x4", 13, "REL-REF");
    ExpectRoundTrip("30348.x4", 38, "MONIT-REF"); // three ((MONITn)...) records
    ExpectRoundTrip("31850.x4", 16, "MONIT-REF"); // a data library
}

TEST(EditRoundTrip, MonitRefWithPointers)
{
    ExpectRoundTrip("B0050.x4", 103, "MONIT-REF"); // pointers 1 and 2 in column 11
    ExpectRoundTrip("B0050.x4", 167, "MONIT-REF");
}

TEST(EditRoundTrip, BookkeepingBlocks)
{
    ExpectRoundTrip("10333.x4", 17, "HISTORY");
    ExpectRoundTrip("10333.x4", 741, "STATUS"); // (PENTZ) and (DEP,10333003)
    ExpectRoundTrip("10333.x4", 376, "FLAG");
    ExpectRoundTrip("30083.x4", 11, "EXP-YEAR");
    ExpectRoundTrip("10333.x4", 192, "ERR-ANALYS");
    // The same keyword edited in user format, where the column alignment of its records must come
    // back unchanged.
    ExpectRoundTrip("10333.x4", 60, "ERR-ANALYS", true); // 14 column-aligned records
}

TEST_F(StoreComposers, ReferenceTypesAndStrings)
{
    ReferenceField f;
    f.setTypes(LoadReferenceTypes(m_md));
    f.setSources(sources());
    Strings codes;
    for (const auto& t : f.types())
        codes.push_back(t.code);
    // Types come from the store in code order. Below, the second type is bound to kBookDictionary
    // and the ninth has no dictionary (0).
    EXPECT_EQ(codes, (Strings{"A", "B", "C", "J", "K", "P", "R", "S", "T", "W", "X"}));
    // J is preset as the current type.
    EXPECT_EQ(f.type()->code, "J");
    EXPECT_EQ(f.types()[1].dictionary, kBookDictionary);
    EXPECT_EQ(f.types()[8].dictionary, 0);

    f.fields() = Fields("PR/C", "99", "", "015801", "2019");
    EXPECT_EQ(f.newRecord(m_prompter), "J,PR/C,99,015801,2019");
    // setType takes an index into types(): 6 is R here, and 2 below is C.
    f.setType(6); // R
    f.fields() = Fields("NIJS-R-", "", "", "", "196511", "", "470");
    // For a report the number is appended to the code, and the six-digit date is cut to its year.
    EXPECT_EQ(f.newRecord(m_prompter), "R,NIJS-R-470,1965");
    f.setType(2); // C
    f.fields() = Fields("70ANL", "", "", "281", "1970");
    // A conference record keeps an empty field where the volume would be: 70ANL,,281.
    EXPECT_EQ(f.newRecord(m_prompter), "C,70ANL,,281,1970");
    EXPECT_TRUE(m_prompter.messages().empty());
}

TEST_F(StoreComposers, MonitRefRecordsOfRealEntries)
{
    DatasetCodeSource headings(m_md, m_md.HdTbl());
    // Snapshot of the heading names taken with the filter on, to show afterwards that the scoped
    // filter left them as they were.
    const std::vector<std::string> before = m_md.HdTbl().listNames();
    {
        const ScopedFilter all(headings, false);
        const Strings list = MonitorHeadings(m_md.HdTbl());
        bool monit1 = false;
        for (const auto& h : list) {
            // No heading containing ERR is offered for monitors, and at least one must start with
            // "MONIT1 ".
            EXPECT_EQ(h.find("ERR"), std::string::npos) << h;
            monit1 = monit1 || h.rfind("MONIT1 ", 0) == 0;
        }
        EXPECT_TRUE(monit1);

        KeywordText text("MONIT-REF");
        MonitRefLines lines(text, &headings);
        ReferenceInfo info;
        resetInfo(info);
        info.author() = "l.hussain+";
        // Type index 3 is J in the store's list.
        info.standard().setType(3);
        info.standard().fields() = Fields("PR/C", "1", "", "1233", "1970");
        EXPECT_TRUE(lines.newRecord(info.standardPiece(m_prompter), "MONIT1"));
        info.subaccession() = "20377002";
        info.author() = "H.Liskien+";
        info.standard().fields() = Fields("JNE/AB", "19", "", "73", "1965");
        // One Yes is scripted for the one question the extinct journal raises. A message count of
        // 1 and scriptDone() confirm that exactly that question was asked.
        m_prompter.answer(Answer::Yes); // JNE/AB is extinct
        EXPECT_TRUE(lines.newRecord(info.standardPiece(m_prompter), "MONIT3"));

        ReferenceInfo library;
        resetInfo(library);
        library.library().fields().codeText = "ENDF/B-";
        library.library().fields().version = "VIII";
        library.library().fields().date = "2017";
        // A library piece with an empty heading opens with "(" and no heading: (,,3,…).
        EXPECT_TRUE(lines.newRecord(library.libraryPiece(m_prompter), ""));
        EXPECT_EQ(text.lines(), (Strings{"((MONIT1),L.Hussain+,J,PR/C,1,1233,1970)",
                                         "((MONIT3)20377002,H.Liskien+,J,JNE/AB,19,73,1965)",
                                         "(,,3,ENDF/B-VIII,,2017)"}));
        EXPECT_EQ(m_prompter.messages().size(), 1u);
        EXPECT_TRUE(m_prompter.scriptDone());
    }
    // The heading lists of every other dialog are as they were.
    EXPECT_TRUE(headings.filterOn());
    EXPECT_EQ(m_md.HdTbl().listNames(), before);
    // No name in the snapshot starts with "STAND1 ".
    for (const auto& h : before)
        EXPECT_NE(h.rfind("STAND1 ", 0), 0u) << h;
}

TEST_F(StoreComposers, RelRefAndHistoryCodes)
{
    DatasetCodeSource relations(m_md, m_md.RelRefTbl());
    KeywordText text("REL-REF");
    RelRefLines lines(text, &relations);
    ReferenceInfo info;
    resetInfo(info);
    info.subaccession() = "C0860001";
    info.author() = "R.J.S.Brown+";
    info.standard().fields() = Fields("PR", "88", "", "253", "1952");
    // The Yes answers the question raised for an extinct journal.
    m_prompter.answer(Answer::Yes); // PR is extinct
    EXPECT_TRUE(lines.newRecord(info.standardPiece(m_prompter), "I", m_prompter));
    // The relation code comes first, then the subaccession, the author and the reference itself.
    EXPECT_EQ(text.lines(), Strings{"(I,C0860001,R.J.S.Brown+,J,PR,88,253,1952)"});

    // The clock is pinned for this scope, so the date that starts the history code is known in
    // advance. The record is that date followed by the chosen code.
    const ScopedClock clock({2025, 3, 5});
    DatasetCodeSource codes(m_md, m_md.HistTbl());
    HistoryInput history(&codes);
    const Strings list = history.codeList();
    ASSERT_FALSE(list.empty());
    KeywordText h("HISTORY");
    EXPECT_TRUE(history.newCode("C", h, m_prompter));
    EXPECT_EQ(h.lines(), Strings{"(20250305C)"});
}

// ReadStatusSources reads the references as written in the entry, so dates keep their month digits
// here, unlike new records. With two references it fills the list and single is false; with one it
// fills reference and single is true.
TEST(StatusSources, ReferencesOfARealEntry)
{
    MemoryDocument doc(test::readFile(kEntries + "30083.x4"));
    const StatusSources s = ReadStatusSources(doc, AnalyseEntry(doc, BibKeywordLookup()).subents);
    EXPECT_EQ(s.author, "F.Cvelbar+");
    EXPECT_FALSE(s.single);
    EXPECT_EQ(s.references, (Strings{"J,NIM,44,292,196610", "R,NIJS-R-470,196511"}));

    MemoryDocument single(test::readFile(kEntries + "23468.x4"));
    const StatusSources d = ReadStatusSources(single, AnalyseEntry(single, BibKeywordLookup()).subents);
    EXPECT_TRUE(d.single);
    EXPECT_EQ(d.reference, "J,PR/C,99,015801,2019");
}
