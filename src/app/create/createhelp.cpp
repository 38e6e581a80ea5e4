/*
 * Builds the button row shared by the creation dialogs. HelpButton makes a push button that
 * carries its help topic and is bound to a help book. OkCancelHelpRow puts OK, Cancel and such a
 * Help button at the right, with OK wired to accept and Cancel to reject.
 */
#include "create/createhelp.h"

#include "help/helpviewer.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace caldera {

QPushButton* HelpButton(QWidget* parent, const char* topic, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QStringLiteral("HelpBtn"));
    b->setToolTip(QStringLiteral("Help on the program"));
    b->setProperty("helpTopic", QString::fromLatin1(topic));
    // "EXFOR" is the one topic of the EXFOR format pages these dialogs name.
    const QString t = QString::fromLatin1(topic);
    // Any topic other than "EXFOR" opens in the program's help book, under the same topic text.
    ConnectHelpButton(b, t == QLatin1String("EXFOR") ? HelpBook::Exfor : HelpBook::Program, t);
    return b;
}

QHBoxLayout* OkCancelHelpRow(QDialog* dlg, const char* topic)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), dlg);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dlg);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dlg, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    // The stretch takes the free width, so the three buttons sit at the right edge.
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(dlg, topic));
    return buttons;
}

} // namespace caldera
