/*
 * A form that picks which table columns make a curve: a value, an error and a maximum-error column
 * for each axis, plus two invariable parameters, all chosen from the same list that setColumns
 * loads. Index 0 of every combo is an empty "none" item, so a chosen column's index counts from 1.
 * Each axis's Symmetric/Asymmetric pair switches between one error column and a minimum and
 * maximum pair, retitling the error box and showing the maximum box. Any combo change or
 * error-type switch emits changed; definition() and setDefinition() move the whole choice to and
 * from a CurveDefinition.
 */
#include "chart/curvedefinitionframe.h"

#include "keywords/latin1text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

QComboBox* makeCombo(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumWidth(120);
    // The leading empty item gives every combo a "none" choice at index 0, even before setColumns
    // fills it.
    c->addItem(QString());
    return c;
}

} // namespace

CurveDefinitionFrame::CurveDefinitionFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AddCrvNewFrm"));
    auto* axes = new QHBoxLayout;
    axes->addWidget(makeAxis(m_x, QStringLiteral("Abscissa axis"), QStringLiteral("X-value"), QStringLiteral("X")));
    axes->addWidget(makeAxis(m_y, QStringLiteral("Ordinate axis"), QStringLiteral("Y-value"), QStringLiteral("Y")));

    auto* params = new QGroupBox(QStringLiteral("Invariable Parameters"), this);
    params->setObjectName(QStringLiteral("PrmBx"));
    auto* pl = new QFormLayout(params);
    m_parameter1 = makeCombo(QStringLiteral("Prm1CmbBx"), params);
    m_parameter2 = makeCombo(QStringLiteral("Prm2CmbBx"), params);
    pl->addRow(QStringLiteral("Parameter 1"), m_parameter1);
    pl->addRow(QStringLiteral("Parameter 2"), m_parameter2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(axes);
    layout->addWidget(params);
    layout->addStretch();

    // Only the combos listed by combos() report changes, so a new combo must be added there as
    // well.
    for (QComboBox* c : combos())
        connect(c, &QComboBox::currentIndexChanged, this, &CurveDefinitionFrame::changed);
}

QGroupBox* CurveDefinitionFrame::makeAxis(Axis& a, const QString& title, const QString& valueLabel, const QString& prefix)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(prefix + QStringLiteral("AxBx"));
    auto* layout = new QVBoxLayout(box);
    auto* value = new QFormLayout;
    a.value = makeCombo(prefix + QStringLiteral("ValCmbBx"), box);
    value->addRow(valueLabel, a.value);
    layout->addLayout(value);

    auto* typeBox = new QGroupBox(QStringLiteral("Error Type"), box);
    typeBox->setObjectName(prefix + QStringLiteral("ErrTpBx"));
    auto* tl = new QHBoxLayout(typeBox);
    a.type = new QButtonGroup(box);
    auto* sym = new QRadioButton(QStringLiteral("Symmetric"), typeBox);
    sym->setObjectName(prefix + QStringLiteral("SymRdBtn"));
    auto* unsym = new QRadioButton(QStringLiteral("Asymmetric"), typeBox);
    unsym->setObjectName(prefix + QStringLiteral("UnsymRdBtn"));
    a.type->addButton(sym, 0);
    a.type->addButton(unsym, 1);
    sym->setChecked(true);
    tl->addWidget(sym);
    tl->addWidget(unsym);
    layout->addWidget(typeBox);

    a.errorBox = new QGroupBox(QStringLiteral("Error"), box);
    a.errorBox->setObjectName(prefix + QStringLiteral("ErrBx"));
    a.error = makeCombo(prefix + QStringLiteral("ErrCmbBx"), a.errorBox);
    (new QVBoxLayout(a.errorBox))->addWidget(a.error);
    layout->addWidget(a.errorBox);

    a.maximumBox = new QGroupBox(QStringLiteral("Maximum Error"), box);
    a.maximumBox->setObjectName(prefix + QStringLiteral("MaxErrBx"));
    a.maximum = makeCombo(prefix + QStringLiteral("MaxErrCmbBx"), a.maximumBox);
    (new QVBoxLayout(a.maximumBox))->addWidget(a.maximum);
    layout->addWidget(a.maximumBox);
    layout->addStretch();

    Axis* axis = &a;
    // The pointer refers to m_x or m_y, members that live as long as the frame. idToggled fires
    // for both the button turned off and the one turned on; acting only on `on` makes one switch
    // emit changed once.
    connect(a.type, &QButtonGroup::idToggled, this, [this, axis](int, bool on) {
        if (on) {
            showErrorType(*axis);
            emit changed();
        }
    });
    // Symmetric was checked before the connection existed, so the initial titles and the hidden
    // maximum box are set here directly.
    showErrorType(a);
    return box;
}

