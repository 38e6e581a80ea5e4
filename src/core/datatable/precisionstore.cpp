#include "datatable/precisionstore.h"

#include "datatable/columnprecision.h"
#include "datatable/numbertext.h"
#include "entry/record.h"

#include <charconv>
#include <cstdio>

namespace caldera {

namespace {

constexpr double kDefaultMinFixedColumn = 0.01;

int readInt(const PrecisionKeyStore& keys, std::string_view section, std::string_view key, int def)
{
    const auto v = keys.value(section, key);
    int n = 0;
    return v && ParseInt(*v, n) ? n : def;
}

bool readBool(const PrecisionKeyStore& keys, std::string_view section, std::string_view key, bool def)
{
    const auto v = keys.value(section, key);
    int n = 0;
    return v && ParseInt(*v, n) ? n != 0 : def;
}

double readReal(const PrecisionKeyStore& keys, std::string_view section, std::string_view key, double def)
{
    const auto v = keys.value(section, key);
    if (!v)
        return def;
    const auto d = ParseNumber(*v);
    return d ? *d : def;
}

std::string realText(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

void readCommonKeys(const PrecisionKeyStore& keys, std::string_view section, PrecisionOptions& o)
{
    o.decimal = readInt(keys, section, kKeyDecimal, o.decimal);
    o.eraseZero = readBool(keys, section, kKeyEraseZero, o.eraseZero);
    o.maxFixed = readReal(keys, section, kKeyMaxFixed, o.maxFixed);
    o.minFixed = readReal(keys, section, kKeyMinFixed, o.minFixed);
    o.mean = readInt(keys, section, kKeyMean, o.mean);
    o.eraseZeroInExponent = readBool(keys, section, kKeyEraseZeroInExponent, o.eraseZeroInExponent);
}

void writeCommonKeys(PrecisionKeyStore& keys, std::string_view section, const PrecisionOptions& o)
{
    keys.setValue(section, kKeyDecimal, std::to_string(o.decimal));
    keys.setValue(section, kKeyEraseZero, o.eraseZero ? "1" : "0");
    keys.setValue(section, kKeyMaxFixed, realText(o.maxFixed));
    keys.setValue(section, kKeyMinFixed, realText(o.minFixed));
    keys.setValue(section, kKeyMean, std::to_string(o.mean));
}

} // namespace

std::string PrecisionDefaultSection(int col)
{
    return std::string(kPrecisionDefaultPrefix) + std::to_string(col);
}

PrecisionStore::PrecisionStore()
{
    PrecisionOptions columnDefault;
    columnDefault.minFixed = kDefaultMinFixedColumn;
    defaults.fill(columnDefault);
    column.fill(working);
}

void PrecisionStore::load(const PrecisionKeyStore& keys)
{
    working = PrecisionOptions{};
    readCommonKeys(keys, kPrecisionSection, working);
    working.digitAfterE = readInt(keys, kPrecisionSection, kKeyDigitAfterE, working.digitAfterE);
    for (int c = 1; c <= static_cast<int>(defaults.size()); ++c) {
        PrecisionOptions o;
        o.minFixed = kDefaultMinFixedColumn;
        readCommonKeys(keys, PrecisionDefaultSection(c), o);
        o.digitAfterE = working.digitAfterE;
        defaults[static_cast<size_t>(c - 1)] = o;
    }
}

void PrecisionStore::saveDefaults(PrecisionKeyStore& keys) const
{
    for (int c = 1; c <= static_cast<int>(defaults.size()); ++c) {
        const std::string section = PrecisionDefaultSection(c);
        const PrecisionOptions& o = defaults[static_cast<size_t>(c - 1)];
        writeCommonKeys(keys, section, o);
        keys.setValue(section, kKeyEraseZeroInExponent, o.eraseZeroInExponent ? "1" : "0");
    }
    writeCommonKeys(keys, kPrecisionSection, working);
    keys.setValue(kPrecisionSection, kKeyDigitAfterE, std::to_string(working.digitAfterE));
    keys.setValue(kPrecisionSection, kKeyEraseZeroInExponent, working.eraseZeroInExponent ? "1" : "0");
}

bool PrecisionStore::deriveColumn(const DataTable& table, int col)
{
    const auto d = DeriveColumnPrecision(table, col, working);
    if (!d)
        return false;
    derived = *d;
    return true;
}

} // namespace caldera
