/*
 * Builds the pages of the entry wizards and the tree-driven dialog that shows them. The obligatory
 * page and the keyword page make their frames from WizardFrameServices, and the context page
 * signals each check-box toggle by its caption. TreeWizardDialog keeps two parallel vectors, tree
 * items and their pages, indexed in the order of addNode calls, and a QStackedWidget shows the
 * page of the current item. setCommonNode marks one step as COMMON; while COMMON is unused,
 * selecting that step moves the selection to a context step instead.
 */
#include "create/wizardpages.h"

#include "create/createhelp.h"
#include "keywords/codepickerframe.h"
#include "keywords/facilityframe.h"
#include "keywords/referenceframe.h"
#include "keywords/referencedictionaries.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>

#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace caldera {

// The frame gets its source and status column before fillList, so the list is filled from that
// source. The object name is the keyword plus "Frm", for example INSTITUTE gives INSTITUTEFrm.
CodePickerFrame* WizardCodedFrame(const WizardFrameServices& s, const char* keyword, const char* dataset, QWidget* parent)
{
    auto* f = new CodePickerFrame(s.prompter, parent);
    f->setUp(QString::fromLatin1(keyword), true);
    f->setSource(s.dictionaries.source(dataset));
    f->setStatusColumn(s.statusColumn);
    f->fillList();
    f->setObjectName(QString::fromLatin1(keyword) + QStringLiteral("Frm"));
    return f;
}

