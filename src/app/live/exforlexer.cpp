/*
 * Colours EXFOR records in a QScintilla editor, reading its text only through Scintilla messages.
 * StyleAnchors stores style states at anchor lines; it is rebuilt at construction and updated on
 * each insert or delete from the line heads that head() copies. styleText starts from the nearest
 * anchor and takes views into the editor buffer for each line. It styles the shown lines with
 * StyleRecordInto, carrying the state between records with NextStyleState, and sends all style
 * bytes in one call.
 */
#include "live/exforlexer.h"

#include "entry/columns.h"
#include "entry/recordstyle.h"
#include "live/stylepalette.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace caldera {

namespace {

QColor toQColor(Rgb c)
{
    // Alpha is not carried; every colour is opaque.
    return QColor(c.r, c.g, c.b);
}

} // namespace

ExforLexer::ExforLexer(QsciScintilla* editor) : QsciLexerCustom(editor), m_editor(editor)
{
    // One byte more than kN1Last, because SCI_GETTEXTRANGE also writes a terminating NUL.
    m_head.resize(kN1Last + 1);
    // Only inserts and deletes reach the anchors. Style-only notifications, which styleText itself
    // causes, are dropped in onModified.
    connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int linesAdded, int, int, int, int, int) {
                onModified(position, type, linesAdded);
            });
    const int lines = static_cast<int>(send(QsciScintillaBase::SCI_GETLINECOUNT));
    // Anchors use 1-based line numbers, the same numbering head() expects.
    m_anchors.rebuild(lines, [this](int k) { return head(k); });
}

ExforLexer::~ExforLexer() = default;

long ExforLexer::send(unsigned msg, unsigned long w, long l) const
{
    return m_editor->SendScintilla(msg, w, l);
}

QString ExforLexer::description(int style) const
{
    // Any number outside the record styles has no name.
    if (style < 0 || style >= kRecordStyleCount)
        return {};
    return QString::fromLatin1(RecordStyleName(static_cast<RecordStyle>(style)));
}

void ExforLexer::applyPalette(const StylePalette& palette, const QFont& font)
{
    const QColor paper = toQColor(palette.paper);
    setDefaultPaper(paper);
    setDefaultColor(toQColor(palette.of(RecordStyle::Text)));
    setDefaultFont(font);
    // Style -1 applies paper and font to every style. The loop then sets only the foreground of
    // each one.
    setPaper(paper, -1);
    setFont(font, -1);
    for (int s = 0; s < kRecordStyleCount; ++s)
        setColor(toQColor(palette.fore[static_cast<size_t>(s)]), s);
}

// Line is 1-based. The copy stops at the line end or after kN1Last bytes, whichever comes first,
// and an empty line gives an empty view. The view points into m_head, so the next call overwrites
// it.
std::string_view ExforLexer::head(int line)
{
    // A copy of the first columns leaves the editor's buffer where it is.
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line - 1));
    const long end = std::min<long>(send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line - 1)),
                                    start + kN1Last);
    if (end <= start)
        return {};
    const long length = m_editor->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, m_head.data());
    return {m_head.data(), static_cast<size_t>(std::max(length, 0L))};
}

void ExforLexer::onModified(int position, int type, int linesAdded)
{
    if (!(type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT)))
        return;
    // Scintilla lines are 0-based, so one is added to match the anchors' numbering.
    const int line = static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position))) + 1;
    m_anchors.edited(line, linesAdded, [this](int k) { return head(k); });
}

void ExforLexer::styleText(int start, int end)
{
    const int lineCount = static_cast<int>(send(QsciScintillaBase::SCI_GETLINECOUNT));
    const int requested = static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start)));
    // Without folding or wrapping the first visible line is a document line.
    // Lines below the view are left for when they are shown: the editor asks
    // again from where the colouring stopped.
    const int firstShown = static_cast<int>(send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
    const int lastShown = firstShown + static_cast<int>(send(QsciScintillaBase::SCI_LINESONSCREEN));
    const int last = std::min(
        static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end))), lastShown);
    const bool skipAbove = requested < firstShown && firstShown <= last;
    const int first = skipAbove ? firstShown : requested;

    // The text from the first line the state needs to the end of the range, in one piece.
    const int readFirst = m_anchors.firstLineRead(first + 1) - 1;
    const long readStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(readFirst));
    const long styleStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const long styleEnd = last + 1 < lineCount
                              ? send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1))
                              : send(QsciScintillaBase::SCI_GETLENGTH);
    if (styleEnd <= styleStart)
        return;
    // SCI_GETRANGEPOINTER gives direct access to the buffer for this range. The views in m_block
    // stay valid only while this call makes no change to the document.
    const auto* text = reinterpret_cast<const char*>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(readStart), styleEnd - readStart));
    if (!text)
        return;
    m_block.clear();
    for (int k = readFirst; k <= last; ++k) {
        const long b = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(k));
        const long e = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(k));
        // Each view excludes the line end; the clamp guards against a negative length.
        m_block.emplace_back(text + (b - readStart), static_cast<size_t>(std::max(e - b, 0L)));
    }
    // Maps a 1-based line to its view. It is only valid from readFirst+1 to last+1.
    const RecordSource source = [this, readFirst](int k) { return m_block[static_cast<size_t>(k - 1 - readFirst)]; };
    RecordStyleState state = m_anchors.stateAt(first + 1, source);

    // Pre-filled with Text, so line ends, which StyleRecordInto never touches, come out as Text.
    m_styles.assign(static_cast<size_t>(styleEnd - styleStart), static_cast<std::uint8_t>(RecordStyle::Text));
    for (int k = first; k <= last; ++k) {
        const std::string_view record = m_block[static_cast<size_t>(k - readFirst)];
        // The record's place in the style buffer: its distance from the read start minus the gap
        // between the read start and the style start.
        const size_t offset = static_cast<size_t>(record.data() - text) - static_cast<size_t>(styleStart - readStart);
        StyleRecordInto(record, state, std::span(m_styles).subspan(offset, record.size()));
        state = NextStyleState(state, record);
    }
    m_styledLines += last - first + 1;
    // All bytes from styleStart to styleEnd are styled by this one SETSTYLINGEX.
    send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(styleStart));
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(m_styles.size()),
                            reinterpret_cast<const char*>(m_styles.data()));
    // The lines above the view are left for later: the editor must still
    // count them as not coloured, so it asks again when they are shown.
    if (skipAbove)
        send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(start));
}

} // namespace caldera
