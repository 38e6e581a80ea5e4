#pragma once

#include "chart/chartview.h"

#include <QDialog>

class QButtonGroup;

namespace caldera {

// "Select Export Format": one choice per format; a format this system cannot
// write is shown disabled with the reason.
class ExportFormatDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportFormatDialog(QWidget* parent = nullptr);
    [[nodiscard]] ExportFormat format() const;
    void setFormat(ExportFormat format);

private:
    QButtonGroup* m_group = nullptr;
};

} // namespace caldera
