#pragma once

#include <string>
#include <string_view>

namespace caldera {

// The two books of help pages beside the program: Caldera's own pages and the
// pages about the EXFOR format.
enum class HelpBook { Program, Exfor };

// Folder of a book below the help folder ("program/" or "exfor/").
[[nodiscard]] std::string_view HelpBookFolder(HelpBook book);

// The page of a topic: helpDir + book folder + topic + ".html" when that file
// exists. Topic names are letters, digits, '_' and '-'; any other name (a path,
// an empty name) or a missing page gives an empty result.
[[nodiscard]] std::string HelpPagePath(const std::string& helpDir, HelpBook book, std::string_view topic);

// The contents page of a book.
[[nodiscard]] std::string HelpContentsPath(const std::string& helpDir, HelpBook book);

} // namespace caldera
