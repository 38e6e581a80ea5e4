/*
 * Inserts text into the caret's line as one undo step, padding the line with blanks when the caret
 * stands past its end.
 */
#include "workspace/caretinsert.h"

#include "entry/textdocument.h"

#include <string>

namespace caldera {

void InsertAtCaret(TextDocument& doc, std::string_view text)
{
    if (text.empty())
        return;
    const int line = doc.caretLine();
    const int column = doc.caretColumn();
    std::string s(doc.line(line));
    // Columns are 1-based: caret column 8 on a 5-character line pads it to 7 characters, then
    // inserts at index 7.
    const auto at = static_cast<std::size_t>(column > 0 ? column - 1 : 0);
    if (s.size() < at)
        s.resize(at, ' ');
    s.insert(at, text);
    UndoStep step(doc);
    doc.replaceLine(line, std::move(s));
    doc.setCaret(line, column + static_cast<int>(text.size()));
}

} // namespace caldera
