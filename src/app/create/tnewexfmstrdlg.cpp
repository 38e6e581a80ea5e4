/*
 * A multi-step wizard that builds a whole ENTRY: the obligatory information, SUBENTRY 1 and any
 * number of further subentries, each with context, BIB, REACTION and COMMON steps. A tree on the
 * left lists the steps (m_nodes), and a stacked widget shows one page per step. SUBENTRY 1 has its
 * own pages, whose widgets hold its state. All later subentries share a single set of pages, and
 * their state lives in the m_subs records. store() copies the shown page into its record on
 * leaving it, and load() fills the page from the record on arrival. CREATE gathers everything into
 * WizardEntryRecords and passes it to the creator.
 */
#include "create/tnewexfmstrdlg.h"

#include "config/settings.h"
#include "create/createhelp.h"
#include "create/skeleton.h"
#include "create/tfrmentrid.h"
#include "entry/prompter.h"
#include "keywords/codfrm.h"
#include "keywords/comnfrm.h"
#include "keywords/fclfrm.h"
#include "keywords/latin1text.h"
#include "keywords/rfrnfrm.h"
#include "keywords/ttldlg.h"
#include "keywords/ttlfr.h"
#include "reaction/rctmodfrm.h"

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

// The order must match the order of the addWidget calls in the constructor, because pageOf returns
// these values as stacked-widget indices.
enum Page { ObligatoryPage, Context1Page, Bib1Page, Common1Page, ContextPage, BibPage, ReactionPage, CommonPage };

// Each tree item stores its position in m_nodes under this role, and every tree-to-node lookup
// goes through it.
constexpr int kNodeRole = Qt::UserRole + 1;
// Marks the COMMON box. Its state goes into TSubDiscript::commonOn and is never used as an index
// into flags or lists.
constexpr int kCommonFlag = -1;

// The context boxes of a subentry from 2 on and the flag each one sets.
struct SubentBox {
    const char* caption;
    int keyword; // TSubDiscript::Keyword, or the COMMON flag
};
// Each caption is also the key of the matching BIB frame, except "COMMON section", which has no
// frame and is skipped wherever frames are handled.
constexpr SubentBox kSubentBoxes[] = {{"SAMPLE", TSubDiscript::Sample},       {"METHOD", TSubDiscript::Method},
                                      {"ANALYSIS", TSubDiscript::Analysis},   {"ERR-ANALYS", TSubDiscript::ErrAnalys},
                                      {"DETECTOR", TSubDiscript::Detector},   {"COMMON section", kCommonFlag},
                                      {"STATUS", TSubDiscript::Status}};
// Captions of the SUBENTRY 1 checkboxes. Every caption except "COMMON section" matches a BIB frame
// key: the five coded frames below, FACILITY and SAMPLE.
constexpr const char* kFirstBoxes[] = {"FACILITY", "SAMPLE",   "METHOD",    "INC-SOURCE",
                                       "ANALYSIS", "ERR-ANALYS", "DETECTOR", "COMMON section"};
// The coded frames of the two BIB SECTION pages and their dictionaries.
struct CodedFrame {
    const char* keyword;
    const char* dataset;
};
constexpr CodedFrame kFirstCoded[] = {{"ERR-ANALYS", "ErrAnlTbl"}, {"INC-SOURCE", "InsTbl"}, {"ANALYSIS", "AnlzTbl"},
                                      {"DETECTOR", "DtctTbl"},     {"METHOD", "MthdTbl"}};
constexpr CodedFrame kSubentCoded[] = {{"METHOD", "MthdTbl"},
                                       {"DETECTOR", "DtctTbl"},
                                       {"ANALYSIS", "AnlzTbl"},
                                       {"ERR-ANALYS", "ErrAnlTbl"},
                                       {"STATUS", "StTbl"}};

// Tree labels. Context nodes carry their subentry number, for example "SUBENTRY3" for subentry 3.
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
    return {};
}

} // namespace

