// Help: every help button of every dialog opens a page that exists, the help
// actions of both modes open the contents, the browser follows links.
#include "create/createhelp.h"
#include "datatable/commondatadialog.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatabledialog.h"
#include "keywords/composerregistry.h"
#include "edit/keywordplacement.h"
#include "entry/prompter.h"
#include "help/helphookup.h"
#include "help/helpviewer.h"
#include "help/helpdialog.h"
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "testwindow.h"
#include "tools/orderresultsdialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <set>

using namespace caldera;

namespace {

// Accepts a push button as a help button when its caption, with mnemonic ampersands removed and
// lowercased, is "help" or one of the two EXFOR-HELP spellings; for example "&Help" becomes "help"
// and matches.
bool isHelpButton(const QPushButton* b)
{
    const QString t = b->text().remove(QLatin1Char('&')).toLower();
    return t == QLatin1String("help") || t == QLatin1String("exfor-help") || t == QLatin1String("exfor help");
}

// Records every jump into the help instead of showing the browser.
struct Recorder {
    // Installs an opener that appends each HelpRequest to requests, so a help jump is recorded
    // rather than shown; the lambda captures this, so the Recorder must outlive every click it is
    // meant to record.
    Recorder()
    {
        SetHelpOpener([this](const HelpRequest& r) { requests.push_back(r); });
    }
    // Resets the opener to an empty function so the lambda that captures this object is no longer
    // installed once the object is destroyed.
    ~Recorder() { SetHelpOpener({}); }
    std::vector<HelpRequest> requests;
};

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private:
    // Clicks every visible help button of the modal dialog that `open` shows,
    // then closes it; returns the dialog's caption and the number clicked.
    int clickHelpButtons(const std::function<void()>& open, QString* caption)
    {
        int clicked = 0;
        // The timer is started before open() because open() shows a modal dialog and does not
        // return until it closes; the 5 ms ticks keep firing inside that dialog's event loop.
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Ticks that fire before the dialog appears find no modal QDialog and return, leaving
            // the timer running.
            if (!dlg)
                return;
            // Stopping first means the handler acts on one dialog only, and not again on a dialog
            // that a help click might open.
            timer.stop();
            *caption = dlg->windowTitle();
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && isHelpButton(b)) {
                    b->click();
                    ++clicked;
                }
            // Rejecting closes the dialog so open() can return; clicked and caption are captured
            // by reference and are already filled in by then.
            dlg->reject();
        });
        timer.start(5);
        open();
        return clicked;
    }

