/*
 * Builds the LEVEL-PROP composer: the keyword text frame beside a nuclide field, a level
 * identification row (E-LVL, LVL-NUMB, IAS-NUMB), a level properties row (SPIN, PARITY), a flag
 * row and a New Record button. fields() gathers every input into a LevelFields, trimmed and
 * single-byte, and both updateState and the button handlers work from it. Each Add button builds
 * its text piece from the fields, puts it into the keyword text through edit(), and then clears
 * the inputs it used. LevelPropDialog wraps the frame in the shared composer dialog with its help
 * topics.
 */
#include "keywords/levelpropdialog.h"

#include "keywords/detectioninput.h"
#include "keywords/keywordtext.h"
#include "keywords/latin1text.h"
#include "keywords/pieceinsert.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

namespace {

QLineEdit* field(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// Trims the input and converts it to single bytes, the form every LevelFields text takes.
std::string text(const QLineEdit* e)
{
    return Latin1(e->text().trimmed());
}

} // namespace

LevelPropFrame::LevelPropFrame(const ReactionServices& s, QWidget* parent) : PieceComposerFrame(s, QStringLiteral("LEVEL-PROP"), parent)
{
    setObjectName(QStringLiteral("LevelPropFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    side->addWidget(nuclideField(tr("Nuclide Field"), tr("Find Nuclide code"), false));

    eLvl = field("ELvlEdt");
    lvlNumb = field("LvlNumbEdt");
    iasNumb = field("IasNumbEdt");
    identificationAdd =
        MakeButton(tr("Add"), tr("Add Radiation record at cursor position"), QStringLiteral("IdentificationAddBtn"));
    side->addWidget(RowGroup(tr("Level Identification Field"),
                             {new QLabel(QStringLiteral("E-LVL=")), eLvl, new QLabel(QStringLiteral("LVL-NUMB=")),
                              lvlNumb, new QLabel(QStringLiteral("IAS-NUMB=")), iasNumb, identificationAdd}));
    spin = field("SpinEdt");
    parity = new QComboBox;
    parity->setObjectName(QStringLiteral("ParityCmbBx"));
    parity->setEditable(true);
    parity->addItems({QStringLiteral("+1."), QStringLiteral("-1.")});
    // No current index plus empty edit text leaves PARITY blank instead of showing the first item,
    // +1.
    parity->setCurrentIndex(-1);
    parity->setEditText(QString());
    propertiesAdd =
        MakeButton(tr("Add"), tr("Add Radiation record at cursor position"), QStringLiteral("PropertiesAddBtn"));
    side->addWidget(RowGroup(tr("Level Properties Field"), {new QLabel(QStringLiteral("SPIN=")), spin,
                                                              new QLabel(QStringLiteral("PARITY=")), parity,
                                                              propertiesAdd}));
    useFlag = new QCheckBox(tr("Use Flag"));
    useFlag->setObjectName(QStringLiteral("UseFlagChBx"));
    flagValue = new QSpinBox;
    // Flag values run from 1 to 1000, and the range puts the value at 1.
    flagValue->setRange(1, 1000);
    flagValue->setObjectName(QStringLiteral("FlagValueEdt"));
    flagAdd = MakeButton(tr("Add"), tr("Start new record with flag"), QStringLiteral("FlagAddBtn"));
    side->addWidget(RowGroup(tr("Flag"), {useFlag, new QLabel(tr("Flag Value:")), flagValue, flagAdd}));
    newRecord = MakeButton(tr("New Record"), tr("Create Decay-Data record on input data"), QStringLiteral("NewRecordBtn"));
    side->addWidget(newRecord);
    side->addStretch(1);

    connect(nuclide, &QComboBox::currentTextChanged, this, &LevelPropFrame::updateState);
    connect(parity, &QComboBox::currentTextChanged, this, &LevelPropFrame::updateState);
    connect(useFlag, &QCheckBox::toggled, this, &LevelPropFrame::updateState);
    // All four text inputs feed updateState because they decide whether the identification and
    // properties Add buttons are enabled.
    for (QLineEdit* e : {eLvl, lvlNumb, iasNumb, spin})
        connect(e, &QLineEdit::textChanged, this, &LevelPropFrame::updateState);
    connect(nuclideAdd, &QPushButton::clicked, this, [this] {
        const std::string code = nuclideCode(nuclide);
        edit([&](KeywordText& t) {
            // An empty text starts a new line with the code and a comma; otherwise the code and
            // comma go in through InsertPiece.
            if (t.empty())
                StartLineWith(t, code + ",");
            else
                InsertPiece(t, code + ",");
            return true;
        });
        nuclide->setEditText(QString());
    });
    connect(identificationAdd, &QPushButton::clicked, this, [this] {
        // The identification piece gets a trailing comma; the properties piece below does not.
        const std::string piece = LevelIdentificationText(fields()) + ",";
        edit([&](KeywordText& t) {
            InsertPiece(t, piece);
            return true;
        });
        eLvl->clear();
        lvlNumb->clear();
        iasNumb->clear();
    });
    connect(propertiesAdd, &QPushButton::clicked, this, [this] {
        const std::string piece = LevelPropertiesText(fields());
        edit([&](KeywordText& t) {
            InsertPiece(t, piece);
            return true;
        });
        spin->clear();
        parity->setEditText(QString());
    });
    connect(flagAdd, &QPushButton::clicked, this, [this] {
        int flag = flagValue->value();
        edit([&](KeywordText& t) {
            AddFlagLine(t, flag);
            return true;
        });
        // The edit captures flag by reference, and its value afterwards is written back to the
        // spin box.
        flagValue->setValue(flag);
    });
    connect(newRecord, &QPushButton::clicked, this, [this] {
        // Fields are read once before the edit. Afterwards every input except the flag value and
        // the Use Flag box is cleared, and the flag value takes f.flag back.
        LevelFields f = fields();
        edit([&](KeywordText& t) {
            NewLevelRecord(t, f);
            return true;
        });
        flagValue->setValue(f.flag);
        nuclide->setEditText(QString());
        for (QLineEdit* e : {eLvl, lvlNumb, iasNumb, spin})
            e->clear();
        parity->setEditText(QString());
    });
    updateState();
}

LevelFields LevelPropFrame::fields() const
{
    LevelFields f;
    f.nuclide = nuclideCode(nuclide);
    f.eLvl = text(eLvl);
    f.lvlNumb = text(lvlNumb);
    f.iasNumb = text(iasNumb);
    f.spin = text(spin);
    f.parity = BoxText(parity);
    f.useFlag = useFlag->isChecked();
    f.flag = flagValue->value();
    return f;
}

void LevelPropFrame::updateState()
{
    const LevelFields f = fields();
    // Based on the typed nuclide text, not the code that nuclideCode derives from it.
    const bool hasNuclide = !nuclide->currentText().trimmed().isEmpty();
    nuclideAdd->setEnabled(hasNuclide);
    identificationAdd->setEnabled(f.hasIdentification());
    propertiesAdd->setEnabled(f.hasProperties());
    // The flag value and its Add button are usable only while Use Flag is checked.
    flagValue->setEnabled(f.useFlag);
    flagAdd->setEnabled(f.useFlag);
    // A new record needs a nuclide plus either a flag or a level identification.
    newRecord->setEnabled(hasNuclide && (f.useFlag || f.hasIdentification()));
}

LevelPropDialog::LevelPropDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new LevelPropFrame(services), *services.prompter, parent, "LEVEL-PROP")
{
    setObjectName(QStringLiteral("LevelPropDialog"));
    setWindowTitle(tr("Information on Spin and Parity of Excited States"));
    panel()->setHelpTopics(QStringLiteral("Level_Prop"), QStringLiteral("Level_Prop1"));
}

} // namespace caldera
