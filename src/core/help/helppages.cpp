/*
 * Builds the paths of help pages below a help folder. A topic must be a plain name of letters,
 * digits, '_' and '-', so it cannot reach outside its book folder. HelpPagePath returns a path
 * only when that file exists; HelpContentsPath does not check.
 */
#include "help/helppages.h"

#include <algorithm>
#include <filesystem>

namespace caldera {

namespace {

bool validTopic(std::string_view topic)
{
    return !topic.empty() && std::all_of(topic.begin(), topic.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string withSlash(std::string dir)
{
    // An empty folder stays empty, giving a relative path such as "program/x.html".
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

} // namespace

std::string_view HelpBookFolder(HelpBook book)
{
    return book == HelpBook::Program ? "program/" : "exfor/";
}

std::string HelpPagePath(const std::string& helpDir, HelpBook book, std::string_view topic)
{
    if (!validTopic(topic))
        return {};
    std::string path = withSlash(helpDir);
    path += HelpBookFolder(book);
    path += topic;
    path += ".html";
    std::error_code ec;
    // The error_code overload turns a failed check into an empty result instead of an exception.
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

std::string HelpContentsPath(const std::string& helpDir, HelpBook book)
{
    return withSlash(helpDir) + std::string(HelpBookFolder(book)) + "index.html";
}

} // namespace caldera
