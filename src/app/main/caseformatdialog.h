#pragma once

#include "keywords/casetable.h"

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace caldera {

// "Case Format": how to convert the selected text.
class CaseFormatDialog : public QDialog {
    Q_OBJECT
public:
    explicit CaseFormatDialog(QWidget* parent = nullptr);
    [[nodiscard]] CaseFormat format() const;
    void setFormat(CaseFormat f);

    // Asks for a format; nothing on Cancel.
    [[nodiscard]] static std::optional<CaseFormat> Ask(QWidget* parent);

private:
    QButtonGroup* m_group;
};

} // namespace caldera
