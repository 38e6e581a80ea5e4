/*
 * Builds a dialog that composes a dummy entry: a subentry tree at the left, a stack of two pages
 * at the right, and CANCEL, CREATE and two help buttons below. Choosing tree item k shows the
 * bibliography page for k equal to 1 and the shared subentry page otherwise. On a switch, choose
 * stores REACTION, STATUS and COMMON into the record of the subentry being left and loads the next
 * one. ADD and DELETE resize m_subs and the tree together, keeping tree row k-1 matched to
 * subentry k. CREATE stores the shown page, collects the bibliography and hands the records to the
 * creator.
 */
#include "create/dummyentrywizard.h"

#include "config/settings.h"
#include "create/createhelp.h"
#include "create/skeleton.h"
#include "create/entryidentifierframe.h"
#include "entry/prompter.h"
#include "keywords/codepickerframe.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/facilityframe.h"
#include "keywords/referenceframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactioncomposerframe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {

// The values are page indices, so they must follow the order in which the constructor adds the
// pages to m_pages.
enum Page { BibliographyPage, SubentryPage };

} // namespace

DummyEntryWizard::DummyEntryWizard(DictionaryData& dict, Settings& settings, Prompter& prompter, Creator creator, QWidget* parent)
    : QDialog(parent), m_kit(dict, settings, prompter), m_prompter(prompter), m_creator(std::move(creator)),
      m_tree(new QTreeWidget), m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("DumDlg"));
    setWindowTitle(QStringLiteral("EXFOR Dummy Wizard"));
    // The frame takes the settings' centre ID by reference, so it works on the value held in the
    // settings object.
    m_id = new EntryIdentifierFrame(settings.centerId);
    m_tree->setObjectName(QStringLiteral("SbntTree"));
    m_tree->setHeaderHidden(true);
    // Added in Page order: the bibliography at index 0, the subentry page at index 1.
    m_pages->addWidget(buildBibliographyPage());
    m_pages->addWidget(buildSubentryPage());

    auto* list = new QGroupBox(QStringLiteral("Subentry List"));
    auto* lv = new QVBoxLayout(list);
    lv->addWidget(m_tree);
    auto* subentries = new QGroupBox(QStringLiteral("Subentries"));
    auto* sv = new QHBoxLayout(subentries);
    m_add = WizardButton("ADD", "AddBtn", nullptr, subentries);
    m_delete = WizardButton("DELETE", "DeleteBtn", nullptr, subentries);
    sv->addWidget(m_add);
    sv->addWidget(m_delete);
    auto* left = new QVBoxLayout;
    left->addWidget(list, 1);
    left->addWidget(subentries);
    left->addWidget(m_id);

    m_cancel = WizardButton("CANCEL", "CancelBtn", "Close window without file creation", this);
    m_create = WizardButton("CREATE", "CreateBtn", "Create a new EXFOR file", this);
    QPushButton* help = HelpButton(this, "Creation_of_EXFOR_file_with_a_wizard", "HELP");
    QPushButton* exforHelp = HelpButton(this, "EXFOR", "EXFOR-HELP");
    exforHelp->setToolTip(QStringLiteral("Help on EXFOR and LEXFOR"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_create);
    buttons->addWidget(help);
    buttons->addWidget(exforHelp);

    auto* leftSide = new QWidget;
    leftSide->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftSide->setFixedWidth(200);
    auto* columns = new QHBoxLayout;
    columns->addWidget(leftSide);
    columns->addWidget(m_pages, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns, 1);
    v->addLayout(buttons);

    // Tree row 0 is subentry 1, so the row index is shifted by one. A null item, which Qt sends
    // when the current item is cleared, is ignored.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            choose(m_tree->indexOfTopLevelItem(item) + 1);
    });
    connect(m_add, &QPushButton::clicked, this, &DummyEntryWizard::addSubentry);
    connect(m_delete, &QPushButton::clicked, this, &DummyEntryWizard::deleteSubentry);
    connect(m_create, &QPushButton::clicked, this, &DummyEntryWizard::accept);
    connect(m_cancel, &QPushButton::clicked, this, &DummyEntryWizard::reject);

    // One tree item is made per record left by resetDummy, captioned SUBENTRY1, SUBENTRY2 and so
    // on.
    m_subs.resetDummy();
    for (int k = 1; k <= m_subs.count(); ++k)
        new QTreeWidgetItem(m_tree, {QStringLiteral("SUBENTRY%1").arg(k)});
    // The signal is already connected, so this runs choose(1). Because m_shown is still 0, nothing
    // is stored, m_shown becomes 1 and the bibliography page is shown.
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
    updateButtons();
    NarrowLists(m_pages);
    resize(1380, 780);
}

DummyEntryWizard::~DummyEntryWizard()
{
    // The frames put their dictionary filters back while the kit's sources live.
    delete m_pages;
}

