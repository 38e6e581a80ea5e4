// Find, Replace and the dictionary panel on a document in memory.
#include "entry/memorydocument.h"
#include "main/dictionarypanel.h"
#include "main/caseformatdialog.h"
#include "main/editaids.h"
#include "main/exforeditor.h"
#include "main/finddialog.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "dict/searchresultsdialog.h"

#include <functional>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// Runs act on the first modal dialog of type D that appears. The zero-delay timer fires only once
// the event loop turns, which is inside the modal loop of the call made right after. It polls up
// to 200 times at 10 ms intervals, about two seconds in all, before failing.
template <typename D>
void WhenModal(std::function<void(D*)> act)
{
    // act is captured by value because WhenModal returns long before the timer fires.
    QTimer::singleShot(0, [act] {
        for (int i = 0; i < 200; ++i) {
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                act(d);
                return;
            }
            // qWait keeps events flowing so the dialog can finish opening between polls.
            QTest::qWait(10);
        }
        QFAIL("no modal dialog appeared");
    });
}

// Stands in for the application around EditAids: a document in memory, a scripted prompter and one
// stored search string per mode. The callbacks from make() capture this, so a Host must outlive
// every EditAids built from it.
struct Host {
    MemoryDocument doc;
    ScriptedPrompter prompter;
    QString entrySearch, transSearch;
    int refreshes = 0;

    explicit Host(std::string_view text) : doc(text) {}

    EditAidsHost make()
    {
        EditAidsHost h;
        // No parent, editor, dictionary or settings, and never the translation mode; tests that
        // need an editor replace that callback.
        h.parent = [] { return nullptr; };
        h.prompter = [this] { return &prompter; };
        h.transMode = [] { return false; };
        h.document = [this](bool) { return &doc; };
        h.editor = [](bool) { return nullptr; };
        // Counts refresh requests so tests can check how many times one action refreshes.
        h.refresh = [this](bool) { ++refreshes; };
        // The flag picks translation or entry search text, so each mode keeps its own string.
        h.searchText = [this](bool t) { return t ? transSearch : entrySearch; };
        h.setSearchText = [this](bool t, const QString& s) { (t ? transSearch : entrySearch) = s; };
        h.dictionary = [] { return nullptr; };
        h.settings = [] { return nullptr; };
        h.documentCount = [] { return 1; };
        return h;
    }
};

} // namespace

class TestEditAids : public QObject {
    Q_OBJECT
private slots:
    void findPresetsTheWordAndSearchesTheWholeScope()
    {
        Host host("TITLE      Neutron capture\nCOMMENT    neutron flux\n");
        EditAids aids(host.make());
        host.doc.setCaret(2, 14); // on "neutron"
        WhenModal<FindDialog>([](FindDialog* d) {
            QCOMPARE(d->textEdit()->text(), QStringLiteral("neutron"));
            d->upButton()->setChecked(true);
            d->entireScopeButton()->setChecked(true);
            d->accept();
        });
        aids.find();
        // Searching up from the end of the text meets the second line first.
        QCOMPARE(host.doc.caretLine(), 2);
        QCOMPARE(host.doc.caretColumn(), 12);
        QCOMPARE(host.entrySearch, QStringLiteral("neutron"));
        aids.findAgain();
        // The second match is the capitalised "Neutron", so this search ignores case.
        QCOMPARE(host.doc.caretLine(), 1);
        QCOMPARE(host.doc.caretColumn(), 12);
        aids.findAgain();
        QCOMPARE(host.prompter.texts(), std::vector<std::string>{"Search string neutron not found"});
    }

    void replaceRunsTheQuestionLoop()
    {
        Host host("fe fe\nfe\n");
        EditAids aids(host.make());
        host.prompter.answer(Answer::Yes);
        host.prompter.answer(Answer::No);
        host.prompter.answer(Answer::Yes);
        WhenModal<ReplaceDialog>([](ReplaceDialog* d) {
            QCOMPARE(d->textEdit()->text(), QStringLiteral("fe"));
            d->replacementEdit()->setText(QStringLiteral("FE"));
            d->accept();
        });
        aids.replace();
        QCOMPARE(QString::fromStdString(host.doc.text()), QStringLiteral("FE fe\nFE\n"));
        QCOMPARE(host.prompter.texts().back(), std::string("Search string fe not found"));
        QCOMPARE(host.refreshes, 1);
    }

    // Columns 1 to 11 hold the keyword field and "at 20" fills 12 to 16, so caret column 17 falls
    // just after "20". Symbol 0 inserts "degree" there.
    void substituteInsertsTheSymbolWord()
    {
        Host host("COMMENT    at 20 C\n");
        EditAids aids(host.make());
        host.doc.setCaret(1, 17);
        aids.substitute(0);
        QCOMPARE(std::string(host.doc.line(1)), std::string("COMMENT    at 20degree C"));
    }

