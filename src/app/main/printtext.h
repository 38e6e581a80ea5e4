#pragma once

class QFont;
class QPrinter;

namespace caldera {

class TextDocument;

// Lines and columns (1-based) to print; lastColumn -1 prints the last line whole.
struct PrintRange {
    int firstLine = 1;
    int firstColumn = 1;
    int lastLine = -1; // -1: to the end of the document
    int lastColumn = -1;
};

// Prints a document as plain text in the given font, each line in its display
// form (tabs expanded, at most 1024 characters). For a selection the first line
// is blanked before its start and the last cut at its end.
void PrintLines(QPrinter& printer, const TextDocument& doc, const QFont& font, const PrintRange& range = {});

} // namespace caldera
