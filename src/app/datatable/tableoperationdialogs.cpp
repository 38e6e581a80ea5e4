/*
 * Small modal dialogs for table operations share TableOperationDialog, which owns the OK/Cancel
 * pair and places a subclass's body layout above them. Each subclass reads its widgets into a
 * request and runs the table function in its accept override; ColumnValueDialog and
 * ColumnCalculationDialog stay open when that function returns false, PasteDialog closes after
 * pasting whatever the result, and TableSortDialog only collects keys for its static Run to use.
 * Column drop-downs are filled from the table's headings, and columnOf turns a choice back into a
 * 1-based column number.
 */
#include "datatable/tableoperationdialogs.h"

#include "datatable/wrongvaluedialog.h"
#include "datatable/datatable.h"
#include "datatable/updownedit.h"
#include "datatable/paste.h"
#include "datatable/sortrows.h"
#include "datatable/tableedit.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace caldera {

namespace {

// A drop-down of the column headings, optionally after a blank entry.
QComboBox* headingBox(const DataTable& table, bool blank, QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The blank flag is passed to the table, which decides whether the list starts with a blank
    // entry.
    for (const auto& h : table.columnHeadings(blank))
        box->addItem(FromLatin1(h));
    return box;
}

// Column number of a heading drop-down's choice (0 for none or the blank).
int columnOf(const QComboBox* box, bool blank)
{
    const int k = box->currentIndex();
    // With a blank entry index 0 is the blank and gives 0, and index 2 gives column 2; without
    // one, index 0 gives column 1. No choice (-1) gives 0 in both cases.
    return k < 0 ? 0 : blank ? k : k + 1;
}

} // namespace

