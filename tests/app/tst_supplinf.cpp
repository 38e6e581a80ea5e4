// SUPPL-INF in the main window: EDIT of real blocks and OK without a change,
// new input with a four-column table, the column list, sort and the refusals.
#include "chart/chartframe.h"
#include "chart/charthookup.h"
#include "datatable/datatablehookup.h"
#include "supplinf/supplinfchartdialog.h"
#include "datatable/datatableframe.h"
#include "datatable/sortrows.h"
#include "datatable/supplinf.h"
#include "entry/textdocument.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "office/officehookup.h"
#include "keywords/keywordpanel.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "supplinf/supplinfhookup.h"
#include "supplinf/supplinfdialog.h"
#include "supplinf/supplinfprecisiondialog.h"
#include "testwindow.h"
#include "whenmodal.h"
#include "entry/record.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;
using test::WhenModal;

// initTestCase points CALDERA_CONFIG_DIR at one temporary folder for all slots; init builds a
// window with composer, data-table, office, chart and SUPPL-INF hookups, and cleanup tears it down
// again.
class TstSupplInf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_config = std::make_unique<QTemporaryDir>();
        // Set once, before init builds the first window.
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
    }

    void init()
    {
        m_prompter = std::make_unique<test::ScriptedPrompter>();
        m_chooser = std::make_unique<test::ScriptedFileChooser>();
        m_window = test::newTestWindow(*m_prompter, *m_chooser);
        m_composers = std::make_unique<ComposerHookup>(*m_window);
        auto* tables = new DataTableHookup(*m_window);
        auto* office = new OfficeHookup(*m_window, nullptr);
        // The SUPPL-INF hookup gets the same table hookup, the office hookup and a new chart
        // hookup.
        new SupplInfHookup(*m_window, *tables, office, new ChartHookup(*m_window));
        m_window->show();
    }

    void cleanup()
    {
        test::discardDocuments(*m_window);
        m_composers.reset();
        m_window.reset();
    }

    // Each row names a fixture entry, a 1-based line inside an existing SUPPL-INF block, and the
    // code the EDIT dialog must show for that block.
    void editOfRealBlocksKeepsThemByteForByte_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("code");
        QTest::newRow("23468") << QStringLiteral("entries/23468.x4") << 170 << QStringLiteral("INCSP");
        QTest::newRow("23749") << QStringLiteral("entries/23749.x4") << 112 << QStringLiteral("INCSP");
        QTest::newRow("31850") << QStringLiteral("entries/31850.x4") << 131 << QStringLiteral("INCSP");
        QTest::newRow("41755") << QStringLiteral("entries/41755.x4") << 199 << QStringLiteral("INCSP");
        QTest::newRow("23327") << QStringLiteral("large/23327.x4") << 60 << QStringLiteral("RESFN");
    }
    void editOfRealBlocksKeepsThemByteForByte()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, code);
        m_window->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/") + file});
        QCOMPARE(m_window->documentCount(), 1);
        const std::string before = doc().text();
        // line is 1-based, while the editor row is 0-based.
        m_window->activeEditor()->setCursorPosition(line - 1, 0);
        bool seen = false;
        WhenModal<SupplInfDialog>([&](SupplInfDialog* d) {
            // All conditions are folded into one flag, and accept runs whatever they give, so a
            // mismatch fails after trigger instead of leaving the dialog open.
            seen = d->windowTitle() == QStringLiteral("SUPPL-INF Edit")
                && d->findChild<QComboBox*>(QStringLiteral("CodeCmbBx"))->currentText() == code
                && d->findChild<QCheckBox*>(QStringLiteral("UsrFrmtChBx"))->isChecked()
                && d->findChild<QPlainTextEdit*>(QStringLiteral("FreeTextMemo"))->document()->blockCount() > 3
                && !d->panel()->optionsVisible();
            d->accept();
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        // OK without an edit must leave the document exactly as it was opened.
        QVERIFY(doc().text() == before);
    }

    void newInputWithFourColumnsFitsColumn66()
    {
        m_window->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/entries/31850.x4")});
        m_window->activeEditor()->setCursorPosition(128, 0); // in the BIB of subentry 002, before SUPPL-INF
        QVERIFY(m_window->action(QStringLiteral("inpSplInf"))->isVisible());
        const int lines = doc().lineCount();
        WhenModal<SupplInfDialog>([](SupplInfDialog* d) {
            auto* count = d->findChild<QSpinBox*>(QStringLiteral("ClmnNmbrEdt"));
            // Two columns by default; asking for 5 is held at 4, and the column list grows to four
            // rows, the last labelled 4:.
            QCOMPARE(count->value(), 2);
            count->setValue(5);
            QCOMPARE(count->value(), 4);
            auto* list = d->findChild<QTableWidget*>(QStringLiteral("ClmnLst"));
            QCOMPARE(list->rowCount(), 4);
            QCOMPARE(list->item(3, 0)->text(), QStringLiteral("4:"));
            list->item(0, 1)->setText(QStringLiteral("E (KEV)"));
            DataTable& t = d->tableFrame()->table();
            // Cells are addressed column first, from column 1 and row 2; one data row is inserted
            // at 2 so that two rows hold values.
            const char* rows[][4] = {{"3.", "1.2345E-10", "0.5", "-1.23456E+10"}, {"1.", "2.", "0.4", "7."}};
            t.insertDataRows(2, 1);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 4; ++c)
                    t.setCell(c + 1, r + 2, rows[r][c]);
            // The frame is reloaded so it shows the values set directly on the table.
            d->tableFrame()->reload();
            d->findChild<QPlainTextEdit*>(QStringLiteral("FreeTextMemo"))->setPlainText(QStringLiteral("Spectrum"));
            d->accept();
        });
        m_prompter->answer(Answer::No); // "ENTRY already contains SUPPL-INF. Replace information?"
        m_window->action(QStringLiteral("inpSplInf"))->trigger();
        // After No, the document keeps its line count.
        QCOMPARE(doc().lineCount(), lines);
        m_prompter->answer(Answer::Yes);
        WhenModal<SupplInfDialog>([this](SupplInfDialog* d) {
            d->findChild<QSpinBox*>(QStringLiteral("ClmnNmbrEdt"))->setValue(4);
            DataTable& t = d->tableFrame()->table();
            for (int c = 1; c <= 4; ++c)
                t.setCell(c, 2, std::to_string(c) + ".5");
            t.insertDataRows(1, 1);
            for (int c = 1; c <= 4; ++c)
                t.setCell(c, 2, std::to_string(5 - c) + ".5");
            d->tableFrame()->reload();
            // The sort of the table dialogs works on it: column 1 ascending.
            const bool sorted = SortRows(t, 1, 0, 0, *m_prompter);
            const bool ascending = t.cell(1, 2) == "1.5" && t.cell(4, 3) == "1.5";
            // The checks run after accept, so a failure cannot leave the dialog open.
            d->accept();
            QVERIFY(sorted);
            QVERIFY(ascending);
            return;
            d->accept();
        });
        m_window->action(QStringLiteral("inpSplInf"))->trigger();
        const std::string text = doc().text();
        QVERIFY(text.find("SUPPL-INF  (INCSP)") != std::string::npos);
        // The fourth column's caption is written on its own indented line.
        QVERIFY(text.find("\n              Col. 4:\n") != std::string::npos);
        // Each SUPPL-INF record and the seven lines after it must end by column 66.
        for (int L = 1; L <= doc().lineCount(); ++L) {
            if (RecordKey(doc().line(L)) == "SUPPL-INF")
                for (int k = L; k < L + 8; ++k)
                    QVERIFY2(doc().line(k).size() <= 66, std::string(doc().line(k)).c_str());
        }
    }

    void tooLongValueIsRefusedByName()
    {
        m_window->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/entries/31850.x4")});
        m_window->activeEditor()->setCursorPosition(128, 0);
        const std::string before = doc().text();
        WhenModal<SupplInfDialog>([this](SupplInfDialog* d) {
            d->findChild<QSpinBox*>(QStringLiteral("ClmnNmbrEdt"))->setValue(4);
            // Fifteen characters in column 2, row 2 cannot fit: OK is refused, the dialog stays
            // open, and the message counts data rows, so table row 2 is reported as row 1.
            d->tableFrame()->table().setCell(2, 2, "0.1234567890123");
            d->accept();
            QVERIFY(d->isVisible());
            QCOMPARE(m_prompter->texts().back(),
                     std::string("Value 0.1234567890123 in row 1, column 2 does not fit into columns 1-66"));
            // Rejected so nothing is written; the document must equal before.
            d->reject();
        });
        m_window->action(QStringLiteral("inpSplInf"))->trigger();
        QVERIFY(doc().text() == before);
    }

    void chartOfTheEditorsTable()
    {
        m_window->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/entries/31850.x4")});
        m_window->activeEditor()->setCursorPosition(128, 0);
        int points = -1;
        std::string message;
        WhenModal<SupplInfDialog>([&](SupplInfDialog* d) {
            DataTable& t = d->tableFrame()->table();
            t.setCell(1, 2, "1.5");
            t.setCell(2, 2, "0.98");
            d->tableFrame()->reload();
            // Registered for the chart dialog that ChartBtn opens while the SUPPL-INF dialog is
            // still open.
            WhenModal<SupplInfChartDialog>([&](SupplInfChartDialog* c) {
                c->findChild<QPushButton*>(QStringLiteral("PlotBtn"))->click();
                // The first Plot, with neither axis chosen, must leave the message about both
                // empty axes.
                message = m_prompter->texts().empty() ? "" : m_prompter->texts().back();
                c->xBox()->setCurrentIndex(1);
                c->yBox()->setCurrentIndex(2);
                c->findChild<QPushButton*>(QStringLiteral("PlotBtn"))->click();
                // Counts the points of the first series, or 0 when there is none; the single
                // filled row gives 1.
                points = c->chart()->model().series.empty() ? 0 : c->chart()->model().series[0].size();
                c->accept();
                d->reject();
            });
            QVERIFY(d->findButton("ChartBtn")->isVisible());
            d->findButton("ChartBtn")->click();
        });
        m_window->action(QStringLiteral("inpSplInf"))->trigger();
        QCOMPARE(message, std::string("X axis field is empty. Y axis field is empty."));
        QCOMPARE(points, 1);
    }

    void precisionOffAndMovingDown()
    {
        // The dialog is built directly on an empty SupplInf with its own services, outside the
        // window, so no hookup takes part.
        PrecisionStore precision;
        DataTableServices services{m_prompter.get(), nullptr, &precision, &m_window->settings()};
        SupplInfDialog dlg(SupplInf(), services, {}, {});
        dlg.show();
        QVERIFY(!dlg.findButton("ImportBtn")->isVisible());
        auto* list = dlg.findChild<QTableWidget*>(QStringLiteral("ClmnLst"));
        // The third cell of the column list's first row holds a combo box; index 1 in it turns
        // precision off for that column, as the first message shows.
        qobject_cast<QComboBox*>(list->cellWidget(0, 2))->setCurrentIndex(1);
        dlg.tableFrame()->setCurrent(1, 1);
        QTest::mouseClick(dlg.findButton("PrecisionBtn"), Qt::LeftButton);
        QTest::mouseClick(dlg.findButton("DownBtn"), Qt::LeftButton);
        // Both refusals arrive through the prompter, in the order of the clicks.
        QCOMPARE(m_prompter->texts(), (std::vector<std::string>{"Precision setting is disabled for selected column",
                                                                "Moving down is forbidden"}));
    }

    void integerFormatRoundsHalvesToEven()
    {
        PrecisionStore precision;
        DataTableServices services{m_prompter.get(), nullptr, &precision, &m_window->settings()};
        SupplInfDialog dlg(SupplInf(), services, {}, {});
        dlg.show();
        auto* list = dlg.findChild<QTableWidget*>(QStringLiteral("ClmnLst"));
        list->item(0, 1)->setText(QStringLiteral("WIDTH (EV)"));
        DataTable& t = dlg.tableFrame()->table();
        t.insertDataRows(2, 1);
        // 2.5 and 3.5 in column 1 become 2 and 4, halves going to the even integer; 0.25 in column
        // 2 stays as it is.
        t.setCell(1, 2, "2.5");
        t.setCell(1, 3, "3.5");
        t.setCell(2, 2, "0.25");
        t.setEmpty(false);
        dlg.tableFrame()->reload();
        dlg.tableFrame()->setCurrent(1, 1);
        QString caption;
        WhenModal<SupplInfPrecisionDialog>([&](SupplInfPrecisionDialog* p) {
            caption = p->windowTitle();
            QVERIFY(!p->integerBox()->isChecked());
            p->integerBox()->click();
            QTest::mouseClick(p->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(dlg.findButton("PrecisionBtn"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Data Precision of  Column WIDTH (EV)"));
        QCOMPARE(std::string(t.cell(1, 2)), std::string("2"));
        QCOMPARE(std::string(t.cell(1, 3)), std::string("4"));
        QCOMPARE(std::string(t.cell(2, 2)), std::string("0.25")); // other columns untouched
        // The integer format is kept in the dialog's content.
        QVERIFY(dlg.content().integerFormat);

        // Opened again, the table's integer format is checked; OK without a
        // change rewrites nothing.
        t.setCell(1, 2, "2.50");
        // The cell is set to 2.50 before reopening; since OK with the box left checked rewrites
        // nothing, it still reads 2.50 afterwards instead of 2.
        WhenModal<SupplInfPrecisionDialog>([](SupplInfPrecisionDialog* p) {
            QVERIFY(p->integerBox()->isChecked());
            QTest::mouseClick(p->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(dlg.findButton("PrecisionBtn"), Qt::LeftButton);
        QCOMPARE(std::string(t.cell(1, 2)), std::string("2.50"));
    }

private:
    // The document of the active editor, so a test that opens no file has none to return.
    TextDocument& doc() { return m_window->activeEditor()->document(); }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<test::ScriptedPrompter> m_prompter;
    std::unique_ptr<test::ScriptedFileChooser> m_chooser;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_composers;
};

QTEST_MAIN(TstSupplInf)
#include "tst_supplinf.moc"
