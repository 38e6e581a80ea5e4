// The composer, search and browser dialogs driven through their widgets.
#include "dict/dictionarybrowserdialog.h"
#include "dict/findtextdialog.h"
#include "dict/searchresultsdialog.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "fakecodesource.h"
#include "keywords/codedkeyworddialogs.h"
#include "keywords/codepickerframe.h"
#include "keywords/facilityframe.h"
#include "keywords/keywordpanel.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

using namespace caldera;
using test::FakeCodeSource;
using test::Rec;
using test::ScriptedPrompter;

namespace {

// Builds a fresh four-record source on each call, so tests never share one; "ABC" is the code that
// checks upper-casing, and the last record carries a third field.
FakeCodeSource Institutes()
{
    return FakeCodeSource({Rec("1USALAS", "Los Alamos National Laboratory, NM"), Rec("2FR SAC", "CEN Saclay"),
                           Rec("ABC", "Upper-case code"), Rec("3OLDOBS", "Old lab", "OBS")});
}

// Runs `act` on the next modal dialog of type D once it is shown.
template <typename D>
void WhenModal(std::function<void(D*)> act)
{
    QTimer::singleShot(0, [act] {
        for (int i = 0; i < 200; ++i) {
            // qobject_cast gives null for no modal widget or one of another type, so polling goes
            // on until a D appears.
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
                act(d);
                return;
            }
            QTest::qWait(10);
        }
        QFAIL("no modal dialog appeared");
    });
}

std::vector<std::string> Lines(const KeywordTextFrame* f)
{
    return f->lines();
}

// Lists three dictionaries but holds browse tables for only 3 and 144, so 9 exercises the
// missing-table case.
class FakeBrowse : public BrowseSource {
public:
    std::vector<DictionaryIndexEntry> dictionaries() override
    {
        return {{"3 - Institutes", 3}, {"9 - none", 9}, {"144 - Libraries", 144}};
    }
    CodeSource* browseTable(int number) override
    {
        auto it = m_tables.find(number);
        // Pointers into a std::map stay valid while the map is not erased from, so they last as
        // long as this object.
        return it == m_tables.end() ? nullptr : &it->second;
    }
    std::map<int, FakeCodeSource> m_tables{{3, Institutes()}, {144, FakeCodeSource({Rec("LIB-1", "A library")})}};
};

} // namespace

class TestComposers : public QObject {
    Q_OBJECT
private slots:
    // The source's four records fill the list; New Code stays disabled while the list text is
    // empty.
    void codedDialogAddsCodesAndGuardsClosing()
    {
        auto src = Institutes();
        ScriptedPrompter p;
        CodedKeywordDialog dlg(*FindGenericComposer("INSTITUTE"), &src, true, p);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Laboratory, institute or university input"));
        CodePickerFrame* f = dlg.picker();
        QCOMPARE(f->list()->count(), 4);
        QVERIFY(!f->newCodeButton()->isEnabled());

        // OK on an empty text is refused.
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        QSignalSpy rejected(&dlg, &QDialog::rejected);
        // OK with no text is refused; this gives the first expected message.
        dlg.panel()->okButton()->click();
        QCOMPARE(accepted.count(), 0);

        // Lower-case input is added upper-cased inside parentheses; the list is then cleared and
        // New Code disabled again.
        f->list()->setEditText(QStringLiteral("abc"));
        QVERIFY(f->newCodeButton()->isEnabled());
        f->newCodeButton()->click();
        QCOMPARE(Lines(f->frame()), std::vector<std::string>{"(ABC)"});
        QCOMPARE(f->list()->currentText(), QString());
        QVERIFY(!f->newCodeButton()->isEnabled());
        // For a "code - description" text, only the code is appended to the string.
        f->list()->setEditText(QStringLiteral("2FR SAC - CEN Saclay"));
        f->addToStringButton()->click();
        QCOMPARE(Lines(f->frame()), std::vector<std::string>{"(ABC,2FR SAC)"});
        // An unknown code is refused with "Code does not exist" and left in the list for
        // correction.
        f->list()->setEditText(QStringLiteral("1USAXYZ"));
        f->newCodeButton()->click();
        QCOMPARE(f->list()->currentText(), QStringLiteral("1USAXYZ"));

        // Cancel with text asks; No keeps the dialog.
        p.answer(Answer::No);
        dlg.panel()->cancelButton()->click();
        QCOMPARE(rejected.count(), 0);
        // These options are what lead to CurrentSubent placement in the result checked below.
        dlg.panel()->setOptions(2, true, true, true, true);
        dlg.panel()->okButton()->click();
        QCOMPARE(accepted.count(), 1);
        const ComposerResult r = dlg.result();
        QCOMPARE(r.lines, std::vector<std::string>{"(ABC,2FR SAC)"});
        QCOMPARE(r.placement, Placement::CurrentSubent);
        // Prompter texts arrive in the order of the actions above.
        QCOMPARE(p.texts(), (std::vector<std::string>{"Code is not defined", "Code does not exist",
                                                      "Close without adding?"}));
    }

