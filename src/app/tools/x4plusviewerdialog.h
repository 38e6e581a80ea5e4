#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace caldera {

// "X4+ Viewer": the page the X4PLUS converter wrote, shown in the program when
// no X4PLUS viewer is installed. Not modal, so it can be read beside the entry;
// one window, showing the latest page.
class X4PlusViewerDialog : public QDialog {
    Q_OBJECT
public:
    explicit X4PlusViewerDialog(QWidget* parent);

    // Loads the page; false when it cannot be read.
    bool showPage(const QString& path);

    [[nodiscard]] QTextBrowser* browser() const { return m_browser; }
    [[nodiscard]] QPushButton* closeButton() const { return m_close; }
    [[nodiscard]] QString page() const { return m_page; }

private:
    QTextBrowser* m_browser;
    QPushButton* m_close;
    QString m_page;
};

} // namespace caldera
