// Colouring and live checking in the main window: a typed fault appears as a
// marker and an underline with its message, in the live list and the status
// bar; undo takes it away; stale results are dropped; only the shown lines are
// coloured; F8 steps through the findings; the settings switch both off.
#include "entry/textfile.h"
#include "live/exforlexer.h"
#include "live/livehookup.h"
#include "live/livemarks.h"
#include "entry/recordstyle.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "tools/checkresultframe.h"
#include "tools/toolshookup.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using namespace caldera;

namespace {

// Folder of the sample entries: the macro is a string literal joined by the preprocessor with
// "/entries/", so a file name is appended directly, as in kEntries + "10319.x4".
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

// Sends a raw Scintilla message to the editor; wParam and lParam default to zero, so a pure query
// needs only the message code.
long send(ExforEditor* e, unsigned msg, unsigned long w = 0, long l = 0)
{
    return e->SendScintilla(msg, w, l);
}

bool markerOn(ExforEditor* e, int line, int marker)
{
    return send(e, QsciScintillaBase::SCI_MARKERGET, static_cast<unsigned long>(line - 1)) & (1 << marker);
}

// Counts lines that carry an error or a warning marker. SCI_MARKERNEXT finds the next such line
// from a start line and returns -1 when there is none, so the loop restarts one line past each
// hit. A line with both markers counts once.
int markedLines(ExforEditor* e)
{
    int n = 0;
    const int mask = (1 << livemarks::kErrorMarker) | (1 << livemarks::kWarningMarker);
    for (long line = send(e, QsciScintillaBase::SCI_MARKERNEXT, 0, mask); line >= 0;
         line = send(e, QsciScintillaBase::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1), mask))
        ++n;
    return n;
}

long position(ExforEditor* e, int line, int column)
{
    return send(e, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line - 1)) + column - 1;
}

// SCI_INDICATORALLONFOR returns the mask of indicators set at that position; the underline counts
// only if the error indicator's bit is among them.
bool underlined(ExforEditor* e, int line, int column)
{
    const long on = send(e, QsciScintillaBase::SCI_INDICATORALLONFOR, static_cast<unsigned long>(position(e, line, column)));
    return on & (1L << livemarks::kErrorIndicator);
}

// Returns the style number that Scintilla holds for that character; the tests compare it with
// RecordStyle values or with the default style 0.
int styleAt(ExforEditor* e, int line, int column)
{
    return static_cast<int>(send(e, QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(position(e, line, column))));
}

} // namespace

// m_prompter and m_chooser are handed to every window. init recreates m_config and m_work before
// each test function.
class TestLive : public QObject {
    Q_OBJECT
private:
    test::ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    std::unique_ptr<QTemporaryDir> m_config, m_work;

    // frame owns the window. live and results point at the hookups that makeWindow builds on it,
    // and the tests use them only while frame exists.
    struct Window {
        std::unique_ptr<MainWindow> frame;
        LiveHookup* live = nullptr;
        CheckResultFrame* results = nullptr;
    };

    // The tools are hooked up first because LiveHookup takes the entry results frame that
    // ToolsHookup provides; the window is shown so that visibility checks mean something.
    Window makeWindow()
    {
        Window w;
        w.frame = test::newTestWindow(m_prompter, m_chooser);
        auto* tools = new ToolsHookup(*w.frame);
        w.results = tools->entryResults();
        w.live = new LiveHookup(*w.frame, w.results);
        w.frame->show();
        return w;
    }
    // Copies a sample entry into the work folder so a test can edit and save it. If from is given,
    // its first occurrence is replaced by to, and it must occur in the file. Read and write
    // failures only print a warning.
    QString copyOf(const QString& name, const std::string& from = {}, const std::string& to = {})
    {
        std::string text, error;
        if (!ReadTextFile((kEntries + name).toStdString(), text, error))
            qWarning("%s", error.c_str());
        if (!from.empty())
            text.replace(text.find(from), from.size(), to);
        const QString target = QDir(m_work->path()).filePath(name);
        if (!WriteFileAtomic(target.toStdString(), text, error))
            qWarning("%s", error.c_str());
        return target;
    }
    // The spy exists only from this call on, so a result applied earlier is not seen; the wait
    // gives up after ten seconds and returns false.
    static bool waitForResult(LiveHookup* live)
    {
        QSignalSpy spy(live, &LiveHookup::resultApplied);
        return spy.wait(10000);
    }
    // Discards the documents before closing, so the window closes with none left open.
    static void closeQuietly(MainWindow& w)
    {
        test::discardDocuments(w);
        w.close();
    }

private slots:
    // Fresh config and work folders for each test, so copies and settings from one test do not
    // reach the next.
    void init()
    {
        test::freshFolders(m_config, m_work);
        QVERIFY(m_work->isValid());
    }

