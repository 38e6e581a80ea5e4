// Records taken from accepted library entries, each in a small entry written
// around it: those the centres accept check clean; those the NRDC checker
// rejects give its message on the record it names.
#include "tools/checkcontext.h"
#include "tools/exforchecker.h"

#include "backupdictionary.h"

#include <gtest/gtest.h>

#include <optional>

using namespace caldera;

namespace {

// One COMMON or DATA table: tableRecords writes the headings and the units as one record each, and
// each row as one record.
struct Table {
    std::vector<std::string> headings; // 11 columns each: a pointer goes in the last
    std::vector<std::string> units;
    std::vector<std::vector<std::string>> rows;
};

// A subentry's BIB records plus optional tables. A table that is absent is written as NOCOMMON or
// NODATA with zero counts.
struct Subentry {
    std::vector<std::string> bib;
    std::optional<Table> common;
    std::optional<Table> data;
};

// The BIB of SUBENT 001 unless a case gives its own. Cases pick records from it by index to drop
// or replace one.
const std::vector<std::string> kBib001 = {
    "TITLE      Cross sections measured for the test",
    "AUTHOR     (A.Author)",
    "INSTITUTE  (1USAANL)",
    "REFERENCE  (J,PR/C,4,1913,1971)",
    "FACILITY   (VDG,1USAANL)",
};

// Pads to 11 characters, with blanks in front when right is set and after otherwise: "20." becomes
// eight blanks then "20.". Longer text is kept whole and runs past its field.
std::string field(std::string_view text, bool right = false)
{
    std::string f(text);
    if (f.size() < 11)
        f = right ? std::string(11 - f.size(), ' ') + f : f + std::string(11 - f.size(), ' ');
    return f;
}

// A label record: the label, N1 right-aligned, then N2 only when it is not negative. counts("BIB",
// 4, 5) gives "BIB" and eight blanks, ten blanks and "4", then ten blanks and "5".
std::string counts(std::string_view label, long n1, long n2 = -1)
{
    std::string r = field(label) + field(std::to_string(n1), true);
    if (n2 >= 0)
        r += field(std::to_string(n2), true);
    return r;
}

std::vector<std::string> tableRecords(const Table& t)
{
    // Headings and units are left-aligned and values right-aligned; trailing blanks are cut so
    // each record ends at its last character.
    auto line = [](const std::vector<std::string>& cells, bool right) {
        std::string r;
        for (const auto& c : cells)
            r += field(c, right);
        while (!r.empty() && r.back() == ' ')
            r.pop_back();
        return r;
    };
    // Heading record, units record, then one record per row: two records more than there are rows.
    std::vector<std::string> out = {line(t.headings, false), line(t.units, false)};
    for (const auto& row : t.rows)
        out.push_back(line(row, true));
    return out;
}

// An entry "T0001" with SUBENT 001 and the given subentries from 002 on.
std::string smallEntry(const std::vector<Subentry>& subentries, const std::vector<std::string>& bib001 = kBib001)
{
    // SUBENT 001 always comes first, with no tables, and the given subentries follow as 002
    // onward.
    std::vector<Subentry> all = {{bib001, std::nullopt, std::nullopt}};
    all.insert(all.end(), subentries.begin(), subentries.end());
    std::string text = "ENTRY            T0001   20261213\n";
    for (size_t s = 0; s < all.size(); ++s) {
        // Subentry numbers are three digits: 1 gives "001" and 12 gives "012".
        const std::string number = std::string(s + 1 < 10 ? "00" : "0") + std::to_string(s + 1);
        text += "SUBENT        T0001" + number + "   20261213\n";
        std::vector<std::string> body;
        const auto& bib = all[s].bib;
        // The BIB N1 counts keyword records, those not starting with a blank; N2 counts all BIB
        // records, continuations included.
        const long keywords = std::count_if(bib.begin(), bib.end(), [](const std::string& r) { return r[0] != ' '; });
        body.push_back(counts("BIB", keywords, static_cast<long>(bib.size())));
        body.insert(body.end(), bib.begin(), bib.end());
        body.push_back(counts("ENDBIB", static_cast<long>(bib.size())));
        // COMMON is written before DATA; an absent one becomes a NO record with both counts 0.
        for (const auto& [table, label] : {std::pair{all[s].common, std::string("COMMON")}, std::pair{all[s].data, std::string("DATA")}}) {
            if (!table) {
                body.push_back(counts("NO" + label, 0, 0));
                continue;
            }
            const auto records = tableRecords(*table);
            // N2 counts the rows of DATA and the records of COMMON.
            const size_t n2 = label == "DATA" ? table->rows.size() : records.size();
            // N1 is the heading count. For kCrossSections this gives DATA with 3 and 2, four table
            // records, and ENDDATA with 4.
            body.push_back(counts(label, static_cast<long>(table->headings.size()), static_cast<long>(n2)));
            body.insert(body.end(), records.begin(), records.end());
            body.push_back(counts("END" + label, static_cast<long>(records.size())));
        }
        for (const auto& r : body)
            text += r + "\n";
        // ENDSUBENT counts every record between SUBENT and ENDSUBENT. Two BIB records and
        // kCrossSections give 4 for the BIB part, 1 for NOCOMMON and 6 for DATA: 11.
        text += counts("ENDSUBENT", static_cast<long>(body.size())) + "\n";
    }
    // ENDENTRY counts the subentries, SUBENT 001 included.
    return text + counts("ENDENTRY", static_cast<long>(all.size())) + "\n";
}

// Findings as "E message | record", without the two every bare entry gets.
std::vector<std::string> findings(const std::string& text)
{
    // The text is split at newlines so that a finding's 1-based line can be turned back into its
    // record text.
    std::vector<std::string> records;
    for (size_t b = 0; b < text.size();) {
        const size_t e = text.find('\n', b);
        records.push_back(text.substr(b, e - b));
        b = e + 1;
    }
    std::vector<std::string> out;
    // The check runs against the backup dictionary, which supplies the codes the small entries
    // use.
    for (const auto& f : CheckExforText(text, &test::BackupDictionary()).findings) {
        if (f.message.starts_with("Label invalid or missing: TRANS") || f.message.starts_with("End-of-file"))
            continue;
        std::string d = std::string(f.severity == Severity::Error ? "E " : "W ") + f.message;
        if (f.line > 0)
            d += " | " + records[static_cast<size_t>(f.line - 1)];
        out.push_back(d);
    }
    return out;
}

// The default DATA table: EN, DATA and DATA-ERR with two rows. kErrors names the DATA-ERR heading
// in its ERR-ANALYS record.
const Table kCrossSections = {{"EN", "DATA", "DATA-ERR"}, {"MEV", "MB", "MB"}, {{"1.0", "20.", "1.0"}, {"2.0", "30.", "1.5"}}};
const std::string kErrors = "ERR-ANALYS (DATA-ERR) Total uncertainty";

// A data subentry of one REACTION record with the cross-section table.
Subentry reaction(const std::string& code, std::optional<Table> data = kCrossSections)
{
    // The BIB holds the REACTION record and kErrors; there is no COMMON, and the table is
    // kCrossSections unless another is passed.
    return {{"REACTION   " + code, kErrors}, std::nullopt, std::move(data)};
}

// Rebuilds two-part messages: the first part blank-filled to 40 characters, then the detail.
// "Missing code in" is 15 characters, so 25 blanks come before "field  4".
std::string pad(std::string_view what, std::string_view detail)
{
    std::string m(what);
    m.resize(40, ' ');
    return m + std::string(detail);
}

} // namespace