void CurveDefinitionFrame::showErrorType(Axis& a)
{
    // Id 1 is the Asymmetric button, as registered in makeAxis.
    const bool unsym = a.type->checkedId() == 1;
    a.errorBox->setTitle(unsym ? QStringLiteral("Minimum Error") : QStringLiteral("Error"));
    a.maximumBox->setVisible(unsym);
}

QList<QComboBox*> CurveDefinitionFrame::combos() const
{
    return {m_x.value, m_x.error, m_x.maximum, m_y.value, m_y.error, m_y.maximum, m_parameter1, m_parameter2};
}

void CurveDefinitionFrame::setColumns(const std::vector<std::string>& choices)
{
    QStringList items = FromLatin1Lines(choices);
    // An empty item is added only when the list does not already begin with one, so index 0 is
    // always "none" and never doubled; an empty list gives a single empty item.
    if (items.isEmpty() || !items.front().isEmpty())
        items.prepend(QString());
    for (QComboBox* c : combos()) {
        // Blocking stops clear, addItems and setCurrentIndex from emitting changed for each of the
        // eight combos; a single changed follows the loop.
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(0);
    }
    emit changed();
}

AxisErrors CurveDefinitionFrame::errorsOf(const Axis& a)
{
    AxisErrors e;
    e.type = a.type->checkedId() == 1 ? ErrorType::Unsymmetric : ErrorType::Symmetric;
    // Index 0 ("none") and -1 (no item) both become 0; index 3 gives minimum 3.
    e.minimum = a.error->currentIndex() > 0 ? a.error->currentIndex() : 0;
    // A Symmetric axis reports maximum 0 even when its hidden maximum combo still holds a choice.
    e.maximum = e.type == ErrorType::Unsymmetric && a.maximum->currentIndex() > 0 ? a.maximum->currentIndex() : 0;
    return e;
}

void CurveDefinitionFrame::setErrors(Axis& a, const AxisErrors& e)
{
    // Checking the button fires idToggled, which updates the boxes and emits changed; the combo
    // changes below emit their own.
    a.type->button(e.type == ErrorType::Unsymmetric ? 1 : 0)->setChecked(true);
    a.error->setCurrentIndex(e.minimum);
    a.maximum->setCurrentIndex(e.maximum);
}

CurveDefinition CurveDefinitionFrame::definition() const
{
    CurveDefinition d;
    // currentIndex is -1 on an empty combo; clamping keeps every column index at 0 or above.
    d.x = std::max(0, m_x.value->currentIndex());
    d.y = std::max(0, m_y.value->currentIndex());
    d.xError = errorsOf(m_x);
    d.yError = errorsOf(m_y);
    d.parameter1 = std::max(0, m_parameter1->currentIndex());
    d.parameter2 = std::max(0, m_parameter2->currentIndex());
    return d;
}

void CurveDefinitionFrame::setDefinition(const CurveDefinition& d)
{
    m_x.value->setCurrentIndex(d.x);
    m_y.value->setCurrentIndex(d.y);
    setErrors(m_x, d.xError);
    setErrors(m_y, d.yError);
    m_parameter1->setCurrentIndex(d.parameter1);
    m_parameter2->setCurrentIndex(d.parameter2);
}

// Both axes need a value column; error and parameter columns are optional.
bool CurveDefinitionFrame::hasAxes() const { return m_x.value->currentIndex() > 0 && m_y.value->currentIndex() > 0; }

} // namespace caldera
