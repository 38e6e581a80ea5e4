#include "chart/chartticker.h"

#include "keywords/latin1text.h"

#include <cmath>

namespace caldera {

double FormatTicker::getTickStep(const QCPRange& range)
{
    // A fixed increment that would crowd the axis with ticks gives way.
    m_lastStep = m_step > 0.0 && range.size() / m_step <= 1000.0 ? m_step : QCPAxisTicker::getTickStep(range);
    return m_lastStep;
}

QString FormatTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    // Tick positions are sums of steps: 1e-17 stands for the zero tick.
    if (m_lastStep > 0.0 && std::fabs(tick) < m_lastStep * 1e-9)
        tick = 0.0;
    return FromLatin1(m_format.format(tick));
}

QString LogFormatTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return FromLatin1(m_format.format(tick));
}

} // namespace caldera
