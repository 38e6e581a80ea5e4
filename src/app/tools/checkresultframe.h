#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace caldera {

class Prompter;
class TextDocument;
struct CheckFinding;

// Background of the rows of exceptions in the table page.
inline const QColor kExceptionRowColor(255, 166, 166);

// The check-result panel of one mode: the checker's text result on one page,
// the TRANS checker's XML result as a table with counters on the other. It
// lives in the host frame the window keeps for it, and shows and hides that
// frame. Clicks select the record a finding names in the document of its mode.
class CheckResultFrame : public QWidget {
    Q_OBJECT
public:
    // `host` is the window's (hidden) place of the panel; `document` gives the
    // document of the panel's mode, or null.
    CheckResultFrame(QWidget* host, std::function<Prompter&()> prompter, std::function<TextDocument*()> document);
    ~CheckResultFrame() override;

    // The checker's result file as text, header and noise lines left out.
    void showTextResult(const std::string& documentPath, const std::string& resultFile);
    // The TRANS checker's XML result as the table of findings.
    void showXmlResult(const std::string& documentPath, const std::string& resultFile);
    // Forgets the XML result and deletes its file.
    void releaseXmlResult();
    // The close button: releases the XML result on the table page, hides.
    void closeResults();

    // What a click on line `index` (0-based) of the text page does.
    void selectForTextLine(int index);
    // What a click on row `row` of the table does.
    void selectForTableRow(int row);

    // The live findings of the document on a page of their own (kind, line,
    // message). setLiveFindings refreshes the page; showLiveFindings also
    // turns to it and shows the panel.
    void setLiveFindings(const std::string& documentPath, const std::vector<CheckFinding>& findings);
    void showLiveFindings(const std::string& documentPath, const std::vector<CheckFinding>& findings);
    // A click on row `row` of the live list: the caret goes to the finding.
    void selectForLiveRow(int row);
    [[nodiscard]] bool livePageActive() const;
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] QTableWidget* liveGrid() const { return m_liveGrid; }

    [[nodiscard]] bool tablePageActive() const;
    [[nodiscard]] QString caption() const;
    [[nodiscard]] const std::vector<std::string>& textLines() const { return m_lines; }
    [[nodiscard]] const std::string& xmlFile() const { return m_xmlFile; }
    [[nodiscard]] QPlainTextEdit* textBox() const { return m_text; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    [[nodiscard]] QLabel* errorCount() const { return m_errors; }
    [[nodiscard]] QLabel* warningCount() const { return m_warnings; }
    [[nodiscard]] QLabel* okLabel() const { return m_ok; }
    [[nodiscard]] QToolButton* closeButton() const { return m_close; }
    // A few rows high, so the editor above keeps most of the height.
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The close button hid the live list.
    void liveListClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHost();
    void selectWholeLine(int line);

    QWidget* m_host;
    std::function<Prompter&()> m_prompter;
    std::function<TextDocument*()> m_document;
    QToolButton* m_close;
    QGroupBox* m_box;
    QStackedWidget* m_pages;
    QWidget* m_tablePage;
    QWidget* m_textPage;
    QTableWidget* m_grid;
    QLabel* m_errors;
    QLabel* m_warnings;
    QLabel* m_ok;
    QPlainTextEdit* m_text;
    QWidget* m_livePage;
    QTableWidget* m_liveGrid;
    std::vector<std::pair<int, int>> m_livePlaces; // line, column of each live row

    std::vector<std::string> m_lines;
    std::string m_xmlFile;  // the XML result held, empty when none
};

} // namespace caldera
