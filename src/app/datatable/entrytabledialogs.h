#pragma once

#include "datatable/coincidence.h"
#include "datatable/datatable.h"
#include "entry/analysis.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace caldera {

class Prompter;
class DataTableFrame;
class TextDocument;

// What the main-window sort and check work on: the entry's text, a fresh
// analysis of it on demand, and the window's refresh after a write.
struct EntryTableSource {
    TextDocument* doc = nullptr;
    std::function<EntryAnalysis()> analyse;
    std::function<void()> written;
    Prompter* prompter = nullptr;
    QString entryText;
};

// The DATA table of one subentry of the entry at a time, loaded as read, in a
// grid whose rows map one to one onto the section's rows.
class EntryTableDialog : public QDialog {
    Q_OBJECT
public:
    ~EntryTableDialog() override;

    [[nodiscard]] DataTable& table() { return m_table; }
    [[nodiscard]] DataTableFrame* tableFrame() const { return m_frame; }
    [[nodiscard]] QComboBox* subentBox() const { return m_subents; }
    [[nodiscard]] QComboBox* keyBox(int k) const { return m_keys[k]; }
    [[nodiscard]] QTabWidget* pages() const { return m_pages; }
    [[nodiscard]] QPushButton* saveButton() const { return m_save; }
    // The analysed subentry shown, or null.
    [[nodiscard]] const SubentStructure* subent() const;

protected:
    EntryTableDialog(const EntryTableSource& source, const QString& caption, const char* name, QWidget* parent);
    // Analyses the entry afresh and refills the subentry list, keeping the choice.
    void reanalyse();
    // Loads the chosen subentry's table and refills the key lists.
    void loadSubent();
    void reloadTable();
    [[nodiscard]] int key(int k) const;

    EntryTableSource m_source;
    EntryAnalysis m_analysis;
    DataTable m_table;
    QLabel* m_entry;
    QComboBox* m_subents;
    QComboBox* m_keys[3];
    QTabWidget* m_pages;
    DataTableFrame* m_frame;
    QPushButton* m_save;
};

// "Data Sort" of the main window: sorts a subentry's DATA rows by up to three
// keys and writes them back line by line.
class DataSortDialog : public EntryTableDialog {
    Q_OBJECT
public:
    DataSortDialog(const EntryTableSource& source, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* sortButton() const { return m_sort; }
    [[nodiscard]] QPushButton* exitButton() const { return m_exit; }

private:
    void sort();
    void save();
    void unsorted();

    QPushButton* m_sort;
    QPushButton* m_exit;
};

// "Data Table Check For Equal Abscissa": groups of rows that agree in the
// abscissa and the invariable parameters, flagged and highlighted.
class EqualAbscissaDialog : public EntryTableDialog {
    Q_OBJECT
public:
    EqualAbscissaDialog(const EntryTableSource& source, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* checkButton() const { return m_check; }
    [[nodiscard]] QCheckBox* saveFlagBox() const { return m_saveFlag; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] const CoincidenceCheck& state() const { return m_state; }

private:
    void choiceChanged();
    void check();
    void save();

    CoincidenceCheck m_state;
    QPushButton* m_check;
    QCheckBox* m_saveFlag;
    QPushButton* m_ok;
};

} // namespace caldera
