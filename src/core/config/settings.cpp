/*
 * Loads the process-wide Settings from the INI file and saves them back. LoadSettings first resets
 * everything to Settings::Defaults and then reads each section over those defaults. On read, list
 * counts are clamped to their limits, and catalog folders that no longer exist are replaced by
 * fallbacks. Both save functions start from the file as it currently is, so any key they do not
 * write survives. They overwrite their own keys, create the settings folder if needed and replace
 * the file atomically. kShowOptionEntries is defined here; its entries with an empty key are never
 * read or written and always start hidden.
 */
#include "config/settings.h"
#include "config/documentsfolder.h"

#include "config/inifile.h"
#include "entry/textfile.h"

#include <algorithm>
#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

// Each pair is the caption that toolbarbuttons.cpp and the Customise list match on, then the INI
// key under [Show Options]. The three empty keys (RAD-DET, CORRECTION, HISTORY) make hiddenAtStart
// true, so those entries are skipped on load and save. Keys are written exactly as spelled here,
// so changing one orphans the value already stored under the old spelling.
const std::array<ShowOptionEntry, kShowOptionCount> kShowOptionEntries = {{
    {"TITLE", "Title"},
    {"AUTHOR", "Author"},
    {"INSTITUTE", "Institute"},
    {"REFERENCE", "Reference"},
    {"FACILITY", "Facility"},
    {"INC-SOURCE", "Inc-Source"},
    {"DETECTOR", "Detector"},
    {"SAMPLE", "Sample"},
    {"METHOD", "Method"},
    {"ANALYSIS", "Analysis"},
    {"ERR-ANALYS", "Err-Analys"},
    {"REACTION", "Reaction"},
    {"CURRENT EDTIT", "Current Edit"},
    {"ENTRY Title", "Entry Title"},
    {"DECAY-DATA", "Decay-Data"},
    {"HALF-LIFE", "Half-Life"},
    {"PART-DET", "Part-Det"},
    {"RAD-DET", ""},
    {"ADD-RES", "Add-Res"},
    {"MONITOR", "Monitor"},
    {"MONITOR-REF", "Monitor-Ref"},
    {"REL-REF", "Rel-Ref"},
    {"COMMENT", "Comment"},
    {"CRITIQUE", "Critique"},
    {"CORRECTION", ""},
    {"FLAG", "Flag"},
    {"HISTORY", ""},
    {"STATUS", "Status"},
    {"SUBENTRY001", "Subentry1"},
    {"SUBENTRY001-wizard", "Subentry1 Wizard"},
    {"SUBENTRY", "Subentry"},
    {"SUBENTRY-wizard", "Subentry Wizard"},
    {"COMMON", "Common"},
    {"DATA", "Data"},
    {"Alteration Flag C", "Ateration flag C"},
    {"Alteration Flag I", "Ateration flag I"},
}};

namespace {

// Section names of Exfor.Ini; the per-column precision sections are named by precDefSection
// instead.
constexpr const char* kCatalog = "Catalog";
constexpr const char* kFiles = "Files";
constexpr const char* kFont = "Font";
constexpr const char* kOptions = "Options";
constexpr const char* kShow = "Show Options";
constexpr const char* kPrecision = "Precision";

std::string precDefSection(int column)
{
    // Column 3 gives "Prec_Def_3"; the columns run 1..kPrecisionColumns, matching
    // precisionDefaults[column - 1].
    return "Prec_Def_" + std::to_string(column);
}

bool folderExists(const std::string& path)
{
    // An empty stored value counts as missing, so folderOr falls back rather than keeping "".
    if (path.empty())
        return false;
    std::error_code ec;
    // The error_code overload means a permission or I/O failure yields false instead of throwing,
    // and the folder is then treated as gone.
    return fs::is_directory(path, ec);
}

// Reads "<countKey>" and the names "<nameKey>1" .. "<nameKey>N"; a hand-edited
// count above the limit never makes the list longer than the limit.
std::vector<std::string> readList(const IniFile& ini, const char* countKey, const std::string& nameKey, int limit)
{
    // A negative count gives an empty list, and a count of 12 with limit 8 reads only names 1..8.
    // A missing name reads as "" and still takes its slot.
    const int count = std::clamp(ini.readInt(kFiles, countKey, 0), 0, limit);
    std::vector<std::string> list;
    list.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n)
        list.push_back(ini.readString(kFiles, nameKey + std::to_string(n), ""));
    return list;
}

