// The options dialogs: Directory Sets with Path Search, Editor Options and
// Customise, run through the main window's actions.
#include "config/confighookup.h"
#include "config/settings.h"
#include "config/directorysetsdialog.h"
#include "config/pathsearchdialog.h"
#include "config/editoroptionsdialog.h"
#include "config/toolbarbuttons.h"
#include "config/customisedialog.h"
#include "main/actioncatalogue.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// Runs `act` on the next modal dialog of type D that opens.
template <typename D>
void onDialog(QObject* context, std::function<void(D&)> act)
{
    // Polls every 5 ms for the active modal widget, since trigger() does not return while the
    // dialog is open; the timer is stopped and queued for deletion before act runs, so act runs
    // once even if it opens further dialogs. The timer is a child of context, so it goes with it
    // if no dialog ever opens.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*d);
        }
    });
    timer->start(5);
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private:
    // Attaches ConfigHookup to a new test window and shows it; the slots then open its dialogs by
    // triggering named actions.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = test::newTestWindow(m_prompter, m_chooser);
        new ConfigHookup(*w);
        w->show();
        return w;
    }

private slots:
    // Only the prompter is reset between slots; the file chooser keeps whatever is still queued.
    void init() { m_prompter.clear(); }

    // Rows of the Directory Sets dialog are taken in order until the first missing folder: earlier
    // rows are already applied, the failing row and those after it are not, and the dialog stays
    // open after the error.
    void directorySetsTakeRowsUntilTheFirstMissingOne()
    {
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath(QStringLiteral("entries"));
        QDir(tmp.path()).mkpath(QStringLiteral("trans"));
        auto w = makeWindow();
        Settings& s = w->settings();
        s.lastTransCatalog = (tmp.path() + QStringLiteral("/trans/")).toStdString();
        const std::string keepThird = s.lastEntryForTransCatalog;
        onDialog<DirectorySetsDialog>(this, [&](DirectorySetsDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Directory Sets"));
            // Shown without its trailing separator.
            QCOMPARE(d.rowEdit(1)->text(), tmp.path() + QStringLiteral("/trans"));
            QCOMPARE(d.searchButton(0)->toolTip(), QStringLiteral("Path name search"));
            // Replaces the Path Search dialog: it answers only for the trans folder as start and
            // gives nothing for any other.
            d.pathSearch = [&](const QString& start) -> std::optional<QString> {
                return start == tmp.path() + QStringLiteral("/trans") ? std::optional<QString>(tmp.path() + QStringLiteral("/entries")) : std::nullopt;
            };
            d.searchButton(1)->click();
            QCOMPARE(d.rowEdit(1)->text(), tmp.path() + QStringLiteral("/entries"));
            d.rowEdit(0)->setText(tmp.path() + QStringLiteral("/entries"));
            // Row 1 points at a folder that does not exist, so accept reports it and leaves the
            // dialog open; reject then closes it.
            d.rowEdit(1)->setText(tmp.path() + QStringLiteral("/removed"));
            d.accept();
            QVERIFY(d.isVisible()); // stays open
            d.reject();
        });
        w->action(QStringLiteral("srvOptnDir"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Attention: Path " + tmp.path().toStdString() +
                                                              "/removed does not exist"});
        QCOMPARE(s.lastOpenCatalog, tmp.path().toStdString() + "/entries"); // taken before the error
        // Row 1 failed, so the trans catalog keeps its old value, trailing separator included.
        QCOMPARE(s.lastTransCatalog, tmp.path().toStdString() + "/trans/");
        QCOMPARE(s.lastEntryForTransCatalog, keepThird);

        // The root folder keeps its separator and is taken as it is.
        m_prompter.clear();
        onDialog<DirectorySetsDialog>(this, [&](DirectorySetsDialog& d) {
            d.rowEdit(0)->setText(QStringLiteral("/"));
            d.rowEdit(1)->setText(tmp.path() + QStringLiteral("/trans"));
            d.accept();
            QVERIFY(!d.isVisible());
        });
        w->action(QStringLiteral("srvOptnDir"))->trigger();
        QVERIFY(m_prompter.texts().empty());
        QCOMPARE(s.lastOpenCatalog, std::string("/"));
        // Taken from the edited row, without the trailing separator it had before.
        QCOMPARE(s.lastTransCatalog, tmp.path().toStdString() + "/trans");
    }

    // A start folder that does not exist climbs to its nearest existing parent; the root "/" is
    // kept with its separator, while a trailing separator on any other folder is removed.
    void pathSearchStartsAtTheNearestFolderAndKeepsTheRoot()
    {
        QTemporaryDir tmp;
        PathSearchDialog missing(tmp.path() + QStringLiteral("/gone/deeper"));
        QCOMPARE(missing.folder(), tmp.path());
        QCOMPARE(missing.folderLabel()->text(), tmp.path());
        PathSearchDialog root(QStringLiteral("/"));
        QCOMPARE(root.folder(), QStringLiteral("/"));
        QVERIFY(root.volumeList()->count() > 0);
        root.setFolder(tmp.path() + QStringLiteral("/"));
        QCOMPARE(root.folder(), tmp.path());
    }

    // Opens three entries, changes choices in Editor Options and closes with the close box; the
    // choices are kept anyway, and the new font reaches each entry's editor and the TRANS editor.
    void editorOptionsKeepChoicesAndFontGoesToEveryEditor()
    {
        QTemporaryDir tmp;
        auto w = makeWindow();
        for (const char* name : {"10319.x4", "22399.x4", "30739.x4"}) {
            const QString path = tmp.filePath(QString::fromLatin1(name));
            QVERIFY(QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + QString::fromLatin1(name), path));
            w->openFiles({path});
        }
        QCOMPARE(w->documentCount(), 3);
        Settings& s = w->settings();
        // elementSort 0 shows as "by charge"; choosing "by name" below stores 1.
        s.elementSort = 0;
        s.extinctUse = true;
        onDialog<EditorOptionsDialog>(this, [&](EditorOptionsDialog& d) {
            QCOMPARE(d.fontNameLabel()->text(), QString::fromStdString(s.fontName));
            QVERIFY(d.byChargeButton()->isChecked());
            // Replaces the font dialog with a fixed choice, so no real dialog opens.
            d.chooseFont = [](QFont& f) {
                f = QFont(QStringLiteral("Liberation Mono"), 14);
                return true;
            };
            d.changeFontButton()->click();
            QCOMPARE(d.fontNameLabel()->text(), QStringLiteral("Liberation Mono"));
            QCOMPARE(d.fontSizeLabel()->text(), QStringLiteral("14 pt"));
            d.byNameButton()->setChecked(true);
            d.extinctBox()->setChecked(false);
            d.close(); // the close box, not EXIT
        });
        w->action(QStringLiteral("srvEdt"))->trigger();
        QCOMPARE(s.elementSort, 1);
        QVERIFY(!s.extinctUse);
        QCOMPARE(s.fontName, std::string("Liberation Mono"));
        QCOMPARE(s.fontSize, 14);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(w->editor(k)->font().pointSize(), 14);
        QCOMPARE(w->transEditor()->font().pointSize(), 14);

        // A cancelled font dialog changes nothing.
        onDialog<EditorOptionsDialog>(this, [&](EditorOptionsDialog& d) {
            d.chooseFont = [](QFont&) { return false; };
            d.changeFontButton()->click();
            d.accept();
        });
        // A second action name that opens the same dialog.
        w->action(QStringLiteral("srvEdtOptnTrns"))->trigger();
        QCOMPARE(s.fontSize, 14);

        // The live-checking commands, when the window has them, are switched
        // from here too; the size limit is kept.
        QAction* colour = w->actions().add({"srvColour", "EXFOR Colouring", "", "", true, true});
        QAction* live = w->actions().add({"srvLiveCheck", "Live Checking", "", "", true, true});
        colour->setChecked(true);
        live->setChecked(true);
        onDialog<EditorOptionsDialog>(this, [&](EditorOptionsDialog& d) {
            QVERIFY(d.liveGroup()->isVisible());
            QVERIFY(d.colourBox()->isChecked());
            d.liveBox()->setChecked(false);
            d.liveLimit()->setValue(512);
            d.accept();
        });
        w->action(QStringLiteral("srvEdt"))->trigger();
        QVERIFY(colour->isChecked());
        QVERIFY(!live->isChecked());
        // The size entered in the dialog is stored in the settings although live checking was
        // switched off.
        QCOMPARE(s.liveCheckLimitKb, 512);
        for (int k = 0; k < 3; ++k) {
            w->editor(k)->document().setModified(false);
        }
        while (w->documentCount() > 0)
            w->closeActive();
    }

    // Customise hides or shows toolbar buttons only; the matching menu actions stay visible.
    // Default restores every button, and Cancel keeps the previous state.
    void customiseHidesButtonsButNotMenuItems()
    {
        auto w = makeWindow();
        // The keyword actions as the composers show them.
        for (const ToolbarButton& b : ToolbarButtons())
            w->action(QString::fromLatin1(b.action.data(), static_cast<qsizetype>(b.action.size())))->setVisible(true);
        // First start: RAD-DET, CORRECTION and HISTORY buttons hidden.
        QVERIFY(!w->toolbarButtonShown(QStringLiteral("inpCorrc")));
        QVERIFY(!w->toolbarButtonShown(QStringLiteral("inpHist")));
        QVERIFY(!w->toolbarButtonShown(QStringLiteral("HistABtn")));
        QVERIFY(w->toolbarButtonShown(QStringLiteral("inpTitle")));
        // The button is hidden at first start while its action, and so its menu item, is still
        // visible.
        QVERIFY(w->action(QStringLiteral("inpCorrc"))->isVisible());

        onDialog<CustomiseDialog>(this, [&](CustomiseDialog& d) {
            QCOMPARE(d.pages()->currentIndex(), 0);
            QCOMPARE(d.pages()->tabText(0), QStringLiteral("Toolbars"));
            QCOMPARE(d.buttonList()->count(), 36);
            QCOMPARE(d.buttonList()->item(12)->text(), QStringLiteral("CURRENT EDTIT"));
            d.toolbarBox(1)->setChecked(false);
            // Default checks the unchecked toolbar again; accepting then shows every button in the
            // list.
            d.defaultButton()->click();
            QVERIFY(d.toolbarBox(1)->isChecked());
            d.accept();
        });
        w->action(QStringLiteral("srvCstmTool"))->trigger();
        for (const ToolbarButton& b : ToolbarButtons())
            QVERIFY2(w->toolbarButtonShown(QString::fromLatin1(b.action.data(), static_cast<qsizetype>(b.action.size()))),
                     b.action.data());
        QCOMPARE(w->findChild<QWidget*>(QStringLiteral("ControlBar3"))->height(), 93);

        // Unchecking HISTORY hides both its buttons; the menu item stays.
        onDialog<CustomiseDialog>(this, [&](CustomiseDialog& d) {
            // Page 1 lists the entries by keyword; unchecking HISTORY hides both inpHist and
            // HistABtn and clears its showButtons flag.
            d.pages()->setCurrentIndex(1);
            d.setEntryChecked(QStringLiteral("HISTORY"), false);
            d.accept();
        });
        // A second action name that opens the same Customise dialog.
        w->action(QStringLiteral("srcCstmToolTrns"))->trigger();
        QVERIFY(!w->toolbarButtonShown(QStringLiteral("inpHist")));
        QVERIFY(!w->toolbarButtonShown(QStringLiteral("HistABtn")));
        QVERIFY(w->toolbarButtonShown(QStringLiteral("inpSTATUS")));
        QVERIFY(w->action(QStringLiteral("inpHist"))->isVisible());
        QVERIFY(!w->settings().showButtons[static_cast<std::size_t>(ShowOptionIndex("HISTORY"))]);

        // Cancel takes nothing.
        onDialog<CustomiseDialog>(this, [&](CustomiseDialog& d) {
            // Unchecked and then cancelled, so the TITLE button stays shown.
            d.setEntryChecked(QStringLiteral("TITLE"), false);
            d.reject();
        });
        w->action(QStringLiteral("srvCstmTool"))->trigger();
        QVERIFY(w->toolbarButtonShown(QStringLiteral("inpTitle")));
    }

private:
    // Handed to every window makeWindow builds; init clears its texts before each slot.
    ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
