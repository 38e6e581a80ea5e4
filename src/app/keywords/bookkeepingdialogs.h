/*
 * Declares the four bookkeeping dialogs on OwnComposerDialog. Each keeps its input state by value,
 * such as HistoryInput, FlagInput or the ERR-ANALYS code filter, along with raw pointers to its
 * widgets. Public accessors hand those widgets out so callers can read or drive them. Private
 * methods handle the button clicks.
 */
#pragma once

#include "dict/scopedfilter.h"
#include "keywords/owncomposerdialog.h"
#include "keywords/flaginput.h"
#include "keywords/historyinput.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace caldera {

class CodePickerFrame;
class KeywordTextFrame;

// "HISTORY Input": dated HISTORY codes.
class HistoryDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    HistoryDialog(CodeSource* codes, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] QDateEdit* dateEdit() const { return m_date; }
    [[nodiscard]] QComboBox* codeList() const { return m_code; }
    [[nodiscard]] QPushButton* newCodeButton() const { return m_newCode; }

private:
    void newCode();

    // Provides the starting date and the code list, and checks and writes new codes; it receives
    // the date edit's value before each new code.
    HistoryInput m_input;
    KeywordTextFrame* m_frame;
    QDateEdit* m_date;
    QComboBox* m_code;
    QPushButton* m_newCode;
};

// "Flags": numbered flag records.
class FlagsDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    explicit FlagsDialog(Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] QSpinBox* valueBox() const { return m_value; }
    [[nodiscard]] QLineEdit* commentEdit() const { return m_comment; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

private:
    void add();

    // Holds the current flag value and comment; the dialog copies its widgets into it before each
    // add and reads the value back after.
    FlagInput m_input;
    KeywordTextFrame* m_frame;
    QSpinBox* m_value;
    QLineEdit* m_comment;
    QPushButton* m_add;
};

// "Year of Experiment Performance".
class ExpYearDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    explicit ExpYearDialog(Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] QLineEdit* yearEdit() const { return m_year; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

private:
    KeywordTextFrame* m_frame;
    QLineEdit* m_year;
    QPushButton* m_newRecord;
};

// "Error Source Description": ERR-ANALYS codes with their minimum and maximum
// uncertainty and correlation property.
class ErrorAnalysisDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    ErrorAnalysisDialog(CodeSource* codes, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] CodePickerFrame* picker() const { return m_picker; }
    [[nodiscard]] QLineEdit* minimumEdit() const { return m_minimum; }
    [[nodiscard]] QLineEdit* maximumEdit() const { return m_maximum; }
    [[nodiscard]] QComboBox* correlationList() const { return m_correlation; }
    [[nodiscard]] QPushButton* minimumAddButton() const { return m_addMinimum; }
    [[nodiscard]] QPushButton* maximumAddButton() const { return m_addMaximum; }
    [[nodiscard]] QPushButton* correlationAddButton() const { return m_addCorrelation; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

private:
    // Error codes only while the dialog is open; the filter is put back after.
    std::optional<ScopedFilter> m_errorCodes;
    // Raw pointers that this class never deletes. Data members such as m_errorCodes are destroyed
    // before the base class destructor runs, so the filter is put back while the widgets still
    // exist.
    CodePickerFrame* m_picker;
    QLineEdit* m_minimum;
    QLineEdit* m_maximum;
    QComboBox* m_correlation;
    QPushButton* m_addMinimum;
    QPushButton* m_addMaximum;
    QPushButton* m_addCorrelation;
    QPushButton* m_newRecord;
};

} // namespace caldera