void writeList(IniFile& ini, const char* countKey, const std::string& nameKey, const std::vector<std::string>& list,
               int limit)
{
    // For example, ten reopen entries with limit 8 write count 8 and names 1..8. Names beyond the
    // count that are left over from an earlier save stay in the file, because keys are never
    // deleted. The count is what hides them on the next read.
    const int count = std::min(static_cast<int>(list.size()), limit);
    ini.writeInt(kFiles, countKey, count);
    for (int n = 1; n <= count; ++n)
        ini.writeString(kFiles, nameKey + std::to_string(n), list[static_cast<size_t>(n - 1)]);
}

bool hiddenAtStart(int index)
{
    // index must lie in 0..kShowOptionCount-1; no bounds check is made here.
    return kShowOptionEntries[static_cast<size_t>(index)].key[0] == '\0';
}

void readPrecision(const IniFile& ini, const std::string& section, PrecisionSettings& p, bool withDigitAfterE)
{
    // Each key falls back to the value already in p, so a missing key keeps whatever Defaults put
    // there. For example, a per-column set keeps minFixed 0.01.
    p.decimal = ini.readInt(section, "Decimal", p.decimal);
    p.eraseZero = ini.readBool(section, "Erase Zero", p.eraseZero);
    p.maxFixed = ini.readReal(section, "Max Fixed", p.maxFixed);
    p.minFixed = ini.readReal(section, "Min Fixed", p.minFixed);
    p.mean = ini.readInt(section, "Mean", p.mean);
    if (withDigitAfterE)
        p.digitAfterE = ini.readInt(section, "Digit after E", p.digitAfterE);
    p.eraseZeroInExponent = ini.readBool(section, "Erase Zero in Exponent", p.eraseZeroInExponent);
}

void writePrecisionDefaults(IniFile& ini, const Settings& s)
{
    // "Digit after E" is never written to these sections; on load each column copies it from
    // [Precision].
    for (int c = 1; c <= kPrecisionColumns; ++c) {
        const std::string section = precDefSection(c);
        const PrecisionSettings& p = s.precisionDefaults[static_cast<size_t>(c - 1)];
        ini.writeInt(section, "Decimal", p.decimal);
        ini.writeBool(section, "Erase Zero", p.eraseZero);
        ini.writeReal(section, "Max Fixed", p.maxFixed);
        ini.writeReal(section, "Min Fixed", p.minFixed);
        ini.writeInt(section, "Mean", p.mean);
        ini.writeBool(section, "Erase Zero in Exponent", p.eraseZeroInExponent);
    }
}

// Reads the current file so that keys this save does not write survive.
IniFile readExisting(const std::string& path)
{
    std::string text, error;
    // A missing or unreadable file gives an empty IniFile, so the save writes a fresh file. The
    // error text is dropped because that case is not a failure.
    if (!ReadTextFile(path, text, error))
        return IniFile();
    return IniFile(text);
}

bool writeFile(const Settings& s, const IniFile& ini, std::string& error)
{
    std::error_code ec;
    // Creates the settings folder and any missing parents before writing. An existing folder is
    // not an error.
    fs::create_directories(s.paths.configDir, ec);
    if (ec) {
        error = s.paths.configDir + ": " + ec.message();
        return false;
    }
    return WriteFileAtomic(s.paths.iniFile, ini.text(), error);
}

} // namespace

Settings Settings::Defaults(const ProgramPaths& paths)
{
    // Starts from the in-class member defaults, then overrides the few values that need the paths
    // or the show-option table.
    Settings s;
    s.paths = paths;
    // Dialogs start where the user keeps files, never in the program's folder.
    s.lastOpenCatalog = DocumentsFolder();
    s.lastTransCatalog = DocumentsFolder();
    s.lastEntryForTransCatalog = DocumentsFolder();
    s.dataImportCatalog = DocumentsFolder();
    s.dataExportCatalog = DocumentsFolder();
    s.imageCatalog = DocumentsFolder();
    for (int i = 0; i < kShowOptionCount; ++i)
        s.showButtons[static_cast<size_t>(i)] = !hiddenAtStart(i);
    s.showToolbars.fill(true);
    for (auto& p : s.precisionDefaults)
        p.minFixed = 0.01;
    return s;
}

