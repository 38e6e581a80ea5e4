#pragma once

#include "dict/searchdialogmodel.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace caldera {

class Prompter;

// "Find Text": searches one dictionary dataset and hands back the display text
// of the chosen record.
class FindTextDialog : public QDialog {
    Q_OBJECT
public:
    FindTextDialog(CodeSource& source, const QString& textToFind, bool statusColumn, Prompter& prompter,
             QWidget* parent = nullptr);

    // The chosen display text, empty unless closed with "Select".
    [[nodiscard]] QString result() const { return m_result; }

    [[nodiscard]] QLineEdit* findEdit() const { return m_edit; }
    [[nodiscard]] QPushButton* findButton() const { return m_find; }
    [[nodiscard]] QPushButton* selectButton() const { return m_select; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }

    // Runs the dialog; the picked display text, or nothing.
    [[nodiscard]] static std::optional<std::string> Pick(CodeSource& source, const std::string& textToFind,
                                                         bool statusColumn, Prompter& prompter, QWidget* parent);

    void done(int r) override;

private:
    void fill();
    void find();

    SearchDialogModel m_model;
    Prompter& m_prompter;
    QLineEdit* m_edit;
    QPushButton* m_find;
    QTableWidget* m_grid;
    QPushButton* m_select;
    QPushButton* m_cancel;
    QString m_result;
};

} // namespace caldera
