/*
 * Builds the dialog for a subentry with SUPPL-INF, HISTORY and STATUS. The top row holds the
 * placement controls, the file name and OK/Cancel. The BIB group holds the HISTORY and STATUS
 * panels side by side, with the SUPPL-INF table editor below them. OK runs through
 * SubentryPlacement::insertComposed with records as the composer, so a SUPPL-INF table that cannot
 * be written shows its error and the dialog stays open with everything entered. The placement
 * starts at "End of File" and proposes its number again whenever that option is chosen.
 */
#include "create/supplinfsubentrywizard.h"

#include "create/subentryplacement.h"
#include "create/subentwizard.h"
#include "datatable/supplinf.h"
#include "entry/clock.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"
#include "supplinf/supplinfframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace caldera {

namespace {

// The blank first item lets a list start with no code; records trims the shown text, so the blank
// item gives an empty code.
QComboBox* codeList(const char* name, const std::vector<std::string>& codes, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItem(QString());
    for (const auto& code : codes)
        c->addItem(FromLatin1(code));
    return c;
}

QPlainTextEdit* freeText(const char* name, QWidget* parent)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setMaximumHeight(70);
    return t;
}

} // namespace

SupplInfSubentryWizard::SupplInfSubentryWizard(const DataTableServices& services, const Lists& lists,
                                   const DataSubentProposal& proposal, std::string entryNumber,
                                   const QString& fileName, Inserter insert, QWidget* parent)
    : QDialog(parent), m_prompter(*services.prompter), m_entryNumber(std::move(entryNumber)),
      m_insert(std::move(insert))
{
    setObjectName(QStringLiteral("SbntSpplWzrdDlg"));
    setWindowTitle(QStringLiteral(" Wizard of Subentry with Supplemental  Information"));
    // With this style "after current" is listed first, "End of File" is checked at start, and
    // choosing "End of File" restores its proposal even after the number was typed.
    m_place = new SubentryPlacement(proposal, {"SUBENT Input Options", "After Current SUBENT", false, true, true}, this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // OK goes through the overridden accept, so the dialog closes only when insertion succeeds;
    // Cancel closes without composing anything.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* file = new QLabel(fileName, this);
    file->setObjectName(QStringLiteral("FileNameLbl"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("SUBENT Number"), this));
    top->addWidget(m_place->numberEdit());
    top->addWidget(m_place->optionsGroup());
    top->addWidget(file, 1);
    top->addWidget(ok);
    top->addWidget(cancel);

    auto* bib = new QGroupBox(QStringLiteral("BIB Section"), this);
    bib->setObjectName(QStringLiteral("BibGrp"));
    auto* history = new QGroupBox(QStringLiteral("HISTORY"), bib);
    m_historyUse = new QCheckBox(QStringLiteral("Use"), history);
    m_historyUse->setObjectName(QStringLiteral("UseChBx"));
    // HISTORY starts in use, so its code, text and date are visible when the dialog opens.
    m_historyUse->setChecked(true);
    m_historyCode = codeList("HistCodeCmbBx", lists.historyCodes, history);
    m_historyText = freeText("HistTextMemo", history);
    m_historyDate = new QDateEdit(history);
    m_historyDate->setObjectName(QStringLiteral("HistDateEdt"));
    m_historyDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_historyDate->setCalendarPopup(true);
    // The date starts at today; records writes it back as eight digits in yyyyMMdd form.
    const Date d = today();
    m_historyDate->setDate(QDate(d.year, d.month, d.day));
    auto* h = new QGridLayout(history);
    auto* codeLabel = new QLabel(QStringLiteral("Code (Dict.15)"), history);
    auto* textLabel = new QLabel(QStringLiteral("Free Text"), history);
    auto* dateLabel = new QLabel(QStringLiteral("Date"), history);
    h->addWidget(m_historyUse, 0, 0);
    h->addWidget(codeLabel, 1, 0);
    h->addWidget(m_historyCode, 1, 1);
    h->addWidget(dateLabel, 1, 2);
    h->addWidget(m_historyDate, 1, 3);
    h->addWidget(textLabel, 2, 0);
    h->addWidget(m_historyText, 2, 1, 1, 3);
    // Unchecking Use only hides the widgets; their values stay, and records still reads them while
    // passing the check state as historyUsed.
    connect(m_historyUse, &QCheckBox::toggled, this, [=, this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{codeLabel, textLabel, dateLabel, m_historyCode,
                                                          m_historyText, m_historyDate})
            w->setVisible(on);
    });

    auto* status = new QGroupBox(QStringLiteral("STATUS"), bib);
    m_statusCode = codeList("StatCodeCmbBx", lists.statusCodes, status);
    // The next-to-last entry at start.
    m_statusCode->setCurrentIndex(std::max(0, m_statusCode->count() - 2));
    m_statusText = freeText("StatTextMemo", status);
    auto* st = new QGridLayout(status);
    st->addWidget(new QLabel(QStringLiteral("Code (Dict.16)"), status), 0, 0);
    st->addWidget(m_statusCode, 0, 1);
    st->addWidget(new QLabel(QStringLiteral("Free Text"), status), 1, 0);
    st->addWidget(m_statusText, 1, 1);

    // The editor starts from an empty SupplInf, so a new subentry has no SUPPL-INF rows until the
    // user adds them.
    m_editor = new SupplInfFrame(SupplInf(), services, bib);
    auto* b = new QVBoxLayout(bib);
    auto* keywords = new QHBoxLayout;
    keywords->addWidget(history, 1);
    keywords->addWidget(status, 1);
    b->addLayout(keywords);
    b->addWidget(m_editor, 1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(bib, 1);
    resize(900, 860);
}

std::optional<std::vector<std::string>> SupplInfSubentryWizard::records(int number, std::string& error) const
{
    SupplInfSubent s;
    // The SUPPL-INF table is converted first. When it is refused, error holds the reason and no
    // other field is read.
    if (!WriteSupplInfRecords(m_editor->content(), s.supplInfRecords, error))
        return std::nullopt;
    // Codes are trimmed of surrounding spaces, while both free texts are taken exactly as typed.
    s.statusCode = Latin1(m_statusCode->currentText().trimmed());
    s.statusText = Latin1(m_statusText->toPlainText());
    s.historyUsed = m_historyUse->isChecked();
    // The date is written in the same eight-digit form the date edit was set from.
    s.historyDate = Latin1(m_historyDate->date().toString(QStringLiteral("yyyyMMdd")));
    s.historyCode = Latin1(m_historyCode->currentText().trimmed());
    s.historyText = Latin1(m_historyText->toPlainText());
    return SupplInfSubentRecords(m_entryNumber, number, s);
}

void SupplInfSubentryWizard::accept()
{
    // The composer is called only after the number is accepted, and with that number.
    if (m_place->insertComposed(
            m_prompter, [this](int number, std::string& error) { return records(number, error); }, m_insert))
        QDialog::accept();
}

} // namespace caldera
