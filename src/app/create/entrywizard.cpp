/*
 * Builds the entry wizard: a step tree at the left and a stack of eight pages at the right.
 * Subentry 1 has its own context, BIB SECTION and COMMON pages, and subentries 2 and up share a
 * second set plus the REACTION page. EntryWizardNodes fills m_nodes; each tree item keeps its
 * index there under kNodeRole, and pageOf maps a node to its page. showNode stores the page being
 * left into its subentry's record and loads the next record. BACK and NEXT walk m_nodes with the
 * COMMON flags. CREATE gathers every page into records for the creator.
 */
#include "create/entrywizard.h"

#include "config/settings.h"
#include "create/createhelp.h"
#include "create/skeleton.h"
#include "create/entryidentifierframe.h"
#include "entry/prompter.h"
#include "keywords/codepickerframe.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/facilityframe.h"
#include "keywords/latin1text.h"
#include "keywords/referenceframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactioncomposerframe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace caldera {

namespace {

// Page indices follow the order of addWidget calls on m_pages in the constructor: obligatory,
// first context, first BIB, first COMMON, shared context, shared BIB, REACTION, shared COMMON.
enum Page { ObligatoryPage, Context1Page, Bib1Page, Common1Page, ContextPage, BibPage, ReactionPage, CommonPage };

// Each tree item stores its index into m_nodes under this role.
constexpr int kNodeRole = Qt::UserRole + 1;
// Marks the COMMON section box, which sets commonOn rather than an entry of
// SubentryDescription::flags.
constexpr int kCommonFlag = -1;

// The context boxes of a subentry from 2 on and the flag each one sets.
struct SubentBox {
    const char* caption;
    int keyword; // SubentryDescription::Keyword, or the COMMON flag
};
// The captions also serve as keyword names: store and load look up the shared BIB frames and
// context boxes by them. So every caption except the COMMON one must match a keyword given to the
// shared BIB page in buildBibPage.
constexpr SubentBox kSubentBoxes[] = {{"SAMPLE", SubentryDescription::Sample},       {"METHOD", SubentryDescription::Method},
                                      {"ANALYSIS", SubentryDescription::Analysis},   {"ERR-ANALYS", SubentryDescription::ErrAnalys},
                                      {"DETECTOR", SubentryDescription::Detector},   {"COMMON section", kCommonFlag},
                                      {"STATUS", SubentryDescription::Status}};
// firstBoxToggled enables the first BIB frame of each caption here for which frameWidget returns a
// widget.
constexpr const char* kFirstBoxes[] = {"FACILITY", "SAMPLE",   "METHOD",    "INC-SOURCE",
                                       "ANALYSIS", "ERR-ANALYS", "DETECTOR", "COMMON section"};
// The coded frames of the two BIB SECTION pages and their dictionaries.
struct CodedFrame {
    const char* keyword;
    const char* dataset;
};
// The order of each table is the order in which buildBibPage passes its coded keywords to the
// page, with FACILITY and SAMPLE after them on the first page.
constexpr CodedFrame kFirstCoded[] = {{"ERR-ANALYS", "ErrAnlTbl"}, {"INC-SOURCE", "InsTbl"}, {"ANALYSIS", "AnlzTbl"},
                                      {"DETECTOR", "DtctTbl"},     {"METHOD", "MthdTbl"}};
constexpr CodedFrame kSubentCoded[] = {{"METHOD", "MthdTbl"},
                                       {"DETECTOR", "DtctTbl"},
                                       {"ANALYSIS", "AnlzTbl"},
                                       {"ERR-ANALYS", "ErrAnlTbl"},
                                       {"STATUS", "StTbl"}};

QString Caption(WizardNode n)
{
    switch (n.kind) {
    case WizardNode::Obligatory:
        return QStringLiteral("Obligatory information");
    case WizardNode::Context:
        return QStringLiteral("SUBENTRY%1").arg(n.subentry);
    case WizardNode::Bib:
        return QStringLiteral("BIB SECTION");
    case WizardNode::Reaction:
        return QStringLiteral("REACTION");
    case WizardNode::Common:
        return QStringLiteral("COMMON SECTION");
    }
    // Reached only for a kind outside the five cases, giving an empty caption.
    return {};
}

} // namespace

