/*
 * The DECAY-DATA and DECAY-MON composer dialogs and the frame they share. DecayDataFrame places a
 * text frame beside the input groups, and each Add button hands a DecayComposer operation to edit,
 * which applies it to the keyword text. Buttons whose operation can refuse clear their inputs only
 * when edit reports success. The decayMon flag chooses between a Flag group and a Heading group,
 * so only one of the two sets of pointers is non-null, and each use checks it. updateState
 * recomputes which buttons are enabled from the field contents after each change.
 */
#include "keywords/decaydialogs.h"

#include "dict/dictionarydata.h"
#include "keywords/latin1text.h"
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

// Returns an empty list when no dictionary is loaded, leaving the heading box empty.
CodeList headingsOf(const ReactionServices& s, bool decayMon)
{
    return s.dict ? MonitorHeadings(*s.dict, decayMon) : CodeList{};
}

// The check captures the dictionary pointer and answers false for every code when there is none;
// otherwise it asks HasCode with the fixed first argument 24.
HeadingKnown headingKnown(const ReactionServices& s)
{
    DictionaryData* dict = s.dict;
    return [dict](std::string_view code) { return dict && dict->HasCode(24, code); };
}

// Trimmed before conversion so surrounding spaces never reach the composer.
std::string lineText(const QLineEdit* e)
{
    return Latin1(e->text().trimmed());
}

} // namespace

