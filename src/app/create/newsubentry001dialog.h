#pragma once

#include "create/skeleton.h"

#include <QDialog>

namespace caldera {

class Prompter;
class KeywordBoxes;
class SectionChoiceBox;

// "New SUBENTRY001": the keyword boxes and COMMON choice of a SUBENT 001.
class NewSubentry001Dialog : public QDialog {
    Q_OBJECT
public:
    NewSubentry001Dialog(Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] KeywordBoxes* boxes() const { return m_boxes; }
    [[nodiscard]] SectionChoiceBox* common() const { return m_common; }
    [[nodiscard]] SubentChoice choice() const;

private:
    KeywordBoxes* m_boxes;
    SectionChoiceBox* m_common;
};

} // namespace caldera
