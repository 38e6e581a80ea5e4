#pragma once

#include "trans/newtrans.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace caldera {

class FileChooser;
class Prompter;
class TransIdentifierFrame;

// "New Exchange File": the name of a new TRANS file, its folder and the entry
// files that go into it. OK closes only when the form accepts.
class NewExchangeFileDialog : public QDialog {
    Q_OBJECT
public:
    // entryFolder: where "Add Entries" starts; it becomes the folder of the
    // last chosen file.
    NewExchangeFileDialog(NewTransForm form, int& centerId, std::string& entryFolder, Prompter& prompter,
                FileChooser& chooser, QWidget* parent = nullptr);

    [[nodiscard]] const NewTransForm& form() const { return m_form; }

    [[nodiscard]] QComboBox* prefixList() const { return m_prefix; }
    [[nodiscard]] TransIdentifierFrame* identifierFrame() const { return m_id; }
    [[nodiscard]] QLabel* pathLabel() const { return m_path; }
    [[nodiscard]] QToolButton* pathButton() const { return m_pathButton; }
    [[nodiscard]] QTreeWidget* entryList() const { return m_list; }
    [[nodiscard]] QPushButton* button(const QString& text) const;

    void accept() override;

private:
    void addEntries();
    void choosePath();
    void readControls();
    void showEntries();

    NewTransForm m_form;
    std::string& m_entryFolder;
    Prompter& m_prompter;
    FileChooser& m_chooser;
    QComboBox* m_prefix;
    TransIdentifierFrame* m_id;
    QLabel* m_path;
    QToolButton* m_pathButton;
    QTreeWidget* m_list;
};

} // namespace caldera
