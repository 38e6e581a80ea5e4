#pragma once

#include "datatable/datatable.h"
#include "datatable/datatableservices.h"
#include "datatable/sectioninput.h"
#include "datatable/tablecommands.h"

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace caldera {

class DataTableFrame;

// "Data Table": a DATA table with its row, data, column and table commands.
// Opened for a new DATA section (with the "Save Options") or for the section
// under the caret. The caller writes the section after OK.
class DataTableDialog : public QDialog {
    Q_OBJECT
public:
    // Buttons that other features wire: hidden until a handler is given.
    enum class Button { Import, Export, Chart };
    using ButtonHandler = std::function<void(DataTableDialog&)>;
    // A handler every dialog created from now on gets (null removes it).
    static void setDefaultButtonHandler(Button button, ButtonHandler handler);

    DataTableDialog(const DataTableServices& services, QWidget* parent = nullptr);
    ~DataTableDialog() override;

    // --- the seam for other features
    [[nodiscard]] DataTable& table() { return m_table; }
    [[nodiscard]] DataTableFrame* tableFrame() const { return m_frame; }
    [[nodiscard]] QPushButton* button(Button button) const;
    // Binds a button to a handler and shows it.
    void setButtonHandler(Button button, ButtonHandler handler);
    // After a handler changed the table: the grid redrawn, "Undo Last Action" on.
    void tableChanged();

    // --- opening
    void setCurrentSubentText(const QString& text);
    // New input: the "Save to:" choices; `labels` holds the subaccession of
    // every analysed subentry.
    void setSaveChoices(const DataSaveChoices& choices, const std::vector<std::string>& labels);
    // Editing the section under the caret: the save options hidden.
    void setEditing(bool editing);
    [[nodiscard]] DataSaveTo saveTo() const;
    // The analysis index of the chosen "Selected SUBENT".
    [[nodiscard]] int selectedSubent() const;

    [[nodiscard]] QPushButton* findButton(const char* name) const;
    [[nodiscard]] QGroupBox* saveOptions() const { return m_saveOptions; }
    [[nodiscard]] QRadioButton* saveChoice(int k) const { return m_saveTo[k]; }
    [[nodiscard]] QComboBox* selectedBox() const { return m_selected; }
    [[nodiscard]] QLabel* subentLabel() const { return m_subentLabel; }

    void done(int r) override;

private:
    QPushButton* addButton(QWidget* group, const char* name, const char* caption, const char* hint,
                           bool (TableCommands::*command)());
    void run(bool changed);
    void save();
    void undo();
    void syncPaste();

    DataTableServices m_services;
    DataTable m_table;
    DataTableFrame* m_frame;
    TableCommands m_commands;
    QLabel* m_subentLabel;
    QGroupBox* m_saveOptions;
    QRadioButton* m_saveTo[3];
    QGroupBox* m_selectedGroup;
    QComboBox* m_selected;
    std::vector<int> m_selectable;
    QPushButton* m_undo = nullptr;
    QPushButton* m_paste = nullptr;
    QTimer* m_clipboardTimer;
    std::map<Button, QPushButton*> m_wired;
};

} // namespace caldera
