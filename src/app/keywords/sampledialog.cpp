/*
 * Lays out the SAMPLE composer with the keyword text on the left. On the right are a New Record
 * group, a nuclide field, and an abundance field whose NAT=/ENR= radio buttons pick the prefix.
 * Each button runs one edit on the keyword text, and the inputs are cleared as noted at each
 * connect. updateState keeps each button enabled only while its inputs hold non-blank text.
 */
#include "keywords/sampledialog.h"

#include "keywords/keywordtext.h"
#include "keywords/latin1text.h"
#include "keywords/secondaryfields.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

SampleFrame::SampleFrame(const ReactionServices& s, QWidget* parent) : PieceComposerFrame(s, QStringLiteral("SAMPLE"), parent)
{
    setObjectName(QStringLiteral("SampleFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    newRecord = MakeButton(tr("New Record"), tr("Create Reference record on input data"), QStringLiteral("NewRecordBtn"));
    side->addWidget(RowGroup(tr("Data Modifier = RAB (SF8 under REACTION Keyword)"), {newRecord}));
    side->addWidget(nuclideField(tr("Nuclide Field"), tr("Find Nuclide code"), true));
    nat = new QRadioButton(QStringLiteral("NAT="));
    nat->setObjectName(QStringLiteral("NatRdBtn"));
    // NAT= is checked by default, so prefix returns "NAT=" until the user picks ENR=.
    nat->setChecked(true);
    enr = new QRadioButton(QStringLiteral("ENR="));
    enr->setObjectName(QStringLiteral("EnrRdBtn"));
    value = new QLineEdit;
    value->setObjectName(QStringLiteral("ValueEdt"));
    abundanceAdd =
        MakeButton(tr("Add"), tr("Add Radiation type data at cursor position"), QStringLiteral("AbundanceAddBtn"));
    side->addWidget(RowGroup(tr("Abundance Field"), {nat, enr, value, abundanceAdd}));
    side->addStretch(1);

    connect(nuclide, &QComboBox::currentTextChanged, this, &SampleFrame::updateState);
    connect(value, &QLineEdit::textChanged, this, &SampleFrame::updateState);
    connect(nuclideAdd, &QPushButton::clicked, this, [this] {
        const std::string code = nuclideCode(nuclide);
        edit([&](KeywordText& t) {
            AddSampleNuclide(t, code);
            return true;
        });
        // The nuclide box is cleared whatever the edit did, since this lambda always returns true.
        nuclide->setEditText(QString());
    });
    connect(abundanceAdd, &QPushButton::clicked, this, [this] {
        const std::string v = Latin1(value->text());
        // The value stays in place when AddSampleAbundance returns false, so the user can correct
        // it.
        if (edit([&](KeywordText& t) { return AddSampleAbundance(t, prefix(), v, prompter()); }))
            value->clear();
    });
    connect(newRecord, &QPushButton::clicked, this, [this] {
        const std::string code = nuclideCode(nuclide);
        const std::string v = Latin1(value->text());
        if (!edit([&](KeywordText& t) { return NewSampleRecord(t, code, prefix(), v, prompter()); }))
            return;
        nuclide->setEditText(QString());
        value->clear();
    });
    // No signal has fired during construction, so the buttons get their initial state here; with
    // blank inputs all three start disabled.
    updateState();
}

std::string SampleFrame::prefix() const
{
    return enr->isChecked() ? "ENR=" : "NAT=";
}

void SampleFrame::updateState()
{
    // Trimming makes whitespace-only text count as empty. For example, a nuclide "FE-56" with a
    // blank value enables only the nuclide Add button.
    const bool n = !nuclide->currentText().trimmed().isEmpty();
    const bool v = !value->text().trimmed().isEmpty();
    nuclideAdd->setEnabled(n);
    abundanceAdd->setEnabled(v);
    newRecord->setEnabled(n && v);
}

SampleDialog::SampleDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new SampleFrame(services), *services.prompter, parent, "SAMPLE")
{
    setObjectName(QStringLiteral("SampleDialog"));
    setWindowTitle(tr("Target Description"));
    panel()->setHelpTopics(QStringLiteral("Sample"), QStringLiteral("Sample1"));
}

} // namespace caldera
