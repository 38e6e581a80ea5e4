/*
 * Turns a TextDocument into one string and converts between plain text and line lists. text()
 * joins the document's lines with its own line ending. splitLines splits text into owned lines and
 * reports the first ending it meets. SplitRecords gives views without an empty record after a
 * final line end. joinLines puts the ending between lines, so joinLines(splitLines(t, &e), e)
 * gives t back when every ending in t is e.
 */
#include "entry/textdocument.h"

namespace caldera {

std::string TextDocument::text() const
{
    std::string out;
    const auto eol = lineEndingText(lineEnding());
    const int n = lineCount();
    // The ending goes only between lines, never after the last one; a text that ended with a line
    // end has an empty last line, so it comes back with that ending.
    for (int k = 1; k <= n; ++k) {
        out += line(k);
        if (k < n)
            out += eol;
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view text, LineEnding* ending)
{
    std::vector<std::string> lines;
    bool sawEnding = false;
    // Stays CrLf when the text has no '\n' at all.
    LineEnding first = LineEnding::CrLf;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            // The piece after the last '\n' is always a line, even an empty one: "a\n" gives {"a",
            // ""} and "" gives {""}.
            lines.emplace_back(text.substr(start));
            break;
        }
        size_t end = nl;
        // end > start keeps the check inside this line: for "\n" at start, text[end - 1] would be
        // the previous line's '\n'.
        const bool cr = end > start && text[end - 1] == '\r';
        if (cr)
            --end;
        // Only the first ending found is reported; a text mixing LF and CR LF reports whichever
        // comes first.
        if (!sawEnding) {
            sawEnding = true;
            first = cr ? LineEnding::CrLf : LineEnding::Lf;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = nl + 1;
    }
    if (ending)
        *ending = first;
    return lines;
}

std::vector<std::string_view> SplitRecords(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Empty text gives no records; "a\r\nb\n" gives {"a", "b"}, because start passes text.size()
    // after the last '\n'.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, LineEnding ending)
{
    const auto eol = lineEndingText(ending);
    size_t size = 0;
    // Counts an ending for every line, one more than is written, which only over-reserves.
    for (const auto& l : lines)
        size += l.size() + eol.size();
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size())
            out += eol;
    }
    return out;
}

} // namespace caldera
