#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace caldera {

class Prompter;
class PrecisionFrame;
class PrecisionStore;
struct SupplInf;

// Precision of one SUPPL-INF column: the precision frame of the data tables
// plus the table's "Integer Format".
class SupplInfPrecisionDialog : public QDialog {
    Q_OBJECT
public:
    SupplInfPrecisionDialog(const QString& caption, bool integerFormat, QWidget* parent = nullptr);

    [[nodiscard]] PrecisionFrame* frame() const { return m_frame; }
    [[nodiscard]] QCheckBox* integerBox() const { return m_integer; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

    // Derives the column's precision, asks, and rewrites the column when the
    // options or the integer choice changed. True when the table changed.
    static bool Run(SupplInf& content, int col, PrecisionStore& store, Prompter& prompter, QWidget* parent);

private:
    PrecisionFrame* m_frame;
    QCheckBox* m_integer;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace caldera
