/*
 * Draws a strip of field marks above an editor, one box per field, lined up with the editor's text
 * columns and its sideways scroll. setEditor connects the editor's UI-update signal, so every
 * scroll or caret move repaints the strip. paintEvent measures the editor's font to place the
 * boxes.
 */
#include "main/columnheader.h"

#include "entry/columns.h"
#include "main/exforeditor.h"

#include <QFontMetricsF>
#include <QPainter>

namespace caldera {

ColumnHeader::ColumnHeader(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QStringList ColumnHeader::marks()
{
    return {QStringLiteral(" 1"), QStringLiteral("12"), QStringLiteral("23"), QStringLiteral("34"),
            QStringLiteral("45"), QStringLiteral("56"), QStringLiteral("67")};
}

QSize ColumnHeader::sizeHint() const
{
    return {400, fontMetrics().height() + 6};
}

void ColumnHeader::setEditor(ExforEditor* editor)
{
    // Drops the connection to the previous editor so it no longer triggers repaints here.
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = editor;
    if (m_editor)
        connect(m_editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { update(); });
    update();
}

void ColumnHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    QFont f = m_editor ? m_editor->font() : font();
    // The width of '0' in the editor font serves as the column width; the floor of 1 keeps columns
    // from collapsing to zero width.
    const qreal charWidth = std::max<qreal>(1.0, QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')));
    qreal left = 2;
    if (m_editor) {
        // Where the editor's text begins, plus its frame, minus its sideways scroll: with textLeft
        // 40, frame 1 and offset 0 the first mark starts at x = 41.
        left = m_editor->textLeft() + m_editor->frameWidth()
            - m_editor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
    }
    p.setFont(f);
    const QStringList labels = marks();
    for (int k = 0; k < labels.size(); ++k) {
        // Sections start at columns 1, 12, 23, ...; each mark names its first column.
        const int column = k * kFieldWidth + 1;
        // With fields 11 wide, as the marks 1, 12 and 23 show, and a charWidth of 7, mark k = 2 is
        // at column 23, so x = left + 22 * 7 = left + 154.
        const qreal x = left + (column - 1) * charWidth;
        const QRect r(qRound(x), 0, qRound(kFieldWidth * charWidth), height());
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r.adjusted(0, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, labels[k]);
    }
}

} // namespace caldera
