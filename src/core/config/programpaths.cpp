/*
 * Derives the program's file locations from two roots, the folder of the running executable and
 * the configuration folder, each found from the process or the environment with fallbacks. Also
 * picks the user's documents folder. Every folder returned ends in one "/", and MakeProgramPaths
 * appends fixed relative names to the two roots.
 */
#include "config/programpaths.h"
#include "config/documentsfolder.h"

#include <cstdlib>
#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string dir)
{
    // An empty string becomes "/", the filesystem root.
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

} // namespace

std::string ProgramFolder()
{
    std::error_code ec;
    // /proc/self/exe links to the running executable on Linux; when it cannot be read the working
    // folder is used, and if that also fails the empty path becomes "/".
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return withSlash(fs::current_path(ec).string());
    return withSlash(exe.parent_path().string());
}

std::string ConfigFolder()
{
    // Order: CALDERA_CONFIG_DIR as given, then XDG_CONFIG_HOME plus "caldera/", then HOME plus
    // ".config/caldera/".
    if (const std::string dir = env("CALDERA_CONFIG_DIR"); !dir.empty())
        return withSlash(dir);
    if (const std::string xdg = env("XDG_CONFIG_HOME"); !xdg.empty())
        return withSlash(xdg) + "caldera/";
    return withSlash(env("HOME")) + ".config/caldera/";
}

std::string DocumentsFolder()
{
    const auto folder = [](const std::string& dir) {
        std::error_code ec;
        return !dir.empty() && std::filesystem::is_directory(dir, ec);
    };
    // Only the environment variable is read; with HOME unset the fallbacks test "/Documents" and
    // then the empty string, ending at "/".
    if (const std::string xdg = env("XDG_DOCUMENTS_DIR"); folder(xdg))
        return withSlash(xdg);
    const std::string home = env("HOME");
    if (folder(withSlash(home) + "Documents"))
        return withSlash(home) + "Documents/";
    if (folder(home))
        return withSlash(home);
    return "/";
}

ProgramPaths MakeProgramPaths(const std::string& programDir, const std::string& configDir)
{
    ProgramPaths p;
    p.programDir = withSlash(programDir);
    p.configDir = withSlash(configDir);
    // The ini file is the only path under the configuration folder; all the others hang from the
    // program folder.
    p.iniFile = p.configDir + "Exfor.Ini";
    p.helpDir = p.programDir + "help/";
    p.helpFile = p.helpDir + "program/index.html";
    p.lexforHelpFile = p.helpDir + "exfor/index.html";
    p.dictionary = p.programDir + "d4acc1.sqlite";
    p.zchexScript = p.programDir + "ZCHEX/rchex.sh";
    p.transChecker = p.programDir + "Trans_Checker/janis-trans-checker.sh";
    p.x4plusDir = p.programDir + "x4plus/";
    p.x4plusConvert = p.x4plusDir + "x4tox4plus.sh";
    p.x4plusView = p.x4plusDir + "x4plusView.sh";
    p.x4plusResult = p.x4plusDir + "a1.x4.x4plus.htm";
    p.orderDir = p.programDir + "ORDER/";
    p.orderScript = p.orderDir + "order.sh";
    p.chartImage = p.programDir + "Img.bmp";
    p.allSF3 = p.programDir + "allSF3.txt";
    p.allSF5 = p.programDir + "allSF5.txt";
    p.allSF6 = p.programDir + "allSF6.txt";
    p.allSF7 = p.programDir + "allSf7.txt";
    p.allSF8 = p.programDir + "allSF8.txt";
    p.spellWords = p.programDir + "spell/exfor-words.txt";
    return p;
}

ProgramPaths DefaultProgramPaths()
{
    return MakeProgramPaths(ProgramFolder(), ConfigFolder());
}

} // namespace caldera
