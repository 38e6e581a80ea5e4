/*
 * Builds the RAD-DET composer: the keyword text frame beside rows for nuclide, radiation, pointer
 * and flag, and a New RAD-DET Record button. The radiation types are read once into m_radiations,
 * which fills the sorted list and goes to the search and to the radiation checks. The Add buttons
 * each put a single piece into the text, while New Record gathers every row into RadDetFields for
 * NewRadDetRecord in one edit. updateState enables each row from its check box and its input.
 */
#include "keywords/raddetdialog.h"

#include "keywords/detectioninput.h"
#include "keywords/keywordtext.h"
#include "keywords/latin1text.h"
#include "keywords/pieceinsert.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

RadDetFrame::RadDetFrame(const ReactionServices& s, bool pointerMode, QWidget* parent)
    : PieceComposerFrame(s, QStringLiteral("RAD-DET"), parent), m_radiations(s.dict ? RadiationTypes(*s.dict) : CodeList{})
{
    setObjectName(QStringLiteral("RadDetFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    // nuclideField creates nuclide and nuclideAdd, so it must come before the connects that use
    // them.
    side->addWidget(nuclideField(tr("Nuclide field"), tr("Find code for nuclide"), false));
    // sorted is true, so radiation codes show alphabetically.
    radiation = MakeCodeBox(m_radiations, QStringLiteral("RadiationCmbBx"), true);
    radiationAdd = MakeButton(tr("Add"), tr("Add Radiation data at cursor position"), QStringLiteral("RadiationAddBtn"));
    radiationSearch =
        MakeButton(tr("Search"), tr("Find Radiation code in dictionary"), QStringLiteral("RadiationSearchBtn"));
    side->addWidget(RowGroup(tr("Radiation Field"), {radiation, radiationAdd, radiationSearch}));
    usePointer = new QCheckBox(tr("Use Pointer"));
    usePointer->setObjectName(QStringLiteral("UsePointerChBx"));
    pointerValue = new QLineEdit(QStringLiteral("1"));
    pointerValue->setObjectName(QStringLiteral("PointerValueEdt"));
    pointerValue->setMaximumWidth(60);
    pointerAdd = MakeButton(tr("Add"), tr("Add pointer value to a new line"), QStringLiteral("PointerAddBtn"));
    side->addWidget(RowGroup(tr("Pointer"), {usePointer, new QLabel(tr("Value:")), pointerValue, pointerAdd}));
    useFlag = new QCheckBox(tr("Use Flag"));
    useFlag->setObjectName(QStringLiteral("UseFlagChBx"));
    flagValue = new QSpinBox;
    // The range 1 to 1000 keeps the flag from ever being 0.
    flagValue->setRange(1, 1000);
    flagValue->setObjectName(QStringLiteral("FlagValueEdt"));
    flagAdd = MakeButton(tr("Add"), tr("Add flag to a new line"), QStringLiteral("FlagAddBtn"));
    side->addWidget(RowGroup(tr("Flag"), {useFlag, new QLabel(tr("Flag Value:")), flagValue, flagAdd}));
    newRecord = MakeButton(tr("New RAD-DET Record"), tr("Create Rad-Det record on input data"),
                           QStringLiteral("NewRecordBtn"));
    side->addWidget(newRecord);
    side->addStretch(1);

    // The toggled handler is connected only afterwards, so the mode is set by hand.
    m_pointerMode = pointerMode;
    usePointer->setChecked(pointerMode);
    connect(usePointer, &QCheckBox::toggled, this, [this](bool on) {
        m_pointerMode = on;
        updateState();
    });
    connect(useFlag, &QCheckBox::toggled, this, &RadDetFrame::updateState);
    connect(pointerValue, &QLineEdit::textChanged, this, &RadDetFrame::updateState);
    connect(nuclide, &QComboBox::currentTextChanged, this, &RadDetFrame::updateState);
    connect(radiation, &QComboBox::currentTextChanged, this, &RadDetFrame::updateState);
    connect(radiationSearch, &QPushButton::clicked, this, [this] {
        // The list's current text and the known radiation codes go to the search, and the chosen
        // text replaces the list text.
        if (const auto t = SearchRadiation(m_services, radiation->currentText(), m_radiations, this))
            radiation->setEditText(*t);
    });
    connect(nuclideAdd, &QPushButton::clicked, this, [this] {
        const std::string code = nuclideCode(nuclide);
        edit([&](KeywordText& t) {
            // An empty text starts its first line with the code; otherwise the code is inserted as
            // a piece.
            if (t.empty())
                StartLineWith(t, code);
            else
                InsertPiece(t, code);
            return true;
        });
        // The op always returns true, so the list is cleared after every Add.
        nuclide->setEditText(QString());
    });
    connect(radiationAdd, &QPushButton::clicked, this, [this] {
        // The list is cleared only when AddRadDetRadiation accepts the radiation.
        if (edit([this](KeywordText& t) { return AddRadDetRadiation(t, m_radiations, BoxText(radiation), prompter()); }))
            radiation->setEditText(QString());
    });
    connect(pointerAdd, &QPushButton::clicked, this, [this] { addPointerLine(pointerValue); });
    connect(flagAdd, &QPushButton::clicked, this, [this] {
        int flag = flagValue->value();
        edit([&](KeywordText& t) {
            AddFlagLine(t, flag);
            return true;
        });
        // flag is written back, so the spin box shows the value as AddFlagLine left it.
        flagValue->setValue(flag);
    });
    connect(newRecord, &QPushButton::clicked, this, [this] {
        RadDetFields f;
        f.usePointer = usePointer->isChecked();
        f.pointer = Latin1(pointerValue->text().trimmed());
        f.useFlag = useFlag->isChecked();
        f.flag = flagValue->value();
        f.nuclide = nuclideCode(nuclide);
        f.radiation = BoxText(radiation);
        // The pointer mode is copied for NewRadDetRecord and stored back only when the edit
        // succeeds.
        bool pointer = m_pointerMode;
        if (!edit([&](KeywordText& t) { return NewRadDetRecord(t, f, m_radiations, prompter(), pointer); }))
            return;
        m_pointerMode = pointer;
        // The pointer and flag values go back to their editors, and both lists are cleared for the
        // next record.
        pointerValue->setText(FromLatin1(f.pointer));
        flagValue->setValue(f.flag);
        nuclide->setEditText(QString());
        radiation->setEditText(QString());
    });
    updateState();
}

void RadDetFrame::updateState()
{
    const bool pointer = usePointer->isChecked();
    // The pointer value is editable only with Use Pointer, and its Add also needs a non-blank
    // value.
    pointerValue->setEnabled(pointer);
    pointerAdd->setEnabled(pointer && !pointerValue->text().trimmed().isEmpty());
    flagValue->setEnabled(useFlag->isChecked());
    flagAdd->setEnabled(useFlag->isChecked());
    const bool hasNuclide = !nuclide->currentText().trimmed().isEmpty();
    nuclideAdd->setEnabled(hasNuclide);
    // New Record needs only a nuclide; a blank radiation is left for NewRadDetRecord to judge.
    newRecord->setEnabled(hasNuclide);
    radiationAdd->setEnabled(!radiation->currentText().trimmed().isEmpty());
}

RadDetDialog::RadDetDialog(const ReactionServices& services, bool pointerMode, QWidget* parent)
    : PieceComposerDialog(new RadDetFrame(services, pointerMode), *services.prompter, parent, "RAD-DET")
{
    setObjectName(QStringLiteral("RadDetDialog"));
    setWindowTitle(tr("Information about Decay Radiation and Nuclides in Reaction"));
    panel()->setHelpTopics(QStringLiteral("Rad-Det"), QStringLiteral("Rad_Det1"));
}

} // namespace caldera
