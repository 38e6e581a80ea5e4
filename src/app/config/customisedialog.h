#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace caldera {

struct Settings;

// "Customise": which keyword lines and which keyword buttons the main window
// shows. Nothing is taken before "OK".
class CustomiseDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomiseDialog(Settings& settings, QWidget* parent = nullptr);

    [[nodiscard]] QTabWidget* pages() const { return m_pages; }
    [[nodiscard]] QCheckBox* toolbarBox(int k) const { return m_bars[static_cast<std::size_t>(k)]; }
    [[nodiscard]] QListWidget* buttonList() const { return m_list; }
    [[nodiscard]] QPushButton* defaultButton() const { return m_default; }
    // Checks an entry of the list by its caption.
    void setEntryChecked(const QString& caption, bool on);

    void accept() override;

private:
    Settings& m_settings;
    QTabWidget* m_pages;
    std::array<QCheckBox*, 3> m_bars{};
    QListWidget* m_list;
    QPushButton* m_default;
};

} // namespace caldera
