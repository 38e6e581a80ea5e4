/*
 * Provides the heading and unit boxes for a data-table column title. The frame wraps a heading
 * dictionary, read from the data module when one is open and otherwise knowing no headings or
 * units. A chooser over that dictionary lists headings, narrows units to the current heading and
 * validates the final pair. Units are refreshed when the heading box loses focus, when the unit
 * box gains it, when a heading is picked from the list, and after Search or setTitle. Each refresh
 * that changes the units also emits textsChanged.
 */
#include "datatable/columntitleframe.h"

#include "datatable/dictionarydataheadings.h"
#include "dict/datasetcodesource.h"
#include "dict/findtextdialog.h"
#include "dict/dictionarydata.h"
#include "keywords/latin1text.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace caldera {

namespace {

// Dictionaries 24 and 25 when no data module is open.
class NoHeadings : public HeadingDictionary {
public:
    // Every lookup fails and every list is empty, so both boxes start with no entries.
    std::vector<std::string> headingNames() override { return {}; }
    bool findHeading(std::string_view, std::string&, std::string&) override { return false; }
    bool hasUnit(std::string_view) override { return false; }
    const std::vector<Unit>& units() override { return m_none; }

private:
    std::vector<Unit> m_none;
};

std::unique_ptr<HeadingDictionary> dictionaryOf(DictionaryData* module)
{
    // A module that exists but is not open is treated the same as no module.
    if (module && module->IsOpen())
        return std::make_unique<DictionaryDataHeadings>(*module);
    return std::make_unique<NoHeadings>();
}

QComboBox* editableBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Typed text stays in the edit and never becomes a list item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(260);
    box->setMaxVisibleItems(20);
    return box;
}

} // namespace

ColumnTitleFrame::ColumnTitleFrame(DictionaryData* module, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_module(module), m_prompter(prompter), m_dictionary(dictionaryOf(module)),
      m_chooser(*m_dictionary), m_heading(editableBox(this, "HdCmbBx")),
      m_find(new QPushButton(QStringLiteral("Search"), this)), m_unit(editableBox(this, "UntBx"))
{
    setObjectName(QStringLiteral("ColumnTitleFrame"));
    m_find->setObjectName(QStringLiteral("FndBtn"));
    m_find->setToolTip(QStringLiteral("Find Data heading in dictionary"));
    m_find->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Heading :"), this), 0, 0);
    grid->addWidget(m_heading, 0, 1);
    grid->addWidget(m_find, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Units :"), this), 1, 0);
    grid->addWidget(m_unit, 1, 1);
    grid->setColumnStretch(1, 1);

    for (const auto& name : m_chooser.headingList())
        m_heading->addItem(FromLatin1(name));
    // The boxes start from the unit list the chooser gives with no heading chosen. Both boxes are
    // then cleared so nothing is preselected.
    m_chooser.resetUnits();
    fillUnits();
    m_heading->setCurrentIndex(-1);
    m_heading->setEditText({});
    m_unit->setCurrentIndex(-1);
    m_unit->setEditText({});

    // Leaving the heading box or entering the unit box refreshes the units.
    m_heading->installEventFilter(this);
    m_heading->lineEdit()->installEventFilter(this);
    m_unit->installEventFilter(this);
    m_unit->lineEdit()->installEventFilter(this);
    connect(m_heading, &QComboBox::currentTextChanged, this, &ColumnTitleFrame::textsChanged);
    connect(m_unit, &QComboBox::currentTextChanged, this, &ColumnTitleFrame::textsChanged);
    connect(m_heading, &QComboBox::activated, this, [this] { refreshUnits(); });
    connect(m_find, &QPushButton::clicked, this, &ColumnTitleFrame::search);
}

ColumnTitleFrame::~ColumnTitleFrame() = default;

bool ColumnTitleFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Focus can land on the combo box or on its line edit, so both are watched.
    const bool heading = watched == m_heading || watched == m_heading->lineEdit();
    const bool unit = watched == m_unit || watched == m_unit->lineEdit();
    if ((heading && event->type() == QEvent::FocusOut) || (unit && event->type() == QEvent::FocusIn))
        refreshUnits();
    // The event is never consumed, so the boxes still take and lose focus as usual.
    return QWidget::eventFilter(watched, event);
}

QString ColumnTitleFrame::headingText() const { return m_heading->currentText(); }
QString ColumnTitleFrame::unitText() const { return m_unit->currentText(); }

bool ColumnTitleFrame::bothFilled() const
{
    return !headingText().trimmed().isEmpty() && !unitText().trimmed().isEmpty();
}

void ColumnTitleFrame::fillUnits()
{
    // Blocking the unit box's signals stops the clear and refill from sending textsChanged at each
    // step. The single emit in refreshUnits follows instead.
    const QSignalBlocker block(m_unit);
    m_unit->clear();
    for (const auto& name : m_chooser.unitNames())
        m_unit->addItem(FromLatin1(name));
    m_unit->setCurrentIndex(-1);
    m_unit->setEditText({});
}

void ColumnTitleFrame::refreshUnits()
{
    // The chooser decides whether the heading changes the units. Only then is the list rebuilt,
    // which also clears any typed unit.
    if (m_chooser.refreshUnits(Latin1(headingText()))) {
        fillUnits();
        emit textsChanged();
    }
}

void ColumnTitleFrame::setTitle(const QString& heading, const QString& unit)
{
    m_heading->setEditText(heading);
    // Units are refreshed for the new heading before the unit text is set, because a refill clears
    // the unit box.
    refreshUnits();
    m_unit->setEditText(unit);
}

std::optional<std::pair<std::string, std::string>> ColumnTitleFrame::acceptTitle()
{
    return m_chooser.acceptTitle(Latin1(headingText()), Latin1(unitText()), m_prompter);
}

void ColumnTitleFrame::search()
{
    // Search needs an open module for its HdTbl dataset; otherwise the button does nothing.
    if (!m_module || !m_module->IsOpen())
        return;
    DatasetCodeSource source(*m_module, m_module->HdTbl());
    // The typed text is searched for unless it already is a known code.
    std::string text = Latin1(headingText().trimmed());
    // A text the chooser already reads as a heading is cleared, so the dialog opens without a
    // search string.
    if (m_chooser.readHeading(text, nullptr))
        text.clear();
    const auto picked = FindTextDialog::Pick(source, text, false, m_prompter, this);
    // When nothing is picked, the heading box stays as it was.
    if (!picked)
        return;
    // setEditText does not emit activated, so the units are refreshed explicitly.
    m_heading->setEditText(FromLatin1(*picked));
    refreshUnits();
}

} // namespace caldera
