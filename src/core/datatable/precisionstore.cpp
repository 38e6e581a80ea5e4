/*
 * Moves precision options between the persisted settings and the PrecisionStore's working,
 * default, derived and per-column records. FromSettings and ToSettings map field by field. The
 * floating and negativeSeen flags are not stored, so loading always sets them to false. The
 * constructor seeds every record from the built-in defaults, and deriveColumn replaces the derived
 * record only when a derivation gives a result.
 */
#include "datatable/precisionstore.h"

#include "config/settings.h"
#include "datatable/columnprecision.h"

namespace caldera {

PrecisionOptions FromSettings(const PrecisionSettings& s)
{
    PrecisionOptions o;
    o.floating = false;
    o.decimal = s.decimal;
    o.eraseZero = s.eraseZero;
    o.negativeSeen = false;
    o.maxFixed = s.maxFixed;
    o.minFixed = s.minFixed;
    o.mean = s.mean;
    o.eraseZeroInExponent = s.eraseZeroInExponent;
    o.digitAfterE = s.digitAfterE;
    return o;
}

PrecisionSettings ToSettings(const PrecisionOptions& o)
{
    PrecisionSettings s;
    s.decimal = o.decimal;
    s.eraseZero = o.eraseZero;
    s.maxFixed = o.maxFixed;
    s.minFixed = o.minFixed;
    s.mean = o.mean;
    s.digitAfterE = o.digitAfterE;
    s.eraseZeroInExponent = o.eraseZeroInExponent;
    return s;
}

PrecisionStore::PrecisionStore()
{
    Settings defaults = Settings::Defaults(ProgramPaths{});
    loadFrom(defaults);
    // The derived record and both per-column arrays start as copies of the working options loaded
    // just above, so loadFrom must run first.
    derived = working;
    column.fill(working);
    columnDerived.fill(working);
}

void PrecisionStore::loadFrom(const Settings& settings)
{
    working = FromSettings(settings.precision);
    for (size_t i = 0; i < defaults.size(); ++i)
        defaults[i] = FromSettings(settings.precisionDefaults[i]);
}

void PrecisionStore::storeInto(Settings& settings) const
{
    settings.precision = ToSettings(working);
    for (size_t i = 0; i < defaults.size(); ++i)
        settings.precisionDefaults[i] = ToSettings(defaults[i]);
}

bool PrecisionStore::saveDefaults(Settings& settings, std::string& error) const
{
    storeInto(settings);
    // The in-memory settings are updated even when the save fails.
    return SavePrecisionSettings(settings, error);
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
