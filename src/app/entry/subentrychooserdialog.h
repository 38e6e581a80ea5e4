#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace caldera {

// The subentry chooser of the flag and HISTORY commands: a check list of
// subaccession numbers in document order.
class SubentryChooserDialog : public QDialog {
    Q_OBJECT
public:
    SubentryChooserDialog(const QString& caption, const std::vector<std::string>& items, QWidget* parent = nullptr);

    // Indexes of the checked items, in list order.
    [[nodiscard]] std::vector<int> checked() const;
    void setChecked(int k, bool on);
    [[nodiscard]] QListWidget* list() const { return m_list; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

    // Shows the dialog; nothing on Cancel.
    [[nodiscard]] static std::optional<std::vector<int>> Ask(QWidget* parent, const std::string& caption,
                                                             const std::vector<std::string>& items);

private:
    QListWidget* m_list;
    QPushButton* m_ok;
};

} // namespace caldera
