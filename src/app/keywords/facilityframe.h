#pragma once

#include "keywords/facilitypicker.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace caldera {

class Prompter;
class CodePickerFrame;

// The FACILITY picker: the code picker on the facility dictionary plus the
// "Institute Dictionary" group.
class FacilityFrame : public QWidget {
    Q_OBJECT
public:
    FacilityFrame(Prompter& prompter, QWidget* parent = nullptr);

    // Sets both pickers up and fills both lists; the institute list comes from
    // SUBENT 001 of the document when it names two or more institutes.
    void setUp(CodeSource* facilities, CodeSource* institutes, bool wizard, const TextDocument* doc,
               const std::vector<SubentStructure>* subents);
    void setStatusColumn(bool visible);
    void setPickerEnabled(bool on);
    // Puts the institute dataset's filter back (also done on destruction).
    void finish() { m_picker.finish(); }

    [[nodiscard]] CodePickerFrame* codes() const { return m_codes; }
    [[nodiscard]] QComboBox* instituteList() const { return m_list; }
    [[nodiscard]] QPushButton* addInstituteButton() const { return m_addToString; }
    [[nodiscard]] QPushButton* instituteSearchButton() const { return m_search; }

private:
    void addInstitute();
    void searchInstitute();
    void sync();

    Prompter& m_prompter;
    FacilityPicker m_picker;
    bool m_statusColumn = true;
    CodePickerFrame* m_codes;
    QGroupBox* m_group;
    QComboBox* m_list;
    QPushButton* m_addToString;
    QPushButton* m_search;
};

} // namespace caldera