EntryWizard::EntryWizard(DictionaryData& dict, Settings& settings, Prompter& prompter, Creator creator, QWidget* parent)
    : QDialog(parent), m_kit(dict, settings, prompter), m_prompter(prompter), m_creator(std::move(creator)),
      m_tree(new QTreeWidget), m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("NewExfMstrDlg"));
    setWindowTitle(QStringLiteral("ENTRY File Wizard"));
    m_id = new EntryIdentifierFrame(settings.centerId);
    m_count = new QSpinBox;
    m_count->setObjectName(QStringLiteral("SbntCntEdt"));
    // The count starts at 2 and can range up to kMaxWizardSubentries, the same limit
    // WizardSubentries is built around.
    m_count->setRange(2, kMaxWizardSubentries);
    m_count->setValue(2);
    // Only the up-down changes the count.
    m_count->findChild<QLineEdit*>()->setReadOnly(true);

    m_tree->setObjectName(QStringLiteral("StepTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(170);
    m_pages->setObjectName(QStringLiteral("WizardPages"));
    m_pages->addWidget(buildObligatoryPage());
    QStringList firstBoxes, subBoxes;
    for (const char* c : kFirstBoxes)
        firstBoxes << QString::fromLatin1(c);
    for (const SubentBox& b : kSubentBoxes)
        subBoxes << QString::fromLatin1(b.caption);
    m_firstContext = new WizardContextPage(QStringLiteral("Context of SUBENTRY 1"), firstBoxes);
    m_subContext = new WizardContextPage(QStringLiteral("Context of SUBENTRY 2"), subBoxes);
    // Stored on every toggle, so CREATE or NEXT from the keyboard sees it.
    connect(m_firstContext, &WizardContextPage::boxToggled, this, [this] { firstBoxToggled(); });
    // The toggled caption is mapped back to its keyword, or to kCommonFlag, through kSubentBoxes.
    connect(m_subContext, &WizardContextPage::boxToggled, this, [this](const QString& caption, bool on) {
        for (const SubentBox& b : kSubentBoxes)
            if (caption == QLatin1String(b.caption))
                subentBoxToggled(b.keyword, on);
    });
    m_pages->addWidget(m_firstContext);
    m_firstBib = buildBibPage(true);
    m_pages->addWidget(m_firstBib);
    // The order of these addWidget calls fixes the indices named in Page.
    m_firstCommon = m_kit.commonFrame();
    m_firstCommon->setObjectName(QStringLiteral("FirstComnFrm"));
    m_pages->addWidget(m_firstCommon);
    m_pages->addWidget(m_subContext);
    m_subBib = buildBibPage(false);
    m_pages->addWidget(m_subBib);
    m_reaction = m_kit.reactionFrame();
    m_pages->addWidget(m_reaction);
    m_subCommon = m_kit.commonFrame();
    m_subCommon->setObjectName(QStringLiteral("SubentComnFrm"));
    m_pages->addWidget(m_subCommon);

    m_add = WizardButton("Add SUBENTRY", "AddSbntBtn", nullptr, this);
    m_back = WizardButton("BACK", "BackBtn", nullptr, this);
    m_next = WizardButton("NEXT", "NextBtn", nullptr, this);
    m_create = WizardButton("CREATE", "CreateBtn", nullptr, this);
    m_cancel = WizardButton("CANCEL", "CancelBtn", nullptr, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);
    buttons->addWidget(HelpButton(this, "Creation_of_EXFOR_file_with_a_wizard", "HELP"));
    buttons->addWidget(HelpButton(this, "EXFOR", "EXFOR-HELP"));

    auto* split = new QSplitter;
    split->addWidget(m_tree);
    split->addWidget(m_pages);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 1140});
    auto* v = new QVBoxLayout(this);
    v->addWidget(split, 1);
    v->addLayout(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { nodeChosen(item); });
    connect(m_back, &QPushButton::clicked, this, [this] { step(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(true); });
    connect(m_create, &QPushButton::clicked, this, &EntryWizard::accept);
    connect(m_cancel, &QPushButton::clicked, this, &EntryWizard::reject);
    connect(m_add, &QPushButton::clicked, this, &EntryWizard::addSubentry);
    // m_updating skips the changes made by addSubentry and removeSubentry themselves. For example,
    // stepping from 2 to 5 runs addSubentry three times. Each call sets the spin box to 3, then 4,
    // then 5 while m_updating is true, and the loop keeps its target n of 5. Adding stops early
    // once canAdd is false.
    connect(m_count, &QSpinBox::valueChanged, this, [this](int n) {
        if (m_updating)
            return;
        while (m_subs.count() < n && m_subs.canAdd())
            addSubentry();
        while (m_subs.count() > n)
            removeSubentry();
    });

    // m_shown is still empty, so showNode(0, false) stores nothing and opens the obligatory page.
    m_subs.reset();
    rebuildTree();
    m_tree->expandAll();
    showNode(0, false);
    NarrowLists(m_pages);
    resize(1340, 780);
}

