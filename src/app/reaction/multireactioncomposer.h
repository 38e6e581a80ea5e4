#pragma once

#include "reaction/reactionservices.h"
#include "reaction/reactionstring.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace caldera {

class SubfieldModels;
struct ReactionLists;

// The multi-row composer's frame: one to six rows, each a prefix (the
// pointer, or the opening parentheses of a combination), SF1 to SF9 and a
// suffix (an operator, closing parentheses); "Pointer", "Add String",
// "Delete String".
class MultiReactionComposer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 6;

    MultiReactionComposer(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    [[nodiscard]] int rowCount() const { return m_count; }
    void setRowCount(int n);
    [[nodiscard]] QComboBox* box(int row, Subfield s) const;
    [[nodiscard]] QLineEdit* prefix(int row) const { return m_rows[static_cast<size_t>(row)].prefix; }
    [[nodiscard]] QLineEdit* suffix(int row) const { return m_rows[static_cast<size_t>(row)].suffix; }
    [[nodiscard]] QCheckBox* pointerBox() const { return m_pointer; }
    [[nodiscard]] QPushButton* addRowButton() const { return m_addRow; }
    [[nodiscard]] QPushButton* deleteRowButton() const { return m_deleteRow; }

    [[nodiscard]] ReactionFields fields(int row) const;
    // Row text: prefix + "(" + reaction + ")" + suffix.
    [[nodiscard]] std::string BuildReactionString(int row) const;
    // Whether every row has SF1, SF2 and SF3.
    [[nodiscard]] bool rowsDetermined() const;
    [[nodiscard]] std::vector<std::string> lines() const;

signals:
    void pointerClicked(bool on);

private:
    struct Row {
        QLineEdit* prefix = nullptr;
        std::array<QComboBox*, 9> boxes{};
        QLineEdit* suffix = nullptr;
        std::vector<QWidget*> widgets;
    };
    void updateRows();
    void showPointers(bool on);

    ReactionServices m_services;
    SubfieldModels* m_models;
    std::array<Row, kMaxRows> m_rows;
    int m_count = 1;
    QCheckBox* m_pointer;
    QPushButton* m_addRow;
    QPushButton* m_deleteRow;
};

} // namespace caldera