TEST(LibraryEntries, TheSmallEntryIsClean)
{
    // A data subentry with a plain cross section must give no finding beyond the two that findings
    // filters out.
    EXPECT_EQ(findings(smallEntry({reaction("(26-FE-56(N,P)25-MN-56,,SIG)")})), std::vector<std::string>{});
}

// Records of accepted entries that used to raise an error or warning.
TEST(LibraryEntries, AcceptedRecordsCheckClean)
{
    const Table spins = {{"SPIN J", "EN-RES", "DATA"}, {"NO-DIM", "EV", "MEV"},
                         {{"0.5", "5.0", "1.0"}, {"1.5", "2.0", "2.0"}, {"0.5", "9.0", "3.0"}}};
    const Table ratio = {{"EN", "DATA"}, {"MEV", "NO-DIM"}, {{"1.0", "0.5"}, {"2.0", "0.6"}}};
    const Table tofResolution = {{"EN", "EN-RSL", "DATA", "DATA-ERR"}, {"MEV", "NSEC/M", "MB", "MB"},
                                 {{"1.0", "0.1", "20.", "1.0"}, {"2.0", "0.1", "30.", "1.5"}}};
    const Table microTof = {{"EN", "EN-RSL", "DATA", "DATA-ERR"}, {"MEV", "MICROSEC/M", "MB", "MB"},
                            {{"1.0", "0.1", "20.", "1.0"}, {"2.0", "0.1", "30.", "1.5"}}};
    const Table analysisStep = {{"EN", "ANAL-STEP", "DATA", "DATA-ERR"}, {"MEV", "MEV", "MB", "MB"},
                                {{"1.0", "0.1", "20.", "1.0"}, {"2.0", "0.1", "30.", "1.5"}}};
    const Table angles = {{"EN", "ANG", "DATA", "DATA-ERR"}, {"MEV", "ADEG", "MB/SR", "MB/SR"},
                          {{"1.0", "30.", "20.", "1.0"}, {"2.0", "30.", "30.", "1.5"}}};
    const Table anglesAndEnergies = {{"EN", "ANG", "E", "DATA", "DATA-ERR"}, {"MEV", "ADEG", "MEV", "MB/SR", "MB/SR"},
                                     {{"1.0", "30.", "0.5", "20.", "1.0"}, {"2.0", "30.", "0.5", "30.", "1.5"}}};
    const Table nuBar = {{"DATA", "DATA-ERR"}, {"PRT/FIS", "PRT/FIS"}, {{"2.1", "0.1"}}};
    const Table energies = {{"EN", "DATA", "DATA-ERR"}, {"MEV", "MEV", "MEV"}, {{"1.0", "0.1", "0.01"}, {"2.0", "0.2", "0.01"}}};
    const Table levelDensity = {{"E-EXC", "DATA", "DATA-ERR"}, {"MEV", "1/MEV", "1/MEV"}, {{"1.0", "20.", "1.0"}, {"2.0", "30.", "1.5"}}};
    const Table spinCutOff = {{"E-EXC", "DATA", "DATA-ERR"}, {"MEV", "NO-DIM", "NO-DIM"}, {{"1.0", "2.0", "0.1"}, {"2.0", "3.0", "0.1"}}};
    const Table lengths = {{"EN", "DATA", "DATA-ERR"}, {"EV", "FERMI", "FERMI"}, {{"1.0", "2.0", "0.1"}, {"2.0", "3.0", "0.1"}}};
    const Table averages = {{"EN", "DATA", "DATA-ERR"}, {"KEV", "MB", "MB"}, {{"30.", "20.", "1.0"}, {"40.", "30.", "1.5"}}};
    // Each case names what it tests, lists the subentries from 002 on, and may replace the BIB of
    // SUBENT 001.
    struct Case {
        const char* what;
        std::vector<Subentry> subentries;
        std::vector<std::string> bib001 = kBib001;
    };
    const std::vector<Subentry> none;
    const Case cases[] = {
        {"isomeric ratio M/G", {reaction("(50-SN-117(A,2N)52-TE-119-M/G,,SIG/RAT)", ratio)}},
        {"isomeric ratio G/T", {reaction("(32-GE-76(N,G)32-GE-77-G/T,,SIG/RAT,,SPA)", ratio)}},
        {"excited level as product", {reaction("(33-AS-75(N,INL)33-AS-75-L,,SIG)")}},
        {"numbered level as product", {reaction("(33-AS-75(N,INL)33-AS-75-L2,,SIG)")}},
        {"excited level as target", {reaction("(94-PU-240-L(0,F),,NU)", nuBar)}},
        {"excited level as projectile", {reaction("(1-H-2(11-NA-24-L,P)11-NA-25,,SIG)")}},
        {"no product of a nuclear quantity", {reaction("(93-NP-238(0,0),,LD)", levelDensity)}},
        {"no product of a spin cut-off", {reaction("(50-SN-132(0,0),,SCO)", spinCutOff)}},
        {"no product of a compound target", {reaction("(1-H-WTR(N,G),,SIG,,MXW)", averages)}},
        {"no product with fission among the processes", {reaction("(92-U-238(HE3,D+F),,SIG)")}},
        {"process with X", {reaction("(7-N-14(N,A+X)2-HE-4,,SIG)")}},
        {"no product of a resonance parameter", {reaction("(26-FE-56(N,0),,EN)", energies)}},
        {"time-of-flight resolution", {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", tofResolution)}},
        {"time-of-flight resolution in microseconds", {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", microTof)}},
        {"analysis step in an energy", {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", analysisStep)}},
        {"photons as the product", {reaction("(6-C-0(N,X)0-G-0,PAR,DA)", anglesAndEnergies)}},
        {"resonance table by spin", {reaction("(26-FE-56(N,0),,EN)", spins)}},
        {"scattering length of an element", {reaction("(19-K-0(N,EL)19-K-0,,AMP)", lengths)}},
        {"book with blanks in its code", {{{"REACTION   (26-FE-56(N,P)25-MN-56,,SIG)", kErrors,
                                            "REL-REF    (R,,S.F.Mughabghab,B,NEUT.CS 1B,,1984)"},
                                           std::nullopt, kCrossSections}}},
        {"monitor book with blanks in its code",
         {{{"REACTION   (26-FE-56(N,P)25-MN-56,,SIG)", kErrors, "MONITOR    (79-AU-197(N,G)79-AU-198,,SIG)",
            "MONIT-REF  (,S.F.Mughabghab,B,NEUT.CS 1A,,1,1981)"},
           std::nullopt,
           kCrossSections}}},
        {"secondary energy and momentum of a particle and a nuclide",
         {{{"REACTION   (26-FE-56(N,P)25-MN-56,,SIG)", kErrors, "EN-SEC     (E-EXC,82-PB-202)", "MOM-SEC    (MOM-SEC,KP)"},
           std::nullopt,
           kCrossSections}}},
        {"thickness under a thickness-dependent cross section",
         {reaction("(26-FE-56(N,TOT),,SIG,,TTA)", Table{{"EN", "THICKNESS", "DATA", "DATA-ERR"}, {"MEV", "ATOMS/B", "B", "B"},
                                                       {{"1.0", "0.01", "2.", "0.1"}, {"2.0", "0.01", "3.", "0.15"}}})}},
        {"spectrum average without an incident energy",
         {reaction("(26-FE-56(N,P)25-MN-56,,SIG,,SPA)", Table{{"DATA", "DATA-ERR"}, {"MB", "MB"}, {{"20.", "1.0"}}})}},
        {"ASSUMED with its heading",
         {{{"REACTION   (26-FE-56(N,P)25-MN-56,,SIG)", kErrors, "ASSUMED    (ASSUM1,26-FE-56(N,G)26-FE-57,,SIG)"},
           Table{{"ASSUM1"}, {"MB"}, {{"2.5"}}},
           kCrossSections}}},
        {"report series longer than a CINDA-only one",
         {reaction("(26-FE-56(N,P)25-MN-56,,SIG)")},
         {kBib001[0], kBib001[1], kBib001[2], "REFERENCE  (R,CNEA-CAB-IT-3510,1993)", kBib001[4]}},
        {"report series without its hyphen",
         {reaction("(26-FE-56(N,P)25-MN-56,,SIG)")},
         {kBib001[0], kBib001[1], kBib001[2], "REFERENCE  (R,AERE-NP/GEN-12,1959)", kBib001[4]}},
        {"REFERENCE, AUTHOR and INSTITUTE in each data subentry",
         {{{"REACTION   (26-FE-56(N,P)25-MN-56,,SIG)", "AUTHOR     (A.Author)", "INSTITUTE  (1USAANL)",
            "REFERENCE  (J,PR/C,4,1913,1971)", kErrors},
           std::nullopt,
           kCrossSections},
          {{"REACTION   (26-FE-56(N,A)24-CR-53,,SIG)", "AUTHOR     (B.Author)", "INSTITUTE  (1USABNL)",
            "REFERENCE  (J,PR/C,5,1913,1972)", kErrors},
           std::nullopt,
           kCrossSections}},
         {kBib001[0], kBib001[4]}},
    };
    // Every case must check with no findings; what is printed when one fails.
    for (const auto& c : cases)
        EXPECT_EQ(findings(smallEntry(c.subentries, c.bib001)), std::vector<std::string>{}) << c.what;
}

// Faults the NRDC checker reports: its message on the record it names.
TEST(LibraryEntries, RejectedRecordsGiveTheNrdcMessage)
{
    const Table lengths = {{"EN", "DATA", "DATA-ERR"}, {"EV", "FERMI", "FERMI"}, {{"1.0", "2.0", "0.1"}, {"2.0", "3.0", "0.1"}}};
    const Table angles = {{"EN", "ANG", "DATA", "DATA-ERR"}, {"MEV", "ADEG", "MB/SR", "MB/SR"},
                          {{"1.0", "30.", "20.", "1.0"}, {"2.0", "30.", "30.", "1.5"}}};
    // ANG is a DATA heading here and also the COMMON heading of commonAngle, so the subentry gives
    // the variable twice.
    const Table angleTwice = {{"EN", "ANG", "DATA", "DATA-ERR"}, {"MEV", "ADEG", "MB/SR", "MB/SR"},
                              {{"1.0", "30.", "20.", "1.0"}, {"2.0", "30.", "30.", "1.5"}}};
    const Table commonAngle = {{"ANG"}, {"ADEG"}, {{"30."}}};
    const Table noErrors = {{"EN", "DATA"}, {"MEV", "MB"}, {{"1.0", "20."}, {"2.0", "30."}}};
    // Two units for three headings is reported twice: on the units record, and on the DATA record
    // for the unequal counts.
    const Table shortUnits = {{"EN", "DATA", "DATA-ERR"}, {"MEV", "MB"}, {{"1.0", "20.", "1.0"}, {"2.0", "30.", "1.5"}}};
    const std::string code = "REACTION   (26-FE-56(N,P)25-MN-56,,SIG)";
    const Table thick = {{"EN", "THICKNESS", "DATA", "DATA-ERR"}, {"MEV", "ATOMS/B", "MB", "MB"},
                         {{"1.0", "0.01", "20.", "1.0"}, {"2.0", "0.01", "30.", "1.5"}}};
    // EN under a spontaneous process is reported as an illegal independent variable on the DATA
    // record.
    const Table nuTable = {{"EN", "DATA", "DATA-ERR"}, {"MEV", "PRT/FIS", "PRT/FIS"}, {{"1.0", "2.1", "0.1"}, {"2.0", "2.2", "0.1"}}};
    const Table secondary = {{"EN", "E", "DATA", "DATA-ERR"}, {"MEV", "MEV", "MB", "MB"},
                             {{"1.0", "0.5", "20.", "1.0"}, {"2.0", "0.5", "30.", "1.5"}}};
    struct Case {
        const char* what;
        std::vector<Subentry> subentries;
        std::vector<std::string> expected;
        std::vector<std::string> bib001 = kBib001;
    };
    const Case cases[] = {
        {"elastic scattering on an element without product", {reaction("(19-K-0(N,EL),,AMP)", lengths)},
         {"E " + pad("Missing code in", "field  4") + " | REACTION   (19-K-0(N,EL),,AMP)"}},
        {"thermal scattering on an element without product", {reaction("(82-PB-0(N,THS),BA,SIG)")},
         {"E " + pad("Missing code in", "field  4") + " | REACTION   (82-PB-0(N,THS),BA,SIG)"}},
        {"obsolete RESULT code", {{{code, kErrors, "RESULT    1(FRIND)"}, std::nullopt, kCrossSections}},
         {"E Obsolete code | RESULT    1(FRIND)"}},
        {"DECAY-DATA of an isomer that is not listed",
         {{{code, kErrors, "DECAY-DATA (13-AL-30-M,72.5SEC,B) Proposed state (not confirmed)"}, std::nullopt, kCrossSections}},
         {"E " + pad("Illegal code in", "field  1") + " | DECAY-DATA (13-AL-30-M,72.5SEC,B) Proposed state (not confirmed)"}},
        {"gamma intensity without its energy",
         {{{code, kErrors, "DECAY-DATA (25-MN-56,2.58HR,DG,,0.99)"}, std::nullopt, kCrossSections}},
         {"E DG: Intensity without Energy | DECAY-DATA (25-MN-56,2.58HR,DG,,0.99)"}},
        {"incident energy of a spontaneous process", {reaction("(98-CF-252(0,F),,NU)", nuTable)},
         {"E Illegal independent variable ENERGY | DATA                 3          2"}},
        {"secondary energy of a cross section", {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", secondary)},
         {"E Illegal independent variable SEC.ENERGY | DATA                 4          2"}},
        {"secondary momentum given as a momentum transfer",
         {{{code, kErrors, "MOM-SEC    (MOM-TR,28-NI-58)"}, std::nullopt, kCrossSections}},
         {"E " + pad("Illegal code in", "field  1") + " | MOM-SEC    (MOM-TR,28-NI-58)"}},
        {"secondary energy of two particles at once",
         {{{code, kErrors, "EN-SEC     (E-RL,N+10-NE-28)"}, std::nullopt, kCrossSections}},
         {"E " + pad("Illegal code in", "field  7") + " | EN-SEC     (E-RL,N+10-NE-28)"}},
        {"ASSUMED without its heading",
         {{{code, kErrors, "ASSUMED    (ASSUM1,26-FE-56(N,G)26-FE-57,,SIG)"}, std::nullopt, kCrossSections}},
         {"E " + pad("Missing data heading", "ASSUM1") + " | ASSUMED    (ASSUM1,26-FE-56(N,G)26-FE-57,,SIG)"}},
        {"sample thickness under a plain cross section", {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", thick)},
         {"W Check use of heading THICKNESS | DATA                 4          2"}},
        {"cross section without an incident energy",
         {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", Table{{"DATA", "DATA-ERR"}, {"MB", "MB"}, {{"20.", "1.0"}}})},
         {"E " + pad("Missing independent variable", "ENERGY") + " | DATA                 2          1"}},
        {"blanks inside the parentheses of a code",
         {{{code, kErrors, "STATUS     (DEP  ) Dependent data"}, std::nullopt, kCrossSections}},
         {"E Code too long | STATUS     (DEP  ) Dependent data"}},
        {"same independent variable in COMMON and DATA",
         {{{"REACTION   (26-FE-56(N,P)25-MN-56,,DA)", kErrors}, commonAngle, angleTwice}},
         {"E Variable duplicated in subentry | EN         ANG        DATA       DATA-ERR"}},
        {"units record shorter than the headings", {reaction("(26-FE-56(N,P)25-MN-56,,SIG)", shortUnits)},
         {"E Missing units | MEV        MB", "E Unequal # of titles and units in DATA | DATA                 3          2"}},
        {"combination with a generic modifier",
         {reaction("((3-LI-6(N,T)1-H-3,,SIG,,FCT)/(5-B-10(N,A)3-LI-7,,SIG))", noErrors)},
         {"W Complex REACTION; units not checked | REACTION   ((3-LI-6(N,T)1-H-3,,SIG,,FCT)/(5-B-10(N,A)3-LI-7,,SIG))"}},
        {"REFERENCE neither in SUBENT 001 nor in a data subentry",
         {reaction("(26-FE-56(N,P)25-MN-56,,SIG)")},
         {"E " + pad("Missing keyword", "REFERENCE") + " | SUBENT        T0001001   20261213"},
         {kBib001[0], kBib001[1], kBib001[2], kBib001[4]}},
    };
    // The findings must equal the expected list exactly, in the checker's order and with nothing
    // extra.
    for (const auto& c : cases)
        EXPECT_EQ(findings(smallEntry(c.subentries, c.bib001)), c.expected) << c.what;
}

// Columns 67-79 hold the record's own identification or nothing.
TEST(LibraryEntries, TextPastColumn66IsNotARecordId)
{
    // The TITLE record is padded to 66 columns. Text after it shaped as the record's
    // identification must pass. Free text there must be reported as an invalid record ID on that
    // record.
    std::string text = smallEntry({reaction("(26-FE-56(N,P)25-MN-56,,SIG)")});
    const std::string title = "TITLE      Cross sections measured for the test";
    const size_t at = text.find(title);
    ASSERT_NE(at, std::string::npos);
    std::string own = title + std::string(66 - title.size(), ' ') + "T0001  1    1";
    EXPECT_EQ(findings(text.replace(at, title.size(), own)), std::vector<std::string>{});
    const std::string runOn = title + std::string(66 - title.size(), ' ') + "and more text";
    // The entry is rebuilt because replace changed text in place. at still points at the TITLE,
    // since the text before it is the same.
    text = smallEntry({reaction("(26-FE-56(N,P)25-MN-56,,SIG)")});
    EXPECT_EQ(findings(text.replace(at, title.size(), runOn)),
              std::vector<std::string>{"E Invalid record ID | " + runOn});
}
