/*
 * Checks a document path against the outside programs' rules and shows the first failure through
 * the prompter.
 */
#include "config/pathrules.h"

#include <algorithm>

namespace caldera {

bool CheckNoSpaces(const std::string& path, Prompter& prompter)
{
    if (path.find(' ') == std::string::npos)
        return true;
    prompter.error("Spaces are prohibited in Source File Path and File Name " + path);
    return false;
}

bool CheckSourcePath(const std::string& path, Prompter& prompter)
{
    // Counted in bytes: exactly 80 passes, and a character stored in several bytes counts several
    // times.
    if (path.size() > kMaxSourcePathLength) {
        prompter.error("Length of Source File Path and File Name should be less than 80 symbols");
        return false;
    }
    if (!CheckNoSpaces(path, prompter))
        return false;
    const bool nonAscii = std::any_of(path.begin(), path.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 128; });
    if (nonAscii) {
        prompter.error("Cyrillic symbols are prohibited in Source File Path and File Name " + path);
        return false;
    }
    return true;
}

} // namespace caldera