EntryWizard::~EntryWizard()
{
    // The frames put their dictionary filters back while the kit's sources live.
    delete m_pages;
}

QWidget* EntryWizard::buildObligatoryPage()
{
    m_obligatory = m_kit.obligatoryPage();
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Number of SUBENTRIES : ")));
    count->addWidget(m_count);
    count->addStretch(1);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(m_id);
    idRow->addLayout(count);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ObligatoryPage"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(m_obligatory, 1);
    v->addLayout(idRow);
    return Scrolled(page);
}

WizardKeywordPage* EntryWizard::buildBibPage(bool first)
{
    using K = WizardKeywordPage::Kind;
    std::vector<WizardKeywordPage::Keyword> keywords;
    // The first page gets kFirstCoded plus FACILITY, the shared page kSubentCoded. Both end with
    // SAMPLE as plain text.
    for (const CodedFrame& c : first ? std::span(kFirstCoded) : std::span(kSubentCoded))
        keywords.push_back({c.keyword, K::Coded, c.dataset});
    if (first)
        keywords.push_back({"FACILITY", K::Facility, "FacilTbl"});
    keywords.push_back({"SAMPLE", K::Plain, nullptr});
    auto* page = new WizardKeywordPage(m_kit.services(), keywords);
    page->setObjectName(first ? QStringLiteral("Bib1Page") : QStringLiteral("BibPage"));
    return page;
}

QTreeWidgetItem* EntryWizard::nodeItem(WizardNode node) const
{
    // A linear search over all items. Each item's stored index is valid only for the m_nodes it
    // was built from, which rebuildTree keeps in step.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const int i = (*it)->data(0, kNodeRole).toInt();
        if (m_nodes[static_cast<std::size_t>(i)] == node)
            return *it;
    }
    return nullptr;
}

std::optional<WizardNode> EntryWizard::currentNode() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return std::nullopt;
    return m_nodes[static_cast<std::size_t>(item->data(0, kNodeRole).toInt())];
}