TableOperationDialog::TableOperationDialog(const QString& caption, const char* name, QWidget* parent)
    : QDialog(parent), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    // Neither button becomes the default one when it takes focus.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TableOperationDialog::setBody(QLayout* body)
{
    // The body goes above a right-aligned button row and the top layout is installed on the dialog
    // here, so subclasses call this once, at the end of their constructor.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

// --- Set Value

ColumnValueDialog::ColumnValueDialog(DataTable& table, int currentColumn, Prompter& prompter, QWidget* parent)
    : TableOperationDialog(QStringLiteral("Column Value Set"), "ColumnValueDialog", parent), m_table(table), m_prompter(prompter),
      m_column(headingBox(table, false, this, "ColumnCmbBx")), m_constant(new QLineEdit(this)),
      m_start(new UpDownEdit(this)), m_end(new UpDownEdit(this))
{
    m_constant->setObjectName(QStringLiteral("ConstantEdt"));
    // This list has no blank entry, so column 1 is index 0.
    m_column->setCurrentIndex(currentColumn - 1);
    // A table with no data rows still gets the range 1..1, so the edits are never left with an
    // empty range.
    const int rows = std::max(table.dataRowCount(), 1);
    m_start->setRange(1, rows);
    m_end->setRange(1, rows);
    m_start->setValue(1);
    m_end->setValue(rows);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Column Name"), m_column);
    form->addRow(QStringLiteral("Constant Value"), m_constant);
    form->addRow(QStringLiteral("Start Row"), m_start);
    form->addRow(QStringLiteral("End Row"), m_end);
    setBody(form);
}

void ColumnValueDialog::accept()
{
    // A start or end row that does not parse is passed as 0 and left for SetValue to judge; a
    // false result keeps the dialog open for correction.
    if (!SetValue(m_table, columnOf(m_column, false), Latin1(m_constant->text()), m_start->value().value_or(0),
                  m_end->value().value_or(0), m_prompter))
        return;
    QDialog::accept();
}

// --- Calculate

ColumnCalculationDialog::ColumnCalculationDialog(DataTable& table, const PrecisionOptions& working, Prompter& prompter, QWidget* parent)
    : TableOperationDialog(QStringLiteral("Calculations with columns"), "ColumnCalculationDialog", parent), m_table(table),
      m_working(working), m_prompter(prompter), m_argument(headingBox(table, false, this, "ArgCmbBx")),
      m_function(new QComboBox(this)), m_constantLabel(new QLabel(QStringLiteral("Constant Value"), this)),
      m_constant(new QLineEdit(this)), m_result(headingBox(table, false, this, "ResultCmbBx")),
      m_convertGroup(new QGroupBox(QStringLiteral("Error Converting"), this)),
      m_base(headingBox(table, false, m_convertGroup, "BaseCmbBx")), m_convert(new QCheckBox(m_convertGroup)),
      m_formula(new QLabel(this))
{
    m_function->setObjectName(QStringLiteral("FunctionCmbBx"));
    m_constant->setObjectName(QStringLiteral("ConstantEdt"));
    m_convert->setObjectName(QStringLiteral("ConvertChBx"));
    m_formula->setObjectName(QStringLiteral("FormulaLbl"));
    // All three column boxes start with no choice, so columnOf gives 0 until the user picks one.
    for (QComboBox* box : {m_argument, m_result, m_base})
        box->setCurrentIndex(-1);
    for (auto f : kCalculationFunctions)
        m_function->addItem(FromLatin1(std::string(f)));
    m_function->setCurrentIndex(-1);
    auto* convert = new QFormLayout(m_convertGroup);
    convert->addRow(QStringLiteral("Base Column:"), m_base);
    convert->addRow(m_convert);
    auto* formula = new QGroupBox(QStringLiteral("Result Function"), this);
    (new QVBoxLayout(formula))->addWidget(m_formula);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Argument Column"), m_argument);
    form->addRow(QStringLiteral("Function"), m_function);
    form->addRow(m_constantLabel, m_constant);
    form->addRow(QStringLiteral("Result Column"), m_result);
    auto* body = new QVBoxLayout;
    body->addLayout(form);
    body->addWidget(m_convertGroup);
    body->addWidget(formula);
    setBody(body);

    connect(m_argument, &QComboBox::currentIndexChanged, this, &ColumnCalculationDialog::sync);
    connect(m_result, &QComboBox::currentIndexChanged, this, &ColumnCalculationDialog::sync);
    connect(m_base, &QComboBox::currentIndexChanged, this, &ColumnCalculationDialog::sync);
    connect(m_constant, &QLineEdit::textChanged, this, &ColumnCalculationDialog::sync);
    connect(m_function, &QComboBox::currentIndexChanged, this, [this] {
        // Choosing a function drops the conversion.
        if (m_function->currentIndex() >= 0 && m_convert->isChecked()) {
            const QSignalBlocker block(m_convert);
            m_convert->setChecked(false);
            m_base->setCurrentIndex(-1);
        }
        const bool needs = FunctionNeedsConstant(Latin1(m_function->currentText()));
        // The constant is cleared only when its field reappears, so a value typed stays when
        // switching between two functions that both need one.
        if (needs && m_constant->isHidden())
            m_constant->clear();
        m_constant->setVisible(needs);
        m_constantLabel->setVisible(needs);
        sync();
    });
    connect(m_convert, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            // The function box is blocked so its handler does not run; the constant field is
            // hidden here directly instead.
            const QSignalBlocker block(m_function);
            m_function->setCurrentIndex(-1);
            m_constant->setVisible(false);
            m_constantLabel->setVisible(false);
        }
        sync();
    });
    // The constant stays hidden until a function that needs it is chosen.
    m_constant->setVisible(false);
    m_constantLabel->setVisible(false);
    // The first sync sets the conversion group's visibility and the formula label for the empty
    // choice.
    sync();
}

CalculationRequest ColumnCalculationDialog::request() const
{
    CalculationRequest r;
    r.argument = columnOf(m_argument, false);
    // With conversion checked the function goes out empty, whatever the box still shows.
    r.function = m_convert->isChecked() ? std::string() : Latin1(m_function->currentText());
    r.constant = Latin1(m_constant->text());
    r.result = columnOf(m_result, false);
    // A hidden conversion group overrides a box left checked. Example: convert is checked for one
    // argument, then an argument with no conversion is picked; the group hides and the request
    // carries convert false.
    r.convert = !m_convertGroup->isHidden() && m_convert->isChecked();
    r.base = columnOf(m_base, false);
    return r;
}

