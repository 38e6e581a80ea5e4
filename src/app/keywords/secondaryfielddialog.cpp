/*
 * Builds the composer for the three secondary-field keywords, with kind used as an index into
 * kKeywords. A heading box, a particle box and a nucleus box feed single-piece inserts or one New
 * Record action, each running through edit on the keyword text. Headings are checked with m_known,
 * which asks the dictionary whether a code exists. SecondaryCaption and the dialog's help topics
 * also follow kind.
 */
#include "keywords/secondaryfielddialog.h"

#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "keywords/keywordtext.h"
#include "keywords/secondaryfields.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

// kind indexes this array in both constructors, so it must be 0, 1 or 2.
const char* const kKeywords[] = {"ANG-SEC", "EN-SEC", "MOM-SEC"};

// Nuclides, then compounds.
CodeList nucleusList(const ReactionServices& s)
{
    // Without codes or settings the nucleus box starts empty.
    if (!s.codes || !s.settings)
        return {};
    CodeList list = NuclideList(s.codes->isotopes, *s.settings, true);
    // A nonzero elementSort lists compounds under nameElm, otherwise under name.
    const bool byName = s.settings->elementSort != 0;
    for (const NuclideEntry& e : s.codes->compounds.entries())
        list.add(byName ? e.nameElm : e.name, e.code);
    return list;
}

} // namespace

QString SecondaryCaption(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Information about Secondary Angle");
    case 1:
        return QStringLiteral("Information about Secondary Energies");
    // Any kind other than 0 or 1 gets the linear momentum caption.
    default:
        return QStringLiteral("Information about Secondary Linear Momentum");
    }
}

SecondaryFieldFrame::SecondaryFieldFrame(const ReactionServices& s, int kind, QWidget* parent)
    : PieceComposerFrame(s, QString::fromLatin1(kKeywords[kind]), parent)
{
    setObjectName(QStringLiteral("SecondaryFieldFrame"));
    DictionaryData* dict = s.dict;
    // The lambda copies the dictionary pointer and answers false when there is none, so heading
    // checks still run without a dictionary.
    m_known = [dict](std::string_view code) { return dict && dict->HasCode(24, code); };
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    // Without a dictionary the heading and particle boxes get empty lists.
    heading = MakeCodeBox(s.dict ? SecondaryHeadings(*s.dict, kind) : CodeList{}, QStringLiteral("HeadingCmbBx"));
    headingAdd = MakeButton(tr("Add"), tr("Start new record with flag"), QStringLiteral("HeadingAddBtn"));
    side->addWidget(RowGroup(tr("Heading"), {heading, headingAdd}));
    particle = MakeCodeBox(s.dict ? RadiationTypes(*s.dict) : CodeList{}, QStringLiteral("ParticleCmbBx"));
    particleAdd = MakeButton(tr("Add"), tr("Add incident particle at cursor position"), QStringLiteral("ParticleAddBtn"));
    nucleus = MakeCodeBox(nucleusList(s), QStringLiteral("NucleusCmbBx"));
    nucleusSearch = MakeButton(tr("Search"), tr("Find target nucleus"), QStringLiteral("NucleusSearchBtn"));
    nucleusAdd = MakeButton(tr("Add"), tr("Add target nucleus at cursor position"), QStringLiteral("NucleusAddBtn"));
    auto* field = new QGroupBox(tr("Particle Field"));
    auto* fl = new QVBoxLayout(field);
    fl->addWidget(RowGroup(tr("Particle"), {particle, particleAdd}));
    fl->addWidget(RowGroup(tr("Nucleus"), {nucleus, nucleusSearch, nucleusAdd}));
    side->addWidget(field);
    newRecord = MakeButton(tr("New Record"), tr("Create Reaction record on input data"), QStringLiteral("NewRecordBtn"));
    side->addWidget(newRecord);
    side->addStretch(1);

    for (QComboBox* b : {heading, particle, nucleus})
        connect(b, &QComboBox::currentTextChanged, this, &SecondaryFieldFrame::updateState);
    connect(headingAdd, &QPushButton::clicked, this, [this] {
        // The heading box is cleared only when AddSecondaryHeading accepts the text.
        if (edit([this](KeywordText& t) { return AddSecondaryHeading(t, BoxText(heading), m_known, prompter()); }))
            heading->setEditText(QString());
    });
    connect(particleAdd, &QPushButton::clicked, this, [this] {
        const std::string code = CodeFromBox(particle);
        edit([&](KeywordText& t) {
            // The code is appended to the last line, and the box is cleared regardless because the
            // lambda always returns true.
            t.appendToLastLine(code, true, true);
            return true;
        });
        particle->setEditText(QString());
    });
    connect(nucleusAdd, &QPushButton::clicked, this, [this] {
        const std::string code = nuclideCode(nucleus, true);
        edit([&](KeywordText& t) {
            t.appendToLastLine(code, true, true);
            return true;
        });
        nucleus->setEditText(QString());
    });
    connect(nucleusSearch, &QPushButton::clicked, this, [this] {
        // When the search yields no value the box keeps its text.
        if (const auto t = SearchNuclide(m_services, tr("Target"), true, this))
            nucleus->setEditText(*t);
    });
    connect(newRecord, &QPushButton::clicked, this, [this] {
        // A blank box gives an empty string instead of running CodeFromBox or nuclideCode on it,
        // so NewSecondaryRecord receives an empty code for a missing part.
        const std::string p = particle->currentText().trimmed().isEmpty() ? std::string() : CodeFromBox(particle);
        const std::string n = nucleus->currentText().trimmed().isEmpty() ? std::string() : nuclideCode(nucleus, true);
        if (!edit([&](KeywordText& t) { return NewSecondaryRecord(t, BoxText(heading), p, n, m_known, prompter()); }))
            return;
        // All three boxes are cleared only after a record was accepted.
        for (QComboBox* b : {heading, particle, nucleus})
            b->setEditText(QString());
    });
    updateState();
}

void SecondaryFieldFrame::updateState()
{
    const bool h = !heading->currentText().trimmed().isEmpty();
    const bool p = !particle->currentText().trimmed().isEmpty();
    const bool n = !nucleus->currentText().trimmed().isEmpty();
    headingAdd->setEnabled(h);
    particleAdd->setEnabled(p);
    nucleusAdd->setEnabled(n);
    // A record needs a heading plus a particle or a nucleus. A heading with only a nucleus enables
    // New Record; a heading alone does not.
    newRecord->setEnabled(h && (p || n));
}

SecondaryFieldDialog::SecondaryFieldDialog(const ReactionServices& services, int kind, QWidget* parent)
    : PieceComposerDialog(new SecondaryFieldFrame(services, kind), *services.prompter, parent, kKeywords[kind], false)
{
    setObjectName(QStringLiteral("SecondaryFieldDialog"));
    setWindowTitle(SecondaryCaption(kind));
    // Only kinds 1 and 2 set help topics here; kind 0 keeps whatever the dialog already had.
    if (kind == 1)
        panel()->setHelpTopics(QStringLiteral("En_Sec"), QStringLiteral("En_Sec1"));
    else if (kind == 2)
        panel()->setHelpTopics(QStringLiteral("Mom_Sec"), QStringLiteral("Mom_Sec1"));
}

} // namespace caldera
