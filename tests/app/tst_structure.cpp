// The window's view of an entry's structure: what it reads on open and save,
// and when an edit makes it read the entry again.
#include "entry/structuretree.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/structuretreeview.h"
#include "main/statusline.h"

#include "commondataheading.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file fails the
// byte comparison rather than stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened truncated and every byte was written; a short write counts as a
// failure.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// Each slot gets fresh config and work folders and a new scripted prompter and file chooser from
// init, then builds its own window over them.
class TestStructure : public QObject {
    Q_OBJECT
private:
    // The window is shown before it is returned, so the focus and key clicks used in the slots
    // reach the editor.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = test::newTestWindow(m_prompter, m_chooser);
        w->show();
        return w;
    }

    // Both are reassigned in init, so no answer or choice scripted in one slot carries into the
    // next.
    test::ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    // Replaced for every slot by freshFolders; m_work holds the entry files the slots write and
    // open.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;

private slots:
    void init()
    {
        test::freshFolders(m_config, m_work);
        m_prompter = test::ScriptedPrompter();
        m_chooser = test::ScriptedFileChooser();
    }

    void commonWithDataHeadingOpensAndSavesUnchanged()
    {
        const QString path = m_work->filePath(QStringLiteral("12345.x4"));
        const QByteArray original(test::kCommonDataHeading);
        QVERIFY(writeAll(path, original));
        auto w = makeWindow();
        w->openFiles({path});
        TextDocument& doc = w->activeEditor()->document();

        // Nothing is missing: no END record added, the document stays unmodified.
        QVERIFY(!doc.isModified());
        QCOMPARE(QByteArray::fromStdString(doc.text()), original);
        // The tree built on open, rendered as text by FormatTree, must equal the expected outline
        // kept beside the fixture.
        QCOMPARE(QString::fromStdString(FormatTree(w->entryTree()->tree())),
                 QString::fromLatin1(test::kCommonDataHeadingTree));
        QCOMPARE(w->analysis().subents.at(0).endcommonLine, 10);

        // A save (the title retyped as it was) writes the same bytes, twice.
        for (int round = 0; round < 2; ++round) {
            doc.replaceLine(4, "TITLE      A title");
            QVERIFY(doc.isModified());
            // The save must succeed and write exactly the bytes that were read in, so nothing is
            // rewritten or normalised on saving.
            QVERIFY(w->saveActive());
            QCOMPARE(readAll(path), original);
        }
        // Drops the open documents before the window goes out of scope.
        test::discardDocuments(*w);
    }

    // Keys move the caret as the mouse does: the tree follows (a moment later).
    void treeFollowsTheCaretMovedByKeys()
    {
        const QString path = m_work->filePath(QStringLiteral("12345.x4"));
        QVERIFY(writeAll(path, "ENTRY            12345   20261212\n"
                               "SUBENT        12345001   20261212\n"
                               "BIB                  1          1\n"
                               "TITLE      A title\n"
                               "ENDBIB               1\n"
                               "NOCOMMON\n"
                               "ENDSUBENT            4\n"
                               "SUBENT        12345002   20261212\n"
                               "BIB                  1          1\n"
                               "REACTION   (1-H-1(N,EL)1-H-1,,SIG)\n" // 10
                               "ENDBIB               1\n"
                               "NOCOMMON\n"
                               "DATA                 2          1\n"
                               "EN         DATA\n"
                               "MEV        B\n" // 15
                               "        1.0        2.0\n"
                               "ENDDATA              3\n"
                               "ENDSUBENT            8\n"
                               "ENDENTRY             2\n"));
        auto w = makeWindow();
        w->openFiles({path});
        ExforEditor* ed = w->activeEditor();
        const StructureTree& tree = w->entryTree()->tree();
        // Reads the text of the node the tree currently selects, trimmed, so the comparisons do
        // not depend on the trailing columns of the record.
        const auto selected = [&] {
            return QString::fromStdString(tree.nodes.at(static_cast<size_t>(w->entryTree()->selectedNode())).text)
                .trimmed();
        };
        ed->setFocus();
        ed->document().setCaret(10, 1);
        // The tree updates after a delay, so QTRY_COMPARE polls until the selection matches or the
        // wait times out.
        QTRY_COMPARE(selected(), QStringLiteral("REACTION"));
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(ed, Qt::Key_Down);
        QCOMPARE(ed->document().caretLine(), 15);
        QTRY_COMPARE(w->statusLine()->panel(5), QStringLiteral("SUBENTRY 12345002  DATA section"));
        QTRY_COMPARE(selected(), QStringLiteral("DATA"));
        QTest::keyClick(ed, Qt::Key_Home, Qt::ControlModifier);
        QTRY_COMPARE(selected(), QStringLiteral("ENTRY            12345"));
        test::discardDocuments(*w);
    }

    void editsThatKeepTheLineCountRefreshTheAnalysis()
    {
        const QString path = m_work->filePath(QStringLiteral("12345.x4"));
        QVERIFY(writeAll(path, test::kCommonDataHeading));
        auto w = makeWindow();
        w->openFiles({path});
        ExforEditor* ed = w->activeEditor();
        TextDocument& doc = ed->document();
        ed->setFocus();
        // Selects one character and types over it, then processes pending events so the refresh
        // caused by the edit has been handled before the checks.
        auto typeOver = [&](int line, int column, Qt::Key key) {
            doc.setSelection(line, column, line, column + 1);
            QTest::keyClick(ed, key);
            QCoreApplication::processEvents();
        };

        // Retyping the subentry number: the analysis and the tree follow.
        typeOver(2, 22, Qt::Key_9);
        QCOMPARE(doc.line(2).substr(0, 22), std::string_view("SUBENT        12345009"));
        QCOMPARE(w->analysis().subents.at(0).subaccession, std::string("12345009"));
        QCOMPARE(QString::fromStdString(w->entryTree()->tree().nodes.at(1).text).trimmed(),
                 QStringLiteral("SUBENT        12345009"));

        // Overwriting ENDBIB: the BIB section is open now.
        typeOver(5, 1, Qt::Key_X);
        // With the first letter of ENDBIB replaced by X, the analysis no longer finds the record
        // and reports -1 for its line.
        QCOMPARE(w->analysis().subents.at(0).endbibLine, -1);

        // A value of a table is not structure: no analysis for it.
        const int analyses = w->analysisCount();
        typeOver(9, 11, Qt::Key_7);
        // Only the typed digit changes, so the record reads 5.7 and the line count is unchanged.
        QCOMPARE(doc.line(9), std::string_view("        5.7        1.0"));
        QCOMPARE(w->analysisCount(), analyses);
        test::discardDocuments(*w);
    }
};

QTEST_MAIN(TestStructure)
#include "tst_structure.moc"