TNewExfMstrDlg::TNewExfMstrDlg(TDtMd& dict, TSettings& settings, Prompter& prompter, Creator creator, QWidget* parent)
    : QDialog(parent), m_kit(dict, settings, prompter), m_prompter(prompter), m_creator(std::move(creator)),
      m_tree(new QTreeWidget), m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("NewExfMstrDlg"));
    setWindowTitle(QStringLiteral("ENTRY File Wizard"));
    m_id = new TFrmEntrId(settings.centerId);
    m_count = new QSpinBox;
    m_count->setObjectName(QStringLiteral("SbntCntEdt"));
    // The lower bound of 2 matches m_subs.reset() and the removal loop below, which never goes
    // under the spin box value.
    m_count->setRange(2, kMaxWizardSubentries);
    m_count->setValue(2);
    // Only the up-down changes the count.
    m_count->findChild<QLineEdit*>()->setReadOnly(true);

    m_tree->setObjectName(QStringLiteral("StepTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(170);
    m_pages->setObjectName(QStringLiteral("WizardPages"));
    m_pages->addWidget(buildObligatoryPage());
    m_pages->addWidget(buildContextPage(true));
    m_pages->addWidget(buildBibPage(true));
    // SUBENTRY 1's COMMON page is added at index 3, between its BIB page and the shared pages, as
    // the Page enum expects.
    m_firstCommon = m_kit.commonFrame();
    m_firstCommon->setObjectName(QStringLiteral("FirstComnFrm"));
    m_pages->addWidget(m_firstCommon);
    m_pages->addWidget(buildContextPage(false));
    m_pages->addWidget(buildBibPage(false));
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
    connect(m_create, &QPushButton::clicked, this, &TNewExfMstrDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TNewExfMstrDlg::reject);
    connect(m_add, &QPushButton::clicked, this, &TNewExfMstrDlg::addSubentry);
    // m_updating is set while the code itself syncs the spin box, so only user changes get here. A
    // move from 2 to 4 adds two subentries, stopping early if canAdd refuses. A move down removes
    // from the end.
    connect(m_count, &QSpinBox::valueChanged, this, [this](int n) {
        if (m_updating)
            return;
        while (m_subs.count() < n && m_subs.canAdd())
            addSubentry();
        while (m_subs.count() > n)
            removeSubentry();
    });

    // The tree is built from the reset count. showNode(0) then shows the obligatory step with
    // nothing stored yet, since m_shown is still empty.
    m_subs.reset();
    rebuildTree();
    m_tree->expandAll();
    showNode(0, false);
    NarrowLists(m_pages);
    resize(1340, 780);
}

TNewExfMstrDlg::~TNewExfMstrDlg()
{
    // Only SUBENTRY 1's BIB page creates the facility frame, and it is finished here when it
    // exists.
    if (m_facility)
        m_facility->finish();
}

QWidget* TNewExfMstrDlg::buildObligatoryPage()
{
    // The four obligatory frames are read directly in accept(), because they are never stored into
    // m_subs.
    m_title = WizardKit::textFrame("TITLE");
    m_author = m_kit.authorFrame();
    m_institute = m_kit.codedFrame("INSTITUTE", "InstTbl");
    m_reference = m_kit.referenceFrame();
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Number of SUBETRIES : ")));
    count->addWidget(m_count);
    count->addStretch(1);
    auto* idRow = new QHBoxLayout;
    idRow->addWidget(m_id);
    idRow->addLayout(count);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ObligatoryPage"));
    auto* grid = new QGridLayout(page);
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(m_author, 0, 1);
    grid->addWidget(m_institute, 1, 0);
    grid->addWidget(m_reference, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(idRow, 2, 0, 1, 2);
    return Scrolled(page);
}

QWidget* TNewExfMstrDlg::buildContextPage(bool first)
{
    auto* page = new QWidget;
    page->setObjectName(first ? QStringLiteral("Context1Page") : QStringLiteral("ContextPage"));
    auto* v = new QVBoxLayout(page);
    auto* caption = new QLabel(first ? QStringLiteral("Context of SUBENTRY 1") : QStringLiteral("Context of SUBENTRY 2"));
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    v->addWidget(caption);
    auto* group = new QGroupBox(QStringLiteral("BIB section"));
    auto* g = new QVBoxLayout(group);
    v->addWidget(group);
    v->addStretch(1);
    // Boxes of SUBENTRY 1 hold their own state, and CREATE reads them straight from the widgets.
    if (first) {
        for (const char* c : kFirstBoxes) {
            auto* box = new QCheckBox(QString::fromLatin1(c), group);
            g->addWidget(box);
            m_firstBoxes[box->text()] = box;
            // Stored on every toggle, so CREATE or NEXT from the keyboard sees it.
            connect(box, &QCheckBox::toggled, this, [this] { firstBoxToggled(); });
        }
        return page;
    }
    // The shared page's boxes write into the record of whichever subentry is shown. load() resets
    // them with signals blocked, so that loading never writes back.
    for (const SubentBox& b : kSubentBoxes) {
        auto* box = new QCheckBox(QString::fromLatin1(b.caption), group);
        g->addWidget(box);
        m_subBoxes[box->text()] = box;
        connect(box, &QCheckBox::toggled, this, [this, k = b.keyword](bool on) { subentBoxToggled(k, on); });
    }
    return page;
}

QWidget* TNewExfMstrDlg::buildBibPage(bool first)
{
    auto* page = new QWidget;
    page->setObjectName(first ? QStringLiteral("Bib1Page") : QStringLiteral("BibPage"));
    auto* grid = new QGridLayout(page);
    auto* label = new QLabel(QStringLiteral("KEYWORDS ARE NOT SELECTED!"));
    label->setObjectName(QStringLiteral("NotSelectedLbl"));
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    grid->addWidget(label, 0, 0, 1, 2);
    // widgets holds the outer frame, which is enabled or disabled by its checkbox. texts holds the
    // text frame whose lines are stored, loaded and composed.
    auto& widgets = first ? m_firstBib : m_subBib;
    auto& texts = first ? m_firstBibText : m_subBibText;
    int cell = 0;
    // Frames fill the grid two per row below the warning label. The fifth frame (cell 4) goes to
    // row 3, column 0.
    const auto place = [&](const QString& keyword, QWidget* w, TTtlFr* text) {
        widgets[keyword] = w;
        texts[keyword] = text;
        grid->addWidget(w, 1 + cell / 2, cell % 2);
        ++cell;
    };
    for (const CodedFrame& c : first ? std::span(kFirstCoded) : std::span(kSubentCoded)) {
        TCodFrm* f = m_kit.codedFrame(c.keyword, c.dataset);
        place(QString::fromLatin1(c.keyword), f, f->frame());
    }
    if (first) {
        m_facility = new TFclFrm(m_prompter);
        m_facility->setObjectName(QStringLiteral("FACILITYFrm"));
        m_facility->setStatusColumn(m_kit.statusColumn());
        m_facility->setUp(m_kit.sources().source("FacilTbl"), m_kit.sources().source("InstTbl"), true, nullptr,
                          nullptr);
        place(QStringLiteral("FACILITY"), m_facility, m_facility->codes()->frame());
    }
    TTtlFr* sample = WizardKit::textFrame("SAMPLE");
    place(QStringLiteral("SAMPLE"), sample, sample);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    (first ? m_notSelected : m_subNotSelected) = label;
    // Every frame starts disabled. firstBoxToggled, for SUBENTRY 1, and load, for later
    // subentries, enable only the keywords that are checked.
    for (auto& [keyword, w] : widgets)
        w->setEnabled(false);
    return Scrolled(page);
}

QTreeWidgetItem* TNewExfMstrDlg::nodeItem(WizardNode node) const
{
    // A linear scan that returns nullptr when the node is not in the current tree, for example a
    // step of a subentry that has just been removed.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const int i = (*it)->data(0, kNodeRole).toInt();
        if (m_nodes[static_cast<std::size_t>(i)] == node)
            return *it;
    }
    return nullptr;
}

std::optional<WizardNode> TNewExfMstrDlg::currentNode() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return std::nullopt;
    return m_nodes[static_cast<std::size_t>(item->data(0, kNodeRole).toInt())];
}

