#pragma once

#include "chart/chartview.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace caldera {

// "Scale of Axes": minimum, maximum, increment, minor ticks and label format
// of both axes, and the logarithmic Y scale as "Exponential".
class AxisScaleDialog : public QDialog {
    Q_OBJECT
public:
    explicit AxisScaleDialog(QWidget* parent = nullptr);

    void setFields(const AxisScaleFields& y, const AxisScaleFields& x, bool exponential);
    [[nodiscard]] AxisScaleFields yFields() const;
    [[nodiscard]] AxisScaleFields xFields() const;
    [[nodiscard]] bool exponential() const;

private:
    struct Group {
        QLineEdit* minimum = nullptr;
        QLineEdit* maximum = nullptr;
        QLineEdit* increment = nullptr;
        QLineEdit* minorTicks = nullptr;
        QComboBox* format = nullptr;
    };
    QWidget* makeGroup(Group& g, const QString& title, const QString& prefix);
    static void fill(Group& g, const AxisScaleFields& f);
    [[nodiscard]] static AxisScaleFields read(const Group& g);

    Group m_y, m_x;
    QCheckBox* m_exponential = nullptr;
};

} // namespace caldera
