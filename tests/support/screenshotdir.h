#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace caldera::test {

// Where screenshot tests put their pictures: $CALDERA_SCREENSHOT_DIR, by
// default a "screenshots" folder beside the test program. Made when missing.
inline QString ScreenshotDir()
{
    const QString dir = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                             QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace caldera::test
