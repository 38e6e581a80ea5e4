#pragma once

#include "keywords/referencefield.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace caldera {

class Prompter;

// The reference field frame: reference type, dictionary code and the parts of
// a reference, with "New Record", which assembles the reference string. The
// frame works on a ReferenceField that its owner keeps.
class ReferenceFieldFrame : public QWidget {
    Q_OBJECT
public:
    ReferenceFieldFrame(ReferenceField& field, Prompter& prompter, QWidget* parent = nullptr);

    void setStatusColumn(bool visible) { m_statusColumn = visible; }
    // MONIT-REF names the record it makes in the button's hint.
    void setNewRecordHint(const QString& hint);
    // Fills the type list (the fourth type selected), the code list and the enabling.
    void fillTypes(std::vector<ReferenceType> types);
    // "New Record": the reference string, or nothing when it was refused.
    [[nodiscard]] std::optional<std::string> newRecord();
    // The widgets' texts into the field, and back.
    void readFields();
    void showFields();

    [[nodiscard]] ReferenceField& field() { return m_field; }
    [[nodiscard]] QComboBox* typeList() const { return m_type; }
    [[nodiscard]] QComboBox* codeList() const { return m_code; }
    [[nodiscard]] QPushButton* searchButton() const { return m_search; }
    [[nodiscard]] QLineEdit* volumeEdit() const { return m_volume; }
    [[nodiscard]] QLineEdit* issueEdit() const { return m_issue; }
    [[nodiscard]] QLineEdit* pageEdit() const { return m_page; }
    [[nodiscard]] QLineEdit* dateEdit() const { return m_date; }
    [[nodiscard]] QLineEdit* authorEdit() const { return m_author; }
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

signals:
    void typeChanged();
    void newRecordClicked();

private:
    void changeType(int index);
    void fillCodes();
    void updateEnabling();
    void search();

    ReferenceField& m_field;
    Prompter& m_prompter;
    bool m_statusColumn = true;
    QComboBox* m_type;
    QComboBox* m_code;
    QPushButton* m_search;
    QLineEdit* m_volume;
    QLineEdit* m_issue;
    QLineEdit* m_page;
    QLineEdit* m_date;
    QLineEdit* m_author;
    QLineEdit* m_number;
    QPushButton* m_newRecord;
};

} // namespace caldera
