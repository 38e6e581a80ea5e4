#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace caldera {

class Prompter;

// "Preview of File " + name: a text file shown read-only in the editor font.
class FilePreviewDialog : public QDialog {
    Q_OBJECT
public:
    FilePreviewDialog(const QString& fileName, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] QString text() const;

private:
    QPlainTextEdit* m_text = nullptr;
};

} // namespace caldera
