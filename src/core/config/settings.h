#pragma once

#include "config/programpaths.h"

#include <array>
#include <string>
#include <vector>

namespace caldera {

inline constexpr int kMaxOpenFiles = 50;
inline constexpr int kMaxReopenFiles = 8;
inline constexpr int kPrecisionColumns = 18;
inline constexpr int kShowOptionCount = 36;
inline constexpr int kToolbarCount = 3;
inline constexpr int kDefaultLiveCheckLimitKb = 16384;

// Number format of the data tables: the global record ([Precision]) and one
// default per data column ([Prec_Def_N]).
struct PrecisionSettings {
    int decimal = 5;
    bool eraseZero = true;
    double maxFixed = 999;
    double minFixed = 0.1;
    int mean = 6;
    int digitAfterE = 2;
    bool eraseZeroInExponent = true;

    bool operator==(const PrecisionSettings&) const = default;
};

// One entry of the main window's button list (Customise) and its key in
// [Show Options]; key is empty for the three entries that are never stored.
struct ShowOptionEntry {
    const char* caption;
    const char* key;
};
// The 36 entries in list order.
extern const std::array<ShowOptionEntry, kShowOptionCount> kShowOptionEntries;

// The process-wide settings, read from Exfor.Ini once at start and written once
// at exit (the precision defaults also by their own dialog).
struct Settings {
    ProgramPaths paths;  // derived at load, never stored

    // [Catalog]
    std::string lastOpenCatalog;
    std::string lastTransCatalog;
    std::string lastEntryForTransCatalog;
    std::string dataImportCatalog;
    std::string dataExportCatalog;
    std::string imageCatalog;

    // [Files]
    std::vector<std::string> openFiles;      // at most kMaxOpenFiles, document-list order
    std::vector<std::string> reopenFiles;    // at most kMaxReopenFiles, most recent first
    bool entryRegim = true;                  // true: ENTRY mode, false: TRANS mode
    std::string transName;
    std::vector<std::string> reopenTrans;    // at most kMaxReopenFiles, most recent first

    // [Font]
    std::string fontName = "Courier New";
    int fontSize = 10;

    // [Options]
    int centerId = 0;
    int elementSort = 0;                     // 0 "By Charge", 1 "By Name"
    bool inputCSymbol = false;               // carried
    bool extinctUse = true;
    bool obsoleteUse = true;
    bool inputCSymbolIn80 = false;
    bool inputHistoryCodeA = true;           // carried
    int historyCodeIndex = 1;                // carried
    bool useSpaceInAuthorList = false;
    int mainWindowWidth = 1055;
    int mainWindowHeight = 675;
    bool mainWindowMaximized = true;
    // The editor's EXFOR colouring and live checking; no live check for a
    // document of more than liveCheckLimitKb kilobytes.
    bool colourRecords = true;
    bool liveCheck = true;
    int liveCheckLimitKb = kDefaultLiveCheckLimitKb;

    // [Show Options]: index i is entry i+1 of kShowOptionEntries.
    std::array<bool, kShowOptionCount> showButtons{};
    std::array<bool, kToolbarCount> showToolbars{};

    // [Precision] and [Prec_Def_1] .. [Prec_Def_18]
    PrecisionSettings precision;
    std::array<PrecisionSettings, kPrecisionColumns> precisionDefaults{};

    // Defaults of every key for the given paths (what a missing file gives,
    // before the catalog checks).
    [[nodiscard]] static Settings Defaults(const ProgramPaths& paths);

    bool operator==(const Settings&) const = default;
};

// Reads paths.iniFile into s (every key; a missing file or key gives its default,
// a value that does not parse gives its default), clamps the lists to their
// limits and applies the catalog checks. RAD-DET, CORRECTION and HISTORY start
// hidden whatever the file says.
void LoadSettings(Settings& s, const ProgramPaths& paths);

// Writes every key except "Digit after E" of [Precision] into s.paths.iniFile,
// keeping the keys already there (keys are never deleted). The file is replaced
// atomically. Returns false with error set when it cannot be written.
[[nodiscard]] bool SaveSettings(const Settings& s, std::string& error);

// Writes [Prec_Def_1] .. [Prec_Def_18] and the [Precision] keys, nothing else.
[[nodiscard]] bool SavePrecisionSettings(const Settings& s, std::string& error);

} // namespace caldera
