/*
 * Starts the main window after setting the application name from caldera::kApplicationTitle, then
 * checks, once the window is exposed, that the long window title and the short application name
 * differ as expected.
 */
#include "main/mainwindow.h"

#include <QApplication>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void captionAndTitle()
    {
        QApplication::setApplicationName(QString::fromLatin1(caldera::kApplicationTitle));
        caldera::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Nuclear Data Compilation into EXFOR Format Version 4.02"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Caldera"));
        w.close();
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
