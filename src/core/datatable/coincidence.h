#pragma once

#include <string_view>

namespace caldera {

class DataTable;
class Prompter;
class TextDocument;
struct SubentStructure;

inline constexpr std::string_view kNoEqualXText = "No equal X-values were found.";
inline constexpr std::string_view kEqualXFoundText = "ATTENTION! Equal X-values were found.";
inline constexpr std::string_view kFlagHeading = "FLAG";
inline constexpr std::string_view kFlagUnit = "NO-DIM";

struct CoincidenceResult {
    int groups = 0;
    int flagColumn = 0; // the added "FLAG" column, 0 when none was added
};

// Finds the groups of rows whose trimmed texts agree in the abscissa column
// and in the chosen parameter columns (0 for none), numbering the groups in
// the order of their first rows. The first coincidence appends the column
// "FLAG" / "NO-DIM" holding each grouped row's number; a table that already
// has 18 columns gets no flag column (reported). Compares texts, so 1.0 and
// 1.00 differ; grouping by hashing gives the result of comparing every pair.
CoincidenceResult FindCoincidences(DataTable& table, int abscissa, int parameter1, int parameter2,
                                   Prompter& prompter);

// The dialog's state for one choice of subentry and columns: a check runs
// once and later presses repeat its outcome.
class CoincidenceCheck {
public:
    // A new choice: the caller reloads the table; the state is unchecked.
    void select(int abscissa, int parameter1, int parameter2);
    [[nodiscard]] bool canCheck() const { return m_abscissa >= 1; }
    // Runs the check (or repeats its outcome) and reports it; true when the
    // "Data Table" page is to be shown.
    bool check(DataTable& table, Prompter& prompter);
    [[nodiscard]] bool isChecked() const { return m_checked; }
    [[nodiscard]] bool canSave() const { return m_canSave; }
    [[nodiscard]] const CoincidenceResult& result() const { return m_result; }
    // Whether a row (grid row) is drawn highlighted.
    [[nodiscard]] bool highlighted(const DataTable& table, int row) const;
    // The "Save": after "Replace source table?" writes the table into the
    // subentry's DATA section (with the flag column when `saveFlag`).
    bool save(TextDocument& doc, const SubentStructure& subent, const DataTable& table, bool saveFlag, Prompter& prompter);

private:
    int m_abscissa = 0, m_parameter1 = 0, m_parameter2 = 0;
    bool m_checked = false;
    bool m_canSave = false;
    CoincidenceResult m_result;
};

// Rewrites the subentry's DATA section from the table: the DATA record with
// the columns and rows written, the heading and unit records when the flag
// column is written (kept as they are otherwise), then the rows. The flag
// column (when `flagColumn` > 0) is left out unless `withFlag`. One undo
// step, one replacement of the lines from DATA up to ENDDATA.
bool WriteCheckedTable(TextDocument& doc, const SubentStructure& subent, const DataTable& table, int flagColumn,
                       bool withFlag);

} // namespace caldera
