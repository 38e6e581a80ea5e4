// Autosave and restore: a child copy of this test program opens an entry,
// changes it, autosaves and is killed with SIGKILL; the next start offers the
// autosaved text and restores it exactly. Also the command-line files.
#include "desktop/desktophookup.h"
#include "entry/prompter.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// The presence of this variable is what makes main run the child; its value is the entry file the
// child opens.
const char* kChild = "CALDERA_AUTOSAVE_CHILD";
const char* kFolder = "CALDERA_AUTOSAVE_TEST_FOLDER";

// The change the child makes: a new second line with a Latin-1 letter.
std::string changedText(TextDocument& doc)
{
    // The child and the parent's scratch window both apply this same insertion to the same file,
    // so the text the parent computes is exactly what the child had in its editor when it was
    // killed.
    doc.insertLines(2, {"COMMENT    Caf\xE9 changed before the crash"});
    return doc.text();
}

// The child: open, change, autosave, say "ready", wait to be killed.
int runChild()
{
    // A silent prompter, so no question can block the child before it reaches "ready".
    SilentPrompter prompter;
    test::ScriptedFileChooser chooser;
    auto w = test::newTestWindow(prompter, chooser);
    // Reads the autosave folder from the environment, so the child writes its copies where the
    // parent will later look for them.
    auto* desktop = new DesktopHookup(*w, qEnvironmentVariable(kFolder));
    w->show();
    desktop->openFiles({qEnvironmentVariable(kChild)});
    // A failed open exits with 3 before "ready" is printed; the parent's wait then ends early and
    // its check fails, showing whatever the child wrote.
    if (w->documentCount() != 1)
        return 3;
    (void)changedText(*w->activeDocument());
    desktop->autosaveNow();
    std::printf("ready\n");
    // Standard output goes to a pipe and is buffered, so without the flush the parent might never
    // see "ready" before its timeout.
    std::fflush(stdout);
    // Keeps the child alive in its event loop until the parent kills it.
    return QApplication::exec();
}

} // namespace

class TestAutosave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Set before any window is made so the tests use a temporary configuration; the child
        // inherits it through the copied system environment.
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
    }

    void killedRunIsRestoredExactly()
    {
        QTemporaryDir work;
        // A copy in a temporary folder, so the test changes only that copy and never the sample
        // entry.
        const QString file = work.filePath(QStringLiteral("22399.x4"));
        QVERIFY(QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/entries/22399.x4"), file));
        const QString folder = work.filePath(QStringLiteral("autosave"));
        std::string original, error;
        QVERIFY(ReadTextFile(file.toStdString(), original, error));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChild), file);
        env.insert(QString::fromLatin1(kFolder), folder);
        child.setProcessEnvironment(env);
        // Starts this same program with no arguments; the variables inserted above make it take
        // the child branch.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Collects output until "ready" arrives; the loop also stops when no data comes for 30
        // seconds.
        while (!out.contains("ready") && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.contains("ready"), out.constData());
        // SIGKILL lets the child run no cleanup, so its autosave copies stay behind as a crashed
        // run's copies.
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // What the child had in its editor.
        ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        std::string expected;
        {
            SilentPrompter quiet;
            auto scratch = test::newTestWindow(quiet, chooser);
            scratch->show();
            scratch->openFiles({file});
            expected = changedText(*scratch->activeDocument());
            // Cleared so that closing the scratch tab asks nothing.
            scratch->activeDocument()->setModified(false);
            scratch->closeActive();
        }
        // Guards against a change that leaves the text unchanged, which would let the restore
        // check pass trivially.
        QVERIFY(expected != original);

        auto w = test::newTestWindow(prompter, chooser);
        {
            DesktopHookup desktop(*w, folder);
            w->show();
            // The answer is queued before the question is asked; restoreCrashed then takes it from
            // the prompter.
            prompter.answer(Answer::Yes);
            desktop.restoreCrashed();
            QCOMPARE(prompter.texts(),
                     std::vector<std::string>{"Caldera did not close normally. Restore the unsaved changes of " +
                                              file.toStdString() + " from its autosave copy?"});
            QCOMPARE(w->documentCount(), 1);
            TextDocument* doc = w->activeDocument();
            QCOMPARE(doc->text(), expected);
            // The restored text stays unsaved: the document is modified while the file on disk
            // keeps its original text.
            QVERIFY(doc->isModified());
            QCOMPARE(w->workspace().slot(0).fileName, file.toStdString());
            // The file itself is untouched until the user saves.
            std::string onDisk;
            QVERIFY(ReadTextFile(file.toStdString(), onDisk, error));
            QCOMPARE(onDisk, original);
            // Offered once: the dead run's copies are gone.
            QVERIFY(desktop.store().orphans().empty());
            // The autosave timer runs every 30000 milliseconds once restoring is done.
            QCOMPARE(desktop.timer().interval(), 30000);
            QVERIFY(desktop.timer().isActive());
            // Cleared so the close asks nothing; leaving the block then destroys the hookup, after
            // which the folder must be empty.
            doc->setModified(false);
            w->closeActive();
        }
        // A clean close leaves an empty folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    void declinedCopiesAreDroppedAndSavedDocumentsNotCopied()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("autosave"));
        const QString file = work.filePath(QStringLiteral("10319.x4"));
        QVERIFY(QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/entries/10319.x4"), file));
        ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        DesktopHookup desktop(*w, folder);
        w->show();
        // Command-line names are relative to the working folder.
        const QString cwd = QDir::currentPath();
        // The relative name is resolved while the working folder is the temporary one; the folder
        // is put back right after, and the slot keeps the absolute path.
        QDir::setCurrent(work.path());
        desktop.openFiles({QStringLiteral("10319.x4")});
        QDir::setCurrent(cwd);
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(w->workspace().slot(0).fileName, file.toStdString());
        const auto copies = [&] {
            return QDir(folder).entryList({QStringLiteral("*.x4")}, QDir::Files).size();
        };
        desktop.autosaveNow();
        // Each autosave keeps one copy only while the document is modified: zero, one, zero after
        // clearing the flag, one again.
        QCOMPARE(copies(), 0); // unmodified: nothing to keep
        w->activeDocument()->insertLines(1, {"x"});
        desktop.autosaveNow();
        QCOMPARE(copies(), 1);
        w->activeDocument()->setModified(false);
        desktop.autosaveNow();
        QCOMPARE(copies(), 0);
        w->activeDocument()->insertLines(1, {"y"});
        desktop.autosaveNow();
        QCOMPARE(copies(), 1);
        prompter.answer(Answer::No); // "Save changes?": no
        w->closeActive();
        QCOMPARE(w->documentCount(), 0);
        // The closed editor is deleted later through the event loop; its copy disappears only when
        // that deletion runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor goes
        QCOMPARE(copies(), 0);
    }

private:
    QTemporaryDir m_config;
};

int main(int argc, char** argv)
{
    // Built before the branch because both the child and the tests need an application object.
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChild))
        return runChild();
    TestAutosave t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_autosave.moc"
