/*
 * Builds the PART-DET composer: the keyword text frame beside one editable list that offers
 * radiation types followed by nuclides. New code starts the code on a new record, Add to string
 * puts it in the current parenthesis, and Search fills the list from the particle dialog. Both add
 * buttons are enabled only while the list has non-blank text, and the list is cleared after a code
 * the frame accepts.
 */
#include "keywords/partdetdialog.h"

#include "keywords/keywordtext.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "reaction/particledialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Particles first, then the nuclides.
CodeList particleList(const ReactionServices& s)
{
    // Either source may be missing: no dictionary means no radiation types, and the nuclides need
    // both the code service and the settings.
    CodeList list = s.dict ? RadiationTypes(*s.dict) : CodeList{};
    if (s.codes && s.settings) {
        const CodeList nuclides = NuclideList(s.codes->isotopes, *s.settings);
        // texts and codes are appended in step, so index i still pairs each text with its code.
        list.texts.insert(list.texts.end(), nuclides.texts.begin(), nuclides.texts.end());
        list.codes.insert(list.codes.end(), nuclides.codes.begin(), nuclides.codes.end());
    }
    return list;
}

} // namespace

PartDetFrame::PartDetFrame(const ReactionServices& s, QWidget* parent) : PieceComposerFrame(s, QStringLiteral("PART-DET"), parent)
{
    setObjectName(QStringLiteral("PartDetFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    // The list stays unsorted, so particles keep their place ahead of the nuclides.
    particles = MakeCodeBox(particleList(s), QStringLiteral("ParticlesCmbBx"));
    newCode = MakeButton(tr("New code"), tr("Insert Particle to a new record"), QStringLiteral("NewCodeBtn"));
    addToString =
        MakeButton(tr("Add to string"), tr("Add Particle to the same parenthesis"), QStringLiteral("AddToStringBtn"));
    search = MakeButton(tr("Search"), tr("Find detected particles"), QStringLiteral("SearchBtn"));
    side->addWidget(RowGroup(tr("Particles"), {particles, newCode, addToString, search}));
    side->addStretch(1);
    connect(particles, &QComboBox::currentTextChanged, this, &PartDetFrame::updateState);
    // No dictionary check here: any typed code goes in.
    connect(newCode, &QPushButton::clicked, this, [this] {
        // The code service resolves the text when present; otherwise CodeFromText is the fallback.
        const std::string code = nuclideCode(particles);
        // The list is cleared only when the frame accepted the code, so a refused entry stays for
        // correction.
        if (m_frame->addCodeLine(code, prompter()))
            particles->setEditText(QString());
    });
    connect(addToString, &QPushButton::clicked, this, [this] {
        const std::string code = nuclideCode(particles);
        if (m_frame->addCodeToString(code, prompter()))
            particles->setEditText(QString());
    });
    connect(search, &QPushButton::clicked, this, [this] {
        // With no dictionary, Search does nothing.
        if (!m_services.dict)
            return;
        ParticleConsideredDialog dlg(m_services, this);
        // The combinations part of the particle dialog is hidden, which leaves only the particle
        // choice.
        dlg.combinations()->parentWidget()->hide();
        if (dlg.exec() == QDialog::Accepted)
            particles->setEditText(dlg.chosenText());
    });
    updateState();
}

void PartDetFrame::updateState()
{
    // Whitespace alone counts as empty.
    const bool has = !particles->currentText().trimmed().isEmpty();
    newCode->setEnabled(has);
    addToString->setEnabled(has);
}

PartDetDialog::PartDetDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new PartDetFrame(services), *services.prompter, parent, "PART-DET")
{
    setObjectName(QStringLiteral("PartDetDialog"));
    setWindowTitle(tr("Information about Particles Detected in Experiment"));
    panel()->setHelpTopics(QStringLiteral("Part-Det"), QStringLiteral("Part_Det1"));
}

} // namespace caldera
