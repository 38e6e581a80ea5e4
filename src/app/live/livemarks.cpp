/*
 * Draws and clears the live findings in a Scintilla editor and collects their messages for hover
 * text. prepare sets up the two markers, the two squiggle indicators and the symbol margin for an
 * editor. show replaces all marks with those of a finding list, clearing the old ones first.
 * messagesOn reads the same list back by line and needs no editor.
 */
#include "live/livemarks.h"

#include "main/exforeditor.h"

#include <algorithm>

namespace caldera::livemarks {

namespace {

const QColor kErrorColour(0xD3, 0x2F, 0x2F);
const QColor kWarningColour(0xE6, 0x8A, 0x00);
constexpr int kMarkerMargin = 1;

// Scintilla clears only the indicator that is current, so it is selected first and then removed
// from position 0 over the whole document length.
void clearIndicator(ExforEditor& e, int indicator)
{
    e.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
    e.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL, e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

} // namespace

void prepare(ExforEditor& e, bool marginShown)
{
    e.markerDefine(QsciScintilla::Circle, kErrorMarker);
    e.setMarkerBackgroundColor(kErrorColour, kErrorMarker);
    e.setMarkerForegroundColor(kErrorColour, kErrorMarker);
    e.markerDefine(QsciScintilla::Circle, kWarningMarker);
    e.setMarkerBackgroundColor(kWarningColour, kWarningMarker);
    e.setMarkerForegroundColor(kWarningColour, kWarningMarker);
    e.indicatorDefine(QsciScintilla::SquiggleIndicator, kErrorIndicator);
    e.setIndicatorForegroundColor(kErrorColour, kErrorIndicator);
    e.indicatorDefine(QsciScintilla::SquiggleIndicator, kWarningIndicator);
    e.setIndicatorForegroundColor(kWarningColour, kWarningIndicator);
    e.setMarginType(kMarkerMargin, QsciScintilla::SymbolMargin);
    // The mask lets only the two finding markers into this margin: with markers 11 and 12 it is
    // 2048 | 4096 = 6144.
    e.setMarginMarkerMask(kMarkerMargin, (1 << kErrorMarker) | (1 << kWarningMarker));
    e.setMarginWidth(kMarkerMargin, marginShown ? kMarginWidth : 0);
    // The message appears when the mouse rests on an underline or a marker.
    e.SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, 400UL);
}

void clear(ExforEditor& e)
{
    e.markerDeleteAll(kErrorMarker);
    e.markerDeleteAll(kWarningMarker);
    clearIndicator(e, kErrorIndicator);
    clearIndicator(e, kWarningIndicator);
}

void show(ExforEditor& e, const std::vector<CheckFinding>& findings)
{
    // Clearing first means a finding absent from the new list loses its marker and underline.
    clear(e);
    const int lines = static_cast<int>(e.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
    for (const CheckFinding& f : findings) {
        // Finding lines are 1-based while Scintilla's are 0-based; a line outside the document,
        // such as 0 or one past the last line, is skipped.
        if (f.line < 1 || f.line > lines)
            continue;
        const bool error = f.severity == Severity::Error;
        const auto line = static_cast<unsigned long>(f.line - 1);
        e.markerAdd(f.line - 1, error ? kErrorMarker : kWarningMarker);
        const long start = e.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long end = e.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
        long from = start, to = end;
        // Columns are 1-based and inclusive; zero means the whole record. A line starting at
        // position 200 with columns 12 to 15 gives from 211 and to 215, four characters. A
        // lastColumn below firstColumn still marks one character, and both ends stop at the line
        // end.
        if (f.firstColumn > 0) {
            from = std::min(start + f.firstColumn - 1, end);
            to = std::min(start + std::max(f.lastColumn, f.firstColumn), end);
        }
        // An empty line, or a column past the line end, leaves nothing to underline, but the
        // margin marker has already been added.
        if (to <= from)
            continue;
        e.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT,
                        static_cast<unsigned long>(error ? kErrorIndicator : kWarningIndicator));
        e.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), to - from);
    }
}

QString messagesOn(const std::vector<CheckFinding>& findings, int line)
{
    QStringList texts;
    for (const CheckFinding& f : findings) {
        if (f.line != line)
            continue;
        texts << (f.severity == Severity::Error ? QStringLiteral("Error: ") : QStringLiteral("Warning: "))
                     + QString::fromLatin1(f.message.c_str());
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace caldera::livemarks