// Without a dictionary the composer gets empty time-unit and radiation lists and a heading check
// that rejects every code.
DecayDataFrame::DecayDataFrame(const ReactionServices& s, bool decayMon, QWidget* parent)
    : PieceComposerFrame(s, decayMon ? QStringLiteral("DECAY-MON") : QStringLiteral("DECAY-DATA"), parent),
      m_decay(s.dict ? TimeUnits(*s.dict) : CodeList{}, s.dict ? RadiationTypes(*s.dict) : CodeList{},
              headingKnown(s))
{
    setObjectName(QStringLiteral("DecayDataFrame"));
    m_frame->setRegimeVisible(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);

    if (!decayMon) {
        useFlag = new QCheckBox(tr("Use Flag"));
        useFlag->setObjectName(QStringLiteral("UseFlagChBx"));
        flagValue = new QSpinBox;
        // The spin box keeps flag values within 1 to 1000.
        flagValue->setRange(1, 1000);
        flagValue->setObjectName(QStringLiteral("FlagValueEdt"));
        flagAdd = MakeButton(tr("Add"), tr("Start new record with flag"), QStringLiteral("FlagAddBtn"));
        side->addWidget(RowGroup(tr("Flag"), {useFlag, new QLabel(tr("Flag Value:")), flagValue, flagAdd}));
        connect(useFlag, &QCheckBox::toggled, this, &DecayDataFrame::updateState);
        connect(flagAdd, &QPushButton::clicked, this, [this] {
            // Unlike the other inputs, the flag is not cleared after Add: the same value is put
            // back into the spin box after the edit.
            int flag = flagValue->value();
            edit([&](KeywordText& t) {
                m_decay.addFlag(t, flag);
                return true;
            });
            flagValue->setValue(flag);
        });
    } else {
        useHeading = new QCheckBox(tr("Use Heading"));
        useHeading->setObjectName(QStringLiteral("UseHeadingChBx"));
        heading = MakeCodeBox(headingsOf(s, true), QStringLiteral("HeadingCmbBx"));
        headingAdd = MakeButton(tr("Add"), tr("Start new record with flag"), QStringLiteral("HeadingAddBtn"));
        side->addWidget(RowGroup(tr("Heading"), {useHeading, heading, headingAdd}));
        connect(useHeading, &QCheckBox::toggled, this, &DecayDataFrame::updateState);
        // Heading text changes re-run updateState, because the heading's Add button needs
        // non-empty text.
        connect(heading, &QComboBox::currentTextChanged, this, &DecayDataFrame::updateState);
        connect(headingAdd, &QPushButton::clicked, this, [this] {
            // The heading box is emptied only when the composer accepts the heading; on refusal
            // the text stays for correction.
            if (edit([this](KeywordText& t) { return m_decay.addHeading(t, BoxText(heading), prompter()); }))
                heading->setEditText(QString());
        });
    }

    side->addWidget(nuclideField(tr("Nuclide Field"), tr("Find Nuclide code"), false));

    number = new QLineEdit;
    number->setObjectName(QStringLiteral("NumberEdt"));
    unit = MakeCodeBox(m_decay.timeUnits(), QStringLiteral("UnitCmbBx"));
    halfLifeAdd = MakeButton(tr("Add"), tr("Add Half-Life data at cursor position"), QStringLiteral("HalfLifeAddBtn"));
    side->addWidget(
        RowGroup(tr("Half-Life Field"), {new QLabel(tr("Number:")), number, new QLabel(tr("Unit:")), unit, halfLifeAdd}));

    auto* radiation = new QGroupBox(tr("Radiation Field"));
    auto* grid = new QGridLayout(radiation);
    sf1 = MakeCodeBox(m_decay.radiations(), QStringLiteral("SF1CmbBx"), true);
    sf1Add = MakeButton(tr("Add"), tr("Add Radiation type data at cursor position"), QStringLiteral("SF1AddBtn"));
    sf1Search = MakeButton(tr("Search"), tr("Find Radiation type code in dictionary"), QStringLiteral("SF1SearchBtn"));
    sf2 = new QLineEdit;
    sf2->setObjectName(QStringLiteral("SF2Edt"));
    sf2Add = MakeButton(tr("Add"), tr("Add Radiation energy data at cursor position"), QStringLiteral("SF2AddBtn"));
    sf3 = new QLineEdit;
    sf3->setObjectName(QStringLiteral("SF3Edt"));
    sf3Add = MakeButton(tr("Add"), tr("Add Radiation abundance data at cursor position"), QStringLiteral("SF3AddBtn"));
    radiationAdd = MakeButton(tr("Add"), tr("Add Radiation record at cursor position"), QStringLiteral("RadiationAddBtn"));
    grid->addWidget(new QLabel(tr("SF1. Type of Radiation")), 0, 0);
    grid->addWidget(sf1, 0, 1);
    grid->addWidget(sf1Add, 0, 2);
    grid->addWidget(sf1Search, 0, 3);
    grid->addWidget(new QLabel(tr("SF2. Energy")), 1, 0);
    grid->addWidget(sf2, 1, 1);
    grid->addWidget(sf2Add, 1, 2);
    grid->addWidget(new QLabel(tr("SF3. Abundance")), 2, 0);
    grid->addWidget(sf3, 2, 1);
    grid->addWidget(sf3Add, 2, 2);
    grid->addWidget(radiationAdd, 3, 2, 1, 2);
    side->addWidget(radiation);

    newRecord = MakeButton(tr("New Record"), tr("Create Decay-Data record on input data"), QStringLiteral("NewRecordBtn"));
    side->addWidget(newRecord);
    side->addStretch(1);

    // Every input that affects a button's enabled state re-runs updateState.
    connect(nuclide, &QComboBox::currentTextChanged, this, &DecayDataFrame::updateState);
    connect(unit, &QComboBox::currentTextChanged, this, &DecayDataFrame::updateState);
    connect(sf1, &QComboBox::currentTextChanged, this, &DecayDataFrame::updateState);
    for (QLineEdit* e : {number, sf2, sf3})
        connect(e, &QLineEdit::textChanged, this, &DecayDataFrame::updateState);

    connect(nuclideAdd, &QPushButton::clicked, this, [this] {
        // The code is read before the edit, and the box is emptied whatever edit returns, since
        // the operation itself always returns true.
        const std::string code = nuclideCode(nuclide);
        edit([&](KeywordText& t) {
            m_decay.addNuclide(t, code);
            return true;
        });
        nuclide->setEditText(QString());
    });
    connect(halfLifeAdd, &QPushButton::clicked, this, [this] {
        // Number and unit are cleared only if the composer accepts the half-life; a refusal leaves
        // them in place.
        if (edit([this](KeywordText& t) { return m_decay.addHalfLife(t, lineText(number), BoxText(unit), prompter()); })) {
            number->clear();
            unit->setEditText(QString());
        }
    });
    connect(sf1Add, &QPushButton::clicked, this, [this] {
        if (edit([this](KeywordText& t) { return m_decay.addType(t, BoxText(sf1), prompter()); }))
            sf1->setEditText(QString());
    });
    connect(sf1Search, &QPushButton::clicked, this, [this] {
        // SearchRadiation starts from the current SF1 text and the radiation list; an empty result
        // leaves SF1 unchanged.
        if (const auto t = SearchRadiation(m_services, sf1->currentText(), m_decay.radiations(), this))
            sf1->setEditText(*t);
    });
    connect(sf2Add, &QPushButton::clicked, this, [this] {
        // SF2 and SF3 go to the composer as trimmed text and are cleared unconditionally
        // afterwards.
        edit([this](KeywordText& t) {
            m_decay.addEnergy(t, lineText(sf2));
            return true;
        });
        sf2->clear();
    });
    connect(sf3Add, &QPushButton::clicked, this, [this] {
        edit([this](KeywordText& t) {
            m_decay.addAbundance(t, lineText(sf3));
            return true;
        });
        sf3->clear();
    });
    connect(radiationAdd, &QPushButton::clicked, this, [this] {
        // All inputs are read before the edit, so the radiation record uses SF1 to SF3 as they
        // stood when the button was clicked.
        const DecayFields f = fields();
        if (edit([&](KeywordText& t) { return m_decay.addRadiation(t, f, prompter()); })) {
            sf1->setEditText(QString());
            sf2->clear();
            sf3->clear();
        }
    });
    connect(newRecord, &QPushButton::clicked, this, &DecayDataFrame::NewRecord);
    updateState();
}

