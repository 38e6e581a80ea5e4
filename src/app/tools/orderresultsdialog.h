#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace caldera {

class Prompter;

// "ORDER Results for ...": the ordered records in a text box. "Save" puts them
// in place of the document's text after asking; "Close" ends the dialog.
class OrderResultsDialog : public QDialog {
    Q_OBJECT
public:
    // `replace` writes the lines into the document (and checks its "Use 67-80
    // Columns" box).
    OrderResultsDialog(const std::string& documentPath, const std::vector<std::string>& lines, Prompter& prompter,
                std::function<void(const std::vector<std::string>&)> replace, QWidget* parent = nullptr);

    // The lines of the text box as they stand.
    [[nodiscard]] std::vector<std::string> lines() const;
    void save();

    [[nodiscard]] QPlainTextEdit* textBox() const { return m_text; }
    [[nodiscard]] QPushButton* saveButton() const { return m_save; }
    [[nodiscard]] QPushButton* closeButton() const { return m_close; }
    [[nodiscard]] QPushButton* helpButton() const { return m_help; }

private:
    Prompter& m_prompter;
    std::function<void(const std::vector<std::string>&)> m_replace;
    QPlainTextEdit* m_text;
    QPushButton* m_save;
    QPushButton* m_close;
    QPushButton* m_help;
};

} // namespace caldera
