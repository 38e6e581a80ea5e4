#pragma once

#include "datatable/precisionoptions.h"

#include <array>
#include <string>

namespace caldera {

class DataTable;
struct PrecisionSettings;
struct Settings;

// Between the persisted record of the settings file and the working one
// (`floating` is never persisted, `negativeSeen` is always false).
[[nodiscard]] PrecisionOptions FromSettings(const PrecisionSettings& s);
[[nodiscard]] PrecisionSettings ToSettings(const PrecisionOptions& o);

// The precision records that live for the whole run: the working record the
// one-column dialogs edit, the result of the last derivation, one record per
// DATA column and the stored per-column defaults.
class PrecisionStore {
public:
    PrecisionStore();

    PrecisionOptions working;
    PrecisionOptions derived;
    std::array<PrecisionOptions, 18> column; // index 0 is column 1
    std::array<PrecisionOptions, 18> defaults;
    // The column records as the table precision dialog derived them.
    std::array<PrecisionOptions, 18> columnDerived;

    // Takes [Precision] and [Prec_Def_1..18] as the settings read them.
    void loadFrom(const Settings& settings);
    // Puts the working record and the defaults back into the settings.
    void storeInto(Settings& settings) const;
    // The "Save" of the table precision dialog: the defaults and the working
    // record into the settings, written to the file at once.
    [[nodiscard]] bool saveDefaults(Settings& settings, std::string& error) const;

    // Derives the options of a table column into `derived` (unchanged when the
    // column is out of range or the table is empty); true when it ran.
    bool deriveColumn(const DataTable& table, int col);

    [[nodiscard]] PrecisionOptions& columnOptions(int col) { return column.at(static_cast<size_t>(col - 1)); }
};

} // namespace caldera
