/*
 * Draws the line series as usual and then, when marks are on and both axes exist, writes each
 * visible point's ordinate just above and to the left of the point. The text is 7-point, in the
 * pen's colour, and points outside the clip rectangle are skipped.
 */
#include "chart/curvegraph.h"

#include "chart/axisformat.h"
#include "keywords/latin1text.h"

namespace caldera {

void CurveGraph::draw(QCPPainter* painter)
{
    QCPGraph::draw(painter);
    if (!m_marks || !keyAxis() || !valueAxis())
        return;
    // Built once and shared by every call. Values read like 1,234.5 with at most three decimals.
    static const AxisValueFormat format("#,##0.###");
    QCPGraphDataContainer::const_iterator begin, end;
    getVisibleDataBounds(begin, end, QCPDataRange(0, dataCount()));
    painter->setPen(pen().color());
    QFont f = painter->font();
    f.setPointSizeF(7.0);
    painter->setFont(f);
    const QRect clip = clipRect();
    for (auto it = begin; it != end; ++it) {
        const QPointF p = coordsToPixels(it->key, it->value);
        if (!clip.contains(p.toPoint()))
            continue;
        painter->drawText(p + QPointF(-8.0, -5.0), FromLatin1(format.format(it->value)));
    }
}

} // namespace caldera