// The institute picker always uses the InstTbl dataset. The four frames sit in a 2x2 grid, with
// title and author on the top row.
WizardObligatoryPage::WizardObligatoryPage(const WizardFrameServices& s, QWidget* parent)
    : QWidget(parent), m_title(new KeywordTextFrame(this)), m_author(new AuthorFrame(this)),
      m_institute(WizardCodedFrame(s, "INSTITUTE", "InstTbl", this)),
      m_reference(new ReferenceFrame(s.dictionaries, s.statusColumn, s.prompter, this))
{
    setObjectName(QStringLiteral("OblgPage"));
    m_title->setObjectName(QStringLiteral("TitleFrm"));
    m_title->setLabel(QStringLiteral("TITLE :"));
    m_title->setUp(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(m_author, 0, 1);
    grid->addWidget(m_institute, 1, 0);
    grid->addWidget(m_reference, 1, 1);
}

WizardContextPage::WizardContextPage(const QString& caption, const QStringList& boxes, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CntxPage"));
    auto* title = new QLabel(caption, this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    title->setFont(f);
    auto* group = new QGroupBox(QStringLiteral("BIB section"), this);
    group->setObjectName(QStringLiteral("BibGrp"));
    auto* g = new QVBoxLayout(group);
    // Each caption becomes a box named caption plus "ChBx" and a key of m_boxes. A repeated
    // caption replaces the earlier map entry, but both boxes stay in the group.
    for (const QString& b : boxes) {
        auto* box = new QCheckBox(b, group);
        box->setObjectName(b + QStringLiteral("ChBx"));
        g->addWidget(box);
        m_boxes[b] = box;
        // The caption is captured by value, so the lambda reports it as the signal's first
        // argument.
        connect(box, &QCheckBox::toggled, this, [this, b](bool on) { emit boxToggled(b, on); });
    }
    auto* v = new QVBoxLayout(this);
    v->addWidget(title);
    v->addWidget(group);
    v->addStretch(1);
}

QCheckBox* WizardContextPage::box(const QString& caption) const
{
    const auto it = m_boxes.find(caption);
    // An unknown caption gives null, and isChecked then reads false.
    return it == m_boxes.end() ? nullptr : it->second;
}

bool WizardContextPage::isChecked(const QString& caption) const
{
    const QCheckBox* b = box(caption);
    return b && b->isChecked();
}

WizardKeywordPage::WizardKeywordPage(const WizardFrameServices& s, const std::vector<Keyword>& keywords, QWidget* parent)
    : QWidget(parent), m_none(new QLabel(QStringLiteral("KEYWORDS ARE NOT SELECTED!"), this))
{
    setObjectName(QStringLiteral("KwrdPage"));
    m_none->setObjectName(QStringLiteral("NotSelectedLbl"));
    QFont f = m_none->font();
    f.setBold(true);
    m_none->setFont(f);
    m_none->setStyleSheet(QStringLiteral("color: red"));
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    int i = 0;
    // Frames are laid out two per row: keyword i goes to row i/2, column i%2. So the third keyword
    // (i = 2) starts row 1 at column 0.
    for (const Keyword& k : keywords) {
        const QString name = QString::fromLatin1(k.keyword);
        Entry e;
        if (k.kind == Kind::Coded) {
            CodePickerFrame* c = WizardCodedFrame(s, k.keyword, k.dataset, body);
            // An Entry holds the widget to place, its text frame and how to enable it. For a coded
            // keyword, the text frame is the picker's own frame().
            e = {c, c->frame(), [c](bool on) { c->setPickerEnabled(on); }};
        } else if (k.kind == Kind::Facility) {
            auto* c = new FacilityFrame(s.prompter, body);
            c->setObjectName(name + QStringLiteral("Frm"));
            c->setStatusColumn(s.statusColumn);
            // The facility frame gets its keyword's dataset, plus the InstTbl dataset for its
            // institute group.
            c->setUp(s.dictionaries.source(k.dataset), s.dictionaries.source("InstTbl"), true, nullptr, nullptr);
            e = {c, c->codes()->frame(), [c](bool on) { c->setPickerEnabled(on); }};
        } else {
            auto* t = new KeywordTextFrame(body);
            t->setObjectName(name + QStringLiteral("Frm"));
            t->setLabel(name);
            t->setUp(true);
            // A plain keyword is both its own widget and its own text frame.
            e = {t, t, [t](bool on) { t->setFrameEnabled(on); }};
        }
        // The facility frame carries its institute group below the text.
        e.widget->setMinimumHeight(k.kind == Kind::Facility ? 330 : 220);
        grid->addWidget(e.widget, i / 2, i % 2);
        ++i;
        // A repeated keyword overwrites the earlier map entry, while both frames stay in the grid.
        m_entries[name] = e;
        // Each frame starts disabled, so the red label shows until some keyword is enabled.
        setKeywordEnabled(name, false);
    }
    // Only the frames scroll; the red label stays above them.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_none);
    v->addWidget(scroll, 1);
}

void WizardKeywordPage::setKeywordEnabled(const QString& keyword, bool on)
{
    const auto it = m_entries.find(keyword);
    if (it == m_entries.end())
        return;
    // The flag is stored before the frame is enabled, and the label is then shown only when no
    // entry is on. An unknown keyword changes nothing.
    it->second.on = on;
    it->second.enable(on);
    bool any = false;
    for (const auto& [name, e] : m_entries)
        any = any || e.on;
    m_none->setVisible(!any);
}

bool WizardKeywordPage::isKeywordEnabled(const QString& keyword) const
{
    const auto it = m_entries.find(keyword);
    return it != m_entries.end() && it->second.on;
}

KeywordTextFrame* WizardKeywordPage::textFrame(const QString& keyword) const
{
    const auto it = m_entries.find(keyword);
    return it == m_entries.end() ? nullptr : it->second.text;
}

QWidget* WizardKeywordPage::frameWidget(const QString& keyword) const
{
    const auto it = m_entries.find(keyword);
    return it == m_entries.end() ? nullptr : it->second.widget;
}

TreeWizardDialog::TreeWizardDialog(QWidget* parent)
    : QDialog(parent), m_tree(new QTreeWidget(this)), m_pages(new QStackedWidget(this)), m_extra(new QWidget(this)),
      m_back(new QPushButton(QStringLiteral("BACK"), this)), m_next(new QPushButton(QStringLiteral("NEXT"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)), m_cancel(new QPushButton(QStringLiteral("CANCEL"), this))
{
    m_tree->setObjectName(QStringLiteral("WzrdTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(200);
    m_back->setObjectName(QStringLiteral("BackBtn"));
    m_next->setObjectName(QStringLiteral("NextBtn"));
    m_ok->setObjectName(QStringLiteral("OkBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* b : {m_back, m_next, m_ok, m_cancel})
        b->setAutoDefault(false);
    // Return in an edit means OK, never help.
    m_ok->setDefault(true);
    m_extra->setObjectName(QStringLiteral("ExtraArea"));
    new QHBoxLayout(m_extra);
    m_extra->layout()->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_back, m_next, m_ok, m_cancel})
        buttons->addWidget(b);
    QPushButton* help = HelpButton(this, "Input_of_a_new_Subentry_to_Exfor_file", "HELP");
    help->setAutoDefault(false);
    buttons->addWidget(help);
    QPushButton* exfor = HelpButton(this, "EXFOR", "EXFOR-HELP");
    exfor->setAutoDefault(false);
    exfor->setObjectName(QStringLiteral("ExforHelpBtn"));
    exfor->setToolTip(QStringLiteral("Help on the EXFOR format"));
    buttons->addWidget(exfor);
    auto* body = new QHBoxLayout;
    body->addWidget(m_tree);
    body->addWidget(m_pages, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(body, 1);
    v->addWidget(m_extra);
    v->addLayout(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TreeWizardDialog::nodeChanged);
    connect(m_back, &QPushButton::clicked, this, [this] { selectNode(currentNode() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { selectNode(currentNode() + 1); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TreeWizardDialog::addNode(const QString& title, QWidget* page, int parentNode)
{
    // parentNode indexes m_items, so it must be an index that addNode has already returned.
    auto* item = parentNode >= 0 ? new QTreeWidgetItem(m_items[static_cast<size_t>(parentNode)], {title})
                                 : new QTreeWidgetItem(m_tree, {title});
    m_items.push_back(item);
    m_nodePages.push_back(page);
    // A page can serve several steps, but it is added to the stack only once.
    if (m_pages->indexOf(page) < 0)
        m_pages->addWidget(page);
    m_tree->expandAll();
    // The first step becomes current as it is added; later steps leave the selection alone.
    if (m_items.size() == 1)
        m_tree->setCurrentItem(item);
    updateButtons();
    // The index is the step's position in m_items. It matches tree order only while steps are
    // added in that order.
    return static_cast<int>(m_items.size()) - 1;
}

void TreeWizardDialog::setCommonNode(int common, int context)
{
    m_common = common;
    m_context = context;
    // The stored flag is reapplied so the new COMMON step's icon matches it.
    setCommonUsed(m_commonUsed);
}

void TreeWizardDialog::setCommonUsed(bool used)
{
    m_commonUsed = used;
    // Before setCommonNode is called, the flag is only stored.
    if (m_common < 0)
        return;
    QTreeWidgetItem* item = m_items[static_cast<size_t>(m_common)];
    // An unused COMMON step shows the cancel icon and a "not used" tip; a used one clears both.
    item->setIcon(0, used ? QIcon() : style()->standardIcon(QStyle::SP_DialogCancelButton));
    item->setToolTip(0, used ? QString() : QStringLiteral("not used"));
}

int TreeWizardDialog::currentNode() const
{
    // Linear search of m_items for the tree's current item. The result is -1 when nothing is
    // selected.
    const auto it = std::find(m_items.begin(), m_items.end(), m_tree->currentItem());
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void TreeWizardDialog::selectNode(int index)
{
    // Out-of-range indexes are ignored, such as -2 from BACK when no step is current.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    m_tree->setCurrentItem(m_items[static_cast<size_t>(index)]);
}

QWidget* TreeWizardDialog::currentPage() const
{
    return m_pages->currentWidget();
}

void TreeWizardDialog::nodeChanged()
{
    const int i = currentNode();
    if (i < 0)
        return;
    // m_redirecting stops the redirect from recursing when selecting the context step fires
    // currentItemChanged again. That nested call already shows the context page and updates the
    // buttons, so this one just returns. If m_context is -1, selectNode ignores it and the shown
    // page stays as it was.
    if (i == m_common && !m_commonUsed && !m_redirecting) {
        m_redirecting = true;
        selectNode(m_context);
        m_redirecting = false;
        return;
    }
    m_pages->setCurrentWidget(m_nodePages[static_cast<size_t>(i)]);
    updateButtons();
}

void TreeWizardDialog::updateButtons()
{
    const int i = currentNode();
    // BACK needs a step before the current one and NEXT needs one after it; with no current step,
    // both are off.
    m_back->setEnabled(i > 0);
    m_next->setEnabled(i >= 0 && i + 1 < static_cast<int>(m_items.size()));
}

} // namespace caldera
