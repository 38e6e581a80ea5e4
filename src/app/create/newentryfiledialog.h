#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;
class QSpinBox;

namespace caldera {

class Prompter;
class EntryIdentifierFrame;
class KeywordBoxes;
class SectionChoiceBox;

// "New ENTRY File": the entry number, the boxes of SUBENT 001 and of the data
// subentries and their count. "CREATE" hands the skeleton to the creator and
// stays open when the creator refuses, so nothing chosen is lost.
class NewEntryFileDialog : public QDialog {
    Q_OBJECT
public:
    // Creates the document: entry number (the file name) and text; false when
    // nothing was created.
    using Creator = std::function<bool(const std::string& entryNumber, const std::string& text)>;

    NewEntryFileDialog(int& centerId, Prompter& prompter, Creator creator, QWidget* parent = nullptr);

    [[nodiscard]] EntryIdentifierFrame* entryId() const { return m_id; }
    [[nodiscard]] KeywordBoxes* firstBoxes() const { return m_first; }
    [[nodiscard]] KeywordBoxes* dataBoxes() const { return m_data; }
    [[nodiscard]] SectionChoiceBox* firstCommon() const { return m_firstCommon; }
    [[nodiscard]] SectionChoiceBox* dataCommon() const { return m_dataCommon; }
    [[nodiscard]] SectionChoiceBox* dataSection() const { return m_dataSection; }
    [[nodiscard]] QSpinBox* countEdit() const { return m_count; }
    [[nodiscard]] QPushButton* createButton() const { return m_create; }

    void accept() override;

private:
    Prompter& m_prompter;
    Creator m_creator;
    EntryIdentifierFrame* m_id;
    KeywordBoxes* m_first;
    KeywordBoxes* m_data;
    SectionChoiceBox* m_firstCommon;
    SectionChoiceBox* m_dataCommon;
    SectionChoiceBox* m_dataSection;
    QSpinBox* m_count;
    QPushButton* m_create;
};

} // namespace caldera