void ColumnCalculationDialog::sync()
{
    const int arg = columnOf(m_argument, false);
    // Whether conversion is offered depends on the argument column, so the group is shown or
    // hidden on every change.
    const bool offered = ConversionOffered(m_table, arg);
    m_convertGroup->setVisible(offered);
    if (offered)
        m_convert->setText(FromLatin1(std::string(ConversionDirection(m_table, arg))));
    // The label is built from the same request that accept would send.
    m_formula->setText(FromLatin1(FormulaLabel(m_table, request())));
}

void ColumnCalculationDialog::accept()
{
    // A false result keeps the dialog open so the choices can be corrected.
    if (!Calculate(m_table, request(), m_working, m_prompter))
        return;
    QDialog::accept();
}

// --- Paste

PasteDialog::PasteDialog(DataTable& table, const QString& clipboardText, Prompter& prompter, QWidget* parent)
    : TableOperationDialog(QStringLiteral("Paste "), "PasteDialog", parent), m_table(table), m_prompter(prompter),
      m_memo(new QPlainTextEdit(this)), m_refresh(new QPushButton(QStringLiteral("Refresh Context"), this)),
      m_trim(new QPushButton(QStringLiteral("Trim Left Spaces"), this)), m_separators(new QButtonGroup(this)),
      m_other(new QLineEdit(this)), m_otherLabel(new QLabel(QStringLiteral("Separator String:"), this)),
      m_startColumn(new UpDownEdit(this)), m_startRow(new UpDownEdit(this)),
      m_addToEnd(new QCheckBox(QStringLiteral("Add to End of Table"), this)),
      m_regime(new QGroupBox(QStringLiteral("Paste Regime"), this)),
      m_insert(new QRadioButton(QStringLiteral("Insert New Rows"), m_regime)),
      m_replace(new QRadioButton(QStringLiteral("Replace Rows"), m_regime))
{
    m_memo->setObjectName(QStringLiteral("PasteMemo"));
    m_memo->setPlainText(clipboardText);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* separatorBox = new QGroupBox(QStringLiteral("Separator"), this);
    auto* sepLayout = new QVBoxLayout(separatorBox);
    // Button ids 0..4 follow this order and are cast to Separator in accept; id 4 is the free
    // separator string.
    const char* items[] = {"<SPACE>", "<TAB>", "<,> - Comma", "<:> - Semi", "Another String"};
    for (int k = 0; k < 5; ++k) {
        auto* b = new QRadioButton(QString::fromLatin1(items[k]), separatorBox);
        m_separators->addButton(b, k);
        sepLayout->addWidget(b);
    }
    m_separators->button(0)->setChecked(true);
    sepLayout->addWidget(m_otherLabel);
    sepLayout->addWidget(m_other);
    m_other->setVisible(false);
    m_otherLabel->setVisible(false);

    // The start row reaches every row of the table, however long.
    const int rows = std::max(table.dataRowCount(), 1);
    // The start column may be given beyond the table's current columns, up to 1000.
    m_startColumn->setRange(1, 1000);
    m_startColumn->setValue(1);
    m_startRow->setRange(1, rows);
    // The table's paste row is clamped into 1..rows for the start value.
    m_startRow->setValue(std::clamp(table.pasteRow(), 1, rows));
    auto* destination = new QGroupBox(QStringLiteral("Destination Table"), this);
    auto* destLayout = new QFormLayout(destination);
    destLayout->addRow(QStringLiteral("Start Column Number:"), m_startColumn);
    destLayout->addRow(QStringLiteral("Start Row Number:"), m_startRow);
    destLayout->addRow(m_addToEnd);
    auto* regime = new QVBoxLayout(m_regime);
    regime->addWidget(m_insert);
    regime->addWidget(m_replace);
    m_insert->setChecked(true);

    auto* memoButtons = new QHBoxLayout;
    memoButtons->addWidget(m_refresh);
    memoButtons->addWidget(m_trim);
    memoButtons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_memo, 1);
    left->addLayout(memoButtons);
    auto* right = new QVBoxLayout;
    right->addWidget(separatorBox);
    right->addWidget(destination);
    right->addWidget(m_regime);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    setBody(body);
    resize(640, 420);

    connect(m_separators, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Only the free-string button shows or hides the separator field.
        if (id == 4) {
            m_other->setVisible(on);
            m_otherLabel->setVisible(on);
        }
    });
    connect(m_addToEnd, &QCheckBox::toggled, this, [this](bool on) {
        // Adding to the end ignores the placement fields, forces inserting new rows and resets the
        // start to column 1 and the table's paste row.
        m_startColumn->setEnabled(!on);
        m_startRow->setEnabled(!on);
        m_regime->setEnabled(!on);
        if (on) {
            m_insert->setChecked(true);
            m_startRow->setValue(m_table.pasteRow());
            m_startColumn->setValue(1);
        }
    });
    connect(m_refresh, &QPushButton::clicked, this,
            [this] { m_memo->setPlainText(QApplication::clipboard()->text()); });
    connect(m_trim, &QPushButton::clicked, this, [this] {
        // Strips leading spaces and tabs from each line and keeps the line breaks; "  1\t2"
        // becomes "1\t2".
        QStringList lines = m_memo->toPlainText().split(QLatin1Char('\n'));
        for (QString& l : lines) {
            qsizetype k = 0;
            while (k < l.size() && (l[k] == QLatin1Char(' ') || l[k] == QLatin1Char('\t')))
                ++k;
            l.remove(0, k);
        }
        m_memo->setPlainText(lines.join(QLatin1Char('\n')));
    });
}

