#include "chart/tcharthookup.h"
#include "config/confighookup.h"
#include "create/createhookup.h"
#include "create/subwizardhookup.h"
#include "datatable/datatablehookup.h"
#include "desktop/desktophookup.h"
#include "help/helphookup.h"
#include "live/livehookup.h"
#include "main/aboutdialog.h"
#include "main/composerhookup.h"
#include "main/mainfrm.h"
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(caldera::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(CALDERA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("caldera"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Compilation of nuclear reaction data in the EXFOR format"));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("files"), QStringLiteral("EXFOR files to open"),
                                  QStringLiteral("[FILE...]"));
    options.process(app);

    QSplashScreen splash(caldera::CalderaPicture(400, 200));
    splash.showMessage(QStringLiteral("Loading..."), Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
    splash.show();
    QApplication::processEvents();

    caldera::TMainFrm window;
    // The dictionary module, the composers and the editing aids.
    caldera::TComposerHookup composers(window);
    // The DATA and COMMON tables, the sort and the numeric check.
    auto* tables = new caldera::TDataTableHookup(window);
    // The REACTION composers and their lookup dialogs.
    new caldera::TReactionHookup(window, composers);
    // The outside programs and their result panels (owned by the window).
    auto* tools = new caldera::TToolsHookup(window);
    // TRANS mode: its documents and commands (after the tools, whose TRANS
    // twins it attaches).
    auto* trans = new caldera::TTransHookup(window);
    // New entries and subentries from patterns.
    new caldera::TCreateHookup(window);
    // EXFOR colouring and live checking in the editors (owned by the window).
    new caldera::TLiveHookup(window, tools->entryResults());
    // Office files: table import and export, TRANS Information as a table.
    auto* office = new caldera::TOfficeHookup(window, trans);
    // The data charts and the screen-capture window (owned by the window).
    auto* charts = new caldera::TChartHookup(window);
    // SUPPL-INF input and EDIT with its table.
    auto* supplInf = new caldera::TSupplInfHookup(window, *tables, office, charts);
    // The subentry wizards, whose SUPPL-INF editor the lines above equip.
    new caldera::TSubWizardHookup(window, *tables, supplInf);
    // The spell check of documents and keyword texts.
    new caldera::TSpellHookup(window);
    // Program Help and EXFOR help.
    new caldera::THelpHookup(window);
    // Path Options, Editor Options and Customise.
    new caldera::TConfigHookup(window);
    // Command-line files, autosave and restore after an abnormal end.
    caldera::TDesktopHookup::closeOnTerminate(window);
    auto* desktop = new caldera::TDesktopHookup(window);
    QThread::msleep(500);
    window.show();
    splash.finish(&window);
    desktop->openFiles(options.positionalArguments());
    desktop->restoreCrashed();
    return QApplication::exec();
}