void TNewExfMstrDlg::rebuildTree()
{
    // Blocked so that clearing and refilling the tree does not fire currentItemChanged, which
    // would store and load pages mid-rebuild.
    const QSignalBlocker block(m_tree);
    const std::optional<WizardNode> current = currentNode();
    m_nodes = EntryWizardNodes(m_subs.count());
    m_tree->clear();
    QTreeWidgetItem* parent = nullptr;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        const WizardNode n = m_nodes[i];
        QTreeWidgetItem* item = nullptr;
        // Obligatory and context nodes are top-level items, and each following node becomes a
        // child of the last top-level item made.
        if (n.kind == WizardNode::Obligatory || n.kind == WizardNode::Context) {
            item = new QTreeWidgetItem(m_tree, {Caption(n)});
            parent = item;
        } else {
            item = new QTreeWidgetItem(parent, {Caption(n)});
        }
        item->setData(0, kNodeRole, static_cast<int>(i));
    }
    m_tree->expandAll();
    // The items are new, so the "not used" look of each COMMON step must be reapplied.
    for (int k = 1; k <= m_subs.count(); ++k)
        updateCommonPicture(k);
    if (current)
        if (QTreeWidgetItem* item = nodeItem(*current))
            m_tree->setCurrentItem(item);
}

std::vector<bool> TNewExfMstrDlg::commonFlags() const
{
    // Indexed by subentry number and sized count+1, so slot 0 is unused. With 3 subentries the
    // vector has 4 slots, slot 1 from SUBENTRY 1's box and slots 2 and 3 from m_subs.
    std::vector<bool> on(static_cast<std::size_t>(m_subs.count()) + 1, false);
    on[1] = m_firstBoxes.at(QStringLiteral("COMMON section"))->isChecked();
    for (int k = 2; k <= m_subs.count(); ++k)
        on[static_cast<std::size_t>(k)] = m_subs.at(k).commonOn;
    return on;
}

