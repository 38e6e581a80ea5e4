// A keyword from button to text in the running window: INSTITUTE composed
// through the search dialog and added to SUBENT 001 of a real entry.
#include "dict/findtextdialog.h"
#include "dict/dictionarydata.h"
#include "entry/analysis.h"
#include "entry/textfile.h"
#include "keywords/codedkeyworddialogs.h"
#include "keywords/codepickerframe.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/structuretreeview.h"
#include "scriptedprompter.h"
#include "whenmodal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace caldera;
using test::WhenModal;

namespace {

// Returns the line of the first tree node whose text starts with the given prefix (rfind at
// position 0 is a prefix test), or -1 when no node matches.
int NodeLine(const StructureTree& tree, const std::string& text)
{
    for (const auto& n : tree.nodes)
        if (n.text.rfind(text, 0) == 0)
            return n.line;
    return -1;
}

} // namespace

class TestInstitute : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The environment variable points at a fresh temporary directory, so any configuration
        // written during the test goes there; the directory lives as long as the test object.
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
    }

    void instituteThroughTheSearchDialog()
    {
        test::ScriptedPrompter prompter;
        MainWindow w;
        ComposerHookup hookup(w);
        w.setPrompter(&prompter);
        w.show();
        QVERIFY(hookup.dictionary().IsOpen());
        const QString path = QStringLiteral(CALDERA_EXFOR_DIR "/entries/A1224.x4");
        w.openFiles({path});
        QCOMPARE(w.documentCount(), 1);
        ExforEditor* ed = w.activeEditor();
        const std::string before = ed->document().text();
        const int lines = ed->document().lineCount();
        QCOMPARE(NodeLine(w.entryTree()->tree(), "FACILITY"), 9);

        // Caret in SUBENT 001's BIB, on its INSTITUTE record.
        ed->setCursorPosition(7, 0);
        // Status is updated after the caret moves so the INSTITUTE action's visibility and
        // enabling match the new position, which is checked next.
        w.updateStatus();
        QAction* institute = w.action(QStringLiteral("inpInstitute"));
        QVERIFY(institute->isVisible() && institute->isEnabled());

        // The scripted prompter answers its first question with choice 1; scriptDone later
        // confirms that the question was actually asked.
        prompter.choice(1); // "Input Mode": "Add Information"
        bool composed = false;
        // Handlers are registered before the trigger that opens the dialog, because that trigger
        // blocks; the nested handler serves the search dialog that the search button opens from
        // inside the keyword dialog.
        WhenModal<CodedKeywordDialog>([&composed](CodedKeywordDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Laboratory, institute or university input"));
            CodePickerFrame* picker = dlg->picker();
            picker->list()->setEditText(QStringLiteral("saclay"));
            WhenModal<FindTextDialog>([](FindTextDialog* search) {
                QCOMPARE(search->findEdit()->text(), QStringLiteral("saclay"));
                QTableWidget* grid = search->grid();
                int row = -1;
                // The last row whose code column starts with "2FR SAC " is chosen; row stays -1
                // when nothing matches, and the check below catches that.
                for (int r = 0; r < grid->rowCount(); ++r)
                    if (grid->item(r, 1)->text().startsWith(QStringLiteral("2FR SAC ")))
                        row = r;
                QVERIFY(row >= 0);
                grid->selectRow(row);
                search->selectButton()->click();
            });
            picker->searchButton()->click();
            QVERIFY(picker->list()->currentText().startsWith(QStringLiteral("2FR SAC - ")));
            // The new-code button puts the picked code into the frame's text in parentheses.
            picker->newCodeButton()->click();
            QCOMPARE(picker->frame()->lines(), std::vector<std::string>{"(2FR SAC)"});
            dlg->panel()->okButton()->click();
            composed = true;
        });
        institute->trigger();
        // composed shows that the handler ran to its end, because a failing check inside it
        // returns before the flag is set.
        QVERIFY(composed);
        QVERIFY(prompter.scriptDone());

        // A continuation record after INSTITUTE, the tree rebuilt around it.
        TextDocument& doc = ed->document();
        QCOMPARE(doc.lineCount(), lines + 1);
        QCOMPARE(std::string(doc.line(8)).substr(0, 20), std::string("INSTITUTE  (1USAMIN)"));
        QCOMPARE(std::string(doc.line(9)), std::string("           (2FR SAC)"));
        QCOMPARE(NodeLine(w.entryTree()->tree(), "FACILITY"), 10);
        QCOMPARE(w.analysis().lineCount, lines + 1);

        // The edited entry still analyses without diagnostics.
        for (const auto& s : AnalyseEntry(doc, w.keywordLookup()).subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());

        // One undo restores the text.
        w.updateActions();
        // updateActions refreshes the enabling so that the undo action's state can be checked.
        QVERIFY(w.action(QStringLiteral("EditUndo"))->isEnabled());
        w.action(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(doc.text(), before);

        // Clearing the modified flag lets closeActive close the editor without asking about
        // unsaved changes.
        ed->document().setModified(false);
        w.closeActive();
        w.close();
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_MAIN(TestInstitute)
#include "tst_institute.moc"
