#pragma once

#include "chart/curvedefinition.h"

#include <QWidget>

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;

namespace caldera {

// The curve definition shared by both chart dialogs: abscissa and ordinate
// columns with their error columns (symmetric or lower/upper) and two
// parameter columns. Every drop-down lists a blank entry and the headings, so
// an entry's index is its column number.
class CurveDefinitionFrame : public QWidget {
    Q_OBJECT
public:
    explicit CurveDefinitionFrame(QWidget* parent = nullptr);

    // A blank entry first, then the headings; keeps no choice.
    void setColumns(const std::vector<std::string>& choices);
    [[nodiscard]] CurveDefinition definition() const;
    void setDefinition(const CurveDefinition& d);
    [[nodiscard]] bool hasAxes() const;

signals:
    void changed();

private:
    struct Axis {
        QComboBox* value = nullptr;
        QButtonGroup* type = nullptr;
        QGroupBox* errorBox = nullptr;
        QComboBox* error = nullptr;
        QGroupBox* maximumBox = nullptr;
        QComboBox* maximum = nullptr;
    };
    QGroupBox* makeAxis(Axis& a, const QString& title, const QString& valueLabel, const QString& prefix);
    void showErrorType(Axis& a);
    [[nodiscard]] static AxisErrors errorsOf(const Axis& a);
    static void setErrors(Axis& a, const AxisErrors& e);
    [[nodiscard]] QList<QComboBox*> combos() const;

    Axis m_x, m_y;
    QComboBox* m_parameter1 = nullptr;
    QComboBox* m_parameter2 = nullptr;
};

} // namespace caldera
