#pragma once

#include "dict/scopedfilter.h"
#include "keywords/owncomposerdialog.h"
#include "keywords/referencefield.h"

#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace caldera {

class ReferenceDictionaries;
class ReferenceInfoFrame;
class ReferenceFieldFrame;
class ReferenceFrame;
class KeywordTextFrame;

// "Reference Input": references assembled from their parts, each with its DOI.
class ReferenceDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    ReferenceDialog(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const;
    [[nodiscard]] ReferenceFieldFrame* referenceFrame() const;
    [[nodiscard]] QLineEdit* doiEdit() const;
    [[nodiscard]] QPushButton* addDoiButton() const;

private:
    ReferenceFrame* m_content;
};

// "Input of Related Reference Information": a relation code with a reference.
class RelRefDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    RelRefDialog(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] ReferenceInfoFrame* infoFrame() const { return m_info; }
    [[nodiscard]] QComboBox* codeList() const { return m_code; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

private:
    void addCode();
    void newRecord(const std::optional<std::string>& piece);
    void addPiece(const std::string& piece);

    ReferenceDictionaries& m_dictionaries;
    std::optional<ScopedFilter> m_allRelations;
    KeywordTextFrame* m_frame;
    ReferenceInfoFrame* m_info;
    QComboBox* m_code;
    QPushButton* m_add;
};

// "Information Input about Source Reference for Standard Data": the monitor's
// reference, with its heading when there are several monitors.
class MonitorReferenceDialog : public OwnComposerDialog {
    Q_OBJECT
public:
    MonitorReferenceDialog(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] ReferenceInfoFrame* infoFrame() const { return m_info; }
    [[nodiscard]] QComboBox* headingList() const { return m_heading; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

private:
    void addHeading();
    void newRecord(const std::optional<std::string>& piece);

    ReferenceDictionaries& m_dictionaries;
    // Every heading status is listed while the dialog is open; the other
    // dialogs' heading lists follow the options again afterwards.
    std::optional<ScopedFilter> m_allHeadings;
    KeywordTextFrame* m_frame;
    ReferenceInfoFrame* m_info;
    QComboBox* m_heading;
    QPushButton* m_add;
};

} // namespace caldera
