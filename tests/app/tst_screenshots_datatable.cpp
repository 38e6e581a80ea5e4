// Renders the data-table dialogs to PNG files in $CALDERA_SCREENSHOT_DIR
// (default: a "screenshots" folder beside the test program).
#include "datatable/clmntitldlg.h"
#include "datatable/cmndlg.h"
#include "datatable/datatablehookup.h"
#include "datatable/dttblfrm.h"
#include "datatable/newdtdlg.h"
#include "datatable/sectioninput.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "keywords/tpnl.h"
#include "datatable/hdfrm.h"
#include "dict/tdtmd.h"
#include "main/mainfrm.h"
#include "screenshotdir.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

class TestScreenshotsDataTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
        m_window = std::make_unique<TMainFrm>();
        m_window->openDictionary();
        m_tables = new TDataTableHookup(*m_window);
    }

    void columnTitle()
    {
        TClmnTitlDlg dlg(TitleMode::Add, m_window->dictionary(), m_prompter);
        dlg.frame()->setTitle(QStringLiteral("EN"), QStringLiteral("MEV"));
        shoot(dlg, "column-title");
    }

    void dataTable()
    {
        std::string text, error;
        QVERIFY(ReadTextFile(CALDERA_EXFOR_DIR "/entries/10319.x4", text, error));
        MemoryDocument doc(text);
        const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
        std::vector<std::string> lines, labels;
        for (int L = 37; L <= 46; ++L)
            lines.emplace_back(doc.line(L));
        for (const auto& s : a.subents)
            labels.push_back(s.subaccession);
        TNewDtDlg dlg(m_tables->services());
        QVERIFY(TableFromSectionLines(dlg.table(), "DATA", lines, m_prompter));
        dlg.setCurrentSubentText(QStringLiteral("10319002"));
        dlg.setSaveChoices(DataSaveChoicesFor(a, 34), labels);
        dlg.tableFrame()->reload();
        dlg.tableFrame()->setCurrent(3, 2);
        shoot(dlg, "data-table");
    }

    void common()
    {
        TCmnDlg dlg(m_tables->services());
        QVERIFY(TableFromSectionLines(dlg.table(), "COMMON",
                                      {"COMMON               3          3", "EN         EN-RSL     EN-ERR",
                                       "MEV        KEV        KEV", " 7.55       260.       30.", "ENDCOMMON"},
                                      m_prompter));
        dlg.commonFrame()->tableFrame()->reload();
        dlg.panel()->setOptions(2, false, true, true, true);
        shoot(dlg, "common");
    }

private:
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
    test::ScriptedPrompter m_prompter;
    std::unique_ptr<TMainFrm> m_window;
    TDataTableHookup* m_tables = nullptr;
};

QTEST_MAIN(TestScreenshotsDataTable)
#include "tst_screenshots_datatable.moc"
