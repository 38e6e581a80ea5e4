#pragma once

#include "create/skeleton.h"

#include <QGroupBox>

#include <functional>
#include <vector>

class QCheckBox;
class QSpinBox;

namespace caldera {

// The keyword boxes of one subentry kind, in table order; unchecking an
// obligatory box calls the warning and leaves it unchecked.
class KeywordBoxes : public QGroupBox {
    Q_OBJECT
public:
    KeywordBoxes(const QString& title, const std::vector<KeywordChoice>& table,
                  std::function<void(const QString& caption)> warn, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* box(const QString& keyword) const;
    [[nodiscard]] std::vector<std::string> checkedKeywords() const;

private:
    const std::vector<KeywordChoice>& m_table;
    std::vector<QCheckBox*> m_boxes;
};

// A COMMON or DATA section choice: "Active" with its column (and row) count,
// enabled only while "Active" is checked.
class SectionChoiceBox : public QGroupBox {
    Q_OBJECT
public:
    SectionChoiceBox(const QString& title, bool withRows, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* activeBox() const { return m_active; }
    [[nodiscard]] QSpinBox* columnsEdit() const { return m_columns; }
    [[nodiscard]] QSpinBox* rowsEdit() const { return m_rows; }
    [[nodiscard]] SectionChoice choice() const;

private:
    QCheckBox* m_active;
    QSpinBox* m_columns;
    QSpinBox* m_rows = nullptr;
};

} // namespace caldera