void EntryWizard::rebuildTree()
{
    // Signals are blocked so clearing and refilling the tree does not call nodeChosen. The current
    // node is read first, while the old items and m_nodes still match.
    const QSignalBlocker block(m_tree);
    const std::optional<WizardNode> current = currentNode();
    m_nodes = EntryWizardNodes(m_subs.count());
    m_tree->clear();
    QTreeWidgetItem* parent = nullptr;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const WizardNode n = m_nodes[i];
        QTreeWidgetItem* item = nullptr;
        // Obligatory and Context nodes are top level; each later node goes under the most recent
        // of them.
        if (n.kind == WizardNode::Obligatory || n.kind == WizardNode::Context) {
            item = new QTreeWidgetItem(m_tree, {Caption(n)});
            parent = item;
        } else {
            item = new QTreeWidgetItem(parent, {Caption(n)});
        }
        item->setData(0, kNodeRole, static_cast<int>(i));
    }
    m_tree->expandAll();
    // Clearing drops the icons and colours, so every COMMON node's picture is set again.
    for (int k = 1; k <= m_subs.count(); ++k)
        updateCommonPicture(k);
    // The node current before the rebuild is selected again if it still exists. Signals are still
    // blocked, so this does not reach showNode.
    if (current)
        if (QTreeWidgetItem* item = nodeItem(*current))
            m_tree->setCurrentItem(item);
}

std::vector<bool> EntryWizard::commonFlags() const
{
    // Index 0 is unused, so the index equals the subentry number; 3 subentries give a vector of 4.
    // Subentry 1 reads the box on its own context page, the rest read their records.
    std::vector<bool> on(static_cast<std::size_t>(m_subs.count()) + 1, false);
    on[1] = m_firstContext->isChecked(QStringLiteral("COMMON section"));
    for (int k = 2; k <= m_subs.count(); ++k)
        on[static_cast<std::size_t>(k)] = m_subs.at(k).commonOn;
    return on;
}

void EntryWizard::updateCommonPicture(int subentry)
{
    QTreeWidgetItem* item = nodeItem({WizardNode::Common, subentry});
    // A subentry with no COMMON node in the tree gets no picture change.
    if (!item)
        return;
    const bool on = commonFlags()[static_cast<std::size_t>(subentry)];
    // The "not used" picture while the subentry has no COMMON section.
    item->setIcon(0, on ? QIcon() : style()->standardIcon(QStyle::SP_DialogCancelButton));
    item->setForeground(0, on ? palette().text() : palette().placeholderText());
}

int EntryWizard::pageOf(WizardNode n) const
{
    // Subentry 1 has its own pages; every other subentry shares the second set, and REACTION is
    // shared by all.
    const bool first = n.subentry == 1;
    switch (n.kind) {
    case WizardNode::Obligatory:
        return ObligatoryPage;
    case WizardNode::Context:
        return first ? Context1Page : ContextPage;
    case WizardNode::Bib:
        return first ? Bib1Page : BibPage;
    case WizardNode::Reaction:
        return ReactionPage;
    case WizardNode::Common:
        return first ? Common1Page : CommonPage;
    }
    return ObligatoryPage;
}

void EntryWizard::nodeChosen(QTreeWidgetItem* item)
{
    // Null items from clearing the tree and changes made while m_updating is set are ignored.
    if (!item || m_updating)
        return;
    showNode(item->data(0, kNodeRole).toInt(), true);
}

void EntryWizard::showNode(int index, bool byClick)
{
    WizardNode node = m_nodes[static_cast<std::size_t>(index)];
    // A COMMON SECTION whose subentry has no COMMON, clicked: its context instead.
    if (byClick && node.kind == WizardNode::Common && !commonFlags()[static_cast<std::size_t>(node.subentry)])
        node = {WizardNode::Context, node.subentry};
    // The page being left is stored before load overwrites the shared widgets with the next
    // record.
    if (m_shown && *m_shown != node)
        store();
    m_shown = node;
    load(node);
    m_pages->setCurrentIndex(pageOf(node));
    // The tree follows the node shown, which can differ from the clicked item or come from BACK
    // and NEXT. The blocker keeps this from calling nodeChosen again.
    if (QTreeWidgetItem* item = nodeItem(node); item && item != m_tree->currentItem()) {
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(item);
    }
    updateButtons();
}

