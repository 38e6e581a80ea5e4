/*
 * Links the three "Directory Sets" rows to their three path settings: rows are filled from the
 * settings for display, and edited rows are written back once each proves to be an existing
 * folder. Also tidies folder strings and finds the closest existing folder for a path.
 */
#include "config/optionpaths.h"
#include "config/documentsfolder.h"

#include "config/settings.h"
#include "entry/prompter.h"

#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

namespace {

bool isFolder(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

const std::string& rowValue(const Settings& s, int row)
{
    // Rows 0 and 1 pick their own setting; any other row falls to the third, as in rowSetting.
    return row == 0 ? s.lastOpenCatalog : row == 1 ? s.lastTransCatalog : s.lastEntryForTransCatalog;
}

std::string* rowSetting(Settings& s, int row)
{
    switch (row) {
    case 0:
        return &s.lastOpenCatalog;
    case 1:
        return &s.lastTransCatalog;
    default:
        return &s.lastEntryForTransCatalog;
    }
}

} // namespace

std::string WithoutTrailingSeparator(const std::string& folder)
{
    // Only one separator goes: "/a/b//" becomes "/a/b/", and "/" stays because its size is 1.
    if (folder.size() > 1 && folder.back() == '/')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

std::string NearestExistingFolder(const std::string& folder)
{
    fs::path p = fs::path(folder).lexically_normal();
    std::error_code ec;
    // The working folder may be gone; then the path stays relative.
    if (p.is_relative()) {
        const fs::path cwd = fs::current_path(ec);
        if (!ec)
            p = cwd / p;
    }
    // Climbs to parents until one is a folder, stopping at a root whose parent is itself; a
    // relative path left unresolved can climb to empty, which gives "/".
    while (!p.empty() && !fs::is_directory(p, ec)) {
        const fs::path parent = p.parent_path();
        if (parent == p)
            break;
        p = parent;
    }
    std::string out = p.string();
    return out.empty() ? std::string("/") : WithoutTrailingSeparator(out);
}

DirectoryRows DirectoryRowsFromSettings(const Settings& s)
{
    DirectoryRows rows;
    for (int r = 0; r < kDirectoryRows; ++r) {
        const std::string& v = rowValue(s, r);
        // A setting that is not an existing folder shows the documents folder, with its trailing
        // "/".
        rows[static_cast<std::size_t>(r)] = isFolder(v) ? WithoutTrailingSeparator(v) : DocumentsFolder();
    }
    return rows;
}

bool TakeDirectoryRows(const DirectoryRows& rows, Settings& s, Prompter& prompter)
{
    for (int r = 0; r < kDirectoryRows; ++r) {
        const std::string& text = rows[static_cast<std::size_t>(r)];
        if (!isFolder(text)) {
            prompter.error("Attention: Path " + text + " does not exist");
            return false;
        }
        *rowSetting(s, r) = text;
    }
    return true;
}

} // namespace caldera
