#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace caldera {

// "Searching Results": the texts the dictionary panel found, each with a check
// box; "Add Selected" returns the ticked ones as codes joined by ",".
class SearchResultsDialog : public QDialog {
    Q_OBJECT
public:
    SearchResultsDialog(const std::vector<std::string>& texts, QWidget* parent = nullptr);

    [[nodiscard]] QString result() const { return m_result; }
    [[nodiscard]] QListWidget* list() const { return m_list; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

    void done(int r) override;

private:
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_cancel;
    QString m_result;
};

} // namespace caldera