void PasteDialog::accept()
{
    const auto column = m_startColumn->value();
    const auto row = m_startRow->value();
    // When placement is used, a start column or row that does not parse keeps the dialog open
    // without a message; when adding to the end, both fall back to 1.
    if (!m_addToEnd->isChecked() && (!column || !row))
        return;
    PasteOptions o;
    // With no separator checked the id is -1, which becomes 0, the first separator button.
    o.separator = static_cast<Separator>(std::max(m_separators->checkedId(), 0));
    o.otherSeparator = Latin1(m_other->text());
    o.startColumn = column.value_or(1);
    o.startRow = row.value_or(1);
    o.addToEnd = m_addToEnd->isChecked();
    o.insertRows = m_insert->isChecked();
    (void)PasteText(m_table, Latin1(m_memo->toPlainText()), o, WrongValueDialog::Runner(this), m_prompter);
    QDialog::accept();
}

// --- Sort

TableSortDialog::TableSortDialog(const DataTable& table, QWidget* parent)
    : TableOperationDialog(QStringLiteral("Data Sort"), "TableSortDialog", parent),
      m_keys{headingBox(table, true, this, "PrimaryCmbBx"), headingBox(table, true, this, "SecondaryCmbBx"),
             headingBox(table, true, this, "LastCmbBx")}
{
    auto* group = new QGroupBox(QStringLiteral("Choose Table Columns to Sort"), this);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Primary Sort Key"), m_keys[0]);
    form->addRow(QStringLiteral("Secondary Sort Key"), m_keys[1]);
    form->addRow(QStringLiteral("Last Sort Key"), m_keys[2]);
    auto* body = new QVBoxLayout;
    body->addWidget(group);
    setBody(body);
    // OK is enabled only while the primary key is a real column rather than the blank entry.
    const auto sync = [this] { okButton()->setEnabled(key(0) > 0); };
    connect(m_keys[0], &QComboBox::currentIndexChanged, this, sync);
    sync();
}

// The key lists start with a blank entry, so index 0 gives 0, meaning no key.
int TableSortDialog::key(int k) const { return columnOf(m_keys[k], true); }

bool TableSortDialog::Run(DataTable& table, Prompter& prompter, QWidget* parent)
{
    if (table.isEmpty()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    TableSortDialog dlg(table, parent);
    // The primary key is checked again after the dialog, so a missing key never reaches SortRows.
    if (dlg.exec() != QDialog::Accepted || dlg.key(0) < 1)
        return false;
    // The undo copy is taken before the rows are reordered.
    table.takeUndoCopy();
    const int secondary = dlg.key(1);
    // The last key is used only when a secondary key is chosen. Example: primary 2, secondary
    // blank, last 3 sorts by column 2 alone.
    return SortRows(table, dlg.key(0), secondary, secondary > 0 ? dlg.key(2) : 0, prompter);
}

} // namespace caldera
