#pragma once

#include "datatable/validation.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace caldera {

// "Wrong  Value": the message, the offending text to correct and its four
// neighbours.
class WrongValueDialog : public QDialog {
    Q_OBJECT
public:
    WrongValueDialog(const CorrectionRequest& request, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* valueEdit() const { return m_edit; }
    [[nodiscard]] QLabel* messageLabel() const { return m_message; }
    [[nodiscard]] QLabel* neighbour(int k) const { return m_neighbours[k]; } // above, left, right, below
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

    // The correction dialog as the validation runs it.
    [[nodiscard]] static CorrectionDialog Runner(QWidget* parent);

private:
    QLabel* m_message;
    QLineEdit* m_edit;
    QLabel* m_neighbours[4];
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace caldera
