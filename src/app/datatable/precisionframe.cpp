/*
 * A widget that edits one PrecisionOptions record: a fixed/floating radio pair chooses which of
 * two groups is visible, three up-down edits hold digit counts and two check boxes erase trailing
 * zeros. load pushes a record into the widgets under a loading guard, so the signals it causes do
 * not mark the frame modified. Every later user change rebuilds the record from the widgets in
 * changed() and refreshes both examples. Callers read options() and isModified() once the dialog
 * has closed.
 */
#include "datatable/precisionframe.h"

#include "datatable/updownedit.h"
#include "datatable/reformat.h"
#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

PrecisionFrame::PrecisionFrame(QWidget* parent)
    : QWidget(parent), m_format(new QGroupBox(QStringLiteral("Numerical Format"), this)),
      m_fixed(new QRadioButton(QStringLiteral("Fixed Point Format"), m_format)),
      m_floating(new QRadioButton(QStringLiteral("Floating Point Format"), m_format)),
      m_fixedGroup(new QGroupBox(QStringLiteral("Fixed Point Format"), this)),
      m_floatingGroup(new QGroupBox(QStringLiteral("Floating Point Format"), this)),
      m_decimal(new UpDownEdit(m_fixedGroup)), m_eraseZero(new QCheckBox(QStringLiteral("Erase Trailing Zero"), m_fixedGroup)),
      m_mean(new UpDownEdit(m_floatingGroup)), m_exponent(new UpDownEdit(m_floatingGroup)),
      m_eraseExponentZero(new QCheckBox(QStringLiteral("Erase Trailing Zero"), m_floatingGroup)),
      m_fixedExample(new QLabel(m_fixedGroup)), m_floatingExample(new QLabel(m_floatingGroup))
{
    setObjectName(QStringLiteral("PrecisionFrame"));
    m_format->setObjectName(QStringLiteral("NmbGrp"));
    m_fixedGroup->setObjectName(QStringLiteral("FixGrp"));
    m_floatingGroup->setObjectName(QStringLiteral("ScienGrp"));
    m_decimal->setObjectName(QStringLiteral("FixEdt"));
    m_eraseZero->setObjectName(QStringLiteral("ZrBx"));
    m_mean->setObjectName(QStringLiteral("DgtEdt"));
    m_exponent->setObjectName(QStringLiteral("PwEdt"));
    m_eraseExponentZero->setObjectName(QStringLiteral("ExpnZrBx"));
    // These are the same limits changed() checks, so what the edits offer and what gets accepted
    // agree.
    m_decimal->setRange(kDecimalMin, kDecimalMax);
    m_mean->setRange(kMeanMin, kMeanMax);
    m_exponent->setRange(kDigitAfterEMin, kDigitAfterEMax);

    auto* formatLayout = new QVBoxLayout(m_format);
    formatLayout->addWidget(m_fixed);
    formatLayout->addWidget(m_floating);
    auto* fixed = new QFormLayout(m_fixedGroup);
    fixed->addRow(QStringLiteral("Number of Digits after Decimal Point:"), m_decimal);
    fixed->addRow(m_eraseZero);
    fixed->addRow(m_fixedExample);
    auto* floating = new QFormLayout(m_floatingGroup);
    floating->addRow(QStringLiteral("Number of digits  before 'E': (without sign and point)"), m_mean);
    floating->addRow(QStringLiteral("Minimum number of digits  after 'E' (without sign):"), m_exponent);
    floating->addRow(m_eraseExponentZero);
    floating->addRow(m_floatingExample);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_format);
    layout->addWidget(m_fixedGroup);
    layout->addWidget(m_floatingGroup);
    layout->addStretch(1);

    // Only the fixed button is connected: both radio buttons share the format box as parent and
    // are auto-exclusive, so toggling either one toggles this one too.
    connect(m_fixed, &QRadioButton::toggled, this, [this] { changed(); });
    connect(m_eraseZero, &QCheckBox::toggled, this, [this] { changed(); });
    connect(m_eraseExponentZero, &QCheckBox::toggled, this, [this] { changed(); });
    for (UpDownEdit* e : {m_decimal, m_mean, m_exponent})
        connect(e, &UpDownEdit::textChanged, this, [this] { changed(); });
    // Loads a default record so the widgets and m_options agree from the start and the frame
    // begins unmodified.
    load(PrecisionOptions{});
}

void PrecisionFrame::setFormatTitle(const QString& title) { m_format->setTitle(title); }

void PrecisionFrame::load(const PrecisionOptions& options)
{
    // Clamped before display, so options() returns the clamped record even when the user edits
    // nothing.
    m_options = ClampToDialogRanges(options);
    // Each setter in show may emit a signal into changed(), which returns early while this flag is
    // set.
    m_loading = true;
    show(m_options);
    m_loading = false;
    // Cleared after the widgets are filled, so a reload also drops any modified state from before.
    m_modified = false;
}

void PrecisionFrame::show(const PrecisionOptions& o)
{
    m_fixed->setChecked(!o.floating);
    m_floating->setChecked(o.floating);
    m_decimal->setValue(o.decimal);
    m_eraseZero->setChecked(o.eraseZero);
    m_mean->setValue(o.mean);
    m_exponent->setValue(o.digitAfterE);
    m_eraseExponentZero->setChecked(o.eraseZeroInExponent);
    showGroups(o);
}

void PrecisionFrame::showGroups(const PrecisionOptions& o)
{
    m_fixedGroup->setVisible(!o.floating);
    m_floatingGroup->setVisible(o.floating);
    // Both examples are rebuilt each time, each from a copy with the format forced, so the hidden
    // group's example is already current when the user switches format.
    PrecisionOptions fixed = o, floating = o;
    fixed.floating = false;
    floating.floating = true;
    m_fixedExample->setText(FromLatin1(PrecisionExample(fixed)));
    m_floatingExample->setText(FromLatin1(PrecisionExample(floating)));
}

void PrecisionFrame::changed()
{
    if (m_loading)
        return;
    // Starts from the stored record, so fields the widgets do not set carry over unchanged.
    PrecisionOptions o = m_options;
    o.floating = m_floating->isChecked();
    o.eraseZero = m_eraseZero->isChecked();
    o.eraseZeroInExponent = m_eraseExponentZero->isChecked();
    // A digit count that is not an integer leaves the option as it was.
    if (const auto v = m_decimal->value(); v && *v >= kDecimalMin && *v <= kDecimalMax)
        o.decimal = *v;
    if (const auto v = m_mean->value(); v && *v >= kMeanMin && *v <= kMeanMax)
        o.mean = *v;
    if (const auto v = m_exponent->value(); v && *v >= kDigitAfterEMin && *v <= kDigitAfterEMax)
        o.digitAfterE = *v;
    m_options = o;
    // Set on any user signal, even one that leaves the values as they were, such as typing a digit
    // and deleting it again.
    m_modified = true;
    showGroups(o);
}

} // namespace caldera
