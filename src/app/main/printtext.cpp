/*
 * Paints a range of document lines onto a printer, page by page, one text line per font line
 * spacing. Each line is first cut and blanked to the requested columns, then passed through
 * DisplayForm, capped in length and drawn at the left edge of the paint area.
 */
#include "main/printtext.h"

#include "entry/record.h"
#include "entry/textdocument.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace caldera {

void PrintLines(QPrinter& printer, const TextDocument& doc, const QFont& font, const PrintRange& range)
{
    const int first = std::max(range.firstLine, 1);
    // A negative last line means the end of the document. A larger one is clamped to lineCount(),
    // so a range past the end simply stops there.
    const int last = range.lastLine < 0 ? doc.lineCount() : std::min(range.lastLine, doc.lineCount());
    const int firstColumn = range.firstColumn;
    const int lastColumn = range.lastColumn;

    QPainter p;
    if (!p.begin(&printer))
        return;
    QFont f(font);
    p.setFont(f);
    // The metrics are taken for the printer device, so the line height and ascent are in printer
    // pixels, the same unit as the paint rectangle below.
    const QFontMetrics fm(f, &printer);
    const int lineHeight = fm.lineSpacing();
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    int y = fm.ascent();
    for (int k = first; k <= last; ++k) {
        std::string text(doc.line(k));
        if (k == last && lastColumn >= 0 && static_cast<int>(text.size()) > lastColumn)
            text.resize(static_cast<size_t>(lastColumn));
        // Columns are 1-based, so firstColumn 5 turns the first four bytes into spaces and the
        // selected text stays in its columns. The cut above runs first, which keeps both limits
        // right when first and last are the same line.
        if (k == first && firstColumn > 1)
            std::fill(text.begin(), text.begin() + std::min<size_t>(text.size(), firstColumn - 1), ' ');
        std::string shown = DisplayForm(text);
        if (shown.size() > 1024)
            shown.resize(1024);
        // A new page starts before a line whose descent would fall below the paint rectangle, and
        // the baseline restarts one ascent from the top.
        if (y > page.height() - fm.descent()) {
            printer.newPage();
            y = fm.ascent();
        }
        p.drawText(0, y, QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())));
        y += lineHeight;
    }
    p.end();
}

} // namespace caldera
