/*
 * Derives number-format options from the texts in one table column. Each non-empty cell counts as
 * E format if it contains 'E' and as fixed format otherwise. The first cell of each kind sets the
 * counts and later cells widen or narrow them.
 */
#include "datatable/columnprecision.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "entry/record.h"

#include <algorithm>

namespace caldera {

std::optional<PrecisionOptions> DeriveColumnPrecision(const DataTable& table, int col,
                                                      const PrecisionOptions& working)
{
    if (col < 1 || col > table.columnCount() || table.isEmpty())
        return std::nullopt;
    PrecisionOptions o = working;
    bool firstFixed = true, firstFloating = true;
    for (int row = 2; row < table.gridRowCount(); ++row) {
        const std::string_view t = Trim(table.cell(col, row));
        if (t.empty())
            continue;
        // Positions are 1-based, 0 when absent.
        const size_t e = t.find('E');
        const size_t d = t.find('.');
        const int posE = e == std::string_view::npos ? 0 : static_cast<int>(e) + 1;
        const int posDot = d == std::string_view::npos ? 0 : static_cast<int>(d) + 1;
        const int len = static_cast<int>(t.size());
        o.floating = posE > 0;
        const auto value = ParseNumber(t);
        o.negativeSeen = value && *value < 0;
        if (!o.floating) {
            if (firstFixed) {
                firstFixed = false;
                o.eraseZero = true;
                if (posDot > 0) {
                    // "1.50" gives posDot 2 and len 4, so 2 decimals. It ends in '0', so eraseZero
                    // is false.
                    o.decimal = len - posDot;
                    if (o.decimal != 0)
                        o.eraseZero = t.back() != '0';
                }
            } else if (posDot > 0) {
                const int decimals = len - posDot;
                o.decimal = std::max(o.decimal, decimals);
                if (o.eraseZero && decimals != 0)
                    o.eraseZero = t.back() != '0';
            }
        } else {
            const char lastMantissaDigit = posE >= 2 ? t[static_cast<size_t>(posE - 2)] : ' ';
            if (firstFloating) {
                firstFloating = false;
                // "-1.23E+05" gives posE 6. mean is 6-1-1 = 4, less 1 for the dot = 3 mantissa
                // digits. digitAfterE is 9-6-1 = 2, and the last mantissa digit is '3'.
                o.mean = posE - 1 - (t.front() == '-' ? 1 : 0);
                o.digitAfterE = len - posE - 1;
                o.eraseZeroInExponent = true;
                if (posDot > 0) {
                    o.mean -= 1;
                    o.eraseZeroInExponent = lastMantissaDigit != '0';
                }
            } else {
                const int mean = posE - 1 - (o.negativeSeen ? 1 : 0) - (posDot > 0 ? 1 : 0);
                o.mean = std::max(o.mean, mean);
                // The fewest exponent digits met are kept.
                o.digitAfterE = std::min(o.digitAfterE, len - posE - 1);
                if (o.eraseZeroInExponent && posDot > 0)
                    o.eraseZeroInExponent = lastMantissaDigit != '0';
            }
        }
    }
    // floating was overwritten for each cell, so the last non-empty cell decides it. negativeSeen
    // only served the mean count and is cleared. A column of blanks returns `working`, clamped.
    o.negativeSeen = false;
    return ClampToDialogRanges(o);
}

} // namespace caldera
