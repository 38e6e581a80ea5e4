#pragma once

#include <string>

namespace caldera {

// The fixed files and folders the program expects beside its executable, and the
// place of the settings file. Folders end in "/".
struct ProgramPaths {
    std::string programDir;        // folder of the running program
    std::string configDir;         // per-user settings folder
    std::string iniFile;           // configDir + "Exfor.Ini"
    std::string helpDir;           // programDir + "help/": both books of help pages
    std::string helpFile;          // contents of the program's own help pages
    std::string lexforHelpFile;    // contents of the EXFOR format pages
    std::string dictionary;        // programDir + "d4acc1.sqlite"
    std::string zchexScript;       // programDir + "ZCHEX/rchex.sh"
    std::string transChecker;      // programDir + "Trans_Checker/janis-trans-checker.sh"
    std::string x4plusDir;         // programDir + "x4plus/"
    std::string x4plusConvert;     // x4plusDir + "x4tox4plus.sh"
    std::string x4plusView;        // x4plusDir + "x4plusView.sh"
    std::string x4plusResult;      // x4plusDir + "a1.x4.x4plus.htm"
    std::string orderDir;          // programDir + "ORDER/"
    std::string orderScript;       // orderDir + "order.sh"
    std::string chartImage;        // programDir + "Img.bmp"
    std::string allSF3, allSF5, allSF6, allSF7, allSF8;  // REACTION code lists
    std::string spellWords;        // programDir + "spell/exfor-words.txt": EXFOR and physics words

    bool operator==(const ProgramPaths&) const = default;
};

// Folder of the running executable, with a trailing "/".
[[nodiscard]] std::string ProgramFolder();

// Settings folder, with a trailing "/": $CALDERA_CONFIG_DIR, else
// $XDG_CONFIG_HOME/caldera, else ~/.config/caldera. Not the temporary folder:
// a shared /tmp is not per user and is unsafe.
[[nodiscard]] std::string ConfigFolder();

// Forms every fixed path from a program folder and a settings folder (either may
// lack the trailing "/").
[[nodiscard]] ProgramPaths MakeProgramPaths(const std::string& programDir, const std::string& configDir);

// MakeProgramPaths(ProgramFolder(), ConfigFolder()).
[[nodiscard]] ProgramPaths DefaultProgramPaths();

} // namespace caldera