QWidget* DummyEntryWizard::buildBibliographyPage()
{
    m_obligatory = m_kit.obligatoryPage();
    m_facility = new FacilityFrame(m_prompter);
    m_facility->setObjectName(QStringLiteral("FACILITYFrm"));
    m_facility->setStatusColumn(m_kit.statusColumn());
    // The facility frame takes its codes from the FacilTbl and InstTbl sources of the kit.
    m_facility->setUp(m_kit.sources().source("FacilTbl"), m_kit.sources().source("InstTbl"), true, nullptr, nullptr);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("BibliographyPage"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(m_obligatory, 0, 0, 1, 2);
    grid->addWidget(m_facility, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return Scrolled(page);
}

QWidget* DummyEntryWizard::buildSubentryPage()
{
    m_reaction = m_kit.reactionFrame();
    m_status = WizardCodedFrame(m_kit.services(), "STATUS", "StTbl");
    m_common = m_kit.commonFrame();
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SubentryPage"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(m_reaction, 0, 0, 1, 2);
    grid->addWidget(m_status, 1, 0);
    grid->addWidget(m_common, 1, 1);
    return Scrolled(page);
}

QTreeWidgetItem* DummyEntryWizard::subentryItem(int k) const
{
    // k counts from 1, tree rows from 0; for a k outside 1..count, topLevelItem returns null.
    return m_tree->topLevelItem(k - 1);
}

void DummyEntryWizard::choose(int k)
{
    // The page index is set before the early return, so the stack is right even when k is already
    // shown.
    m_pages->setCurrentIndex(k == 1 ? BibliographyPage : SubentryPage);
    // Subentries 2 and up share one set of widgets, so a switch stores the page into the old
    // record and then reloads it from the new one. Choosing the shown subentry again does neither.
    if (k == m_shown)
        return;
    store();
    m_shown = k;
    load(k);
}

void DummyEntryWizard::store()
{
    // Subentry 1 keeps its own widgets and has nothing to store here. A 0 or a number past count
    // names no live record.
    if (m_shown < 2 || m_shown > m_subs.count())
        return;
    SubentryDescription& d = m_subs.at(m_shown);
    d.lists[SubentryDescription::Status] = m_status->frame()->lines();
    d.common = StoredColumns(*m_common);
    d.lists[SubentryDescription::Reaction] = m_reaction->lines();
}

void DummyEntryWizard::load(int k)
{
    // The bibliography page is never reloaded; its widgets keep their text across switches.
    if (k < 2)
        return;
    const SubentryDescription& d = m_subs.at(k);
    m_reaction->setLines(d.lists[SubentryDescription::Reaction]);
    m_status->frame()->setLines(d.lists[SubentryDescription::Status]);
    ShowColumns(*m_common, d.common);
}

void DummyEntryWizard::updateButtons()
{
    m_add->setEnabled(m_subs.canAdd());
    // DELETE is disabled at two subentries, which keeps the bibliography and at least one data
    // subentry.
    m_delete->setEnabled(m_subs.count() > 2);
}

void DummyEntryWizard::addSubentry()
{
    // When add refuses, the tree and the buttons stay as they are.
    if (!m_subs.add())
        return;
    // A record cleared by DELETE starts again with the dummy's STATUS.
    m_subs.at(m_subs.count()).lists[SubentryDescription::Status] = {"(UNOBT)"};
    new QTreeWidgetItem(m_tree, {QStringLiteral("SUBENTRY%1").arg(m_subs.count())});
    updateButtons();
}

void DummyEntryWizard::deleteSubentry()
{
    // The count is read before removal, because the tree row and the shown check refer to the
    // subentry that goes.
    const int last = m_subs.count();
    if (!m_subs.removeLast())
        return;
    // The page of the subentry that goes is forgotten, not stored into its cleared record.
    if (m_shown == last)
        m_shown = 0;
    {
        // Signals are blocked so removing the row does not call choose, which would store the page
        // into the cleared record.
        const QSignalBlocker block(m_tree);
        delete m_tree->takeTopLevelItem(last - 1);
    }
    // For example, with 4 subentries and SUBENTRY4 shown, m_shown becomes 0 and row 3 is removed.
    // SUBENTRY3 then becomes current without a signal, and choose(3) loads its record; store is
    // skipped because m_shown is 0.
    if (m_shown == 0) {
        {
            const QSignalBlocker block(m_tree);
            m_tree->setCurrentItem(subentryItem(m_subs.count()));
        }
        choose(m_subs.count());
    }
    updateButtons();
}

void DummyEntryWizard::accept()
{
    const std::string number = m_id->entryNumber();
    // An empty number means the edit holds no valid number. The error is shown and the dialog
    // stays open with all its pages.
    if (number.empty()) {
        m_prompter.error(kEntryIdentifierRule.error);
        return;
    }
    // The page shown goes into its subentry as leaving it would; it keeps its text.
    store();
    WizardFirstSubent first;
    // Each bibliography keyword is passed with its flag set to true, together with the lines of
    // its frame.
    first.keywords = {{"TITLE", true, m_obligatory->titleFrame()->lines()},
                      {"AUTHOR", true, m_obligatory->authorFrame()->frame()->lines()},
                      {"INSTITUTE", true, m_obligatory->instituteFrame()->frame()->lines()},
                      {"REFERENCE", true, m_obligatory->referenceFrame()->frame()->lines()},
                      {"FACILITY", true, m_facility->codes()->frame()->lines()}};
    std::string error;
    const auto records = DummyEntryRecords(number, first, m_subs, error);
    // The dialog closes only when HandOver reports success; otherwise every page stays as it was.
    if (HandOver(number, records, error, m_prompter, m_creator))
        QDialog::accept();
}

} // namespace caldera
