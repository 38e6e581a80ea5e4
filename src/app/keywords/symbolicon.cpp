/*
 * Draws one entry of a fixed table of twelve glyph strings, centred in a 15-pixel font on a
 * transparent 20 by 20 pixmap, and returns it as an icon; an index outside the table gives a null
 * icon.
 */
#include "keywords/symbolicon.h"

#include <QPainter>
#include <QPixmap>

#include <iterator>

namespace caldera {

QIcon SymbolIcon(int k)
{
    static const char16_t* glyphs[] = {u"\u00B0", u"\u03B1", u"\u03B2", u"\u03B3", u"\u00B5", u"\u03B8",
                                       u"\u03C9", u"\u03BD\u0304", u"\u0127", u"\u2264", u"\u2265", u"~"};
    if (k < 0 || k >= static_cast<int>(std::size(glyphs)))
        return {};
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f = p.font();
    f.setPixelSize(15);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QString::fromUtf16(glyphs[k]));
    return QIcon(pm);
}

} // namespace caldera
