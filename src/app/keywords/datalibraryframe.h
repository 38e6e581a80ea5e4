#pragma once

#include "keywords/datalibrary.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace caldera {

class Prompter;

// The data library frame: an evaluated data library with its material,
// version and date, and "New Record", which assembles the library string.
class DataLibraryFrame : public QWidget {
    Q_OBJECT
public:
    DataLibraryFrame(DataLibraryField& field, Prompter& prompter, QWidget* parent = nullptr);

    void setStatusColumn(bool visible) { m_statusColumn = visible; }
    // The search dialog's dataset (the libraries).
    void setSearchSource(CodeSource* source) { m_source = source; }
    void fillLibraries(std::vector<LibraryEntry> libraries);
    [[nodiscard]] std::optional<std::string> newRecord();
    void readFields();

    [[nodiscard]] QComboBox* codeList() const { return m_code; }
    [[nodiscard]] QLineEdit* materialEdit() const { return m_material; }
    [[nodiscard]] QLineEdit* dateEdit() const { return m_date; }
    [[nodiscard]] QLineEdit* versionEdit() const { return m_version; }
    [[nodiscard]] QPushButton* searchButton() const { return m_search; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

signals:
    void newRecordClicked();

private:
    void search();

    DataLibraryField& m_field;
    Prompter& m_prompter;
    CodeSource* m_source = nullptr;
    bool m_statusColumn = true;
    QComboBox* m_code;
    QPushButton* m_search;
    QLineEdit* m_material;
    QLineEdit* m_date;
    QLineEdit* m_version;
    QPushButton* m_newRecord;
};

} // namespace caldera