private slots:
    void everyHelpButtonOpensAnExistingPage()
    {
        // The Recorder is created first so every help click in this test is captured and none
        // opens a browser.
        Recorder rec;
        SilentPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        ComposerHookup composers(*w);

        // seen is keyed by keyword and variant, for example "X/0", so each pair is opened once
        // even when several actions share it; actions without a registered composer are skipped as
        // well.
        std::set<std::string> seen;
        int dialogs = 0;
        for (const KeywordAction& k : KeywordActions()) {
            const ComposerFn* fn = Composers().find(k.keyword);
            if (!fn || !seen.insert(std::string(k.keyword) + "/" + std::to_string(k.variant)).second)
                continue;
            ComposerRequest request;
            request.keyword = std::string(k.keyword);
            request.caption = std::string(k.caption);
            request.label = request.keyword;
            request.variant = k.variant;
            QString caption;
            // Taking the request count before the dialog runs lets the next check demand exactly
            // one recorded request per clicked button.
            const std::size_t before = rec.requests.size();
            const int clicked = clickHelpButtons([&] { (void)(*fn)(request); }, &caption);
            ++dialogs;
            QVERIFY2(clicked == static_cast<int>(rec.requests.size() - before), qPrintable(caption));
            // ANG-SEC is the one composer without topics.
            if (k.keyword != "ANG-SEC")
                QVERIFY2(clicked == 2, qPrintable(QStringLiteral("%1: %2 help buttons").arg(caption).arg(clicked)));
        }
        // The lower bound keeps the loop from passing when it silently skips everything, for
        // example when no composers are found.
        QVERIFY(dialogs >= 12);

        // The data table dialogs.
        DataTableHookup tables(*w);
        // These two dialogs are shown without being modal, so their buttons are clicked directly
        // rather than through the timer; each is created with new and deleted after its check.
        for (QDialog* d : std::initializer_list<QDialog*>{new DataTableDialog(tables.services()), new CommonDataDialog(tables.services())}) {
            d->show();
            int clicked = 0;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->isVisible() && isHelpButton(b)) {
                    b->click();
                    ++clicked;
                }
            QVERIFY2(clicked == 2, qPrintable(d->objectName()));
            delete d;
        }

        // The entry creators' help buttons, the wizard's EXFOR-HELP included.
        QWidget holder;
        // Only the last of these clicks has its book checked: the "EXFOR" topic must go to the
        // EXFOR book.
        for (const char* topic : {"Creation_of_EXFOR_file_with_a_pattern", "Input_of_a_new_Subentry_to_Exfor_file",
                                  "Creation_of_EXFOR_file_with_a_wizard", "EXFOR"})
            HelpButton(&holder, topic)->click();
        QCOMPARE(rec.requests.back().book, HelpBook::Exfor);

        // The ORDER result dialog.
        OrderResultsDialog order(std::string("/tmp/x.x4"), std::vector<std::string>{"ENTRY"}, prompter, [](const std::vector<std::string>&) {});
        // The ORDER dialog gets a placeholder path and a callback that does nothing; its help
        // click is the last request, which is checked as Data_ordering below.
        order.show();
        QVERIFY(order.helpButton()->isVisible());
        order.helpButton()->click();

        QVERIFY(!rec.requests.empty());
        // Every request recorded by all the dialogs above must name an existing file named after
        // its topic; topic "Data_ordering", for example, needs a page ending in
        // "/Data_ordering.html".
        for (const HelpRequest& r : rec.requests) {
            QVERIFY2(!r.page.isEmpty(), qPrintable(QStringLiteral("no page for topic ") + r.topic));
            QVERIFY2(QFileInfo(r.page).isFile(), qPrintable(r.page));
            QVERIFY2(r.page.endsWith(QLatin1Char('/') + r.topic + QStringLiteral(".html")), qPrintable(r.page));
        }
        QCOMPARE(rec.requests.back().topic, QStringLiteral("Data_ordering"));
    }

    // Triggers the four help actions in order and expects one request from each; only the first
    // two pages are tied to the program and EXFOR index pages, and the other two need only exist.
    void helpActionsOpenTheContentsOfBothBooks()
    {
        Recorder rec;
        SilentPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        new HelpHookup(*w);
        for (const char* name : {"hlpProgr", "hlpEXFOR", "hlpProgrTrns", "hlpEXFORTrns"}) {
            QAction* a = w->action(QString::fromLatin1(name));
            QVERIFY2(a->isVisible(), name);
            a->trigger();
        }
        QCOMPARE(rec.requests.size(), std::size_t(4));
        QCOMPARE(rec.requests[0].book, HelpBook::Program);
        QVERIFY(rec.requests[0].page.endsWith(QStringLiteral("/help/program/index.html")));
        QVERIFY(rec.requests[1].page.endsWith(QStringLiteral("/help/exfor/index.html")));
        for (const auto& r : rec.requests)
            QVERIFY(QFileInfo(r.page).isFile());
    }

    // No Recorder is installed here, so the pages are actually loaded into the dialog's browser.
    void browserShowsPagesAndFollowsLinks()
    {
        HelpDialog frame;
        const QString page = HelpPage(HelpBook::Exfor, QStringLiteral("Record_layout"));
        QVERIFY(!page.isEmpty());
        frame.showPage(page, HelpPage(HelpBook::Exfor, QStringLiteral("index")));
        frame.show();
        QCOMPARE(frame.browser()->documentTitle(), QStringLiteral("Record layout"));
        // The text checked belongs to the page body, so this shows that more than the title was
        // loaded.
        QVERIFY(frame.browser()->toPlainText().contains(QStringLiteral("67-79")));
        QVERIFY(!frame.noteLabel()->isVisible());
        // The relative link resolves against the current EXFOR page and lands on the program
        // book's index, whose title is checked next.
        frame.browser()->setSource(QUrl(QStringLiteral("../program/index.html")));
        QCOMPARE(frame.browser()->documentTitle(), QStringLiteral("Caldera help"));

        // A topic without a page: the contents and a note.
        QVERIFY(HelpPage(HelpBook::Program, QStringLiteral("No_such_topic")).isEmpty());
        // A topic that climbs out of its book is refused in the same way as a missing one, so a
        // topic cannot reach a page of the other book.
        QVERIFY(HelpPage(HelpBook::Program, QStringLiteral("../exfor/index")).isEmpty());
        // With an empty page, the contents page as fallback and the topic name, the dialog shows
        // the contents and a visible note that names the topic.
        frame.showPage({}, HelpPage(HelpBook::Program, QStringLiteral("index")), QStringLiteral("No_such_topic"));
        QVERIFY(frame.noteLabel()->isVisible());
        QVERIFY(frame.noteLabel()->text().contains(QStringLiteral("No_such_topic")));
        QCOMPARE(frame.browser()->documentTitle(), QStringLiteral("Caldera help"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