void LoadSettings(Settings& s, const ProgramPaths& paths)
{
    // Resetting first means no value from an earlier load survives when a key is missing from the
    // file.
    s = Settings::Defaults(paths);
    const IniFile ini = readExisting(paths.iniFile);

    // [Catalog]: folders that have gone fall back to the documents folder, the
    // TRANS folders to the (already corrected) entry folder.
    const std::string prog = DocumentsFolder();
    // Returns the stored folder when it exists. Otherwise it returns the fallback, both when the
    // key is missing and when it names a deleted folder.
    auto folderOr = [&](const char* key, const std::string& fallback) {
        const std::string v = ini.readString(kCatalog, key, fallback);
        return folderExists(v) ? v : fallback;
    };
    s.lastOpenCatalog = folderOr("Last Open Catalog", prog);
    // This line must follow lastOpenCatalog: a stale TRANS folder falls back to the entry folder
    // after that folder has been checked.
    s.lastTransCatalog = folderOr("Last Trans Catalog", s.lastOpenCatalog);
    s.lastEntryForTransCatalog = folderOr("Last Entry for Trans Catalog", s.lastOpenCatalog);
    s.dataImportCatalog = folderOr("Data Import Catalog", prog);
    s.dataExportCatalog = folderOr("Data Export Catalog", prog);
    // Unlike the other catalogs, the image folder is taken as stored, without an existence check.
    s.imageCatalog = ini.readString(kCatalog, "Image Catalog", prog);

    // [Files]
    s.openFiles = readList(ini, "Open file quantaty", "Open File Name ", kMaxOpenFiles);
    s.reopenFiles = readList(ini, "Remember file quantaty", "Remember File Name ", kMaxReopenFiles);
    s.entryRegim = ini.readBool(kFiles, "Entry Regim", s.entryRegim);
    s.transName = ini.readString(kFiles, "TRANS Name", "");
    s.reopenTrans = readList(ini, "Remember Trans quantaty", "Remember Trans Name ", kMaxReopenFiles);

    // [Font]
    s.fontName = ini.readString(kFont, "Name", s.fontName);
    s.fontSize = ini.readInt(kFont, "Size", s.fontSize);

    // [Options]
    s.centerId = ini.readInt(kOptions, "Center Id", s.centerId);
    s.elementSort = ini.readInt(kOptions, "Element Sort", s.elementSort);
    s.inputCSymbol = ini.readBool(kOptions, "Input C Symbol", s.inputCSymbol);
    s.extinctUse = ini.readBool(kOptions, "Extinct Use", s.extinctUse);
    s.obsoleteUse = ini.readBool(kOptions, "Obsolete Use", s.obsoleteUse);
    s.inputCSymbolIn80 = ini.readBool(kOptions, "Input C Symbol in 80th position", s.inputCSymbolIn80);
    s.inputHistoryCodeA = ini.readBool(kOptions, "Input history code A", s.inputHistoryCodeA);
    s.historyCodeIndex = ini.readInt(kOptions, "History code index", s.historyCodeIndex);
    s.useSpaceInAuthorList = ini.readBool(kOptions, "Use space in author list", s.useSpaceInAuthorList);
    s.mainWindowWidth = ini.readInt(kOptions, "Main window width", s.mainWindowWidth);
    s.mainWindowHeight = ini.readInt(kOptions, "Main window height", s.mainWindowHeight);
    s.mainWindowMaximized = ini.readBool(kOptions, "Main window maximized", s.mainWindowMaximized);
    s.colourRecords = ini.readBool(kOptions, "Colour Records", s.colourRecords);
    s.liveCheck = ini.readBool(kOptions, "Live Check", s.liveCheck);
    s.liveCheckLimitKb = ini.readInt(kOptions, "Live Check Limit", s.liveCheckLimitKb);
    // Only a negative limit is replaced by 16384 (16 MB); 0 is kept as given.
    if (s.liveCheckLimitKb < 0)
        s.liveCheckLimitKb = kDefaultLiveCheckLimitKb;

    // [Show Options]
    for (int i = 0; i < kShowOptionCount; ++i) {
        // Keyless entries keep false from Defaults. A keyed entry missing from the file reads as
        // shown.
        if (!hiddenAtStart(i))
            s.showButtons[static_cast<size_t>(i)] = ini.readBool(kShow, kShowOptionEntries[static_cast<size_t>(i)].key, true);
    }
    for (int t = 0; t < kToolbarCount; ++t)
        s.showToolbars[static_cast<size_t>(t)] = ini.readBool(kShow, "Toolbar" + std::to_string(t + 1), true);

    // [Precision], then the per-column sets, which share its "Digit after E".
    readPrecision(ini, kPrecision, s.precision, true);
    for (int c = 1; c <= kPrecisionColumns; ++c) {
        PrecisionSettings& p = s.precisionDefaults[static_cast<size_t>(c - 1)];
        readPrecision(ini, precDefSection(c), p, false);
        p.digitAfterE = s.precision.digitAfterE;
    }
}