void EntryWizard::step(bool forward)
{
    const std::optional<WizardNode> current = currentNode();
    if (!current)
        return;
    // The position of the current node in m_nodes; when no further node exists in that direction,
    // nothing changes.
    const int i = static_cast<int>(std::find(m_nodes.begin(), m_nodes.end(), *current) - m_nodes.begin());
    const std::optional<int> to =
        forward ? NextWizardNode(m_nodes, i, commonFlags()) : PreviousWizardNode(m_nodes, i, commonFlags());
    if (to)
        showNode(*to, false);
}

void EntryWizard::store()
{
    // Only the shared pages of subentries 2 and up are stored here; subentry 1 and the obligatory
    // page are read directly by accept.
    if (!m_shown || m_shown->subentry < 2 || m_shown->subentry > m_subs.count())
        return;
    SubentryDescription& d = m_subs.at(m_shown->subentry);
    switch (m_shown->kind) {
    case WizardNode::Bib:
        // Only keywords whose flag is on are copied, so a keyword turned off keeps the lines
        // stored for it before. The context boxes need no store, since subentBoxToggled writes
        // each toggle at once.
        for (const SubentBox& b : kSubentBoxes)
            if (b.keyword != kCommonFlag && d.flags[static_cast<std::size_t>(b.keyword)])
                d.lists[static_cast<std::size_t>(b.keyword)] =
                    m_subBib->textFrame(QString::fromLatin1(b.caption))->lines();
        break;
    case WizardNode::Reaction:
        d.lists[SubentryDescription::Reaction] = m_reaction->lines();
        break;
    case WizardNode::Common:
        // COMMON is stored only while the section is on; turning it off keeps the columns last
        // stored.
        if (d.commonOn)
            d.common = StoredColumns(*m_subCommon);
        break;
    default:
        break;
    }
}

void EntryWizard::load(WizardNode node)
{
    if (node.subentry < 2)
        return;
    const SubentryDescription& d = m_subs.at(node.subentry);
    switch (node.kind) {
    case WizardNode::Context: {
        for (const SubentBox& b : kSubentBoxes) {
            QCheckBox* box = m_subContext->box(QString::fromLatin1(b.caption));
            // The blocker keeps setting the box from the record from calling subentBoxToggled and
            // writing it straight back.
            const QSignalBlocker block(box);
            box->setChecked(b.keyword == kCommonFlag ? d.commonOn : d.flags[static_cast<std::size_t>(b.keyword)]);
        }
        break;
    }
    case WizardNode::Bib:
        for (const SubentBox& b : kSubentBoxes) {
            if (b.keyword == kCommonFlag)
                continue;
            const QString keyword = QString::fromLatin1(b.caption);
            const bool on = d.flags[static_cast<std::size_t>(b.keyword)];
            // A keyword that is off is disabled and shows empty lines, while its record still
            // keeps the stored lines.
            m_subBib->setKeywordEnabled(keyword, on);
            m_subBib->textFrame(keyword)->setLines(on ? d.lists[static_cast<std::size_t>(b.keyword)]
                                                      : std::vector<std::string>{});
        }
        break;
    case WizardNode::Reaction:
        m_reaction->setLines(d.lists[SubentryDescription::Reaction]);
        break;
    case WizardNode::Common:
        ShowColumns(*m_subCommon, d.common);
        break;
    default:
        break;
    }
}

void EntryWizard::firstBoxToggled()
{
    for (const char* c : kFirstBoxes) {
        const QString caption = QString::fromLatin1(c);
        // The frame's enabled state follows its box on the first context page.
        if (m_firstBib->frameWidget(caption))
            m_firstBib->setKeywordEnabled(caption, m_firstContext->isChecked(caption));
    }
    // The COMMON section box of subentry 1 changes only its tree picture; it has no BIB frame.
    updateCommonPicture(1);
    updateButtons();
}

void EntryWizard::subentBoxToggled(int keyword, bool on)
{
    // The shared context page serves only subentries 2 and up, so a toggle with nothing shown
    // below 2 is dropped.
    if (!m_shown || m_shown->subentry < 2)
        return;
    SubentryDescription& d = m_subs.at(m_shown->subentry);
    if (keyword == kCommonFlag) {
        d.commonOn = on;
        updateCommonPicture(m_shown->subentry);
    } else {
        d.flags[static_cast<std::size_t>(keyword)] = on;
    }
    updateButtons();
}

