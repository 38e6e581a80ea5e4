#pragma once

#include "entry/areatable.h"

#include <QWidget>

#include <string>

class QLineEdit;
class QToolButton;

namespace caldera {

class CenterIdBox;

// The parts of an identifier frame: the centre list, a number edit of the
// rule's width and up and down buttons that step through 1..max with wrap.
// Subclasses lay them out.
class IdentifierFrame : public QWidget {
    Q_OBJECT
public:
    // A masked edit takes digits only; an unmasked one takes any text, so a
    // number too long for the field is refused rather than cut.
    IdentifierFrame(int& centerId, const IdentifierRule& rule, bool masked, QWidget* parent = nullptr);

    [[nodiscard]] CenterIdBox* centerList() const { return m_center; }
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QToolButton* upButton() const { return m_up; }
    [[nodiscard]] QToolButton* downButton() const { return m_down; }
    [[nodiscard]] int areaIndex() const;
    [[nodiscard]] std::string numberText() const;
    // Area character and number; empty when the edit holds no number in
    // 0..max (the caller shows the rule's error).
    [[nodiscard]] std::string identifier() const;

protected:
    // The number edit with the two buttons stacked beside it.
    [[nodiscard]] QLayout* numberWithArrows();

private:
    void step(int delta);

    const IdentifierRule& m_rule;
    CenterIdBox* m_center;
    QLineEdit* m_number;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace caldera
