#include "main/columnheader.h"

#include "entry/columns.h"
#include "main/exfeditor.h"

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

void ColumnHeader::setEditor(ExfEditor* editor)
{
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
    int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int left = 2;
    int first = 0;
    QFont f = font();
    if (m_editor) {
        charWidth = std::max(1, m_editor->charWidth());
        left = m_editor->textLeft() + m_editor->frameWidth();
        first = m_editor->firstVisibleColumn();
        f = m_editor->font();
    }
    p.setFont(f);
    const QStringList labels = marks();
    for (int k = 0; k < labels.size(); ++k) {
        // Sections start at columns 1, 12, 23, ...; each mark names its first column.
        const int column = k * kFieldWidth + 1;
        const int x = left + (column - 1 - first) * charWidth;
        const int w = kFieldWidth * charWidth;
        const QRect r(x, 0, w, height());
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r.adjusted(0, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, labels[k]);
    }
}

} // namespace caldera