void EntryWizard::updateButtons()
{
    const std::optional<WizardNode> current = currentNode();
    // With no current item, index 0 is used to decide BACK and NEXT.
    const int i = current ? static_cast<int>(std::find(m_nodes.begin(), m_nodes.end(), *current) - m_nodes.begin())
                          : 0;
    m_back->setEnabled(PreviousWizardNode(m_nodes, i, commonFlags()).has_value());
    m_next->setEnabled(NextWizardNode(m_nodes, i, commonFlags()).has_value());
    m_add->setEnabled(m_subs.canAdd());
}

void EntryWizard::addSubentry()
{
    if (!m_subs.add())
        return;
    // m_updating keeps the valueChanged handler from adding again when the spin box follows the
    // new count.
    m_updating = true;
    m_count->setValue(m_subs.count());
    m_updating = false;
    rebuildTree();
    updateButtons();
}

void EntryWizard::removeSubentry()
{
    // The count is read before removeLast, because shownGoes and the reselection refer to the
    // subentry that goes.
    const int last = m_subs.count();
    // A page of the subentry that goes is forgotten, not stored into its cleared record.
    const bool shownGoes = m_shown && m_shown->subentry == last;
    if (!m_subs.removeLast())
        return;
    m_updating = true;
    m_count->setValue(m_subs.count());
    m_updating = false;
    if (shownGoes)
        m_shown.reset();
    {
        const QSignalBlocker block(m_tree);
        // With no current item, rebuildTree restores no selection; the lines below choose it from
        // m_shown instead.
        m_tree->setCurrentItem(nullptr);
    }
    rebuildTree();
    if (shownGoes) {
        // m_shown was reset, so showNode stores nothing and opens the last node of the shortened
        // list.
        showNode(static_cast<int>(m_nodes.size()) - 1, false);
    } else if (m_shown) {
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(nodeItem(*m_shown));
    }
    updateButtons();
}

void EntryWizard::accept()
{
    const std::string number = m_id->entryNumber();
    if (number.empty()) {
        m_prompter.error(kEntryIdentifierRule.error);
        return;
    }
    // The page shown goes into its subentry as leaving it would; the page keeps its text.
    store();
    WizardFirstSubent first;
    first.keywords.push_back({"TITLE", true, m_obligatory->titleFrame()->lines()});
    first.keywords.push_back({"AUTHOR", true, m_obligatory->authorFrame()->frame()->lines()});
    first.keywords.push_back({"INSTITUTE", true, m_obligatory->instituteFrame()->frame()->lines()});
    first.keywords.push_back({"REFERENCE", true, m_obligatory->referenceFrame()->frame()->lines()});
    for (const char* k : kEntryWizardOptional) {
        const QString keyword = QString::fromLatin1(k);
        // Each optional keyword carries its box state on the first context page and the lines of
        // its first BIB frame, which are read even when the box is off.
        first.keywords.push_back({k, m_firstContext->isChecked(keyword), m_firstBib->textFrame(keyword)->lines()});
    }
    first.commonOn = m_firstContext->isChecked(QStringLiteral("COMMON section"));
    // The first COMMON columns are read whether or not the section is on; commonOn carries the box
    // state.
    first.common = StoredColumns(*m_firstCommon);
    std::string error;
    const auto records = WizardEntryRecords(number, first, m_subs, error);
    // The dialog closes only when HandOver succeeds; on an error or a refusal every page stays as
    // it was.
    if (HandOver(number, records, error, m_prompter, m_creator))
        QDialog::accept();
}

QCheckBox* EntryWizard::firstBox(const QString& caption) const
{
    return m_firstContext->box(caption);
}

QCheckBox* EntryWizard::subentBox(const QString& caption) const
{
    return m_subContext->box(caption);
}

} // namespace caldera