    // Typing an unknown institute code: marker, underline and message within
    // two seconds; undo takes them away; the untouched file shows nothing.
    void typedFaultAppearsAndUndoRemovesIt()
    {
        Window w = makeWindow();
        w.frame->openFiles({copyOf(QStringLiteral("10319.x4"))});
        ExforEditor* ed = w.frame->activeEditor();
        // The untouched sample must check clean before the fault is typed.
        QVERIFY(waitForResult(w.live));
        QVERIFY(w.live->findings(ed).empty());
        QCOMPARE(markedLines(ed), 0);
        QCOMPARE(w.live->countLabel()->text(), QStringLiteral("Errors: 0  Warnings: 0"));
        QVERIFY(!w.results->isShown());

        // INSTITUTE  (1USABRL): type XYZ over BRL.
        QCOMPARE(ed->document().line(4), std::string_view("INSTITUTE  (1USABRL)"));
        // In "INSTITUTE  (1USABRL)" the bracket is column 12 and BRL fills columns 17 to 19, so a
        // selection ending at column 20 covers exactly BRL, and the typed XYZ replaces it.
        ed->document().setSelection(4, 17, 4, 20);
        ed->setFocus();
        QTest::keyClicks(ed, QStringLiteral("XYZ"));
        QCOMPARE(ed->document().line(4), std::string_view("INSTITUTE  (1USAXYZ)"));
        // The clock starts after typing, so it measures the time from the edit to the marker.
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(markerOn(ed, 4, livemarks::kErrorMarker), 2000);
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(markedLines(ed), 1);
        // The underline covers the bracketed code: column 13 ('1') and column 19 (the last letter)
        // are underlined, while the keyword at column 5 and the line above are not.
        QVERIFY(underlined(ed, 4, 13));
        QVERIFY(underlined(ed, 4, 19));
        QVERIFY(!underlined(ed, 4, 5));
        QVERIFY(!underlined(ed, 3, 13));
        // The message on hover over the underline and over the marker.
        const long pos = position(ed, 4, 15);
        const int x = static_cast<int>(send(ed, QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos));
        const int y = static_cast<int>(send(ed, QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos)) + 3;
        QCOMPARE(w.live->hoverText(ed, x, y), QStringLiteral("Error: Code not in dictionary 3"));
        QCOMPARE(w.live->hoverText(ed, 3, y), QStringLiteral("Error: Code not in dictionary 3"));
        QCOMPARE(w.live->hoverText(ed, x, y + 3 * static_cast<int>(send(ed, QsciScintillaBase::SCI_TEXTHEIGHT))),
                 QString());
        // The live list and the count.
        QVERIFY(w.results->isShown());
        QVERIFY(w.results->livePageActive());
        QCOMPARE(w.results->liveGrid()->rowCount(), 1);
        QCOMPARE(w.results->liveGrid()->item(0, 1)->text(), QStringLiteral("4"));
        QCOMPARE(w.results->liveGrid()->item(0, 2)->text(), QStringLiteral("Code not in dictionary 3"));
        QCOMPARE(w.live->countLabel()->text(), QStringLiteral("Errors: 1  Warnings: 0"));

        // Undo (the window's command) until the code is back.
        for (int k = 0; k < 5 && ed->document().line(4) != "INSTITUTE  (1USABRL)"; ++k)
            w.frame->action(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(ed->document().line(4), std::string_view("INSTITUTE  (1USABRL)"));
        // The recheck after the undo must clear the marker, the underline, the list row and the
        // count.
        QTRY_COMPARE_WITH_TIMEOUT(markedLines(ed), 0, 2000);
        QVERIFY(!underlined(ed, 4, 13));
        QCOMPARE(w.results->liveGrid()->rowCount(), 0);
        QCOMPARE(w.live->countLabel()->text(), QStringLiteral("Errors: 0  Warnings: 0"));
        closeQuietly(*w.frame);
    }

    // A result made from an older text, or for a closed document, is dropped.
    void staleResultsAreDropped()
    {
        Window w = makeWindow();
        w.frame->openFiles({copyOf(QStringLiteral("10319.x4"))});
        ExforEditor* ed = w.frame->activeEditor();
        QVERIFY(waitForResult(w.live));
        LiveCheckResult r;
        r.document = w.live->documentId(ed);
        r.entry = {1, 125};
        r.findings.resize(1);
        r.findings[0].line = 6;
        r.findings[0].message = "Made up";
        r.generation = w.live->generation(ed) - 1;
        w.live->applyResult(r);
        QCOMPARE(markedLines(ed), 0);
        r.generation = w.live->generation(ed);
        r.document = 999;
        w.live->applyResult(r);
        QCOMPARE(markedLines(ed), 0);
        r.document = w.live->documentId(ed);
        w.live->applyResult(r);
        QVERIFY(markerOn(ed, 6, livemarks::kErrorMarker));
        closeQuietly(*w.frame);
    }

    // Opening and jumping through the large entry colours only what is shown.
    void onlyShownLinesAreColoured()
    {
        // A file of more than 38000 lines, where colouring every line would show in styledLines.
        Window w = makeWindow();
        w.frame->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/large/23327.x4")});
        ExforEditor* ed = w.frame->activeEditor();
        ExforLexer* lexer = w.live->lexer(ed);
        QVERIFY(lexer);
        // A short wait lets the first screen paint; fewer than 300 styled lines means roughly one
        // screenful, not the file.
        QTest::qWait(50);
        const int lines = ed->document().lineCount();
        QVERIFY(lines > 38000);
        QVERIFY2(lexer->styledLines() < 300, QByteArray::number(lexer->styledLines()));
        QCOMPARE(styleAt(ed, 2, 1), static_cast<int>(RecordStyle::Label));    // ENTRY
        QCOMPARE(styleAt(ed, 2, 70), static_cast<int>(RecordStyle::Id));
        QCOMPARE(styleAt(ed, 4, 1), static_cast<int>(RecordStyle::Label));    // BIB
        QCOMPARE(styleAt(ed, 5, 1), static_cast<int>(RecordStyle::Keyword));  // TITLE
        // The end of the file: its lines are coloured, the middle is not read.
        const long before = lexer->styledLines();
        ed->document().setCaret(lines - 2, 1);
        QTest::qWait(50);
        QVERIFY2(lexer->styledLines() - before < 300, QByteArray::number(lexer->styledLines() - before));
        QCOMPARE(styleAt(ed, lines - 3, 1), static_cast<int>(RecordStyle::End));     // ENDSUBENT
        QCOMPARE(styleAt(ed, lines - 7, 1), static_cast<int>(RecordStyle::Keyword)); // HISTORY
        QCOMPARE(styleAt(ed, lines - 7, 12), static_cast<int>(RecordStyle::Code));
        QVERIFY(send(ed, QsciScintillaBase::SCI_GETENDSTYLED) < position(ed, 20000, 1));
        // Typing on the last line colours that line, not the file.
        const long typed = lexer->styledLines();
        // Ten keystrokes, each followed by event processing, with at most 100 newly styled lines
        // allowed per keystroke.
        for (int k = 0; k < 10; ++k) {
            QTest::keyClick(ed, Qt::Key_X);
            QCoreApplication::processEvents();
        }
        QVERIFY2(lexer->styledLines() - typed < 10 * 100, QByteArray::number(lexer->styledLines() - typed));
        // Scrolling back up colours the lines that come into view.
        ed->document().setCaret(20000, 1);
        QTest::qWait(50);
        QCOMPARE(styleAt(ed, 20000, 80), static_cast<int>(RecordStyle::Id));
        QCOMPARE(styleAt(ed, 20000, 70), static_cast<int>(RecordStyle::Id));
        closeQuietly(*w.frame);
    }

    // F8 and Shift+F8 step through the findings; a click on the list jumps.
    void f8StepsThroughFindings()
    {
        Window w = makeWindow();
        const QString path = copyOf(QStringLiteral("10319.x4"), "(1USABRL)", "(1USAXYZ)");
        {
            // A second fault further down: an unknown facility.
            std::string text, error;
            QVERIFY(ReadTextFile(path.toStdString(), text, error));
            text.replace(text.find("(VDGT)"), 6, "(QQQQ)");
            QVERIFY(WriteFileAtomic(path.toStdString(), text, error));
        }
        w.frame->openFiles({path});
        ExforEditor* ed = w.frame->activeEditor();
        QVERIFY(waitForResult(w.live));
        // The findings come sorted by line: 4, then 9.
        const auto& list = w.live->findings(ed);
        QCOMPARE(list.size(), size_t(2));
        QCOMPARE(list[0].line, 4);
        QCOMPARE(list[1].line, 9);
        QCOMPARE(w.live->countLabel()->text(), QStringLiteral("Errors: 2  Warnings: 0"));
        ed->document().setCaret(1, 1);
        QTest::keyClick(w.frame.get(), Qt::Key_F8);
        QCOMPARE(ed->document().caretLine(), 4);
        QCOMPARE(ed->document().caretColumn(), list[0].firstColumn);
        QTest::keyClick(w.frame.get(), Qt::Key_F8);
        QCOMPARE(ed->document().caretLine(), 9);
        QTest::keyClick(w.frame.get(), Qt::Key_F8);
        QCOMPARE(ed->document().caretLine(), 4);  // round again
        QTest::keyClick(w.frame.get(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(ed->document().caretLine(), 9);
        // A click on the first row of the live list.
        QVERIFY(w.results->livePageActive());
        QTableWidget* grid = w.results->liveGrid();
        // A click on the message cell of row 0 moves the caret to that finding's line.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 2)).center());
        QCOMPARE(ed->document().caretLine(), 4);
        // Closing the list keeps it closed while the findings stay.
        w.results->closeButton()->click();
        QVERIFY(!w.results->isShown());
        ed->document().setCaret(20, 1);
        w.live->checkNow();
        QVERIFY(waitForResult(w.live));
        QVERIFY(!w.results->isShown());
        closeQuietly(*w.frame);
    }

    // The menu toggles and the size limit.
    void settingsSwitchColouringAndChecking()
    {
        // A file with one fault, so the live marks are visible before the switches are tried.
        Window w = makeWindow();
        w.frame->openFiles({copyOf(QStringLiteral("10319.x4"), "(1USABRL)", "(1USAXYZ)")});
        ExforEditor* ed = w.frame->activeEditor();
        QVERIFY(waitForResult(w.live));
        QCOMPARE(markedLines(ed), 1);
        QAction* colour = w.frame->action(QStringLiteral("srvColour"));
        QAction* live = w.frame->action(QStringLiteral("srvLiveCheck"));
        QVERIFY(colour->isChecked());
        QVERIFY(live->isChecked());

        // Colouring off removes the lexer from the editor, and the text falls back to style 0.
        colour->trigger();
        QVERIFY(!w.frame->settings().colourRecords);
        QVERIFY(!ed->lexer());
        QTest::qWait(20);
        QCOMPARE(styleAt(ed, 4, 1), 0);
        // Colouring on again installs a lexer; styling follows later, hence the retrying compare.
        colour->trigger();
        QVERIFY(w.live->lexer(ed));
        QTRY_COMPARE(styleAt(ed, 4, 1), static_cast<int>(RecordStyle::Keyword));
        // The lexer leaves the editor's layout alone, and a new font keeps the colours.
        QCOMPARE(ed->tabWidth(), 11);
        const long keywordColour = send(ed, QsciScintillaBase::SCI_STYLEGETFORE, 2);
        QVERIFY(keywordColour != send(ed, QsciScintillaBase::SCI_STYLEGETFORE, 0));
        // After a font change every style takes the new size of 13, and the keyword colour
        // survives.
        ed->applyFont(QStringLiteral("Liberation Mono"), 13);
        QCOMPARE(send(ed, QsciScintillaBase::SCI_STYLEGETSIZE, 2), 13L);
        QCOMPARE(send(ed, QsciScintillaBase::SCI_STYLEGETSIZE, 0), 13L);
        QCOMPARE(send(ed, QsciScintillaBase::SCI_STYLEGETFORE, 2), keywordColour);

        // Live checking off clears the markers, hides the count and sets margin 1 to zero width;
        // on again, a fresh result restores both.
        live->trigger();
        QVERIFY(!w.frame->settings().liveCheck);
        QCOMPARE(markedLines(ed), 0);
        QVERIFY(!w.live->countLabel()->isVisible());
        QCOMPARE(send(ed, QsciScintillaBase::SCI_GETMARGINWIDTHN, 1), 0L);
        live->trigger();
        QVERIFY(waitForResult(w.live));
        QCOMPARE(markedLines(ed), 1);
        QCOMPARE(send(ed, QsciScintillaBase::SCI_GETMARGINWIDTHN, 1), long(livemarks::kMarginWidth));

        // A document over the limit is not checked.
        w.frame->settings().liveCheckLimitKb = 1;
        w.live->checkNow();
        QCOMPARE(markedLines(ed), 0);
        QCOMPARE(w.live->countLabel()->text(), QStringLiteral("Live check off: document too large"));
        // Restoring the default limit lets the next check mark the fault again.
        w.frame->settings().liveCheckLimitKb = kDefaultLiveCheckLimitKb;
        w.live->checkNow();
        QVERIFY(waitForResult(w.live));
        QCOMPARE(markedLines(ed), 1);
        // Without a document the count goes.
        test::discardDocuments(*w.frame);
        QTRY_VERIFY(!w.live->countLabel()->isVisible());
        w.frame->close();
    }
};

// QTEST_MAIN provides main and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLive)
#include "tst_live.moc"
