#pragma once

#include "datatable/precisionoptions.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace caldera {

class UpDownEdit;

// The precision frame: fixed or floating format with their digit counts,
// an example under the current options, and a modified flag.
class PrecisionFrame : public QWidget {
    Q_OBJECT
public:
    explicit PrecisionFrame(QWidget* parent = nullptr);

    // Loading does not count as a change.
    void load(const PrecisionOptions& options);
    [[nodiscard]] const PrecisionOptions& options() const { return m_options; }
    [[nodiscard]] bool isModified() const { return m_modified; }
    void setFormatTitle(const QString& title);

    [[nodiscard]] QRadioButton* fixedButton() const { return m_fixed; }
    [[nodiscard]] QRadioButton* floatingButton() const { return m_floating; }
    [[nodiscard]] UpDownEdit* decimalEdit() const { return m_decimal; }
    [[nodiscard]] UpDownEdit* meanEdit() const { return m_mean; }
    [[nodiscard]] UpDownEdit* exponentEdit() const { return m_exponent; }
    [[nodiscard]] QCheckBox* eraseZeroBox() const { return m_eraseZero; }
    [[nodiscard]] QCheckBox* eraseZeroInExponentBox() const { return m_eraseExponentZero; }
    [[nodiscard]] QLabel* fixedExample() const { return m_fixedExample; }
    [[nodiscard]] QLabel* floatingExample() const { return m_floatingExample; }

private:
    void show(const PrecisionOptions& o);
    // Only the selected format's group, each with its example.
    void showGroups(const PrecisionOptions& o);
    void changed();

    PrecisionOptions m_options;
    bool m_modified = false;
    bool m_loading = false;
    QGroupBox* m_format;
    QRadioButton* m_fixed;
    QRadioButton* m_floating;
    QGroupBox* m_fixedGroup;
    QGroupBox* m_floatingGroup;
    UpDownEdit* m_decimal;
    QCheckBox* m_eraseZero;
    UpDownEdit* m_mean;
    UpDownEdit* m_exponent;
    QCheckBox* m_eraseExponentZero;
    QLabel* m_fixedExample;
    QLabel* m_floatingExample;
};

} // namespace caldera
