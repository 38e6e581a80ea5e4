#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace caldera {

// The help browser: one page at a time with Back, Forward, Contents and
// links between the program pages and the EXFOR format pages.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);

    // Shows a page; with an empty page the contents of `contents` and a note
    // that the topic has no page.
    void showPage(const QString& page, const QString& contents, const QString& missingTopic = {});
    [[nodiscard]] QTextBrowser* browser() const { return m_browser; }
    [[nodiscard]] QLabel* noteLabel() const { return m_note; }

private:
    QTextBrowser* m_browser;
    QLabel* m_note;
    QString m_contents;
};

} // namespace caldera
