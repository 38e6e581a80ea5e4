/*
 * Builds a modal dialog with two matching form groups, one per axis, each holding minimum,
 * maximum, increment, minor-tick-count and value-format fields, plus an Exponential check box
 * added only under the Y group. A caller loads values with setFields before exec and reads them
 * back with yFields, xFields and exponential afterwards. The helpers fill and read convert between
 * the widgets and AxisScaleFields through Latin1 text, so the dialog passes strings and never
 * parses numbers. The Group structs point at widgets the dialog owns through Qt parenting, so
 * setFields and the getters work only after the constructor has run makeGroup for both axes.
 */
#include "chart/axisscaledialog.h"

#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace caldera {

AxisScaleDialog::AxisScaleDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AxSclDlg"));
    setWindowTitle(QStringLiteral("Scale of Axes"));
    auto* groups = new QHBoxLayout;
    // The Y group is built first so that the Exponential box can become the last row of its form;
    // the static_cast relies on makeGroup always giving the group box a QFormLayout.
    QWidget* y = makeGroup(m_y, QStringLiteral("Y Axis"), QStringLiteral("Y"));
    m_exponential = new QCheckBox(QStringLiteral("Exponential"), y);
    m_exponential->setObjectName(QStringLiteral("ExpChBx"));
    static_cast<QFormLayout*>(y->layout())->addRow(m_exponential);
    groups->addWidget(y);
    // Added after the Y box, so the X group sits to the right of it in the horizontal row.
    groups->addWidget(makeGroup(m_x, QStringLiteral("X Axis"), QStringLiteral("X")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

// Fills every pointer of g and returns the group box. Object names are prefix plus a fixed suffix,
// so the two groups stay distinct, e.g. "Y" + "MinEdt" and "X" + "MinEdt".
QWidget* AxisScaleDialog::makeGroup(Group& g, const QString& title, const QString& prefix)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(prefix + QStringLiteral("AxBx"));
    auto* form = new QFormLayout(box);
    auto edit = [&](const QString& name) {
        auto* e = new QLineEdit(box);
        e->setObjectName(prefix + name);
        return e;
    };
    g.minimum = edit(QStringLiteral("MinEdt"));
    g.maximum = edit(QStringLiteral("MaxEdt"));
    g.increment = edit(QStringLiteral("IncEdt"));
    g.minorTicks = edit(QStringLiteral("MnrTckEdt"));
    g.format = new QComboBox(box);
    g.format->setObjectName(prefix + QStringLiteral("FrmtCmbBx"));
    // Editable, so the user may type a pattern that is not in the list; read takes currentText, so
    // the typed text is what comes back.
    g.format->setEditable(true);
    g.format->setMinimumWidth(150);
    g.format->addItems({QStringLiteral("0.#####"), QStringLiteral("0.0"), QStringLiteral("0.#"),
                        QStringLiteral("#,##0.00"), QStringLiteral("#.0\"x10\"E+0")});
    form->addRow(QStringLiteral("Minimum"), g.minimum);
    form->addRow(QStringLiteral("Maximum"), g.maximum);
    form->addRow(QStringLiteral("Increment"), g.increment);
    form->addRow(QStringLiteral("Minor Tick Count"), g.minorTicks);
    form->addRow(QStringLiteral("Value Format"), g.format);
    return box;
}

void AxisScaleDialog::fill(Group& g, const AxisScaleFields& f)
{
    g.minimum->setText(FromLatin1(f.minimum));
    g.maximum->setText(FromLatin1(f.maximum));
    g.increment->setText(FromLatin1(f.increment));
    g.minorTicks->setText(FromLatin1(f.minorTicks));
    // setEditText shows a format even when it is not one of the listed items, and does not add it
    // to the list.
    g.format->setEditText(FromLatin1(f.format));
}

AxisScaleFields AxisScaleDialog::read(const Group& g)
{
    // The braced list must follow the member order of AxisScaleFields: minimum, maximum,
    // increment, minorTicks, format. These are the same members fill sets by name.
    return {Latin1(g.minimum->text()), Latin1(g.maximum->text()), Latin1(g.increment->text()),
            Latin1(g.minorTicks->text()), Latin1(g.format->currentText())};
}

void AxisScaleDialog::setFields(const AxisScaleFields& y, const AxisScaleFields& x, bool exponential)
{
    fill(m_y, y);
    fill(m_x, x);
    m_exponential->setChecked(exponential);
}

AxisScaleFields AxisScaleDialog::yFields() const { return read(m_y); }
AxisScaleFields AxisScaleDialog::xFields() const { return read(m_x); }
bool AxisScaleDialog::exponential() const { return m_exponential->isChecked(); }

} // namespace caldera
