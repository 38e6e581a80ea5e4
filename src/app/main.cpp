#include "chart/charthookup.h"
#include "config/confighookup.h"
#include "create/createhookup.h"
#include "create/subentrywizardhookup.h"
#include "datatable/datatablehookup.h"
#include "desktop/desktophookup.h"
#include "help/helphookup.h"
#include "live/livehookup.h"
#include "main/aboutdialog.h"
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "office/officehookup.h"
#include "reaction/reactionhookup.h"
#include "spell/spellhookup.h"
#include "supplinf/supplinfhookup.h"
#include "tools/toolshookup.h"
#include "trans/transhookup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSplashScreen>
#include <QThread>

#include <string_view>

namespace {

void describeCommandLine(QCommandLineParser& options)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(caldera::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(CALDERA_VERSION));
    options.setApplicationDescription(QStringLiteral("Compilation of nuclear reaction data in the EXFOR format"));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("files"), QStringLiteral("EXFOR files to open"),
                                  QStringLiteral("[FILE...]"));
}

// --help and --version answer on a terminal without a display: they are
// handled before the window system is opened.
void answerWithoutWindows(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--")
            return;
        if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version") {
            QCoreApplication app(argc, argv);
            QCommandLineParser options;
            describeCommandLine(options);
            options.process(app); // prints and exits
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    answerWithoutWindows(argc, argv);
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("caldera"));
    QCommandLineParser options;
    describeCommandLine(options);
    options.process(app);

    QSplashScreen splash(caldera::CalderaPicture(400, 200));
    splash.showMessage(QStringLiteral("Loading..."), Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    splash.show();
    QApplication::processEvents();

    caldera::MainWindow window;
    // The dictionary module, the composers and the editing aids.
    caldera::ComposerHookup composers(window);
    // The DATA and COMMON tables, the sort and the numeric check.
    auto* tables = new caldera::DataTableHookup(window);
    // The REACTION composers and their lookup dialogs.
    new caldera::ReactionHookup(window, composers);
    // The outside programs and their result panels (owned by the window).
    auto* tools = new caldera::ToolsHookup(window);
    // TRANS mode: its documents and commands (after the tools, whose TRANS
    // twins it attaches).
    auto* trans = new caldera::TransHookup(window);
    // New entries and subentries from patterns.
    new caldera::CreateHookup(window);
    // EXFOR colouring and live checking in the editors (owned by the window).
    new caldera::LiveHookup(window, tools->entryResults());
    // Office files: table import and export, TRANS Information as a table.
    auto* office = new caldera::OfficeHookup(window, trans);
    // The data charts and the screen-capture window (owned by the window).
    auto* charts = new caldera::ChartHookup(window);
    // SUPPL-INF input and EDIT with its table.
    auto* supplInf = new caldera::SupplInfHookup(window, *tables, office, charts);
    // The subentry wizards, whose SUPPL-INF editor the lines above equip.
    new caldera::SubentryWizardHookup(window, *tables, supplInf);
    // The spell check of documents and keyword texts.
    new caldera::SpellHookup(window);
    // Program Help and EXFOR help.
    new caldera::HelpHookup(window);
    // Path Options, Editor Options and Customise.
    new caldera::ConfigHookup(window);
    // Command-line files, autosave and restore after an abnormal end.
    caldera::DesktopHookup::closeOnTerminate(window);
    auto* desktop = new caldera::DesktopHookup(window);
    QThread::msleep(500);
    window.show();
    splash.finish(&window);
    desktop->openFiles(options.positionalArguments());
    desktop->restoreCrashed();
    return QApplication::exec();
}
