#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;
class QSpinBox;

namespace caldera {

class Prompter;
class TFrmEntrId;
class TKeywordBoxes;
class TSectionChoice;

// "New ENTRY File": the entry number, the boxes of SUBENT 001 and of the data
// subentries and their count. "CREATE" hands the skeleton to the creator and
// stays open when the creator refuses, so nothing chosen is lost.
class TExfNewDlg : public QDialog {
    Q_OBJECT
public:
    // Creates the document: entry number (the file name) and text; false when
    // nothing was created.
    using Creator = std::function<bool(const std::string& entryNumber, const std::string& text)>;

    TExfNewDlg(int& centerId, Prompter& prompter, Creator creator, QWidget* parent = nullptr);

    [[nodiscard]] TFrmEntrId* entryId() const { return m_id; }
    [[nodiscard]] TKeywordBoxes* firstBoxes() const { return m_first; }
    [[nodiscard]] TKeywordBoxes* dataBoxes() const { return m_data; }
    [[nodiscard]] TSectionChoice* firstCommon() const { return m_firstCommon; }
    [[nodiscard]] TSectionChoice* dataCommon() const { return m_dataCommon; }
    [[nodiscard]] TSectionChoice* dataSection() const { return m_dataSection; }
    [[nodiscard]] QSpinBox* countEdit() const { return m_count; }
    [[nodiscard]] QPushButton* createButton() const { return m_create; }

    void accept() override;

private:
    Prompter& m_prompter;
    Creator m_creator;
    TFrmEntrId* m_id;
    TKeywordBoxes* m_first;
    TKeywordBoxes* m_data;
    TSectionChoice* m_firstCommon;
    TSectionChoice* m_dataCommon;
    TSectionChoice* m_dataSection;
    QSpinBox* m_count;
    QPushButton* m_create;
};

} // namespace caldera
