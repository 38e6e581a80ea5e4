// The text-document seam over the editor behaves like the in-memory document.
#include "entry/memorydocument.h"
#include "main/exforeditor.h"

#include "documentconformance.h"

#include <QTest>

#include <memory>
#include <random>

using namespace caldera;

class TestScintillaDocument : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the raw bytes to load, the line count the editor must report and whether it
    // must detect LF endings. A trailing line break leaves an empty last line, so
    // "ENTRY\nSUBENT\n" counts 3 lines and "no end" counts 2. Empty text still counts as one line
    // and is expected not to report Lf.
    void lineEndsAreKept_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("lf");
        QTest::newRow("lf") << QByteArray("ENTRY\nSUBENT\n") << 3 << true;
        QTest::newRow("crlf") << QByteArray("ENTRY\r\nSUBENT\r\n") << 3 << false;
        QTest::newRow("no end") << QByteArray("ENTRY\nSUBENT") << 2 << true;
        QTest::newRow("empty") << QByteArray() << 1 << false;
        // Bytes above 0x7F must come back unchanged through text() and line().
        QTest::newRow("latin-1") << QByteArray("TITLE      \xB5g \xE9t\xE9\n") << 2 << true;
    }
    void lineEndsAreKept()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, lines);
        QFETCH(bool, lf);
        ExforEditor ed;
        ed.loadText(text.toStdString());
        ScintillaDocument& doc = ed.document();
        QCOMPARE(doc.lineCount(), lines);
        QCOMPARE(doc.lineEnding() == LineEnding::Lf, lf);
        // text() must give back the exact bytes loaded, CR LF pairs and a missing final break
        // included.
        QCOMPARE(QByteArray::fromStdString(doc.text()), text);
        // Loading text does not count as an edit.
        QVERIFY(!doc.isModified());
        // The in-memory document built from the same bytes is the reference for each line's
        // content.
        const MemoryDocument mem(text.toStdString());
        for (int k = 1; k <= lines; ++k)
            QCOMPARE(doc.line(k), mem.line(k));
    }

    // Random edits applied to both documents leave the same text; views of
    // several lines taken together stay valid until the next edit.
    void editsMatchTheMemoryDocument()
    {
        ExforEditor ed;
        ScintillaDocument& doc = ed.document();
        const std::string start = "ENTRY            10001\nSUBENT        10001001\nBIB\nTITLE      X\nENDBIB\n";
        ed.loadText(start);
        MemoryDocument mem(start);
        // A fixed seed makes each run apply the same 400 edits, so a failure can be repeated.
        std::mt19937 rng(7);
        for (int step = 0; step < 400; ++step) {
            const int n = mem.lineCount();
            // op 0 inserts, 1 deletes, 2 replaces count lines with as many new ones, and 3 removes
            // them through replaceLines with an empty list.
            const int op = static_cast<int>(rng() % 4);
            // Only inserts may start one past the last line, which appends: with n = 5, op 0 draws
            // at from 1..6 and the other ops from 1..5. Count can run past the end; the test only
            // requires that both documents react alike.
            const int at = 1 + static_cast<int>(rng() % (n + (op == 0 ? 1 : 0)));
            const int count = 1 + static_cast<int>(rng() % 3);
            std::vector<std::string> lines;
            // Each new line carries its step and index, so a line put in the wrong place shows up
            // in the comparison.
            for (int k = 0; k < count; ++k)
                lines.push_back("L" + std::to_string(step) + "." + std::to_string(k));
            switch (op) {
            case 0:
                doc.insertLines(at, lines);
                mem.insertLines(at, lines);
                break;
            case 1:
                doc.deleteLines(at, count);
                mem.deleteLines(at, count);
                break;
            case 2:
                doc.replaceLines(at, count, lines);
                mem.replaceLines(at, count, lines);
                break;
            default:
                doc.replaceLines(at, count, {});
                mem.replaceLines(at, count, {});
                break;
            }
            QCOMPARE(doc.lineCount(), mem.lineCount());
            std::vector<std::string_view> views;
            for (int k = 1; k <= doc.lineCount(); ++k)
                views.push_back(doc.line(k));
            for (int k = 1; k <= doc.lineCount(); ++k)
                QCOMPARE(views[static_cast<size_t>(k - 1)], mem.line(k));
        }
        // After all steps the whole text must match, and the edits must have set the modified
        // flag.
        QCOMPARE(doc.text(), mem.text());
        QVERIFY(doc.isModified());
    }

    void caretSelectionAndUndoStep()
    {
        ExforEditor ed;
        ScintillaDocument& doc = ed.document();
        ed.loadText("abc\ndefgh\n");
        doc.setCaret(2, 4);
        QCOMPARE(doc.caretLine(), 2);
        QCOMPARE(doc.caretColumn(), 4);
        // Column 4 on "abc" is the position just after the last character, so columns start at 1
        // and a column past the end is held there.
        doc.setCaret(1, 99);
        QCOMPARE(doc.caretColumn(), 4);
        doc.setSelection(2, 5, 1, 2);
        QVERIFY(doc.hasSelection());
        QCOMPARE(doc.selectedText(), std::string("bc\ndefg"));
        doc.collapseSelection();
        QVERIFY(!doc.hasSelection());
        QCOMPARE(doc.caretLine(), 2);
        QCOMPARE(doc.caretColumn(), 5);
        {
            // Starting from "abc\ndefgh\n", the three edits give "x\nabc\ndefgh\n", then
            // "x\nabc\n", then "x\nABC\n"; the block's end closes the UndoStep.
            UndoStep step(doc);
            doc.insertLines(1, {"x"});
            doc.deleteLines(3, 1);
            doc.replaceLine(2, "ABC");
        }
        QCOMPARE(doc.text(), std::string("x\nABC\n"));
        // A single undo reverts all three edits, so they form one step, and the restored text
        // counts as unmodified again.
        QVERIFY(doc.undo());
        QCOMPARE(doc.text(), std::string("abc\ndefgh\n"));
        QVERIFY(!doc.isModified());
        QVERIFY(doc.redo());
        QVERIFY(doc.isModified());
        // setModified sets the flag either way, whatever the undo state.
        doc.setModified(false);
        QVERIFY(!doc.isModified());
        doc.setModified(true);
        QVERIFY(doc.isModified());
    }

    // The behaviours both documents share (the in-memory one runs the same body).
    void conformsToTheDocumentContract()
    {
        // Each returned TextDocument& belongs to an editor, so the editors stay alive in this
        // vector for the whole run; unique_ptr keeps their addresses fixed as the vector grows.
        std::vector<std::unique_ptr<ExforEditor>> editors;
        // The conformance run calls this factory with its starting text each time it needs a fresh
        // document.
        const auto failures = test::ConformanceRun([&](std::string_view text) -> TextDocument& {
            editors.push_back(std::make_unique<ExforEditor>());
            editors.back()->loadText(text);
            return editors.back()->document();
        }).run();
        // All failures are joined into one message, so a single failed check reports every broken
        // behaviour.
        QVERIFY2(failures.empty(), test::joinedFailures(failures).c_str());
    }
};

QTEST_MAIN(TestScintillaDocument)
#include "tst_scintilladocument.moc"
