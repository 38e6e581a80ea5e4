#pragma once

#include "dict/scopedfilter.h"
#include "keywords/owncomposerdlg.h"
#include "keywords/referencefield.h"

#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace caldera {

class ReferenceDictionaries;
class TInfRefFrm;
class TRfrnBsFrm;
class TRfrnFrm;
class TTtlFr;

// "Reference Input": references assembled from their parts, each with its DOI.
class TRfrnDlg : public TOwnComposerDlg {
    Q_OBJECT
public:
    TRfrnDlg(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TTtlFr* frame() const;
    [[nodiscard]] TRfrnBsFrm* referenceFrame() const;
    [[nodiscard]] QLineEdit* doiEdit() const;
    [[nodiscard]] QPushButton* addDoiButton() const;

private:
    TRfrnFrm* m_content;
};

// "Input of Related Reference Information": a relation code with a reference.
class TRelRefDlg : public TOwnComposerDlg {
    Q_OBJECT
public:
    TRelRefDlg(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TTtlFr* frame() const { return m_frame; }
    [[nodiscard]] TInfRefFrm* infoFrame() const { return m_info; }
    [[nodiscard]] QComboBox* codeList() const { return m_code; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

private:
    void addCode();
    void newRecord(const std::optional<std::string>& piece);
    void addPiece(const std::string& piece);

    ReferenceDictionaries& m_dictionaries;
    std::optional<ScopedFilter> m_allRelations;
    TTtlFr* m_frame;
    TInfRefFrm* m_info;
    QComboBox* m_code;
    QPushButton* m_add;
};

// "Information Input about Source Reference for Standrad Data": the monitor's
// reference, with its heading when there are several monitors.
class TMntRefDlg : public TOwnComposerDlg {
    Q_OBJECT
public:
    TMntRefDlg(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TTtlFr* frame() const { return m_frame; }
    [[nodiscard]] TInfRefFrm* infoFrame() const { return m_info; }
    [[nodiscard]] QComboBox* headingList() const { return m_heading; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

private:
    void addHeading();
    void newRecord(const std::optional<std::string>& piece);

    ReferenceDictionaries& m_dictionaries;
    // Every heading status is listed while the dialog is open; the other
    // dialogs' heading lists follow the options again afterwards.
    std::optional<ScopedFilter> m_allHeadings;
    TTtlFr* m_frame;
    TInfRefFrm* m_info;
    QComboBox* m_heading;
    QPushButton* m_add;
};

} // namespace caldera
