/*
 * Builds the HALF-LIFE composer: the keyword text frame on the left and, on the right, a nuclide
 * field, a heading-number field with its Add button, and a New HALF-LIFE Record button. Each
 * button reads its field values first and then hands them to a KeywordText operation through
 * edit(), which applies it to the frame's text and shows the result. Afterwards the fields are
 * cleared or written back. updateState keeps the nuclide-dependent buttons in step with the
 * nuclide text, and HalfLifeDialog wraps the frame in the shared composer dialog with its help
 * topics.
 */
#include "keywords/halflifedialog.h"

#include "keywords/halflifeinput.h"
#include "keywords/keywordtext.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

HalfLifeFrame::HalfLifeFrame(const ReactionServices& s, QWidget* parent) : PieceComposerFrame(s, QStringLiteral("HALF-LIFE"), parent)
{
    setObjectName(QStringLiteral("HalfLifeFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    side->addWidget(nuclideField(tr("Nuclide field"), tr("Find Nuclide code"), false));
    headingNumber = new QSpinBox;
    // Heading numbers run from 1 to 1000, and the range puts the value at 1, so Add works without
    // any entry.
    headingNumber->setRange(1, 1000);
    headingNumber->setObjectName(QStringLiteral("HeadingNumberEdt"));
    headingAdd = MakeButton(tr("Add"), QString(), QStringLiteral("HeadingAddBtn"));
    side->addWidget(RowGroup(tr("Heading Field"), {new QLabel(tr("Heading Number:")), headingNumber, headingAdd}));
    newRecord = MakeButton(tr("New HALF-LIFE Record"), tr("Create Half-life record on input data"),
                           QStringLiteral("NewRecordBtn"));
    side->addWidget(newRecord);
    side->addStretch(1);

    // For the editable nuclide box this fires as text is typed, so both nuclide buttons follow
    // what the user enters.
    connect(nuclide, &QComboBox::currentTextChanged, this, &HalfLifeFrame::updateState);
    connect(nuclideAdd, &QPushButton::clicked, this, [this] {
        // The code is taken before the edit so the field can be cleared afterwards without
        // affecting what was added.
        const std::string code = nuclideCode(nuclide);
        edit([&](KeywordText& t) {
            AddHalfLifeNuclide(t, code);
            return true;
        });
        nuclide->setEditText(QString());
    });
    connect(headingAdd, &QPushButton::clicked, this, [this] {
        int n = headingNumber->value();
        edit([&](KeywordText& t) {
            AddHalfLifeHeading(t, n);
            return true;
        });
        // The edit captures n by reference, and whatever n holds afterwards is written back to the
        // spin box.
        headingNumber->setValue(n);
    });
    connect(newRecord, &QPushButton::clicked, this, [this] {
        int n = headingNumber->value();
        const std::string code = nuclideCode(nuclide);
        edit([&](KeywordText& t) {
            NewHalfLifeRecord(t, n, code);
            return true;
        });
        headingNumber->setValue(n);
        nuclide->setEditText(QString());
    });
    // Run once so both nuclide buttons start disabled while the nuclide field is empty.
    updateState();
}

void HalfLifeFrame::updateState()
{
    // Blank or whitespace-only text counts as no nuclide; the heading Add button is not governed
    // here.
    const bool has = !nuclide->currentText().trimmed().isEmpty();
    nuclideAdd->setEnabled(has);
    newRecord->setEnabled(has);
}

HalfLifeDialog::HalfLifeDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new HalfLifeFrame(services), *services.prompter, parent, "HALF-LIFE")
{
    setObjectName(QStringLiteral("HalfLifeDialog"));
    setWindowTitle(tr("Information about Half-Lives"));
    panel()->setHelpTopics(QStringLiteral("Half-Life"), QStringLiteral("Half_life1"));
}

} // namespace caldera
