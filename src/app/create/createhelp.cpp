#include "create/createhelp.h"

#include <QPushButton>

namespace caldera {

QPushButton* HelpButton(QWidget* parent, const char* topic, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QStringLiteral("HelpBtn"));
    b->setToolTip(QStringLiteral("Help on the program"));
    b->setProperty("helpTopic", QString::fromLatin1(topic));
    return b;
}

} // namespace caldera
