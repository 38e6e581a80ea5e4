#pragma once

#include "chart/axisformat.h"

#include <qcustomplot.h>

namespace caldera {

// Axis labels written by our own value format (never by the locale), with an
// optional fixed increment and the minor tick count the chart asks for.
class FormatTicker : public QCPAxisTicker {
public:
    explicit FormatTicker(AxisValueFormat format, double step = 0.0, int minorTicks = 4)
        : m_format(std::move(format)), m_step(step), m_minor(minorTicks)
    {
    }

protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double) override { return m_minor; }
    QString getTickLabel(double tick, const QLocale&, QChar, int) override;

private:
    AxisValueFormat m_format;
    double m_step;
    int m_minor;
    double m_lastStep = 0.0;
};

// Decades of a logarithmic axis, labelled in exponent form.
class LogFormatTicker : public QCPAxisTickerLog {
public:
    explicit LogFormatTicker(AxisValueFormat format, int minorTicks = 8) : m_format(std::move(format))
    {
        setLogBase(10.0);
        setSubTickCount(minorTicks);
    }

protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override;

private:
    AxisValueFormat m_format;
};

} // namespace caldera
