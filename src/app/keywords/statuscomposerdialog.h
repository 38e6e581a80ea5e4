#pragma once

#include "keywords/codepicker.h"
#include "keywords/owncomposerdialog.h"
#include "keywords/statusinput.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace caldera {

class CodePickerFrame;

// The STATUS reference group: author, reference (an edit, or a list when
// SUBENT 001 has several), table or figure numbers and "Data (unpublished)".
class StatusReferenceFrame : public QWidget {
    Q_OBJECT
public:
    StatusReferenceFrame(StatusReferenceGroup& group, QWidget* parent = nullptr);

    // The reference edit or list as the group was filled.
    void fill();
    // The group's state after a mode change (labels, tick, visibility).
    void showMode();
    void readFields();

    [[nodiscard]] QLineEdit* authorEdit() const { return m_author; }
    [[nodiscard]] QLineEdit* referenceEdit() const { return m_reference; }
    [[nodiscard]] QComboBox* referenceList() const { return m_references; }
    [[nodiscard]] QLabel* numberLabel() const { return m_numberLabel; }
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QCheckBox* unpublishedBox() const { return m_unpublished; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

signals:
    void newRecordClicked();

private:
    StatusReferenceGroup& m_group;
    QLineEdit* m_author;
    QLineEdit* m_reference;
    QComboBox* m_references;
    QLabel* m_numberLabel;
    QLineEdit* m_number;
    QCheckBox* m_unpublished;
    QPushButton* m_newRecord;
};

// "Input of data status and actual value source": STATUS codes with the
// subentry they point to or the reference the data were taken from.
class StatusComposerDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    StatusComposerDialog(CodeSource* codes, const StatusSources& sources, bool statusColumn, Prompter& prompter,
             QWidget* parent = nullptr);
    [[nodiscard]] CodePickerFrame* picker() const { return m_picker; }
    [[nodiscard]] QGroupBox* subaccessionGroup() const { return m_subaccession; }
    [[nodiscard]] QLineEdit* subentryEdit() const { return m_subentry; }
    [[nodiscard]] QPushButton* subentryToStringButton() const { return m_toString; }
    [[nodiscard]] QPushButton* subentryAddButton() const { return m_addSubentry; }
    [[nodiscard]] StatusReferenceFrame* referenceFrame() const { return m_reference; }
    [[nodiscard]] int mode() const { return m_input.mode(); }

private:
    void listTextChanged(const QString& text);
    void showMode();

    CodePickerFrame* m_picker;
    StatusInput m_input;
    QGroupBox* m_subaccession;
    QLineEdit* m_subentry;
    QPushButton* m_toString;
    QPushButton* m_addSubentry;
    StatusReferenceFrame* m_reference;
};

} // namespace caldera