void TNewExfMstrDlg::updateCommonPicture(int subentry)
{
    QTreeWidgetItem* item = nodeItem({WizardNode::Common, subentry});
    if (!item)
        return;
    const bool on = commonFlags()[static_cast<std::size_t>(subentry)];
    // The "not used" picture while the subentry has no COMMON section.
    item->setIcon(0, on ? QIcon() : style()->standardIcon(QStyle::SP_DialogCancelButton));
    item->setForeground(0, on ? palette().text() : palette().placeholderText());
}

int TNewExfMstrDlg::pageOf(WizardNode n) const
{
    // Subentry 1 has its own context, BIB and COMMON pages, and every other subentry shares one of
    // each. REACTION always uses the single shared page.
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

void TNewExfMstrDlg::nodeChosen(QTreeWidgetItem* item)
{
    // Ignores a cleared selection and any change made while the spin box is being synced.
    if (!item || m_updating)
        return;
    showNode(item->data(0, kNodeRole).toInt(), true);
}

void TNewExfMstrDlg::showNode(int index, bool byClick)
{
    WizardNode node = m_nodes[static_cast<std::size_t>(index)];
    // A COMMON SECTION whose subentry has no COMMON, clicked: its context instead.
    if (byClick && node.kind == WizardNode::Common && !commonFlags()[static_cast<std::size_t>(node.subentry)])
        node = {WizardNode::Context, node.subentry};
    // The page being left is stored only when a different node is shown. The switch follows
    // load(), so the page already holds the new node's data.
    if (m_shown && *m_shown != node)
        store();
    m_shown = node;
    load(node);
    m_pages->setCurrentIndex(pageOf(node));
    if (QTreeWidgetItem* item = nodeItem(node); item && item != m_tree->currentItem()) {
        // The selection is synced with signals blocked so that nodeChosen does not run showNode a
        // second time.
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(item);
    }
    updateButtons();
}

void TNewExfMstrDlg::step(bool forward)
{
    const std::optional<WizardNode> current = currentNode();
    if (!current)
        return;
    // The node's position in m_nodes. The neighbour functions get the COMMON flags with it.
    const int i = static_cast<int>(std::find(m_nodes.begin(), m_nodes.end(), *current) - m_nodes.begin());
    const std::optional<int> to =
        forward ? NextWizardNode(m_nodes, i, commonFlags()) : PreviousWizardNode(m_nodes, i, commonFlags());
    if (to)
        showNode(*to, false);
}

void TNewExfMstrDlg::store()
{
    // Only subentries 2..count have records. SUBENTRY 1 and the obligatory data stay in their
    // widgets, and a subentry just removed is past count.
    if (!m_shown || m_shown->subentry < 2 || m_shown->subentry > m_subs.count())
        return;
    TSubDiscript& d = m_subs.at(m_shown->subentry);
    switch (m_shown->kind) {
    case WizardNode::Bib:
        for (const auto& [keyword, text] : m_subBibText) {
            // Each text frame is matched to its box by caption. Only checked keywords are stored,
            // so text typed into a disabled frame is not recorded.
            const auto k = std::find_if(std::begin(kSubentBoxes), std::end(kSubentBoxes),
                                        [&](const SubentBox& b) { return keyword == QLatin1String(b.caption); });
            if (k != std::end(kSubentBoxes) && d.flags[static_cast<std::size_t>(k->keyword)])
                d.lists[static_cast<std::size_t>(k->keyword)] = text->lines();
        }
        break;
    case WizardNode::Reaction:
        d.lists[TSubDiscript::Reaction] = m_reaction->lines();
        break;
    case WizardNode::Common:
        // COMMON columns are kept only while the subentry uses a COMMON section.
        if (d.commonOn)
            d.common = StoredColumns(*m_subCommon);
        break;
    default:
        break;
    }
}

void TNewExfMstrDlg::load(WizardNode node)
{
    // The obligatory and SUBENTRY 1 pages keep their own state, so only the warning labels need
    // refreshing.
    if (node.subentry < 2)
        return updateNotSelected();
    const TSubDiscript& d = m_subs.at(node.subentry);
    switch (node.kind) {
    case WizardNode::Context: {
        for (const SubentBox& b : kSubentBoxes) {
            QCheckBox* box = m_subBoxes.at(QString::fromLatin1(b.caption));
            // Blocked so that setting the box does not call subentBoxToggled and rewrite the
            // record being loaded.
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
            m_subBib.at(keyword)->setEnabled(on);
            // An unchecked keyword's frame is shown empty, while its stored lines remain in the
            // record.
            m_subBibText.at(keyword)->setLines(on ? d.lists[static_cast<std::size_t>(b.keyword)]
                                                  : std::vector<std::string>{});
        }
        break;
    case WizardNode::Reaction:
        m_reaction->setLines(d.lists[TSubDiscript::Reaction]);
        break;
    case WizardNode::Common:
        ShowColumns(*m_subCommon, d.common);
        break;
    default:
        break;
    }
    updateNotSelected();
}

void TNewExfMstrDlg::firstBoxToggled()
{
    // "COMMON section" has no BIB frame and is skipped by the find, so its effect is only the tree
    // picture updated below.
    for (const auto& [caption, box] : m_firstBoxes)
        if (auto it = m_firstBib.find(caption); it != m_firstBib.end())
            it->second->setEnabled(box->isChecked());
    updateCommonPicture(1);
    updateNotSelected();
    updateButtons();
}

void TNewExfMstrDlg::subentBoxToggled(int keyword, bool on)
{
    // Guards against toggles arriving while no later subentry is shown.
    if (!m_shown || m_shown->subentry < 2)
        return;
    TSubDiscript& d = m_subs.at(m_shown->subentry);
    if (keyword == kCommonFlag) {
        d.commonOn = on;
        updateCommonPicture(m_shown->subentry);
    } else {
        d.flags[static_cast<std::size_t>(keyword)] = on;
    }
    // Buttons are refreshed because the neighbour lookups are given the COMMON flags.
    updateButtons();
}

void TNewExfMstrDlg::updateNotSelected()
{
    bool any = false;
    // Only boxes that have a BIB frame count, so checking just "COMMON section" still leaves the
    // warning visible.
    for (const auto& [caption, w] : m_firstBib)
        any = any || m_firstBoxes.at(caption)->isChecked();
    m_notSelected->setVisible(!any);
    any = false;
    // When no later subentry is shown, any stays false and the shared page's warning is left
    // visible.
    if (m_shown && m_shown->subentry >= 2)
        for (const auto& flag : m_subs.at(m_shown->subentry).flags)
            any = any || flag;
    m_subNotSelected->setVisible(!any);
}

void TNewExfMstrDlg::updateButtons()
{
    const std::optional<WizardNode> current = currentNode();
    // With no current item, the buttons are judged as if the first node were shown.
    const int i = current ? static_cast<int>(std::find(m_nodes.begin(), m_nodes.end(), *current) - m_nodes.begin())
                          : 0;
    m_back->setEnabled(PreviousWizardNode(m_nodes, i, commonFlags()).has_value());
    m_next->setEnabled(NextWizardNode(m_nodes, i, commonFlags()).has_value());
    m_add->setEnabled(m_subs.canAdd());
}

void TNewExfMstrDlg::addSubentry()
{
    if (!m_subs.add())
        return;
    // The guard stops the spin box's handler from adding a second subentry when the value is set
    // here.
    m_updating = true;
    m_count->setValue(m_subs.count());
    m_updating = false;
    rebuildTree();
    updateButtons();
}

void TNewExfMstrDlg::removeSubentry()
{
    const int last = m_subs.count();
    // A page of the subentry that goes is forgotten, not stored into its cleared record.
    const bool shownGoes = m_shown && m_shown->subentry == last;
    if (!m_subs.removeLast())
        return;
    m_updating = true;
    m_count->setValue(m_subs.count());
    m_updating = false;
    // Forgetting the shown node keeps showNode below from storing the page into the removed
    // record.
    if (shownGoes)
        m_shown.reset();
    {
        const QSignalBlocker block(m_tree);
        // Clearing the current item makes rebuildTree restore no selection. The right item is
        // chosen just below.
        m_tree->setCurrentItem(nullptr);
    }
    rebuildTree();
    if (shownGoes) {
        // The removed subentry's page was on screen, so the last step of the new tree is shown and
        // loaded.
        showNode(static_cast<int>(m_nodes.size()) - 1, false);
    } else if (m_shown) {
        const QSignalBlocker block(m_tree);
        m_tree->setCurrentItem(nodeItem(*m_shown));
    }
    updateButtons();
}

void TNewExfMstrDlg::accept()
{
    const std::string number = m_id->entryNumber();
    if (number.empty()) {
        m_prompter.error(kEntryIdentifierRule.error);
        return;
    }
    // The page shown goes into its subentry as leaving it would; the page keeps its text.
    store();
    WizardFirstSubent first;
    // The obligatory keywords are always marked present. The optional ones below follow SUBENTRY
    // 1's checkboxes.
    first.keywords.push_back({"TITLE", true, m_title->lines()});
    first.keywords.push_back({"AUTHOR", true, m_author->frame()->lines()});
    first.keywords.push_back({"INSTITUTE", true, m_institute->frame()->lines()});
    first.keywords.push_back({"REFERENCE", true, m_reference->frame()->lines()});
    for (const char* k : kEntryWizardOptional) {
        const QString keyword = QString::fromLatin1(k);
        // Every name in kEntryWizardOptional must be a key of both maps, because at() throws
        // std::out_of_range for a missing caption.
        first.keywords.push_back({k, m_firstBoxes.at(keyword)->isChecked(), m_firstBibText.at(keyword)->lines()});
    }
    first.commonOn = m_firstBoxes.at(QStringLiteral("COMMON section"))->isChecked();
    // The columns are taken whether or not COMMON is checked, and commonOn is passed alongside
    // them.
    first.common = StoredColumns(*m_firstCommon);
    std::string error;
    const auto records = WizardEntryRecords(number, first, m_subs, error);
    // The dialog closes only when HandOver reports success; otherwise it stays open with
    // everything entered.
    if (HandOver(number, records, error, m_prompter, m_creator))
        QDialog::accept();
}

QCheckBox* TNewExfMstrDlg::firstBox(const QString& caption) const
{
    // The lookup accessors return nullptr for an unknown caption instead of throwing as at() does.
    auto it = m_firstBoxes.find(caption);
    return it == m_firstBoxes.end() ? nullptr : it->second;
}

QCheckBox* TNewExfMstrDlg::subentBox(const QString& caption) const
{
    auto it = m_subBoxes.find(caption);
    return it == m_subBoxes.end() ? nullptr : it->second;
}

TTtlFr* TNewExfMstrDlg::firstBibFrame(const QString& keyword) const
{
    auto it = m_firstBibText.find(keyword);
    return it == m_firstBibText.end() ? nullptr : it->second;
}

TTtlFr* TNewExfMstrDlg::subentBibFrame(const QString& keyword) const
{
    auto it = m_subBibText.find(keyword);
    return it == m_subBibText.end() ? nullptr : it->second;
}

QWidget* TNewExfMstrDlg::firstBibWidget(const QString& keyword) const
{
    auto it = m_firstBib.find(keyword);
    return it == m_firstBib.end() ? nullptr : it->second;
}

QWidget* TNewExfMstrDlg::subentBibWidget(const QString& keyword) const
{
    auto it = m_subBib.find(keyword);
    return it == m_subBib.end() ? nullptr : it->second;
}

} // namespace caldera