    void searchButtonPicksThroughTheSearchDialog()
    {
        auto src = Institutes();
        ScriptedPrompter p;
        CodePickerFrame f(p);
        f.setUp(QStringLiteral("INSTITUTE"), false);
        f.setSource(&src);
        f.fillList();
        // Text that is not a code becomes the search dialog's starting find text.
        f.list()->setEditText(QStringLiteral("zzz")); // not a code: the text to find
        WhenModal<FindTextDialog>([](FindTextDialog* d) {
            QCOMPARE(d->findEdit()->text(), QStringLiteral("zzz"));
            // Select stays disabled until a find produces rows.
            QVERIFY(!d->selectButton()->isEnabled());
            // Lower-case "saclay" finding the one matching row shows the test expects a
            // case-insensitive search.
            d->findEdit()->setText(QStringLiteral("saclay"));
            d->findButton()->click();
            QCOMPARE(d->grid()->rowCount(), 1);
            QVERIFY(d->selectButton()->isEnabled());
            d->selectButton()->click();
        });
        f.searchButton()->click();
        // The chosen row comes back in "code - description" form and enables New Code.
        QCOMPARE(f.list()->currentText(), QStringLiteral("2FR SAC - CEN Saclay"));
        QVERIFY(f.newCodeButton()->isEnabled());
        // The search dialog was activated with "zzz", which found nothing, quietly.
        QVERIFY(p.texts().empty());

        // Cancelling keeps the list text.
        WhenModal<FindTextDialog>([](FindTextDialog* d) { d->reject(); });
        f.searchButton()->click();
        QCOMPARE(f.list()->currentText(), QStringLiteral("2FR SAC - CEN Saclay"));
    }

    void facilityDialogListsSubent001Institutes()
    {
        // The analysis of this document gives the subentry table from which the dialog reads
        // SUBENT 001's INSTITUTE codes.
        MemoryDocument doc("ENTRY            12345   20240101\n"
                           "SUBENT        12345001   20240101\n"
                           "BIB                  1          2\n"
                           "INSTITUTE  (1USALAS,2FR SAC)\n"
                           "ENDBIB               2\n"
                           "ENDSUBENT            4\n");
        const auto analysis = AnalyseEntry(doc, BibKeywordLookup());
        auto facilities = FakeCodeSource({Rec("CYCLO", "Cyclotron")});
        auto institutes = Institutes();
        ScriptedPrompter p;
        FacilityDialog dlg(&facilities, &institutes, true, &doc, &analysis.subents, p);
        FacilityFrame* f = dlg.picker();
        // The institute list holds the two codes of the document's INSTITUTE record, not the four
        // records of the institute source.
        QCOMPARE(f->instituteList()->count(), 2);
        QCOMPARE(f->instituteList()->itemText(1), QStringLiteral("2FR SAC"));
        f->codes()->list()->setEditText(QStringLiteral("CYCLO"));
        f->codes()->newCodeButton()->click();
        f->instituteList()->setEditText(QStringLiteral("2FR SAC"));
        QVERIFY(f->addInstituteButton()->isEnabled());
        // The institute is appended after the facility code inside the same parentheses.
        f->addInstituteButton()->click();
        QCOMPARE(Lines(f->codes()->frame()), std::vector<std::string>{"(CYCLO,2FR SAC)"});
        QCOMPARE(dlg.windowTitle(), QStringLiteral("FACILITY Input"));
    }

