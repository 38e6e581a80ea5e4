// EDIT followed by OK without a change leaves the document as it was.
#include "entry/textfile.h"
#include "keywords/composerdialog.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "entrycopy.h"
#include "scriptedprompter.h"
#include "whenmodal.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;
using test::WhenModal;

// Opens a copy of an entry, runs EDIT on one line, and checks that pressing OK changes the
// document only when the composer text was changed.
class TestEditUnchanged : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the window is built, so the window takes its configuration from inside the
        // temporary directory.
        qputenv("CALDERA_CONFIG_DIR", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
        m_window = std::make_unique<MainWindow>();
        // The hookup keeps a reference to the window, so cleanup destroys it before the window.
        m_hookup = std::make_unique<ComposerHookup>(*m_window);
        m_window->setPrompter(&m_prompter);
        m_window->show();
    }

    void cleanupTestCase()
    {
        // Each document is marked unmodified before its editor closes, so closing does not stop on
        // a question about unsaved changes.
        while (ExforEditor* ed = m_window->activeEditor()) {
            ed->document().setModified(false);
            m_window->closeActive();
        }
        m_window->close();
        m_hookup.reset();
        m_window.reset();
    }

    void okWritesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        // TITLE and CORRECTION with continuations in column 13, INSTITUTE, an
        // author list in capitals and one with blanks after its commas.
        QTest::newRow("TITLE") << "10319.x4" << 8;
        QTest::newRow("CORRECTION") << "10319.x4" << 14;
        QTest::newRow("INSTITUTE") << "10319.x4" << 4;
        QTest::newRow("AUTHOR in capitals") << "21798.x4" << 9;
        QTest::newRow("AUTHOR with blanks") << "20418.x4" << 9;
    }

    // First the opened copy must equal the file on disk. Then OK is pressed with nothing changed,
    // and the test expects no modification, no text difference and no prompter message.
    void okWritesNothing()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        TextDocument& doc = open(file);
        std::string onDisk, error;
        QVERIFY(ReadTextFile((QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + file).toStdString(), onDisk, error));
        QCOMPARE(doc.text(), onDisk);
        bool shown = false;
        WhenModal<ComposerDialog>([&shown](ComposerDialog* dlg) {
            shown = true;
            dlg->panel()->okButton()->click();
        });
        edit(line);
        QVERIFY(shown);
        QVERIFY(!doc.isModified());
        QVERIFY(doc.text() == onDisk);
        QVERIFY(m_prompter.messages().empty());
        m_window->closeActive();
    }

    // A real change still goes in, as one block.
    void okWritesAChange()
    {
        TextDocument& doc = open(QStringLiteral("10319.x4"));
        WhenModal<ComposerDialog>([](ComposerDialog* dlg) {
            auto* frame = dlg->findChild<KeywordTextFrame*>();
            QVERIFY(frame);
            frame->editor()->moveCursor(QTextCursor::End);
            frame->editor()->insertPlainText(QStringLiteral(" Second part."));
            dlg->panel()->okButton()->click();
        });
        edit(14);
        QVERIFY(doc.isModified());
        QCOMPARE(QString::fromStdString(std::string(doc.line(15))).trimmed(),
                 QStringLiteral("finite geometry. Second part."));
        // The flag is cleared so that closing the editor does not ask about saving the change.
        doc.setModified(false);
        m_window->closeActive();
    }

private:
    TextDocument& open(const QString& file) { return test::openEntryCopy(*m_window, m_dir.path(), file); }
    void edit(int line) { test::editAtLine(*m_window, line); }

    QTemporaryDir m_dir;
    // Declared before the window, so it is destroyed after the window that holds a pointer to it.
    test::ScriptedPrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_hookup;
};

QTEST_MAIN(TestEditUnchanged)
#include "tst_editunchanged.moc"
