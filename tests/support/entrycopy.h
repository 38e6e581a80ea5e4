#pragma once

#include "main/exforeditor.h"
#include "main/mainwindow.h"

#include <QAction>
#include <QFile>
#include <QString>
#include <QTest>

namespace caldera::test {

// Opens a fresh copy of a sample entry (in `folder`) in the window.
inline TextDocument& openEntryCopy(MainWindow& window, const QString& folder, const QString& file)
{
    const QString copy = folder + QLatin1Char('/') + file;
    QFile::remove(copy);
    [&] { QVERIFY(QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + file, copy)); }();
    window.openFiles({copy});
    return window.activeEditor()->document();
}

// EDIT with the caret on a record (1-based line).
inline void editAtLine(MainWindow& window, int line)
{
    window.activeEditor()->setCursorPosition(line - 1, 0);
    window.updateStatus();
    window.action(QStringLiteral("inpEdit"))->trigger();
}

} // namespace caldera::test
