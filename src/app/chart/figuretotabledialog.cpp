/*
 * Builds the "To Data Table" dialog from a set of proposed options: one grid row per figure role,
 * each with an include box, a column-title frame and a digits spin box, followed by the
 * absolute/per-cent error choice and the append box. m_options holds the proposal until OK. The
 * per-cent toggle reads the X and Y units from it. accept copies the widgets into a copy of the
 * options. It commits that copy and closes only if every included title is accepted; otherwise
 * m_options is left untouched.
 */
#include "chart/figuretotabledialog.h"

#include "datatable/columntitleframe.h"
#include "datatable/precisionoptions.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Entry k names role k, so the order must match the role numbering that static_cast<int>(role)
// indexes. The object names are built from these prefixes, so entry 2 gives "XErrChBx",
// "XErrHdFrm" and "XErrDgtSpn".
const char* const kRoleNames[kFigureRoleCount] = {"Parameter", "X", "X error", "Y", "Y error"};
const char* const kRoleObjects[kFigureRoleCount] = {"Param", "X", "XErr", "Y", "YErr"};

} // namespace

FigureToTableDialog::FigureToTableDialog(const FigureTableOptions& proposed, bool tableHasData, DictionaryData* module,
                                         Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_options(proposed)
{
    setObjectName(QStringLiteral("FigureToTableDialog"));
    setWindowTitle(QStringLiteral("To Data Table"));
    auto* columns = new QGroupBox(QStringLiteral("Columns"), this);
    auto* grid = new QGridLayout(columns);
    grid->addWidget(new QLabel(QStringLiteral("Value"), columns), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Heading and unit"), columns), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Significant digits"), columns), 0, 2);
    for (int k = 0; k < kFigureRoleCount; ++k) {
        const FigureColumn& c = proposed.columns[k];
        const QString object = QString::fromLatin1(kRoleObjects[k]);
        m_include[k] = new QCheckBox(QString::fromLatin1(kRoleNames[k]), columns);
        m_include[k]->setObjectName(object + QStringLiteral("ChBx"));
        m_include[k]->setChecked(c.include);
        m_titles[k] = new ColumnTitleFrame(module, prompter, columns);
        m_titles[k]->setObjectName(object + QStringLiteral("HdFrm"));
        m_titles[k]->setTitle(FromLatin1(c.heading), FromLatin1(c.unit));
        m_digits[k] = new QSpinBox(columns);
        m_digits[k]->setObjectName(object + QStringLiteral("DgtSpn"));
        // QSpinBox::setValue clamps, so a proposed digit count outside kMeanMin..kMeanMax shows as
        // the nearest bound and is accepted as that bound.
        m_digits[k]->setRange(kMeanMin, kMeanMax);
        m_digits[k]->setValue(c.digits);
        m_digits[k]->setToolTip(QStringLiteral("Proposed from the figure's resolution: what one pixel is worth"));
        grid->addWidget(m_include[k], k + 1, 0);
        grid->addWidget(m_titles[k], k + 1, 1);
        grid->addWidget(m_digits[k], k + 1, 2);
        // The title and digits follow the include box from here on. The explicit setEnabled calls
        // below are still needed: setChecked ran before these connections existed, and toggled
        // only fires on a change.
        connect(m_include[k], &QCheckBox::toggled, m_titles[k], &QWidget::setEnabled);
        connect(m_include[k], &QCheckBox::toggled, m_digits[k], &QWidget::setEnabled);
        m_titles[k]->setEnabled(c.include);
        m_digits[k]->setEnabled(c.include);
    }

    auto* errors = new QGroupBox(QStringLiteral("Errors"), this);
    auto* el = new QHBoxLayout(errors);
    m_absolute = new QRadioButton(QStringLiteral("Absolute"), errors);
    m_absolute->setObjectName(QStringLiteral("AbsErrRdBtn"));
    m_perCent = new QRadioButton(QStringLiteral("Per cent"), errors);
    m_perCent->setObjectName(QStringLiteral("PctErrRdBtn"));
    (proposed.perCentErrors ? m_perCent : m_absolute)->setChecked(true);
    el->addWidget(m_absolute);
    el->addWidget(m_perCent);
    el->addStretch(1);
    // Per-cent errors take the unit that says so.
    connect(m_perCent, &QRadioButton::toggled, this, [this](bool on) {
        for (FigureRole r : {FigureRole::XError, FigureRole::YError}) {
            ColumnTitleFrame* f = m_titles[static_cast<int>(r)];
            // Switching back to absolute restores the unit of the matching X or Y column as stored
            // in m_options, not any unit typed before. The heading text is kept either way.
            const QString unit = on ? QStringLiteral("PER-CENT")
                                    : FromLatin1(m_options.column(r == FigureRole::XError ? FigureRole::X : FigureRole::Y).unit);
            f->setTitle(f->headingText(), unit);
        }
    });

    m_append = new QCheckBox(QStringLiteral("Append below the rows of the table"), this);
    m_append->setObjectName(QStringLiteral("AppendChBx"));
    // Appending is only offered, and preselected, when the table already has data. For an empty
    // table the box is disabled and unchecked, so accept records false.
    m_append->setEnabled(tableHasData);
    m_append->setChecked(tableHasData);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FigureToTableDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(columns);
    layout->addWidget(errors);
    layout->addWidget(m_append);
    layout->addWidget(buttons);
}

void FigureToTableDialog::accept()
{
    // The loop works on a copy, so returning early on a rejected title leaves m_options as it was.
    FigureTableOptions o = m_options;
    for (int k = 0; k < kFigureRoleCount; ++k) {
        FigureColumn& c = o.columns[k];
        c.include = m_include[k]->isChecked();
        // Include and digits are read for every role. Excluded roles skip title validation and
        // keep their previous heading and unit.
        c.digits = m_digits[k]->value();
        if (!c.include)
            continue;
        // The dictionary decides, with its usual messages; the dialog stays open.
        const auto title = m_titles[k]->acceptTitle();
        // The first rejected title stops the loop, so later roles are not validated; the dialog
        // stays open.
        if (!title)
            return;
        c.heading = title->first;
        c.unit = title->second;
    }
    o.perCentErrors = m_perCent->isChecked();
    o.append = m_append->isChecked();
    // The whole copy is committed only after every included title has passed, and then the dialog
    // closes as accepted.
    m_options = o;
    QDialog::accept();
}

} // namespace caldera
