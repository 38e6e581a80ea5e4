// The documents of the main window: open, status line, tree, save, close with
// its questions, reopen list, restart.
#include "dict/dictionarydata.h"
#include "entry/textfile.h"
#include "workspace/workspace.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"
#include "readonlyfolder.h"
#include "scriptedfilechooser.h"
#include "testwindow.h"
#include "scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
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

// Some tests open these files directly and never save them. Tests that write use copyOf() instead.
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

// Returns an empty array when the file cannot be opened, so a missing file reads as empty. Tests
// that need to tell "absent" from "empty" use QFile::exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT
private:
    // Each new window uses the scripted prompter and chooser.
    // restartRestoresDocumentsAndDropsDeletedOnes shows that a new window also reopens the
    // documents stored in the settings folder.
    std::unique_ptr<MainWindow> makeWindow()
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
    // Clears the modified flag of each active document before closing it, so no save question is
    // asked. The loop ends once the window holds no documents.
    void closeQuietly(MainWindow& w)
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
        // Also drops the chooser's queued answers and recorded dialog titles from the previous
        // test.
        m_chooser = test::ScriptedFileChooser();
    }

    void openTwoEntriesShowsTabsTreeAndStatus()
    {
        auto w = makeWindow();
        // One Open dialog returns both paths. The last file opened becomes the active tab, index
        // 1.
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
            // The line count of 10333.x4. It stays the same for every caret position.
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
        // The question names the full path of the file.
        const QString question = "Save changes to file " + a + "?";

        // Cancel: nothing happens.
        w->activeEditor()->document().insertLines(4, {"COMMENT    Added"});
        // Cancel makes closeActive return false and keeps the document open, still modified.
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
        // Every queued answer was used.
        QVERIFY(m_prompter.scriptDone());
        w->close();
    }

    void missingEndentryMarksModifiedAndSaveWritesOnlyWhenModified()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        // Cut the ENDENTRY record off.
        QByteArray text = readAll(a);
        // Removes everything from the last "ENDENTRY" to the end of the file.
        text.chop(text.size() - text.lastIndexOf("ENDENTRY"));
        {
            QFile f(a);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        }
        // Opening a file without ENDENTRY adds the record and marks the document modified, which
        // enables Save.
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
            // The folder is read-only only inside this scope. The test is skipped where that
            // cannot be arranged.
            test::ReadOnlyFolder lock(m_work->path().toStdString());
            if (!lock.locked())
                QSKIP("cannot make a read-only folder here");
            QVERIFY(!w->saveActive());
        }
        // Exactly one error is shown, and it starts with "Error of saving file: ". The file keeps
        // its old bytes and the document keeps the edit and its modified state.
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
        // Nine copies of one entry, e1.exf to e9.exf, so the reopen list has one more file than it
        // has items.
        for (int k = 1; k <= 9; ++k)
            files << copyOf("10319.x4", QStringLiteral("e%1.exf").arg(k));
        w->openFiles(files);
        QCOMPARE(w->documentCount(), 9);
        w->activateDocument(0);
        // Closes tab 0 nine times, so the files are closed in the order e1 to e9.
        for (int k = 0; k < 9; ++k)
            QVERIFY(w->closeActive());
        const auto& items = w->menus().reopenItems();
        // Eight items, latest closed first: item k shows files[8 - k], so e9 leads and e1 has
        // dropped out.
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
            // Closing the window stores the open documents in the temporary settings folder, and
            // the next makeWindow() restores them.
            w->openFiles({a, b, c});
            QCOMPARE(w->documentCount(), 3);
            w->close();
        }
        // A stored file that no longer exists is skipped without any message. The remaining tabs
        // keep their order and the first one is active.
        QFile::remove(b);
        auto w = makeWindow();
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("a.exf"));
        QCOMPARE(w->documentTabs()->tabText(1), QStringLiteral("c.exf"));
        QCOMPARE(w->activeIndex(), 0);
        QVERIFY(m_prompter.messages().empty());
        w->close();
        // Reads back the stored settings: only the two restored files are left in the open list.
        Settings s;
        LoadSettings(s, DefaultProgramPaths());
        QCOMPARE(s.openFiles.size(), size_t(2));
    }

    void exitAsksBeforeLosingEdits()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        w->openFiles({a});
        w->activeEditor()->document().insertLines(4, {"COMMENT    Added"});
        // The exit question comes first, then one save question for each modified document. No to
        // the first keeps the window open.
        m_prompter.answer(Answer::No); // "Exit the program?"
        QVERIFY(!w->close());
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), QStringLiteral("Exit the program?"));
        // Yes to exit, then Cancel to the save question, still keeps the window.
        m_prompter.answer(Answer::Yes);
        m_prompter.answer(Answer::Cancel); // "Save changes to file ...?"
        QVERIFY(!w->close());
        // Yes, then No, closes the window without writing the edit.
        m_prompter.answer(Answer::Yes);
        m_prompter.answer(Answer::No);
        QVERIFY(w->close());
        QVERIFY(!readAll(a).contains("COMMENT    Added"));
    }

    void emptyFileIsNamedOnSave()
    {
        auto w = makeWindow();
        // Empty files are created in this folder. The trailing slash is part of the stored value.
        w->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        w->action(QStringLiteral("FileNewEmpt"))->trigger();
        // The empty file gets a placeholder file on disk named after its tab, and its slot state
        // is New.
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("NewExf00"));
        const QString empty = m_work->filePath(QStringLiteral("NewExf00"));
        QVERIFY(QFile::exists(empty));
        QCOMPARE(int(w->workspace().slot(0).state), int(DocState::New));
        w->activeEditor()->document().replaceLines(1, 1, {"ENTRY            99999", "SUBENT        99999001"});

        // Close, Yes, cancelled save dialog: error and the document stays.
        m_prompter.answer(Answer::Yes);
        QVERIFY(!w->closeActive());
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), QStringLiteral("Error while saving the file"));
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
        // Close All asks about every modified document in tab order before closing any. No for a,
        // then Cancel for b, leaves both tabs open.
        m_prompter.answer(Answer::No);
        m_prompter.answer(Answer::Cancel);
        QVERIFY(!w->closeAll());
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(m_prompter.texts(), (std::vector<std::string>{"Save changes to file " + a.toStdString() + "?",
                                                                "Save changes to file " + b.toStdString() + "?"}));
        // No discards a's edit and Yes saves b. Then both close.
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
        // Only the Yes answer is queued. With no save name queued, the save dialog is cancelled.
        QVERIFY(!w->closeAll());
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), QString::fromUtf8("Error while saving the file."));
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
        // The analysis line count matches the document, so the document was analysed again after
        // the merge.
        QCOMPARE(w->analysis().lineCount, doc.lineCount());
        // A second modified tab, so Save All has to write both files.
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
        // CR LF text, which is written to disk byte for byte.
        const std::string text = "ENTRY            99998\r\nENDENTRY\r\n";
        // The document is named "made" plus ".exf" in lastOpenCatalog. Its state is Created and
        // the file holds exactly the given text.
        QVERIFY(w->createDocument(QStringLiteral("made"), text));
        const QString path = m_work->filePath(QStringLiteral("made.exf"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("made.exf"));
        QCOMPARE(int(w->workspace().slot(0).state), int(DocState::Created));
        QCOMPARE(readAll(path), QByteArray::fromStdString(text));

        // Again with the same name: asked, and the older tab goes unsaved.
        w->activeEditor()->document().insertLines(2, {"SUBENT        99998001"});
        // The file already exists, so the user is asked. No returns false and changes nothing.
        m_prompter.answer(Answer::No);
        QVERIFY(!w->createDocument(QStringLiteral("made"), text));
        QCOMPARE(QString::fromStdString(m_prompter.texts().back()), "File " + path + " exists. Replace it?");
        // Yes replaces it. The older tab is closed without saving its edit, so one unmodified
        // document with the new text remains.
        m_prompter.answer(Answer::Yes);
        QVERIFY(w->createDocument(QStringLiteral("made"), "ENTRY            99997\r\nENDENTRY\r\n"));
        QCOMPARE(w->documentCount(), 1);
        QCOMPARE(w->activeEditor()->document().line(1), std::string_view("ENTRY            99997"));
        QVERIFY(!w->activeEditor()->document().isModified());
        closeQuietly(*w);
    }

    // Entry number "Set" onto the name of another file: a file open in
    // another tab is refused, an existing one replaced only after asking.
    void entryNumberSetNeverReplacesAFileSilently()
    {
        auto w = makeWindow();
        const QString a = copyOf("10333.x4");
        const QString b = copyOf("10319.x4");
        const QByteArray original = readAll(b);
        w->openFiles({b, a});
        QCOMPARE(w->activeIndex(), 1);
        // Types the number of b into the entry number box of the active tab, which is a, and
        // applies it. This renames a's file to b's name.
        auto setNumber = [&] {
            w->entryNumberEdit()->setText(QStringLiteral("10319"));
            w->action(QStringLiteral("EntrNmbSet"))->trigger();
        };

        // Yes to renaming while b is open in tab 0 brings an error naming b. Nothing is written, a
        // keeps its tab name and stays modified.
        m_prompter.answer(Answer::Yes); // "Save file under new name?"
        setNumber();
        QCOMPARE(m_prompter.texts(),
                 (std::vector<std::string>{"Save file under new name?", OpenInAnotherTabMessage(b.toStdString())}));
        QCOMPARE(m_prompter.messages().back().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(readAll(b), original);
        QCOMPARE(w->documentTabs()->tabText(1), QStringLiteral("10333.x4"));
        QVERIFY(w->activeEditor()->document().isModified());

        // Closed there, the file is on disk: asked, and No keeps it whole.
        w->activateDocument(0);
        QVERIFY(w->closeActive());
        m_prompter.clear();
        // Yes to renaming, then No to replacing, leaves b whole with no .bak file and a unrenamed.
        m_prompter.answer(Answer::Yes);
        m_prompter.answer(Answer::No); // "File ... exists. Replace it?"
        setNumber();
        QCOMPARE(m_prompter.texts(), (std::vector<std::string>{"Save file under new name?",
                                                                "File " + b.toStdString() + " exists. Replace it?"}));
        QCOMPARE(readAll(b), original);
        QVERIFY(!QFile::exists(b + ".bak"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("10333.x4"));
        QVERIFY(w->activeEditor()->document().isModified());

        // Yes replaces it, keeping the old file as the backup copy.
        m_prompter.answer(Answer::Yes);
        m_prompter.answer(Answer::Yes);
        setNumber();
        QVERIFY(m_prompter.scriptDone());
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("10319.x4"));
        QVERIFY(!w->activeEditor()->document().isModified());
        QCOMPARE(readAll(b), QByteArray::fromStdString(w->activeEditor()->document().text()));
        QCOMPARE(readAll(b + ".bak"), original);
        QVERIFY(readAll(a).startsWith("ENTRY            10333"));
        closeQuietly(*w);
    }

    // Save as onto a file another tab holds (also through a link or another
    // spelling of its path) is refused before anything is asked or written.
    void saveAsOntoAnOpenFileIsRefused()
    {
        auto w = makeWindow();
        const QString a = copyOf("10319.x4");
        const QString b = copyOf("10333.x4");
        const QByteArray original = readAll(a);
        // A symbolic link to a, as a third way of naming the file that tab 0 holds.
        QVERIFY(QFile::link(a, m_work->filePath(QStringLiteral("link.x4"))));
        w->openFiles({a, b});
        w->activeEditor()->document().insertLines(4, {"COMMENT    B"});
        // The file's own path, a spelling through "./sub/../" (no sub folder is created) and the
        // link. Each must be recognised as a's file.
        const QString spellings[] = {a, m_work->path() + "/./sub/../10319.x4", m_work->filePath("link.x4")};
        for (const QString& target : spellings) {
            // Each attempt must show only the one refusal. The active tab (b) keeps its name and
            // its unsaved edit.
            m_prompter.clear();
            m_chooser.saveAnswers.enqueue(target);
            w->action(QStringLiteral("FileSaveAs"))->trigger();
            QCOMPARE(m_prompter.texts(), std::vector<std::string>{OpenInAnotherTabMessage(a.toStdString())});
            QCOMPARE(readAll(a), original);
            QCOMPARE(w->documentTabs()->tabText(1), QStringLiteral("10333.x4"));
            QVERIFY(w->activeEditor()->document().isModified());
        }
        // Opening the link or another spelling only shows the open tab.
        w->openFiles({m_work->filePath("link.x4"), m_work->path() + "/./10319.x4"});
        QCOMPARE(w->documentCount(), 2);
        QCOMPARE(w->activeIndex(), 0);

        // A new document saved under the open file's name: refused too, and
        // the save reports failure.
        w->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        w->newEmptyFile();
        w->activeEditor()->document().replaceLine(1, "ENTRY            99999");
        m_prompter.clear();
        m_chooser.saveAnswers.enqueue(b);
        // Saving a new document over b fails with the same refusal. The new tab stays, giving
        // three documents.
        QVERIFY(!w->saveActive());
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{OpenInAnotherTabMessage(b.toStdString())});
        QCOMPARE(w->documentCount(), 3);
        closeQuietly(*w);
    }

    // "Empty file" after a restart: NewExf00 is open again in a restored tab,
    // so the new empty file takes the next free name and the text survives.
    void emptyFileAfterRestartSkipsNamesInUse()
    {
        const QString folder = m_work->path() + "/";
        const QString first = m_work->filePath(QStringLiteral("NewExf00"));
        {
            QFile f(first);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ENTRY            99999\nENDENTRY\n");
        }
        {
            // Present on disk but never opened. The next free name must skip it as well.
            QFile f(m_work->filePath(QStringLiteral("NewExf01")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not open, but on disk\n");
        }
        {
            auto w = makeWindow();
            w->openFiles({first});
            w->close();
        }
        auto w = makeWindow();
        w->settings().lastOpenCatalog = folder.toStdString();
        QCOMPARE(w->documentCount(), 1);
        w->action(QStringLiteral("FileNewEmpt"))->trigger();
        QCOMPARE(w->documentCount(), 2);
        // NewExf00 (open) and NewExf01 (on disk) are both taken, so the new file gets NewExf02.
        // Neither existing file is touched.
        QCOMPARE(w->documentTabs()->tabText(1), QStringLiteral("NewExf02"));
        QCOMPARE(readAll(first), QByteArray("ENTRY            99999\nENDENTRY\n"));
        QCOMPARE(readAll(m_work->filePath(QStringLiteral("NewExf01"))), QByteArray("not open, but on disk\n"));
        // The restored tab is untouched, so it closes without a question and
        // its file keeps the text.
        w->activateDocument(0);
        QVERIFY(!w->activeEditor()->document().isModified());
        QVERIFY(w->closeActive());
        QCOMPARE(readAll(first), QByteArray("ENTRY            99999\nENDENTRY\n"));
        QVERIFY(m_prompter.messages().empty());
        closeQuietly(*w);
    }

    // Saving a document opened through a symbolic link replaces the file the
    // link names: the link stays, the mode of the file is kept.
    void saveThroughALinkWritesItsTarget()
    {
        auto w = makeWindow();
        QVERIFY(QDir(m_work->path()).mkdir(QStringLiteral("real")));
        const QString real = m_work->filePath(QStringLiteral("real/10319.x4"));
        QVERIFY(QFile::copy(kEntries + "10319.x4", real));
        // Mode owner read/write plus group read, which the save must keep.
        QVERIFY(QFile(real).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString link = m_work->filePath(QStringLiteral("10319.x4"));
        // A relative link target, resolved from the link's own folder.
        QVERIFY(QFile::link(QStringLiteral("real/10319.x4"), link));
        const QByteArray original = readAll(real);
        w->openFiles({link});
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("10319.x4"));
        w->activeEditor()->document().insertLines(4, {"COMMENT    Through the link"});
        QVERIFY(w->saveActive());
        QVERIFY(m_prompter.messages().empty());
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readAll(real).contains("\nCOMMENT    Through the link\n"));
        // Only the read/write bits are compared, and they must still be owner read/write plus
        // group read.
        QCOMPARE(QFile(real).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // The backup lies next to the link's name and holds the bytes from before the save.
        QCOMPARE(readAll(link + ".bak"), original);
        closeQuietly(*w);
    }

    // A binary file is refused with a message: no tab, nothing appended.
    void binaryFileIsNotOpened()
    {
        const QString bin = m_work->filePath(QStringLiteral("ls"));
        // A copy of a system executable as one kind of binary file.
        QVERIFY(QFile::copy(QStringLiteral("/bin/ls"), bin));
        const QByteArray original = readAll(bin);
        const QString controls = m_work->filePath(QStringLiteral("controls.x4"));
        {
            QFile f(controls);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(200, '\x01') + "ENTRY\n");
        }
        auto w = makeWindow();
        // For each file, one error naming it and no tab. The files on disk keep their bytes.
        for (const QString& file : {bin, controls}) {
            m_prompter.clear();
            w->openFiles({file});
            QCOMPARE(w->documentCount(), 0);
            QCOMPARE(m_prompter.texts(), std::vector<std::string>{NotTextMessage(file.toStdString())});
            QCOMPARE(m_prompter.messages()[0].kind, ScriptedPrompter::Kind::Error);
        }
        QCOMPARE(readAll(bin), original);
        // Nor is it merged into a document.
        w->openFiles({copyOf("10319.x4")});
        const std::string before = w->activeEditor()->document().text();
        m_prompter.clear();
        // Inserting the binary into an open document shows the same message and leaves the text
        // unchanged.
        w->insertFile(bin);
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{NotTextMessage(bin.toStdString())});
        QCOMPARE(w->activeEditor()->document().text(), before);
        closeQuietly(*w);
    }

    // The empty NewExf file that a save replaces cannot be removed: the save
    // stands and the program runs on.
    void placeholderThatCannotBeRemovedStays()
    {
        // The named file goes into another folder, so the save succeeds while the work folder is
        // read-only.
        QTemporaryDir other;
        auto w = makeWindow();
        w->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        w->newEmptyFile();
        const QString empty = m_work->filePath(QStringLiteral("NewExf00"));
        w->activeEditor()->document().replaceLine(1, "ENTRY            99999");
        const QString named = other.filePath(QStringLiteral("named.exf"));
        {
            // With the work folder read-only, the placeholder NewExf00 cannot be deleted. The save
            // still returns true, the tab takes the new name and the placeholder stays.
            test::ReadOnlyFolder lock(m_work->path().toStdString());
            if (!lock.locked())
                QSKIP("cannot make a read-only folder here");
            m_chooser.saveAnswers.enqueue(named);
            QVERIFY(w->saveActive());
        }
        QVERIFY(QFile::exists(empty));
        QVERIFY(readAll(named).startsWith("ENTRY            99999"));
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("named.exf"));
        closeQuietly(*w);
    }

    void analysisUsesTheDictionary()
    {
        auto w = makeWindow();
        w->openDictionary();
        QVERIFY(w->dictionary());
        // Skipped when no dictionary store can be opened.
        if (!w->dictionary()->IsOpen())
            QSKIP("no dictionary store in the program folder");
        w->openFiles({kEntries + "10333.x4"});
        // Once the dictionary is open, the analysis of the first subentry finds INSTITUTE, giving
        // a result above 0.
        QVERIFY(w->analysis().subents.at(0).findKeyword("INSTITUTE") > 0);
        closeQuietly(*w);
    }

    void typingOnTheLastLineOfALargeFileDoesNotReanalyse()
    {
        auto w = makeWindow();
        w->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/large/23327.x4")});
        QCOMPARE(w->documentCount(), 1);
        // Lets any pending analysis finish, so the count taken next is stable.
        QCoreApplication::processEvents();
        const int before = w->analysisCount();
        ExforEditor* ed = w->activeEditor();
        ed->setFocus();
        // The last line is empty: after one key it reads just "x".
        ed->document().setCaret(ed->document().lineCount(), 1);
        QTest::keyClick(ed, Qt::Key_X);
        QCoreApplication::processEvents();
        QCOMPARE(ed->document().line(ed->document().lineCount()), std::string_view("x"));
        // A keystroke that leaves the line count unchanged adds no analysis run.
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
