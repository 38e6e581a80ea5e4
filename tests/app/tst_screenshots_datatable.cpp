// Renders the data-table dialogs to PNG files in $CALDERA_SCREENSHOT_DIR
// (default: a "screenshots" folder beside the test program).
#include "datatable/columntitledialog.h"
#include "datatable/commondatadialog.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatableframe.h"
#include "datatable/countdialogs.h"
#include "datatable/wrongvaluedialog.h"
#include "datatable/tableoperationdialogs.h"
#include "datatable/datatabledialog.h"
#include "datatable/precisiondialogs.h"
#include "datatable/precisionstore.h"
#include "datatable/reformat.h"
#include "datatable/precisionframe.h"
#include "datatable/entrytabledialogs.h"
#include "datatable/validationoptionsdialog.h"
#include "datatable/sectioninput.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "keywords/keywordpanel.h"
#include "datatable/columntitleframe.h"
#include "dict/dictionarydata.h"
#include "main/mainwindow.h"
#include "screenshotdir.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

// One MainWindow, created in initTestCase, supplies the dictionary, and a DataTableHookup on it
// supplies the services and precision store that most of these dialogs need.
class TestScreenshotsDataTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
        // The window is created after CALDERA_CONFIG_DIR is set, so anything it reads from that
        // folder comes from the temporary one.
        m_window = std::make_unique<MainWindow>();
        // The dictionary is opened before the hookup is made and before any dialog asks the window
        // for it.
        m_window->openDictionary();
        m_tables = new DataTableHookup(*m_window);
    }

    void columnTitle()
    {
        ColumnTitleDialog dlg(TitleMode::Add, m_window->dictionary(), m_prompter);
        // The frame is preset to the title EN with the unit MEV before its picture.
        dlg.frame()->setTitle(QStringLiteral("EN"), QStringLiteral("MEV"));
        shoot(dlg, "column-title");
    }

    void dataTable()
    {
        std::string text, error;
        // The entry file is read into an in-memory document so that the DATA section can be taken
        // from it by line.
        QVERIFY(ReadTextFile(CALDERA_EXFOR_DIR "/entries/10319.x4", text, error));
        MemoryDocument doc(text);
        const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
        std::vector<std::string> lines, labels;
        // Ten consecutive lines of the entry are copied as strings and parsed as a DATA section
        // below.
        for (int L = 37; L <= 46; ++L)
            lines.emplace_back(doc.line(L));
        // One label per subentry, in analysis order, for the save choices.
        for (const auto& s : a.subents)
            labels.push_back(s.subaccession);
        DataTableDialog dlg(m_tables->services());
        QVERIFY(TableFromSectionLines(dlg.table(), "DATA", lines, m_prompter));
        dlg.setCurrentSubentText(QStringLiteral("10319002"));
        dlg.setSaveChoices(DataSaveChoicesFor(a, 34), labels);
        // The frame is reloaded after the table is filled so that it shows the values, and a cell
        // is then made current.
        dlg.tableFrame()->reload();
        dlg.tableFrame()->setCurrent(3, 2);
        shoot(dlg, "data-table");
    }

    void common()
    {
        CommonDataDialog dlg(m_tables->services());
        // Five lines give a COMMON section with the columns EN, EN-RSL and EN-ERR, their units,
        // one row of values and the closing record.
        QVERIFY(TableFromSectionLines(dlg.table(), "COMMON",
                                      {"COMMON               3          3", "EN         EN-RSL     EN-ERR",
                                       "MEV        KEV        KEV", " 7.55       260.       30.", "ENDCOMMON"},
                                      m_prompter));
        dlg.commonFrame()->tableFrame()->reload();
        dlg.panel()->setOptions(2, false, true, true, true);
        shoot(dlg, "common");
    }

    void smallDialogs()
    {
        DataTable t;
        std::vector<std::string> lines;
        {
            std::string text, error;
            QVERIFY(ReadTextFile(CALDERA_EXFOR_DIR "/entries/10319.x4", text, error));
            MemoryDocument doc(text);
            for (int L = 37; L <= 46; ++L)
                lines.emplace_back(doc.line(L));
        }
        // The one table t feeds every dialog below that takes a table.
        QVERIFY(TableFromSectionLines(t, "DATA", lines, m_prompter));
        {
            RowCountDialog dlg(QStringLiteral("Insert Rows"), QStringLiteral("Current row : 2"),
                           QStringLiteral("Number of Rows to Insert"));
            shoot(dlg, "insert-rows");
        }
        {
            DeleteRowsDialog dlg(2, 6, m_prompter);
            shoot(dlg, "delete-rows");
        }
        {
            DeleteColumnsDialog dlg(2, 4, m_prompter);
            shoot(dlg, "delete-columns");
        }
        {
            ColumnValueDialog dlg(t, 3, m_prompter);
            dlg.constantEdit()->setText(QStringLiteral("0.5"));
            shoot(dlg, "set-value");
        }
        {
            // The calculation dialog uses the hookup's working precision; its boxes and the
            // convert check are set before the picture.
            ColumnCalculationDialog dlg(t, m_tables->precision().working, m_prompter);
            dlg.argumentBox()->setCurrentIndex(3);
            dlg.resultBox()->setCurrentIndex(3);
            dlg.baseBox()->setCurrentIndex(2);
            dlg.convertBox()->setChecked(true);
            shoot(dlg, "calculate");
        }
        {
            // Two pasted rows of four values each are offered to the paste dialog.
            PasteDialog dlg(t, QStringLiteral("18.  1.9  0.5  3.5\n20.  2.0  0.48 3.6"), m_prompter);
            shoot(dlg, "paste");
        }
        {
            TableSortDialog dlg(t);
            dlg.keyBox(0)->setCurrentIndex(1);
            shoot(dlg, "table-sort");
        }
        {
            ColumnPrecisionDialog dlg(QStringLiteral("Precision for column DATA-CM"));
            PrecisionOptions o;
            o.decimal = 3;
            dlg.frame()->load(o);
            shoot(dlg, "column-precision");
        }
        {
            PrecisionStore store;
            // The precision store is filled from the table before the dialog opens, then the
            // list's third entry is selected.
            QVERIFY(PrepareTablePrecision(t, store));
            TablePrecisionDialog dlg(t, store, nullptr, m_prompter);
            dlg.list()->setCurrentItem(dlg.list()->topLevelItem(2));
            shoot(dlg, "table-precision");
        }
        {
            ValidationOptionsDialog dlg(t, m_prompter);
            shoot(dlg, "validation-options");
        }
        {
            // The request describes a wrong value "190." in table t, labelled with the angle
            // message.
            WrongValueDialog dlg(MakeCorrectionRequest(t, 1, 3, KindMessage(kKindAngle), "190."));
            shoot(dlg, "wrong-value");
        }
    }

    void sortAndCheck()
    {
        std::string text, error;
        QVERIFY(ReadTextFile(CALDERA_EXFOR_DIR "/entries/30950.x4", text, error));
        MemoryDocument doc(text);
        // The source points at doc, and its analyse lambda captures doc by reference, so doc must
        // outlive both dialogs; they live in the inner blocks.
        EntryTableSource source;
        source.doc = &doc;
        source.analyse = [&doc] { return AnalyseEntry(doc, BibKeywordLookup()); };
        source.prompter = &m_prompter;
        source.entryText = QStringLiteral("ENTRY 30950");
        {
            DataSortDialog dlg(source);
            dlg.subentBox()->setCurrentIndex(1);
            dlg.keyBox(0)->setCurrentIndex(1);
            shoot(dlg, "main-sort");
        }
        {
            EqualAbscissaDialog dlg(source);
            dlg.subentBox()->setCurrentIndex(1);
            // findText gives -1 if ELEMENT is not listed, which leaves the first key box with no
            // choice.
            dlg.keyBox(0)->setCurrentIndex(dlg.keyBox(0)->findText(QStringLiteral("ELEMENT")));
            // The check runs before the picture, so the picture shows the dialog after the check.
            dlg.checkButton()->click();
            shoot(dlg, "numeric-check");
        }
    }

private:
    // Saves as "datatable-<name>.png" after a short extra wait, then closes the widget.
    void shoot(QWidget& w, const char* name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        QVERIFY(w.grab().save(m_out + QStringLiteral("/datatable-%1.png").arg(QString::fromLatin1(name))));
        w.close();
    }

    QTemporaryDir m_config;
    QString m_out;
    // One scripted prompter is shared by every dialog in this test.
    test::ScriptedPrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;
    DataTableHookup* m_tables = nullptr;
};

QTEST_MAIN(TestScreenshotsDataTable)
#include "tst_screenshots_datatable.moc"
