#pragma once

#include "create/subentryplacement.h"
#include "datatable/datatableservices.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;

namespace caldera {

class Prompter;
class SupplInfFrame;

// " Wizard of Subentry with Supplemental  Information": a subentry with
// STATUS, SUPPL-INF and HISTORY, numbered and placed as "New SUBENTRY" does
// ("End of File" at start). Composed whole on OK and handed to `insert`.
class SupplInfSubentryWizard : public QDialog {
    Q_OBJECT
public:
    using Inserter = SubentryPlacement::Inserter;
    struct Lists {
        std::vector<std::string> historyCodes; // dictionary 15
        std::vector<std::string> statusCodes;  // dictionary 16
    };

    SupplInfSubentryWizard(const DataTableServices& services, const Lists& lists, const DataSubentProposal& proposal,
                     std::string entryNumber, const QString& fileName, Inserter insert, QWidget* parent = nullptr);

    // "SUBENT Number" and the placement choice.
    [[nodiscard]] SubentryPlacement* placement() const { return m_place; }
    [[nodiscard]] QCheckBox* historyUseBox() const { return m_historyUse; }
    [[nodiscard]] QComboBox* historyCodeList() const { return m_historyCode; }
    [[nodiscard]] QPlainTextEdit* historyTextEdit() const { return m_historyText; }
    [[nodiscard]] QDateEdit* historyDateEdit() const { return m_historyDate; }
    [[nodiscard]] QComboBox* statusCodeList() const { return m_statusCode; }
    [[nodiscard]] QPlainTextEdit* statusTextEdit() const { return m_statusText; }
    [[nodiscard]] SupplInfFrame* editor() const { return m_editor; }
    [[nodiscard]] std::optional<std::vector<std::string>> records(int number, std::string& error) const;

    void accept() override;

private:
    Prompter& m_prompter;
    std::string m_entryNumber;
    Inserter m_insert;
    SubentryPlacement* m_place;
    QCheckBox* m_historyUse;
    QComboBox* m_historyCode;
    QPlainTextEdit* m_historyText;
    QDateEdit* m_historyDate;
    QComboBox* m_statusCode;
    QPlainTextEdit* m_statusText;
    SupplInfFrame* m_editor;
};

} // namespace caldera
