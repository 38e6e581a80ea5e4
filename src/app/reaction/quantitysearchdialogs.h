#pragma once

#include "reaction/quantitysearch.h"
#include "reaction/reactionservices.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace caldera {

// Search in one code-list file ("Find SF5 Branch", "Find SF6 Parameter",
// "Find SF8 Modifier"): "Text to Find", "Find", the matching lines and
// "Select", which returns the selected line.
class CodeListSearchDialog : public QDialog {
    Q_OBJECT
public:
    CodeListSearchDialog(const QString& caption, const QString& path, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* findEdit() const { return m_find; }
    [[nodiscard]] QPushButton* findButton() const { return m_findButton; }
    [[nodiscard]] QListWidget* list() const { return m_list; }
    [[nodiscard]] QPushButton* selectButton() const { return m_select; }
    [[nodiscard]] const QString& chosenText() const { return m_chosen; }

    [[nodiscard]] static std::optional<QString> Ask(const QString& caption, const QString& path, Prompter& prompter,
                                                    QWidget* parent);

private:
    void find();
    void showLines(const std::vector<std::string>& lines);

    Prompter& m_prompter;
    std::vector<std::string> m_lines; // held while the dialog is open
    QLineEdit* m_find;
    QPushButton* m_findButton;
    QListWidget* m_list;
    QPushButton* m_select;
    QString m_chosen;
};

// "Find Quantities": the quantities of one reaction type, searched by text;
// "Select" returns the "Name" of the current quantity.
class FindQuantitiesDialog : public QDialog {
    Q_OBJECT
public:
    FindQuantitiesDialog(const ReactionServices& services, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* reactionType() const { return m_type; }
    [[nodiscard]] QLineEdit* findEdit() const { return m_find; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    [[nodiscard]] QPushButton* selectButton() const { return m_select; }
    [[nodiscard]] const QString& chosenText() const { return m_chosen; }

    [[nodiscard]] static std::optional<QString> Ask(const ReactionServices& services, QWidget* parent);

private:
    void reload();

    QuantitySearch m_search;
    QComboBox* m_type;
    QLineEdit* m_find;
    QTableWidget* m_grid;
    QPushButton* m_select;
    QString m_chosen;
};

} // namespace caldera