    void titleDialogNoTitle()
    {
        ScriptedPrompter p;
        TitleDialog dlg(p);
        // Shown so that isVisible below reflects the check box; widgets of an unshown dialog
        // always report not visible.
        dlg.show();
        TitleFrame* f = dlg.titleFrame();
        f->titleFrame()->setLines({"Some title"});
        // Checking the box hides the title editor and shows the comment editor; OK is then refused
        // until a comment is given.
        f->noTitleBox()->setChecked(true);
        QVERIFY(!f->titleFrame()->isVisible());
        QVERIFY(f->commentFrame()->isVisible());
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        dlg.panel()->okButton()->click();
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(p.texts(), std::vector<std::string>{"TITLE information is not defined"});
        f->commentFrame()->setLines({"The paper has no title."});
        dlg.panel()->okButton()->click();
        QCOMPARE(accepted.count(), 1);
        const auto r = dlg.result();
        // The typed title is dropped: lines stay empty when there is no title.
        QVERIFY(r.noTitle && r.options.noTitle);
        QVERIFY(r.lines.empty());
        QCOMPARE(r.commentLines, std::vector<std::string>{"The paper has no title."});
    }

    void authorDialogTools()
    {
        ScriptedPrompter p;
        AuthorDialog dlg(false, p);
        // The spy counts toggles of the spaces box below; one toggle gives one emission.
        QSignalSpy spaces(&dlg, &AuthorDialog::spaceInAuthorListChanged);
        AuthorFrame* f = dlg.authorFrame();
        f->frame()->editor()->setPlainText(QStringLiteral("Иванов, Гурьев"));
        // Cyrillic text is transliterated to Latin in place.
        f->convertCyrillic();
        QCOMPARE(f->frame()->editor()->toPlainText(), QStringLiteral("Ivanov, Gur'ev"));
        f->frame()->setLines({"(A.Smith,B.Jones)"});
        // The collaboration name is appended inside the existing parentheses.
        f->addCollaborationButton()->click();
        QCOMPARE(Lines(f->frame()), std::vector<std::string>{"(A.Smith,B.Jones,nTOF Collaboration)"});
        f->spacesBox()->setChecked(true);
        QCOMPARE(spaces.count(), 1);
        f->frame()->setLines({"(A.Smith,B.Jones)"});
        // The test expects compressing to give a space after the comma.
        f->frame()->compressButton()->click();
        QCOMPARE(Lines(f->frame()), std::vector<std::string>{"(A.Smith, B.Jones)"});
        f->frame()->setLines({});
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        dlg.panel()->okButton()->click();
        // OK on an empty author list is refused with this message.
        QCOMPARE(p.texts(), std::vector<std::string>{"Code isn't defined"});
        QCOMPARE(accepted.count(), 0);
    }

