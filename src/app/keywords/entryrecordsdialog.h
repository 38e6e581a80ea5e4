#pragma once

#include "keywords/entrynumberinput.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace caldera {

// "Add ENTRY and ENDENTRY": the number of a new ENTRY and the "C" choice.
class EntryRecordsDialog : public QDialog {
    Q_OBJECT
public:
    EntryRecordsDialog(const QString& number, QWidget* parent = nullptr);
    [[nodiscard]] EntryTitleResult result() const;
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QCheckBox* cBox() const { return m_c; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

    [[nodiscard]] static std::optional<EntryTitleResult> Ask(const QString& number, QWidget* parent);

private:
    QLineEdit* m_number;
    QCheckBox* m_c;
    QPushButton* m_ok;
};

} // namespace caldera
