// Pictures of TRANS mode: the window with a TRANS file, "New Exchange File",
// "Add Position in TRANS" and "TRANS Information". The pictures go to
// $CALDERA_SCREENSHOT_DIR (default: a "screenshots" folder beside the test
// program).
#include "entry/prompter.h"
#include "main/mainwindow.h"
#include "main/structuretreeview.h"
#include "trans/newtrans.h"
#include "trans/newexchangefiledialog.h"
#include "trans/transdocument.h"
#include "trans/transedit.h"
#include "trans/transhookup.h"
#include "trans/transinformationdialog.h"
#include "tools/toolshookup.h"
#include "screenshotdir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace caldera;

namespace {

// Saves a picture of the modal dialog once it is up, then closes it.
void grabModal(const QString& file, QString* title)
{
    // The timer fires 50 ms later inside the nested event loop of the blocking call that follows,
    // so the grab sees the modal dialog. That means grabModal must be called before the blocking
    // call. title must stay alive until the timer fires; the callers pass locals that outlive
    // their blocking call.
    QTimer::singleShot(50, [file, title] {
        QWidget* dlg = QApplication::activeModalWidget();
        QVERIFY(dlg);
        *title = dlg->windowTitle();
        QVERIFY(dlg->grab().save(file));
        // reject ends the dialog's exec loop, so the caller's blocking call returns. A modal
        // widget that is not a QDialog is left open.
        if (auto* d = qobject_cast<QDialog*>(dlg))
            d->reject();
    });
}

} // namespace

class TestScreenshotsTrans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
    }

    void transModeAndDialogs()
    {
        MainWindow w;
        new ToolsHookup(w);
        auto* hookup = new TransHookup(w);
        // The size settings are changed before show, with maximizing turned off, so the window
        // picture is 1280 by 860.
        w.settings().mainWindowMaximized = false;
        w.settings().mainWindowWidth = 1280;
        w.settings().mainWindowHeight = 860;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // TRANS mode is switched on before the TRANS file is opened.
        w.setTransMode(true);
        QVERIFY(hookup->document().open(CALDERA_EXFOR_DIR "/trans/prelim.1470"));
        hookup->document().gotoLine(790);
        QTest::qWait(50);
        // The first node of the structure tree must begin with "TRANS" before the window picture
        // is taken.
        QCOMPARE(w.transTree()->tree().nodes.front().text.substr(0, 5), std::string("TRANS"));
        QVERIFY(w.grab().save(m_out + QStringLiteral("/trans-file.png")));

        NewTransForm form;
        form.folder = "/data/trans";
        form.addOpenDocuments({CALDERA_EXFOR_DIR "/entries/30083.x4"});
        form.entries.push_back({CALDERA_EXFOR_DIR "/entries/30348.x4", true});
        form.entries.push_back({CALDERA_EXFOR_DIR "/entries/30418.x4", true});
        int centre = 3;
        std::string entryFolder;
        {
            NewExchangeFileDialog dlg(form, centre, entryFolder, w.prompter(), w.fileChooser(), &w);
            // Three entries: one from addOpenDocuments and two pushed directly.
            QCOMPARE(dlg.entryList()->topLevelItemCount(), 3);
            QString title;
            grabModal(m_out + QStringLiteral("/trans-new-exchange-file.png"), &title);
            dlg.exec();
            QCOMPARE(title, QStringLiteral("New Exchange File"));
        }

        const TransAnalysis& a = hookup->document().analysis();
        {
            QString title;
            grabModal(m_out + QStringLiteral("/trans-add-position.png"), &title);
            (void)AskAddPosition(w.prompter(), &a.entries[6], true);
            QCOMPARE(title, QStringLiteral("Add Position in TRANS"));
        }
        {
            TransInformationDialog dlg(MakeTransInformation(a, "prelim.1470", Date{2026, 12, 12}), w.prompter(),
                            w.fileChooser(), {}, {}, &w);
            // The information made from prelim.1470 must fill 13 grid rows.
            QCOMPARE(dlg.grid()->rowCount(), 13);
            QString title;
            grabModal(m_out + QStringLiteral("/trans-information.png"), &title);
            dlg.exec();
            QCOMPARE(title, QStringLiteral("TRANS Information"));
        }
        // The document is closed before the window.
        hookup->document().close();
        w.close();
    }

private:
    QTemporaryDir m_config;
    QString m_out;
};

QTEST_MAIN(TestScreenshotsTrans)
#include "tst_screenshots_trans.moc"