// Flag and heading values are filled in only for the group this frame has; the other group's
// members keep their DecayFields defaults.
DecayFields DecayDataFrame::fields() const
{
    DecayFields f;
    f.nuclide = nuclideCode(nuclide);
    f.number = lineText(number);
    f.unit = BoxText(unit);
    f.sf1 = BoxText(sf1);
    f.sf2 = lineText(sf2);
    f.sf3 = lineText(sf3);
    if (useFlag) {
        f.useFlag = useFlag->isChecked();
        f.flag = flagValue->value();
    }
    if (useHeading) {
        f.useHeading = useHeading->isChecked();
        f.heading = BoxText(heading);
    }
    return f;
}

void DecayDataFrame::NewRecord()
{
    // f is captured by reference in the edit, and its flag is what gets written back to the spin
    // box afterwards.
    DecayFields f = fields();
    // A refused piece leaves the text and every field as they are.
    if (!edit([&](KeywordText& t) { return m_decay.newRecord(t, f, prompter()); }))
        return;
    if (flagValue)
        flagValue->setValue(f.flag);
    // The heading is emptied only when it was in use for this record.
    if (heading && f.useHeading)
        heading->setEditText(QString());
    // After an accepted record, the nuclide, half-life and radiation inputs all start empty.
    nuclide->setEditText(QString());
    number->clear();
    unit->setEditText(QString());
    sf1->setEditText(QString());
    sf2->clear();
    sf3->clear();
}

// Flag inputs follow Use Flag. The heading box follows Use Heading, and its Add button is also
// hidden when that is off and needs text when it is on. Nuclide text enables both the nuclide Add
// and New Record. Half-life Add needs both a number and a unit, and Radiation Add needs any of SF1
// to SF3.
void DecayDataFrame::updateState()
{
    if (useFlag) {
        const bool on = useFlag->isChecked();
        flagValue->setEnabled(on);
        flagAdd->setEnabled(on);
    }
    if (useHeading) {
        const bool on = useHeading->isChecked();
        heading->setEnabled(on);
        headingAdd->setVisible(on);
        headingAdd->setEnabled(on && !heading->currentText().trimmed().isEmpty());
    }
    const bool hasNuclide = !nuclide->currentText().trimmed().isEmpty();
    nuclideAdd->setEnabled(hasNuclide);
    newRecord->setEnabled(hasNuclide);
    halfLifeAdd->setEnabled(!number->text().trimmed().isEmpty() && !unit->currentText().trimmed().isEmpty());
    sf1Add->setEnabled(!sf1->currentText().trimmed().isEmpty());
    sf2Add->setEnabled(!sf2->text().trimmed().isEmpty());
    sf3Add->setEnabled(!sf3->text().trimmed().isEmpty());
    // Depends on the three statements above having already set the SF Add buttons.
    radiationAdd->setEnabled(sf1Add->isEnabled() || sf2Add->isEnabled() || sf3Add->isEnabled());
}

// DECAY-DATA builds the frame with decayMon false, so it has the Flag group.
DecayDataDialog::DecayDataDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new DecayDataFrame(services, false), *services.prompter, parent, "DECAY-DATA")
{
    setObjectName(QStringLiteral("DecayDataDialog"));
    setWindowTitle(tr("Decay Data Description"));
    panel()->setHelpTopics(QStringLiteral("Decay-Data"), QStringLiteral("Decay_Data"));
}

// DECAY-MON uses the same frame with decayMon true, so it gets the Heading group and its own help
// topics.
DecayMonitorDialog::DecayMonitorDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new DecayDataFrame(services, true), *services.prompter, parent, "DECAY-MON")
{
    setObjectName(QStringLiteral("DecayMonitorDialog"));
    setWindowTitle(tr("Decay Data Description"));
    panel()->setHelpTopics(QStringLiteral("Decay_Mon"), QStringLiteral("Decay_Mon1"));
}

} // namespace caldera
