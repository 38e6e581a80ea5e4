#pragma once

#include "create/skeleton.h"

#include <QDialog>

namespace caldera {

class Prompter;
class TKeywordBoxes;
class TSectionChoice;

// "New SUBENTRY001": the keyword boxes and COMMON choice of a SUBENT 001.
class TSbnt1Dlg : public QDialog {
    Q_OBJECT
public:
    TSbnt1Dlg(Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] TKeywordBoxes* boxes() const { return m_boxes; }
    [[nodiscard]] TSectionChoice* common() const { return m_common; }
    [[nodiscard]] SubentChoice choice() const;

private:
    TKeywordBoxes* m_boxes;
    TSectionChoice* m_common;
};

} // namespace caldera
