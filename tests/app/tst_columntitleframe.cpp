// The column-title frame over dictionaries 24 and 25 and the dialog that
// titles a data-table column.
#include "datatable/columntitledialog.h"
#include "datatable/datatable.h"
#include "datatable/columntitleframe.h"
#include "dict/findtextdialog.h"
#include "dict/dictionarydata.h"
#include "main/mainwindow.h"
#include "scriptedprompter.h"
#include "whenmodal.h"
#include "tablefixture.h"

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

// Collects every entry text of the combo box in index order, so a test can check the list as a
// whole; an empty box gives an empty list.
QStringList items(QComboBox* box)
{
    QStringList out;
    for (int k = 0; k < box->count(); ++k)
        out << box->itemText(k);
    return out;
}

} // namespace

class TestHdFrm : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all slots, so the window and its open dictionary are shared by every test
    // below.
    void initTestCase()
    {
        m_config = std::make_unique<QTemporaryDir>();
        // Set before the window is created on the next line, so anything the window reads from
        // this variable while it is built already points into the temporary directory.
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
        m_window = std::make_unique<MainWindow>();
        m_window->openDictionary();
        // A failure here stops the whole run before any slot, since every slot below relies on
        // this dictionary.
        QVERIFY(m_window->dictionary() && m_window->dictionary()->IsOpen());
    }

    // Before any typing, both lists are already filled from the dictionary and both texts are
    // empty; units narrow once the heading is known, and an unknown code is refused with a message
    // naming it.
    void unitsFollowTheHeadingAndCodesAreChecked()
    {
        test::ScriptedPrompter p;
        ColumnTitleFrame f(m_window->dictionary(), p);
        f.show();
        QVERIFY(f.headingBox()->count() > 100);
        const int allUnits = f.unitBox()->count();
        QVERIFY(allUnits > 100);
        QVERIFY(f.headingText().isEmpty() && f.unitText().isEmpty());

        // Typing EN and moving to the units shows the energy family only.
        f.headingBox()->setFocus();
        QTest::keyClicks(f.headingBox(), QStringLiteral("EN"));
        f.unitBox()->setFocus();
        QApplication::processEvents();
        const QStringList energy = items(f.unitBox());
        QVERIFY(energy.size() < allUnits);
        // The trailing space makes these checks match a whole code followed by its separator: at
        // least one "MEV" entry is left, and no "B" entry is.
        QVERIFY(std::any_of(energy.begin(), energy.end(), [](const QString& s) { return s.startsWith("MEV "); }));
        QVERIFY(std::none_of(energy.begin(), energy.end(), [](const QString& s) { return s.startsWith("B "); }));

        f.unitBox()->setEditText(QStringLiteral("MEV"));
        // The result is empty when refused; when accepted, it holds the heading code in first and
        // the unit code in second.
        const auto ok = f.acceptTitle();
        QVERIFY(ok);
        QCOMPARE(ok->first, std::string("EN"));
        QCOMPARE(ok->second, std::string("MEV"));

        // Only the heading is unknown here, so the message names it; in the next case the heading
        // is valid and only the unit is unknown.
        f.setTitle(QStringLiteral("NOSUCHHEAD"), QStringLiteral("MEV"));
        QVERIFY(!f.acceptTitle());
        QCOMPARE(p.texts().back(), std::string("Code NOSUCHHEAD does not exist"));
        f.setTitle(QStringLiteral("DATA"), QStringLiteral("NOUNIT"));
        QVERIFY(!f.acceptTitle());
        QCOMPARE(p.texts().back(), std::string("Code NOUNIT does not exist"));
    }

    void searchPutsTheChosenHeadingIntoTheBox()
    {
        test::ScriptedPrompter p;
        ColumnTitleFrame f(m_window->dictionary(), p);
        // This text is what the search starts from; WhenModal is armed before the click because
        // the click blocks inside the modal search dialog.
        f.headingBox()->setEditText(QStringLiteral("ANG"));
        bool searched = false;
        WhenModal<FindTextDialog>([&searched](FindTextDialog* dlg) {
            QTableWidget* grid = dlg->grid();
            QVERIFY(grid->rowCount() > 0);
            grid->selectRow(0);
            searched = true;
            dlg->selectButton()->click();
        });
        f.searchButton()->click();
        QVERIFY(searched);
        // After Select, the box holds the "code - description" form of the chosen row.
        QVERIFY(f.headingText().contains(QStringLiteral(" - ")));
        f.unitBox()->setEditText(QStringLiteral("ADEG"));
        const auto title = f.acceptTitle();
        QVERIFY(title);
        // Only the part before " - ", trimmed, is returned as the heading code: a box reading "X -
        // some words" yields "X".
        QCOMPARE(QString::fromStdString(title->first), f.headingText().section(QStringLiteral(" - "), 0, 0).trimmed());
    }

    void titleDialogRenamesAddsAndRefuses()
    {
        test::ScriptedPrompter p;
        DataTable t;
        // The first "Add" names the blank column of the empty table.
        bool shown = false;
        // Armed before Run, which blocks until the modal dialog closes.
        WhenModal<ColumnTitleDialog>([&shown](ColumnTitleDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Column Title for Data Table"));
            QCOMPARE(dlg->okButton()->text(), QStringLiteral("Rename Column"));
            // OK stays disabled until a title is filled in.
            QVERIFY(!dlg->okButton()->isEnabled());
            dlg->frame()->setTitle(QStringLiteral("EN"), QStringLiteral("MEV"));
            QVERIFY(dlg->okButton()->isEnabled());
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
            shown = true;
        });
        // On the empty table, Add with column 1 names the existing blank column, so the button
        // reads "Rename Column" and the count stays 1.
        QVERIFY(ColumnTitleDialog::Run(t, 1, TitleMode::Add, m_window->dictionary(), p, nullptr));
        QVERIFY(shown);
        QVERIFY(!t.isEmpty());
        QCOMPARE(t.columnCount(), 1);
        QCOMPARE(std::string(t.heading(1)), std::string("EN"));
        QCOMPARE(std::string(t.unit(1)), std::string("MEV"));

        // An unknown code keeps the dialog open; Cancel then changes nothing.
        WhenModal<ColumnTitleDialog>([&p](ColumnTitleDialog* dlg) {
            // Now that the table has a titled column, the same mode offers to add one.
            QCOMPARE(dlg->okButton()->text(), QStringLiteral("Add Column"));
            dlg->frame()->setTitle(QStringLiteral("XX-NONE"), QStringLiteral("B"));
            dlg->okButton()->click();
            QVERIFY(dlg->isVisible());
            QCOMPARE(p.texts().back(), std::string("Code XX-NONE does not exist"));
            dlg->cancelButton()->click();
        });
        // Run reports false on Cancel, and the column count is unchanged.
        QVERIFY(!ColumnTitleDialog::Run(t, 1, TitleMode::Add, m_window->dictionary(), p, nullptr));
        QCOMPARE(t.columnCount(), 1);

        DataTable empty;
        // No handler is armed here, so the test expects this call to be refused with a message and
        // no dialog to open.
        QVERIFY(!ColumnTitleDialog::Run(empty, 1, TitleMode::Rename, m_window->dictionary(), p, nullptr));
        QCOMPARE(p.texts().back(), std::string("Data Table is empty"));
        // Eighteen titled columns put the table at the limit that the message names, so Insert is
        // refused.
        std::vector<std::pair<std::string, std::string>> titles(18, {"DATA", "B"});
        DataTable full = test::makeTable(titles, {});
        QVERIFY(!ColumnTitleDialog::Run(full, 1, TitleMode::Insert, m_window->dictionary(), p, nullptr));
        QCOMPARE(p.texts().back(), std::string("Total column number should be less than 18"));
    }

private:
    // m_window is declared after m_config, so it is destroyed first, while the directory still
    // exists.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestHdFrm)
#include "tst_columntitleframe.moc"