bool SaveSettings(const Settings& s, std::string& error)
{
    // Starting from the existing file keeps keys this function does not write, including
    // [Precision] "Digit after E".
    IniFile ini = readExisting(s.paths.iniFile);

    ini.writeString(kCatalog, "Last Open Catalog", s.lastOpenCatalog);
    ini.writeString(kCatalog, "Last Trans Catalog", s.lastTransCatalog);
    ini.writeString(kCatalog, "Last Entry for Trans Catalog", s.lastEntryForTransCatalog);
    ini.writeString(kCatalog, "Data Import Catalog", s.dataImportCatalog);
    ini.writeString(kCatalog, "Data Export Catalog", s.dataExportCatalog);
    ini.writeString(kCatalog, "Image Catalog", s.imageCatalog);

    writeList(ini, "Open file quantaty", "Open File Name ", s.openFiles, kMaxOpenFiles);
    writeList(ini, "Remember file quantaty", "Remember File Name ", s.reopenFiles, kMaxReopenFiles);
    ini.writeBool(kFiles, "Entry Regim", s.entryRegim);
    ini.writeString(kFiles, "TRANS Name", s.transName);
    writeList(ini, "Remember Trans quantaty", "Remember Trans Name ", s.reopenTrans, kMaxReopenFiles);

    ini.writeString(kFont, "Name", s.fontName);
    ini.writeInt(kFont, "Size", s.fontSize);

    ini.writeInt(kOptions, "Center Id", s.centerId);
    ini.writeInt(kOptions, "Element Sort", s.elementSort);
    ini.writeBool(kOptions, "Input C Symbol", s.inputCSymbol);
    ini.writeBool(kOptions, "Extinct Use", s.extinctUse);
    ini.writeBool(kOptions, "Obsolete Use", s.obsoleteUse);
    ini.writeBool(kOptions, "Input C Symbol in 80th position", s.inputCSymbolIn80);
    ini.writeBool(kOptions, "Input history code A", s.inputHistoryCodeA);
    ini.writeInt(kOptions, "History code index", s.historyCodeIndex);
    ini.writeBool(kOptions, "Use space in author list", s.useSpaceInAuthorList);
    ini.writeInt(kOptions, "Main window width", s.mainWindowWidth);
    ini.writeInt(kOptions, "Main window height", s.mainWindowHeight);
    ini.writeBool(kOptions, "Main window maximized", s.mainWindowMaximized);
    ini.writeBool(kOptions, "Colour Records", s.colourRecords);
    ini.writeBool(kOptions, "Live Check", s.liveCheck);
    ini.writeInt(kOptions, "Live Check Limit", s.liveCheckLimitKb);

    for (int i = 0; i < kShowOptionCount; ++i) {
        if (!hiddenAtStart(i))
            ini.writeBool(kShow, kShowOptionEntries[static_cast<size_t>(i)].key, s.showButtons[static_cast<size_t>(i)]);
    }
    for (int t = 0; t < kToolbarCount; ++t)
        ini.writeBool(kShow, "Toolbar" + std::to_string(t + 1), s.showToolbars[static_cast<size_t>(t)]);

    // "Digit after E" is saved only with the precision defaults.
    ini.writeInt(kPrecision, "Decimal", s.precision.decimal);
    ini.writeBool(kPrecision, "Erase Zero", s.precision.eraseZero);
    ini.writeReal(kPrecision, "Max Fixed", s.precision.maxFixed);
    ini.writeReal(kPrecision, "Min Fixed", s.precision.minFixed);
    ini.writeInt(kPrecision, "Mean", s.precision.mean);
    ini.writeBool(kPrecision, "Erase Zero in Exponent", s.precision.eraseZeroInExponent);
    // Writes the per-column sets, also without "Digit after E".
    writePrecisionDefaults(ini, s);

    return writeFile(s, ini, error);
}

bool SavePrecisionSettings(const Settings& s, std::string& error)
{
    IniFile ini = readExisting(s.paths.iniFile);
    writePrecisionDefaults(ini, s);
    ini.writeInt(kPrecision, "Decimal", s.precision.decimal);
    ini.writeBool(kPrecision, "Erase Zero", s.precision.eraseZero);
    ini.writeReal(kPrecision, "Max Fixed", s.precision.maxFixed);
    ini.writeReal(kPrecision, "Min Fixed", s.precision.minFixed);
    ini.writeInt(kPrecision, "Mean", s.precision.mean);
    ini.writeInt(kPrecision, "Digit after E", s.precision.digitAfterE);
    ini.writeBool(kPrecision, "Erase Zero in Exponent", s.precision.eraseZeroInExponent);
    return writeFile(s, ini, error);
}

} // namespace caldera
