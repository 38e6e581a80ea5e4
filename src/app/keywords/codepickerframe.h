#pragma once

#include "keywords/codepicker.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace caldera {

class Prompter;
class KeywordTextFrame;

// The dictionary code picker: a keyword text frame and, below it, the
// "Dictionary" group with the list of codes, "New Code", "Add to String",
// "Search" and (ERR-ANALYS) "Add".
class CodePickerFrame : public QWidget {
    Q_OBJECT
public:
    CodePickerFrame(Prompter& prompter, QWidget* parent = nullptr);

    // The frame's label becomes the keyword; see CodePicker::setUp.
    void setUp(const QString& keyword, bool wizard);
    void setSource(CodeSource* source) { m_picker.setSource(source); }
    void setStatusColumn(bool visible) { m_statusColumn = visible; }
    void setGroupTitle(const QString& title);
    void fillList();
    void setPickerEnabled(bool on);
    [[nodiscard]] bool isUserFormat() const;

    [[nodiscard]] CodePicker& picker() { return m_picker; }
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] QComboBox* list() const { return m_list; }
    [[nodiscard]] QPushButton* newCodeButton() const { return m_newCode; }
    [[nodiscard]] QPushButton* addToStringButton() const { return m_addToString; }
    [[nodiscard]] QPushButton* searchButton() const { return m_search; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }
    [[nodiscard]] QGroupBox* group() const { return m_group; }

private:
    void syncButtons();
    void newCode();
    void addToString();
    void add();
    void search();
    void setListText(const QString& text);

    Prompter& m_prompter;
    CodePicker m_picker;
    bool m_statusColumn = true;
    KeywordTextFrame* m_frame;
    QGroupBox* m_group;
    QComboBox* m_list;
    QPushButton* m_newCode;
    QPushButton* m_addToString;
    QPushButton* m_search;
    QPushButton* m_add;
};

} // namespace caldera
