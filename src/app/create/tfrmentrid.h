#pragma once

#include <QWidget>

#include <string>

class QLineEdit;
class QToolButton;

namespace caldera {

class TCenterIdBox;

// The entry identifier of the entry creators: "ENTRY:", the centre list with
// its "Center ID:" label and a four-digit number whose up and down buttons
// step through 1..9999 with wrap.
class TFrmEntrId : public QWidget {
    Q_OBJECT
public:
    TFrmEntrId(int& centerId, QWidget* parent = nullptr);

    [[nodiscard]] TCenterIdBox* centerList() const { return m_center; }
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QToolButton* upButton() const { return m_up; }
    [[nodiscard]] QToolButton* downButton() const { return m_down; }
    // The five-character entry number, empty when the edit holds no number
    // in 0..9999 (the caller shows the error).
    [[nodiscard]] std::string entryNumber() const;

private:
    void step(int delta);

    TCenterIdBox* m_center;
    QLineEdit* m_number;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace caldera
