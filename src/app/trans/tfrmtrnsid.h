#pragma once

#include <QWidget>

#include <string>

class QLineEdit;
class QToolButton;

namespace caldera {

class TCenterIdBox;

// The exchange-file identifier: a compact centre list and a three-digit
// number whose up and down buttons step through 1..999 with wrap.
class TFrmTrnsId : public QWidget {
    Q_OBJECT
public:
    TFrmTrnsId(int& centerId, QWidget* parent = nullptr);

    [[nodiscard]] TCenterIdBox* centerList() const { return m_center; }
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QToolButton* upButton() const { return m_up; }
    [[nodiscard]] QToolButton* downButton() const { return m_down; }
    [[nodiscard]] int areaIndex() const;
    [[nodiscard]] std::string numberText() const;

private:
    void step(int delta);

    TCenterIdBox* m_center;
    QLineEdit* m_number;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace caldera