    void browserEnablingAndResult()
    {
        FakeBrowse src;
        // With these flags the statFlag column is hidden; the next test shows it with the third
        // flag set.
        DictionaryBrowserDialog dlg(src, true, true, false);
        QVERIFY(dlg.contextGrid()->isColumnHidden(1)); // statFlag
        // The first dictionary starts selected, so its four records fill the grid.
        QCOMPARE(dlg.contextGrid()->rowCount(), 4);
        QVERIFY(dlg.insertButton()->isEnabled());
        // Selecting dictionary 144 shows its one row but disables Insert, and a find there keeps
        // it disabled.
        dlg.indexGrid()->setCurrentCell(2, 0); // 144: content shown, never inserted
        QCOMPARE(dlg.contextGrid()->rowCount(), 1);
        QVERIFY(!dlg.insertButton()->isEnabled());
        dlg.findEdit()->setText(QStringLiteral("lib"));
        dlg.findButton()->click();
        QVERIFY(!dlg.insertButton()->isEnabled());
        // Dictionary 9 has no browse table, which hides the find box until a dictionary with a
        // table is chosen.
        dlg.indexGrid()->setCurrentCell(1, 0); // no browse table
        QVERIFY(dlg.findBox()->isHidden());
        dlg.indexGrid()->setCurrentCell(0, 0);
        QVERIFY(!dlg.findBox()->isHidden());
        // Row 2 is selected first, then row 0 is added with Select|Rows; the result lists codes in
        // grid order, not selection order.
        dlg.contextGrid()->selectRow(2);
        dlg.contextGrid()->selectionModel()->select(dlg.contextGrid()->model()->index(0, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dlg.insertButton()->click();
        QCOMPARE(dlg.result(), QStringLiteral("1USALAS,ABC"));

        // The first flag false disables Insert; the second false hides it.
        DictionaryBrowserDialog closed(src, false, true, true);
        QVERIFY(!closed.insertButton()->isEnabled());
        DictionaryBrowserDialog trans(src, true, false, true);
        QVERIFY(trans.insertButton()->isHidden());
    }

    // The context grid shows the codes from the left, the status flag after
    // them with its whole header, and clicks never scroll it sideways.
    void browserContextShowsTheCodesFromTheLeft()
    {
        FakeBrowse src;
        DictionaryBrowserDialog dlg(src, true, true, true);
        dlg.show();
        // Waiting for exposure makes column widths and scroll ranges real before they are
        // measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTableWidget* g = dlg.contextGrid();
        QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral("statFlag"));
        QVERIFY(!g->isColumnHidden(1));
        QVERIFY(g->columnWidth(1) >= g->horizontalHeader()->sectionSizeHint(1));
        const QFontMetrics fm(g->font());
        for (int r = 0; r < g->rowCount(); ++r)
            QVERIFY(g->columnWidth(0) > fm.horizontalAdvance(g->item(r, 0)->text()));
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        // A name wider than the grid: a click selects the row where it is,
        // without scrolling sideways.
        g->setColumnWidth(0, g->viewport()->width() * 2);
        QCoreApplication::processEvents(); // the scroll range follows
        auto click = [g](int row) {
            const QRect cell = g->visualRect(g->model()->index(row, 0));
            // x = 10 lies in the visible left part of the row's cell whatever the scroll position.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(10, cell.center().y()));
        };
        click(2);
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        // Clicking from a mid position must leave the scroll value there; middle > 0 proves the
        // range exists.
        const int middle = g->horizontalScrollBar()->maximum() / 2;
        QVERIFY(middle > 0);
        g->horizontalScrollBar()->setValue(middle);
        click(1);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->horizontalScrollBar()->value(), middle);
        // Another dictionary starts at the left again.
        dlg.indexGrid()->setCurrentCell(2, 0);
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        dlg.reject();
    }

    // OK and Cancel keep their size at the right, with or without the
    // placement options (EDIT hides them).
    void panelButtonsStayAtTheRight()
    {
        for (bool options : {true, false}) {
            KeywordPanel p;
            p.setOptionsVisible(options);
            // The fixed 760 x 90 size is the same in both cases, so positions can be compared.
            p.resize(760, 90);
            p.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p));
            // Width equal to the size hint shows the buttons are not stretched by the layout.
            QCOMPARE(p.okButton()->width(), p.okButton()->sizeHint().width());
            QCOMPARE(p.cancelButton()->width(), p.cancelButton()->sizeHint().width());
            // The message names the failing case.
            QVERIFY2(p.okButton()->x() > p.width() / 2, options ? "with options" : "without options");
        }
    }

    void searchResultsTickedCodes()
    {
        // Only checked items are used: "skip - me" is left out, only the code before " - " is
        // kept, and "def" is upper-cased.
        SearchResultsDialog dlg({"ABC - x", "skip - me", "def"});
        dlg.list()->item(0)->setCheckState(Qt::Checked);
        dlg.list()->item(2)->setCheckState(Qt::Checked);
        dlg.addButton()->click();
        QCOMPARE(dlg.result(), QStringLiteral("ABC,DEF"));
    }
};

QTEST_MAIN(TestComposers)
#include "tst_composers.moc"
