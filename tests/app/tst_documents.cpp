// The documents of the main window: open, status line, tree, save, close with
// its questions, reopen list, restart.
#include "dict/tdtmd.h"
#include "entry/textfile.h"
#include "main/exfeditor.h"
#include "main/mainfrm.h"
#include "main/mainmenus.h"
#include "main/statusline.h"
#include "main/structtreeview.h"
#include "readonlyfolder.h"
#include "scriptedfilechooser.h"
#include "testwindow.h"
#include "scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TMainFrm> makeWindow()
    {
        auto w = caldera::test::newTestWindow(m_prompter, m_chooser);
        w->show();
        return w;
    }
    // A copy of a sample entry in the work folder.
    QString copyOf(const QString& name, const QString& as = {})
    {
        const QString target = m_work->filePath(as.isEmpty() ? name : as);
        QFile::remove(target);
        QFile::copy(kEntries + name, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    void closeQuietly(TMainFrm& w)
    {
        while (w.documentCount() > 0) {
            w.activeEditor()->document().setModified(false);
            w.closeActive();
        }
        w.close();
    }

    ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_work = std::make_unique<QTemporaryDir>();
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
        m_prompter = ScriptedPrompter();
        m_chooser = test::ScriptedFileChooser();
    }

    void openTwoEntriesShowsTabsTreeAndStatus()
    {
        auto w = makeWindow();
        m_chooser.openAnswers.enqueue({kEntries + "10333.x4", kEntries + "10319.x4"});
        w->action(QStringLiteral("FileOpen"))->trigger();
        QCOMPARE(m_chooser.titles.value(0), QStringLiteral("Open ENTRY file"));
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("10333.x4"));
        QCOMPARE(w->documentTabs()->tabText(1), QStringLiteral("10319.x4"));
        QCOMPARE(w->activeIndex(), 1);
        QCOMPARE(w->entryNumberEdit()->text(), QStringLiteral("10319"));

        w->activateDocument(0);
        QCOMPARE(w->entryNumberEdit()->text(), QStringLiteral("10333"));
        const StructureTree& tree = w->entryTree()->tree();
        QVERIFY(tree.size() > 20);
        QCOMPARE(QString::fromStdString(tree.nodes[0].text), QStringLiteral("ENTRY            10333"));
        QCOMPARE(QString::fromStdString(tree.nodes[1].text), QStringLiteral("SUBENT        10333001"));
        QCOMPARE(QString::fromStdString(tree.nodes[2].text), QStringLiteral("BIB"));
        QCOMPARE(QString::fromStdString(tree.nodes[3].text), QStringLiteral("TITLE"));
        QCOMPARE(w->entryTree()->selectedNode(), 0);

        struct Case {
            int line, column;
            const char* position;
            int node; // expected selected tree node text
            const char* nodeText;
        };
        const Case cases[] = {
            {5, 13, "SUBENTRY 10333001  BIB section", 3, "TITLE"},
            {75, 1, "SUBENTRY 10333002  COMMON section", -1, "COMMON"},
            {81, 3, "SUBENTRY 10333002  DATA section", -1, "DATA"},
            {1, 1, "", 0, "ENTRY            10333"},
        };
        StatusLine* st = w->statusLine();
        for (const auto& c : cases) {
            w->activeEditor()->document().setCaret(c.line, c.column);
            w->updateStatus();
            w->syncTreeToCaret();
            QCOMPARE(st->panel(0), QStringLiteral("Column: %1").arg(c.column));
            QCOMPARE(st->panel(1), QStringLiteral("Row: %1").arg(c.line));
            QCOMPARE(st->panel(2), QStringLiteral("Total: 1086"));
            QCOMPARE(st->panel(3), QStringLiteral("Insert"));
            QCOMPARE(st->panel(4), QStringLiteral("10333.x4"));
            QCOMPARE(st->panel(5), QString::fromLatin1(c.position));
            const int node = w->entryTree()->selectedNode();
            QCOMPARE(QString::fromStdString(tree.nodes[node].text), QString::fromLatin1(c.nodeText));
        }
        w->activeEditor()->setOverwriteMode(true);
        w->updateStatus();
        QCOMPARE(st->panel(3), QStringLiteral("Overwrite"));

        // A node click puts the caret on its line, column 12.
        w->entryTree()->selectNode(3);
        emit w->entryTree()->nodeActivated(tree.nodeLine(3));
        QCOMPARE(w->activeEditor()->document().caretLine(), 4);
        QCOMPARE(w->activeEditor()->document().caretColumn(), 12);

        // Opening a file that is open only activates its tab.
        w->openFiles({kEntries + "10319.x4"});
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->activeIndex(), 1);
        closeQuietly(*w);
        QVERIFY(m_prompter.messages().empty());
    }

    void closeAsksAndObeysTheAnswer()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        const QByteArray original = readAll(a);
        w->openFiles({a});
        QVERIFY(!w->activeEditor()->document().isModified());
        const QString question = "Save changes to file " + a + "?";

        // Cancel: nothing happens.
        w->activeEditor()->document().insertLines(4, {"COMMENT    Added"});
        m_prompter.answer(Answer::Cancel);
        QVERIFY(!w->closeActive());
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), question);

        // No: closed, the file stays as it was.
        m_prompter.answer(Answer::No);
        QVERIFY(w->closeActive());
        QCOMPARE(w->documentCount(), 0);
        QCOMPARE(readAll(a), original);
        QCOMPARE(w->statusLine()->panel(1), QString());
        QCOMPARE(w->entryTree()->tree().size(), 0);

        // Yes: saved (with LF kept and a backup), then closed.
        w->openFiles({a});
        w->activeEditor()->document().insertLines(4, {"COMMENT    Added"});
        m_prompter.answer(Answer::Yes);
        QVERIFY(w->closeActive());
        const QByteArray saved = readAll(a);
        QVERIFY(saved.contains("\nCOMMENT    Added\n"));
        QVERIFY(!saved.contains('\r'));
        QCOMPARE(readAll(a + ".bak"), original);
        QVERIFY(m_prompter.scriptDone());
        w->close();
    }

    void missingEndentryMarksModifiedAndSaveWritesOnlyWhenModified()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        // Cut the ENDENTRY record off.
        QByteArray text = readAll(a);
        text.chop(text.size() - text.lastIndexOf("ENDENTRY"));
        {
            QFile f(a);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        }
        w->openFiles({a});
        QVERIFY(w->activeEditor()->document().isModified());
        QVERIFY(w->action(QStringLiteral("FileSv"))->isEnabled());
        w->action(QStringLiteral("FileSv"))->trigger();
        QVERIFY(readAll(a).endsWith("ENDENTRY\n"));
        QVERIFY(!w->activeEditor()->document().isModified());

        // An unmodified document is not written at all.
        QFile::remove(a + ".bak");
        QFile::remove(a);
        QVERIFY(w->saveActive());
        QVERIFY(!QFile::exists(a));
        QVERIFY(!QFile::exists(a + ".bak"));
        closeQuietly(*w);
    }

    void failedSaveReportsAndLeavesTheFile()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        const QByteArray original = readAll(a);
        w->openFiles({a});
        w->activeEditor()->document().insertLines(4, {"COMMENT    Added"});
        {
            test::ReadOnlyFolder lock(m_work->path().toStdString());
            if (!lock.locked())
                QSKIP("cannot make a read-only folder here");
            QVERIFY(!w->saveActive());
        }
        QCOMPARE(m_prompter.messages().size(), size_t(1));
        QCOMPARE(m_prompter.messages()[0].kind, ScriptedPrompter::Kind::Error);
        QVERIFY(QString::fromStdString(m_prompter.messages()[0].text).startsWith("Error of saving file: "));
        QCOMPARE(readAll(a), original);
        QVERIFY(w->activeEditor()->document().isModified());
        QCOMPARE(w->activeEditor()->document().line(4), std::string_view("COMMENT    Added"));
        closeQuietly(*w);
    }

    void reopenListAfterNineCloses()
    {
        auto w = makeWindow();
        QStringList files;
        for (int k = 1; k <= 9; ++k)
            files << copyOf("10319.x4", QStringLiteral("e%1.exf").arg(k));
        w->openFiles(files);
        QCOMPARE(w->documentCount(), 9);
        w->activateDocument(0);
        for (int k = 0; k < 9; ++k)
            QVERIFY(w->closeActive());
        const auto& items = w->menus().reopenItems();
        QCOMPARE(items.size(), 8);
        for (int k = 0; k < 8; ++k) {
            QVERIFY(items[k]->isVisible());
            QCOMPARE(items[k]->text(), files[8 - k]);
        }
        // Reopening the third item opens it and drops it from the list.
        items[2]->trigger();
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("e7.exf"));
        QCOMPARE(w->settings().reopenFiles.size(), size_t(7));
        QVERIFY(!items[7]->isVisible());

        // A missing file is reported and stays in the list.
        QFile::remove(files[8]);
        items[0]->trigger();
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), "File " + files[8] + " does not exist");
        QCOMPARE(w->settings().reopenFiles.size(), size_t(7));
        closeQuietly(*w);
    }

    void restartRestoresDocumentsAndDropsDeletedOnes()
    {
        const QString a = copyOf("10319.x4", QStringLiteral("a.exf"));
        const QString b = copyOf("10333.x4", QStringLiteral("b.exf"));
        const QString c = copyOf("11345.x4", QStringLiteral("c.exf"));
        {
            auto w = makeWindow();
            w->openFiles({a, b, c});
            QCOMPARE(w->documentCount(), 3);
            w->close();
        }
        QFile::remove(b);
        auto w = makeWindow();
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("a.exf"));
        QCOMPARE(w->documentTabs()->tabText(1), QStringLiteral("c.exf"));
        QCOMPARE(w->activeIndex(), 0);
        QVERIFY(m_prompter.messages().empty());
        w->close();
        TSettings s;
        LoadSettings(s, DefaultProgramPaths());
        QCOMPARE(s.openFiles.size(), size_t(2));
    }

    void exitAsksBeforeLosingEdits()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        w->openFiles({a});
        w->activeEditor()->document().insertLines(4, {"COMMENT    Added"});
        m_prompter.answer(Answer::No); // "Exit the program?"
        QVERIFY(!w->close());
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), QStringLiteral("Exit the program?"));
        m_prompter.answer(Answer::Yes);
        m_prompter.answer(Answer::Cancel); // "Save changes to file ...?"
        QVERIFY(!w->close());
        m_prompter.answer(Answer::Yes);
        m_prompter.answer(Answer::No);
        QVERIFY(w->close());
        QVERIFY(!readAll(a).contains("COMMENT    Added"));
    }

    void emptyFileIsNamedOnSave()
    {
        auto w = makeWindow();
        w->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        w->action(QStringLiteral("FileNewEmpt"))->trigger();
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("NewExf00"));
        const QString empty = m_work->filePath(QStringLiteral("NewExf00"));
        QVERIFY(QFile::exists(empty));
        QCOMPARE(int(w->workspace().slot(0).state), int(DocState::New));
        w->activeEditor()->document().replaceLines(1, 1, {"ENTRY            99999", "SUBENT        99999001"});

        // Close, Yes, cancelled save dialog: error and the document stays.
        m_prompter.answer(Answer::Yes);
        QVERIFY(!w->closeActive());
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), QStringLiteral("Erorr of saving file"));
        QCOMPARE(w->documentCount(), 1);

        // Save names it; the empty file goes; new documents get CR LF.
        const QString named = m_work->filePath(QStringLiteral("named.exf"));
        m_chooser.saveAnswers.enqueue(named);
        QVERIFY(w->saveActive());
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("named.exf"));
        QVERIFY(!QFile::exists(empty));
        QCOMPARE(int(w->workspace().slot(0).state), int(DocState::Named));
        QVERIFY(readAll(named).startsWith("ENTRY            99999\r\n"));
        closeQuietly(*w);
    }

    void closeAllAsksFirstAndStopsOnCancel()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        const QString b = copyOf("10333.x4");
        w->openFiles({a, b});
        w->editor(0)->document().insertLines(4, {"COMMENT    A"});
        w->editor(1)->document().insertLines(4, {"COMMENT    B"});
        m_prompter.answer(Answer::No);
        m_prompter.answer(Answer::Cancel);
        QVERIFY(!w->closeAll());
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(m_prompter.texts(), (std::vector<std::string>{"Save changes to file " + a.toStdString() + "?",
                                                                "Save changes to file " + b.toStdString() + "?"}));
        m_prompter.answer(Answer::No);
        m_prompter.answer(Answer::Yes);
        QVERIFY(w->closeAll());
        QCOMPARE(w->documentCount(), 0);
        QVERIFY(!readAll(a).contains("COMMENT    A"));
        QVERIFY(readAll(b).contains("COMMENT    B"));
        // Closed from the first, so the last closed leads the reopen list.
        QCOMPARE(w->settings().reopenFiles.at(0), b.toStdString());
        QCOMPARE(w->settings().reopenFiles.at(1), a.toStdString());
        QVERIFY(!w->action(QStringLiteral("flClose"))->isEnabled());
        QVERIFY(w->menus().menu(QStringLiteral("ENTRY File/Reopen"))->menuAction()->isEnabled());

        // A new document whose save dialog is cancelled stops Close All.
        w->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        w->newEmptyFile();
        w->activeEditor()->document().replaceLine(1, "X");
        m_prompter.clear();
        m_prompter.answer(Answer::Yes);
        QVERIFY(!w->closeAll());
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), QString::fromUtf8("Ошибка при сохранении файла."));
        QCOMPARE(w->documentCount(), 1);
        closeQuietly(*w);
    }

    void insertAndSaveAll()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        const QString b = copyOf("10333.x4");
        const QString part = m_work->filePath(QStringLiteral("part.txt"));
        {
            QFile f(part);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("COMMENT    One\n           Two\n");
        }
        w->openFiles({a, b});
        w->activateDocument(0);
        w->activeEditor()->document().setCaret(4, 1);
        m_chooser.openAnswers.enqueue({part});
        w->action(QStringLiteral("FileMrg"))->trigger();
        QCOMPARE(m_chooser.titles.back(), QStringLiteral("Merge File"));
        TextDocument& doc = w->activeEditor()->document();
        QCOMPARE(doc.line(4), std::string_view("COMMENT    One"));
        QCOMPARE(doc.line(5), std::string_view("           Two"));
        QCOMPARE(w->analysis().lineCount, doc.lineCount());
        w->editor(1)->document().insertLines(4, {"COMMENT    B"});
        w->updateActions();
        QVERIFY(w->action(QStringLiteral("FileSaveAll"))->isEnabled());
        w->action(QStringLiteral("FileSaveAll"))->trigger();
        QVERIFY(readAll(a).contains("COMMENT    One\n           Two\n"));
        QVERIFY(readAll(b).contains("COMMENT    B\n"));
        QVERIFY(m_prompter.messages().empty());
        closeQuietly(*w);
    }

    void creatorDocumentReplacesAnOpenFile()
    {
        auto w = makeWindow();
        w->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        const std::string text = "ENTRY            99998\r\nENDENTRY\r\n";
        QVERIFY(w->createDocument(QStringLiteral("made"), text));
        const QString path = m_work->filePath(QStringLiteral("made.exf"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("made.exf"));
        QCOMPARE(int(w->workspace().slot(0).state), int(DocState::Created));
        QCOMPARE(readAll(path), QByteArray::fromStdString(text));

        // Again with the same name: asked, and the older tab goes unsaved.
        w->activeEditor()->document().insertLines(2, {"SUBENT        99998001"});
        m_prompter.answer(Answer::No);
        QVERIFY(!w->createDocument(QStringLiteral("made"), text));
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), "File " + path + " exists. Replace it?");
        m_prompter.answer(Answer::Yes);
        QVERIFY(w->createDocument(QStringLiteral("made"), "ENTRY            99997\r\nENDENTRY\r\n"));
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(w->activeEditor()->document().line(1), std::string_view("ENTRY            99997"));
        QVERIFY(!w->activeEditor()->document().isModified());
        closeQuietly(*w);
    }

    void analysisUsesTheDictionary()
    {
        auto w = makeWindow();
        w->openDictionary();
        QVERIFY(w->dictionary());
        if (!w->dictionary()->IsOpen())
            QSKIP("no dictionary store in the program folder");
        w->openFiles({kEntries + "10333.x4"});
        QVERIFY(w->analysis().subents.at(0).findKeyword("INSTITUTE") > 0);
        closeQuietly(*w);
    }

    void typingOnTheLastLineOfALargeFileDoesNotReanalyse()
    {
        auto w = makeWindow();
        w->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/large/23327.x4")});
        QCOMPARE(w->documentCount(), 1);
        QCoreApplication::processEvents();
        const int before = w->analysisCount();
        ExfEditor* ed = w->activeEditor();
        ed->setFocus();
        ed->document().setCaret(ed->document().lineCount(), 1);
        QTest::keyClick(ed, Qt::Key_X);
        QCoreApplication::processEvents();
        QCOMPARE(ed->document().line(ed->document().lineCount()), std::string_view("x"));
        QCOMPARE(w->analysisCount(), before);
        // A new line is a change in the line count: one analysis.
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(w->analysisCount(), before + 1);
        closeQuietly(*w);
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