    void caseFormatConvertsTheSelectionInPlace()
    {
        Host host("");
        ExforEditor editor;
        editor.loadText("TITLE      neutron CAPTURE\r\n           in u-235\r\n");
        EditAidsHost h = host.make();
        h.editor = [&editor](bool) { return &editor; };
        EditAids aids(h);
        editor.setSelection(0, 11, 1, 19);
        WhenModal<CaseFormatDialog>([](CaseFormatDialog* d) {
            d->setFormat(CaseFormat::WordStart);
            d->accept();
        });
        aids.caseFormat();
        QCOMPARE(editor.document().text(), std::string("TITLE      Neutron Capture\r\n           In U-235\r\n"));
        QCOMPARE(host.refreshes, 1);
        QVERIFY(editor.hasSelectedText());
    }

    // The editor must be shown so that Scintilla can map text positions to real pixel points for
    // the drop.
    void droppingTreeNodesOnTheEditor()
    {
        Host host("");
        ExforEditor editor;
        editor.resize(600, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.loadText("COMMENT    \r\nMETHOD     \r\n");
        EditAidsHost h = host.make();
        h.document = [&editor](bool) { return &editor.document(); };
        EditAids aids(h);
        DictionaryPanel panel(aids);
        panel.acceptDropsOn(&editor);
        panel.fill({{3, "3 - Institutes", {"1USALAS - Los Alamos", "2FR SAC - Saclay"}}});
        DictionaryPanelTree* tree = panel.tree();
        tree->topLevelItem(0)->child(1)->setSelected(true);
        tree->topLevelItem(0)->child(0)->setSelected(true);
        const QModelIndexList picked = tree->selectionModel()->selectedIndexes();
        std::unique_ptr<QMimeData> data(tree->model()->mimeData(picked));
        // The drop point: the end of the second line.
        const long pos = editor.positionFromLineIndex(1, 11);
        const QPoint at(static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos)),
                        static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2);
        // A drop reaches the widget that took the drag's entry.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &drop);
        // Only the codes before " - " go in, comma-separated, with Saclay first, the order in
        // which the items were selected.
        QCOMPARE(std::string(editor.document().line(2)), std::string("METHOD     2FR SAC,1USALAS"));
        // The line above is untouched, so the text went to the drop point and not to the caret.
        QCOMPARE(std::string(editor.document().line(1)), std::string("COMMENT    "));
        // Text from elsewhere is not taken.
        QMimeData plain;
        plain.setText(QStringLiteral("x"));
        QDragEnterEvent other(at, Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &other);
        QVERIFY(!other.isAccepted());
        QCOMPARE(std::string(editor.document().line(2)), std::string("METHOD     2FR SAC,1USALAS"));
    }

    // The caret at column 12 is the end of "COMMENT    ", so the codes are appended there.
    void dictionaryPanelAddSelectedAndFind()
    {
        Host host("COMMENT    \n");
        host.doc.setCaret(1, 12);
        EditAids aids(host.make());
        DictionaryPanel panel(aids);
        panel.fill({{3, "3 - Institutes", {"1USALAS - Los Alamos", "2FR SAC - Saclay"}},
                    {5, "5 - Journals", {"PR - Physical Review", "nocode"}}});
        DictionaryPanelTree* tree = panel.tree();
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(1)->child(0)->setSelected(true);
        tree->topLevelItem(1)->child(1)->setSelected(true);
        panel.addButton()->click();
        // The test expects lowercase "nocode", which has no " - " part, to go in as "NOCODE". The
        // selected group row adds no code but produces one message.
        QCOMPARE(std::string(host.doc.line(1)), std::string("COMMENT    PR,NOCODE"));
        QCOMPARE(host.prompter.texts(), std::vector<std::string>{"No item is selected"});

        host.prompter.clear();
        panel.findEdit()->setText(QStringLiteral("zzz"));
        panel.findButton()->click();
        QCOMPARE(host.prompter.texts(), std::vector<std::string>{"Nothing was found"});

        // Lowercase "sac" finds "2FR SAC - Saclay", so the panel search ignores case.
        panel.findEdit()->setText(QStringLiteral("sac"));
        WhenModal<SearchResultsDialog>([](SearchResultsDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Searching Results"));
            QCOMPARE(d->list()->count(), 1);
            d->list()->item(0)->setCheckState(Qt::Checked);
            d->addButton()->click();
        });
        panel.findButton()->click();
        // The new code follows the earlier insertion with no comma, because the caret stayed where
        // that insertion ended.
        QCOMPARE(std::string(host.doc.line(1)), std::string("COMMENT    PR,NOCODE2FR SAC"));
    }
};

// QTEST_MAIN provides the QApplication that the widgets and modal loops need.
QTEST_MAIN(TestEditAids)
#include "tst_editaids.moc"
