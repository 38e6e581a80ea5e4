#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace caldera {

// One COMMON column of a wizard: heading, unit and value.
struct CommonColumn {
    std::string heading, unit, value;
};

// What the wizards keep of a subentry k >= 2 while other pages are shown:
// six keyword flags and the COMMON flag, seven text lists, COMMON columns.
struct SubentryDescription {
    enum Keyword { Method, Analysis, Detector, Sample, ErrAnalys, Status, Reaction, KeywordCount };
    static constexpr std::array<const char*, KeywordCount> kKeywords = {
        "METHOD", "ANALYSIS", "DETECTOR", "SAMPLE", "ERR-ANALYS", "STATUS", "REACTION"};

    std::array<bool, Reaction> flags{}; // REACTION has no flag: it is always written
    bool commonOn = false;
    std::array<std::vector<std::string>, KeywordCount> lists;
    std::vector<CommonColumn> common; // 0..18 columns

    void clear() { *this = SubentryDescription{}; }
};

inline constexpr int kMaxWizardSubentries = 20;

// A COMMON grid column as the wizard pages show it: heading, unit, value.
using GridColumn = std::array<std::string, 3>;
// The columns a grid holds: none when it has one column without a heading.
[[nodiscard]] std::vector<CommonColumn> ColumnsOfGrid(const std::vector<GridColumn>& grid);
[[nodiscard]] std::vector<GridColumn> GridOfColumns(const std::vector<CommonColumn>& columns);

// The SUBENT 001 keywords of the wizards in the order they are written: the
// obligatory four, then the entry wizard's optional ones; the dummy entry
// adds FACILITY to the four.
inline constexpr std::array<const char*, 4> kWizardObligatory = {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"};
inline constexpr std::array<const char*, 7> kEntryWizardOptional = {"METHOD",   "FACILITY",   "DETECTOR",  "ANALYSIS",
                                                                    "INC-SOURCE", "SAMPLE", "ERR-ANALYS"};

// The subentries of a wizard: SUBENT 001 keeps its data in its pages, every
// subentry from 2 to the count in its record. At most 20.
class WizardSubentries {
public:
    WizardSubentries() { reset(); }
    // All records cleared, two subentries.
    void reset();
    // The dummy wizard's start: every record's STATUS is "(UNOBT)".
    void resetDummy();
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] bool canAdd() const { return m_count < kMaxWizardSubentries; }
    // Appends a subentry with an empty record; false at 20.
    bool add();
    // Clears the last subentry's record and drops it; false at 2.
    bool removeLast();
    // Record of subentry k, 2..count.
    [[nodiscard]] SubentryDescription& at(int k) { return m_records[static_cast<std::size_t>(k - 2)]; }
    [[nodiscard]] const SubentryDescription& at(int k) const { return m_records[static_cast<std::size_t>(k - 2)]; }

private:
    int m_count = 2;
    std::array<SubentryDescription, kMaxWizardSubentries - 1> m_records;
};

// The steps of the entry wizard's tree in order.
struct WizardNode {
    enum Kind { Obligatory, Context, Bib, Reaction, Common };
    Kind kind;
    int subentry; // 0 for the obligatory page
    friend bool operator==(const WizardNode&, const WizardNode&) = default;
};

// "Obligatory information", SUBENTRY1 with BIB and COMMON, then for every
// k >= 2 its context, BIB, REACTION and COMMON nodes.
[[nodiscard]] std::vector<WizardNode> EntryWizardNodes(int subentryCount);

// NEXT and BACK of the entry wizard: a COMMON node whose subentry has COMMON
// off is passed over, unless it is the last node. `commonOn(k)` tells the
// flag of subentry k. Nothing when there is no step that way.
[[nodiscard]] std::optional<int> NextWizardNode(const std::vector<WizardNode>& nodes, int current,
                                                const std::vector<bool>& commonOn);
[[nodiscard]] std::optional<int> PreviousWizardNode(const std::vector<WizardNode>& nodes, int current,
                                                    const std::vector<bool>& commonOn);

// COMMON n, then the heading, unit and value rows as lines of six
// left-justified 11-character fields, then ENDCOMMON. Values that are numbers
// too long for a field are re-encoded without losing their value; other text
// too long for a field is refused (`error` names it).
[[nodiscard]] std::optional<std::vector<std::string>> WizardCommonBlock(const std::vector<CommonColumn>& columns,
                                                                        std::string& error);

// Appends the COMMON block of the columns, or NOCOMMON when `on` is false or
// there are none; false (with `error`) when a cell does not fit.
bool AppendWizardCommon(std::vector<std::string>& out, bool on, const std::vector<CommonColumn>& columns,
                        std::string& error);

// A keyword of SUBENT 001 as a wizard page holds it.
struct WizardKeyword {
    const char* keyword;
    bool on = true;
    std::vector<std::string> lines;
};

// SUBENT 001 of the entry wizard: TITLE, AUTHOR, INSTITUTE, REFERENCE, then
// the optional keywords in the order they are written, and COMMON.
struct WizardFirstSubent {
    std::vector<WizardKeyword> keywords;
    bool commonOn = false;
    std::vector<CommonColumn> common;
};

// The entry the entry wizard writes. A keyword without lines writes nothing.
[[nodiscard]] std::optional<std::vector<std::string>> WizardEntryRecords(const std::string& entryNumber,
                                                                         const WizardFirstSubent& first,
                                                                         const WizardSubentries& subs,
                                                                         std::string& error);
// The dummy entry: every keyword of SUBENT 001 present (empty ones as heads),
// each data subentry with REACTION, STATUS, its COMMON or NOCOMMON, NODATA.
[[nodiscard]] std::optional<std::vector<std::string>> DummyEntryRecords(const std::string& entryNumber,
                                                                        const WizardFirstSubent& first,
                                                                        const WizardSubentries& subs,
                                                                        std::string& error);

} // namespace caldera
