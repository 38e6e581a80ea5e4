/*
 * Builds a modal correction prompt from a CorrectionRequest. It shows the message, the text to
 * correct in an edit, and the four neighbouring texts around the edit in a 3x3 grid. Runner wraps
 * the dialog in a CorrectionDialog callable that builds a fresh dialog for each request. The
 * callable returns the edited text as Latin-1 on OK, and no value on Cancel or when the window is
 * closed.
 */
#include "datatable/wrongvaluedialog.h"

#include "keywords/latin1text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

WrongValueDialog::WrongValueDialog(const CorrectionRequest& request, QWidget* parent)
    : QDialog(parent), m_message(new QLabel(QStringLiteral("ATTENTION !"), this)), m_edit(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("WrongValueDialog"));
    setWindowTitle(QStringLiteral("Wrong  Value"));
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_edit->setObjectName(QStringLiteral("ValueEdt"));
    m_message->setText(FromLatin1(request.message));
    m_message->setWordWrap(true);
    m_edit->setText(FromLatin1(request.text));
    auto* group = new QGroupBox(QStringLiteral("New Value:"), this);
    auto* grid = new QGridLayout(group);
    // Index order above, left, right, below matches the grid placement that follows and the
    // neighbour accessor.
    const std::string* texts[4] = {&request.above, &request.left, &request.right, &request.below};
    for (int k = 0; k < 4; ++k) {
        m_neighbours[k] = new QLabel(FromLatin1(*texts[k]), group);
        m_neighbours[k]->setAlignment(Qt::AlignCenter);
        m_neighbours[k]->setMinimumWidth(90);
    }
    // The edit sits at the centre (1,1) with one neighbour on each side; the four corners stay
    // empty.
    grid->addWidget(m_neighbours[0], 0, 1);
    grid->addWidget(m_neighbours[1], 1, 0);
    grid->addWidget(m_edit, 1, 1);
    grid->addWidget(m_neighbours[2], 1, 2);
    grid->addWidget(m_neighbours[3], 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // As the default button, OK takes Enter pressed in the edit.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CorrectionDialog WrongValueDialog::Runner(QWidget* parent)
{
    // If the parent widget is destroyed before the callable runs, owner turns null and the dialog
    // opens as a top-level window instead of using a dangling parent.
    QPointer<QWidget> owner(parent);
    return [owner](const CorrectionRequest& request) -> std::optional<std::string> {
        WrongValueDialog dlg(request, owner);
        // exec blocks; any result but Accepted, including closing the window, means no correction.
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return Latin1(dlg.valueEdit()->text());
    };
}

} // namespace caldera
