#pragma once

#include "chart/figuretable.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace caldera {

class Prompter;
class DictionaryData;
class ColumnTitleFrame;

// "To Data Table": which digitised values become which columns, with the
// headings and units from the dictionary (the usual column-title frame),
// absolute or per-cent errors, the significant digits proposed from the
// figure's resolution, and whether the rows go below an existing table.
class FigureToTableDialog : public QDialog {
    Q_OBJECT
public:
    FigureToTableDialog(const FigureTableOptions& proposed, bool tableHasData, DictionaryData* module, Prompter& prompter,
                        QWidget* parent = nullptr);

    // After OK: the options with the accepted heading and unit codes.
    [[nodiscard]] const FigureTableOptions& options() const { return m_options; }
    [[nodiscard]] ColumnTitleFrame* titleFrame(FigureRole role) const { return m_titles[static_cast<int>(role)]; }

    void accept() override;

private:
    FigureTableOptions m_options;
    QCheckBox* m_include[kFigureRoleCount] = {};
    ColumnTitleFrame* m_titles[kFigureRoleCount] = {};
    QSpinBox* m_digits[kFigureRoleCount] = {};
    QRadioButton* m_absolute = nullptr;
    QRadioButton* m_perCent = nullptr;
    QCheckBox* m_append = nullptr;
};

} // namespace caldera
