/*
 * Wraps a data table, either borrowed or owned, as the columns and rows that curve building reads.
 * It also holds the reaction text, status text and key of the subentry the table came from. Cells
 * are read trimmed, values are parsed from them, and source rows are shifted by one to table rows.
 */
#include "chart/curvesource.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionreader.h"
#include "entry/record.h"
#include "entry/subentstructure.h"

namespace caldera {

CurveSource::CurveSource(const DataTable& table) : m_table(&table) {}

CurveSource::CurveSource(const DataTable& table, const SubentStructure& subent, std::string key) : m_table(&table)
{
    takeSubent(subent, std::move(key));
}

CurveSource::~CurveSource() = default;
CurveSource::CurveSource(CurveSource&&) noexcept = default;
CurveSource& CurveSource::operator=(CurveSource&&) noexcept = default;

void CurveSource::takeSubent(const SubentStructure& subent, std::string key)
{
    m_hasSubentry = true;
    m_key = std::move(key);
    m_reaction = std::string(Trim(subent.reactionText));
    const std::string& st = subent.statusText;
    const size_t close = st.find(')');
    // Status keeps only what follows the first ')', trimmed; without a ')' it is empty.
    m_status = std::string(Trim(close == std::string::npos ? std::string_view() : std::string_view(st).substr(close + 1)));
}

std::optional<CurveSource> CurveSource::FromSubent(const TextDocument& doc, const SubentStructure& subent, std::string key,
                                                   Prompter& prompter)
{
    CurveSource s;
    s.m_own = std::make_unique<DataTable>();
    // When loading fails, no source is returned. m_table is pointed at the owned table only after
    // loading, and moving the source moves the unique_ptr, so the heap table it points to stays
    // put.
    if (!LoadDataSection(*s.m_own, doc, subent, prompter, CellReading::AsRead))
        return std::nullopt;
    s.m_table = s.m_own.get();
    s.takeSubent(subent, std::move(key));
    return s;
}

int CurveSource::columnCount() const { return m_table->isEmpty() ? 0 : m_table->columnCount(); }
int CurveSource::rowCount() const { return m_table->isEmpty() ? 0 : m_table->dataRowCount(); }
std::string_view CurveSource::heading(int c) const { return Trim(m_table->heading(c)); }
std::string_view CurveSource::unit(int c) const { return Trim(m_table->unit(c)); }
// Row r of the source is row r + 1 of the table.
std::string_view CurveSource::text(int c, int r) const { return Trim(m_table->cell(c, r + 1)); }

std::optional<double> CurveSource::value(int c, int r) const
{
    const std::string_view t = text(c, r);
    // An empty cell gives no value without being parsed.
    if (t.empty())
        return std::nullopt;
    return ParseNumber(t);
}

std::vector<std::string> ColumnChoices(const CurveSource& source)
{
    // The leading empty entry puts column c at index c, so index 0 stands for none.
    std::vector<std::string> out{std::string()};
    for (int c = 1; c <= source.columnCount(); ++c)
        out.emplace_back(source.heading(c));
    return out;
}

} // namespace caldera
