/*
 * Builds the main window's widgets: standard icons and check states for catalogue actions,
 * toolbars made from lists of action names, the ENTRY and TRANS pages with their tree, document
 * and dictionary panes, and the absolutely placed bottom bar. Every action is fetched by name from
 * m_actions, and its result is used without a check, so each listed name must exist in the
 * catalogue. On the three keyword lines each button sits in its own holder action, recorded in
 * m_buttonHolders. A holder is visible only while its action is visible and the toolbar settings
 * allow it. applyToolbarSettings re-applies that rule and shows or hides the keyword lines, so it
 * needs m_keywordBars, which buildEntryPage creates.
 */
#include "config/toolbarbuttons.h"
#include "main/actioncatalogue.h"
#include "main/columnheader.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace caldera {

namespace {

// Lays the given widgets out left to right in a new named container, which becomes their parent
// through the layout.
QWidget* hbox(QWidget* parent, const QString& name, QList<QWidget*> items)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(4);
    for (QWidget* i : items)
        l->addWidget(i);
    // The trailing stretch takes the spare width, so the items keep their natural size and pack
    // against the left edge.
    l->addStretch(1);
    return w;
}

// A button outside a toolbar that shows and hides with its action.
QToolButton* actionButton(QWidget* parent, QAction* a)
{
    // The current visibility is copied first because visibleChanged only reports later changes.
    auto* b = new QToolButton(parent);
    b->setDefaultAction(a);
    b->setVisible(a->isVisible());
    // The button is the connection's context object, so the connection ends when the button is
    // destroyed.
    QObject::connect(a, &QAction::visibleChanged, b, [a, b] { b->setVisible(a->isVisible()); });
    return b;
}

} // namespace

void MainWindow::buildActions()
{
    // Icons come from the current style's standard pixmaps, so they follow the platform theme; the
    // "Trns" names get the same icons as their ENTRY counterparts.
    auto icon = [this](const char* name, QStyle::StandardPixmap sp) {
        m_actions->action(QString::fromLatin1(name))->setIcon(style()->standardIcon(sp));
    };
    icon("FileNewEmpt", QStyle::SP_FileIcon);
    icon("FileOpen", QStyle::SP_DialogOpenButton);
    icon("FileMrg", QStyle::SP_FileDialogContentsView);
    icon("FileSv", QStyle::SP_DialogSaveButton);
    icon("FileSaveAll", QStyle::SP_DriveFDIcon);
    icon("EditUndo", QStyle::SP_ArrowBack);
    icon("EditRedo", QStyle::SP_ArrowForward);
    icon("FileExit", QStyle::SP_DialogCloseButton);
    icon("hlpProgr", QStyle::SP_DialogHelpButton);
    icon("FileNewEmptTrns", QStyle::SP_FileIcon);
    icon("FileOpenTrns", QStyle::SP_DialogOpenButton);
    icon("FileSvTrns", QStyle::SP_DialogSaveButton);
    icon("EditUndTrns", QStyle::SP_ArrowBack);
    icon("EdtRedoTrns", QStyle::SP_ArrowForward);
    icon("FileExitTrns", QStyle::SP_DialogCloseButton);
    icon("hlpProgrTrns", QStyle::SP_DialogHelpButton);
    // The four mode actions, ENTRY and TRANS for each page, become checkable so they can show
    // which mode is active.
    for (const char* name : {"rgmENTRY", "rgmTRANS", "rgmENTRYTrns", "rgmTRANSTrns"})
        m_actions->action(QString::fromLatin1(name))->setCheckable(true);
    // Panel toggles start checked because the tree, dictionary, keyword and section panels are all
    // built visible.
    for (const char* name : {"pnlTree", "pnlDict", "pnlKeys1", "pnlKeys2", "pnlSections"})
        m_actions->action(QString::fromLatin1(name))->setChecked(true);
}

// Makes a fixed toolbar (no moving or floating) with 16-pixel icons, showing either text only or
// icons only, filled with catalogue actions in the order given.
QToolBar* MainWindow::makeToolBar(const QString& name, const QString& title, const QStringList& actions,
                                bool textOnly)
{
    auto* bar = new QToolBar(title, this);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(textOnly ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    // These three object names are the keyword and section lines; layOutKeywordBars shows and
    // hides toolbars by the same names.
    const bool keywordLine = name == QLatin1String("ToolBar6") || name == QLatin1String("ToolBr") ||
                             name == QLatin1String("ToolBar7");
    for (const QString& a : actions) {
        QAction* action = m_actions->action(a);
        // On ordinary toolbars the action is added directly, so the button simply follows the
        // action's own visibility.
        if (!keywordLine) {
            bar->addAction(action);
            continue;
        }
        // Customise hides single buttons: each sits in a holder of its own so
        // the action, and so its menu item, stays visible.
        auto* b = new QToolButton(bar);
        // The button takes its text, tooltip, enabled state and trigger from the action.
        b->setDefaultAction(action);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        addGovernedButton(bar, action, b);
    }
    return bar;
}

// Makes a titled group box with a vertical layout for the caller to fill. A non-empty panelAction
// adds a right-aligned "x" button above the content; an empty one, as on the TRANS tree box, adds
// none.
QGroupBox* MainWindow::makeClosableBox(const QString& name, const QString& title, const QString& panelAction)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    if (!panelAction.isEmpty()) {
        auto* close = new QToolButton(box);
        close->setObjectName(name + QStringLiteral("Close"));
        close->setText(QStringLiteral("x"));
        close->setToolTip(QStringLiteral("Close"));
        close->setAutoRaise(true);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(close);
        layout->addLayout(row);
        // Closing unchecks the panel's toggle action, keeping its menu check in step, and then
        // hides the panel through togglePanel.
        connect(close, &QToolButton::clicked, this, [this, panelAction] {
            QAction* a = m_actions->action(panelAction);
            a->setChecked(false);
            togglePanel(panelAction, false);
        });
    }
    return box;
}

QWidget* MainWindow::buildEntryPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("EntrSht"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);

    // Standard buttons.
    m_renumber = new QCheckBox(QStringLiteral("Renumber Subentries before Ordering"), page);
    m_renumber->setObjectName(QStringLiteral("NmbChBx"));
    m_useIdColumns = new QCheckBox(QStringLiteral("Use 67-80  Columns"), page);
    m_useIdColumns->setObjectName(QStringLiteral("UsePstnChck"));
    // Both check boxes are fixed and disabled: renumbering is off and the 67-80 columns option is
    // on.
    m_renumber->setChecked(false);
    m_renumber->setEnabled(false);
    m_useIdColumns->setChecked(true);
    m_useIdColumns->setEnabled(false);
    // The first row holds the File, Edit and Tools icon toolbars, followed by the two check boxes.
    QWidget* bar1 = hbox(page, QStringLiteral("ControlBar1"),
                         {makeToolBar(QStringLiteral("ToolBar1"), QStringLiteral("File"),
                                      {"FileNewEmpt", "FileOpen", "FileMrg", "FileSv", "FileSaveAll"}, false),
                          makeToolBar(QStringLiteral("ToolBar2"), QStringLiteral("Edit"),
                                      {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "SrchFnd",
                                       "SrchFndAgn"},
                                      false),
                          makeToolBar(QStringLiteral("ToolBar5"), QStringLiteral("Tools"),
                                      {"FileExit", "hlpProgr", "srvDict", "hlpEXFOR"}, false),
                          m_renumber, m_useIdColumns});
    bar1->setToolTip(QStringLiteral("Panel with standard buttons"));
    v->addWidget(bar1);

    // Keyword and section toolbars.
    m_keywordBars = new QWidget(page);
    // A container for the three keyword and section lines, so they can be hidden together and
    // their height fixed in layOutKeywordBars.
    m_keywordBars->setObjectName(QStringLiteral("ControlBar3"));
    auto* kv = new QVBoxLayout(m_keywordBars);
    // Spacing 0 keeps each line at exactly the 31 pixels that layOutKeywordBars counts per shown
    // line.
    kv->setContentsMargins(11, 0, 0, 0);
    kv->setSpacing(0);
    kv->addWidget(makeToolBar(QStringLiteral("ToolBar6"), QStringLiteral("First Line of Keywords"),
                              {"inpTitle", "inpAuthor", "inpInstitute", "inpREFERENCE", "inpFacility", "inpINC",
                               "inpDETECTOR", "inpSample", "inpMETHOD", "inpANALYSIS", "inpERR", "inpNewReact",
                               "inpEdit", "inpENTRTtl", "inpAddTRANS"},
                              true));
    kv->addWidget(makeToolBar(QStringLiteral("ToolBr"), QStringLiteral("Second Line of Keywords"),
                              {"inpDecay", "inpHalf", "inpPrtDet", "inpRadDet", "inpADD", "inpMonit", "inpMonRef",
                               "inpRelRef", "inpCmnt", "inpCrtq", "inpCorrc", "inpFlag", "inpHist", "inpSTATUS",
                               "inpSplInf", "ReactNewBtn"},
                              true));
    QToolBar* sections = makeToolBar(QStringLiteral("ToolBar7"), QStringLiteral("Third Line of Sections"),
                                     {"inpSubentry001", "inpSub001Wizard", "inpSubentry", "inpSubWizard",
                                      "inpSubSuppl", "inpCOMMON", "inpDATA"},
                                     true);
    // Each pair gives a button's action name and the slash-separated menu path that m_menus
    // resolves to the menu the button pops up.
    const std::pair<const char*, const char*> dropDowns[] = {
        {"FlagCBtn", "Keywords/Bookkeeping/Alteration Flag C"},
        {"FlagIBtn", "Keywords/Bookkeeping/Alteration Flag I"},
        {"HistABtn", "Keywords/Bookkeeping/Code A to HISTORY"}};
    for (const auto& [name, menuPath] : dropDowns) {
        QAction* a = m_actions->action(QString::fromLatin1(name));
        auto* b = new QToolButton(sections);
        b->setDefaultAction(a);
        b->setMenu(m_menus->menu(QString::fromLatin1(menuPath)));
        // InstantPopup opens the menu on press and does not trigger the button's own action.
        b->setPopupMode(QToolButton::InstantPopup);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Registering the button as governed lets the toolbar settings hide these drop-downs just
        // like the keyword buttons.
        addGovernedButton(sections, a, b);
    }
    {
        // This button goes after the three drop-downs, so it is the last entry on the sections
        // line.
        auto* b = new QToolButton(sections);
        b->setDefaultAction(m_actions->action(QStringLiteral("InpStatToAllSbnt")));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        addGovernedButton(sections, b->defaultAction(), b);
    }
    kv->addWidget(sections);
    v->addWidget(m_keywordBars);

    // Tree | documents | dictionary panel.
    auto* middle = new QSplitter(Qt::Horizontal, page);
    middle->setObjectName(QStringLiteral("EntrMiddle"));
    m_treeBox = makeClosableBox(QStringLiteral("ExfTreeBx"), QStringLiteral("ENTRY File Structure"),
                                QStringLiteral("pnlTree"));
    m_entryTree = new StructureTreeView(m_treeBox);
    m_entryTree->setObjectName(QStringLiteral("ExfTree"));
    m_treeBox->layout()->addWidget(m_entryTree);
    middle->addWidget(m_treeBox);

    auto* centre = new QWidget(middle);
    centre->setObjectName(QStringLiteral("EntrCentre"));
    auto* cv = new QVBoxLayout(centre);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->setSpacing(0);
    // Splits documents above from the error frame below; the frame starts hidden, and when it is
    // shown the stretch factors share extra height 3:1.
    m_errSplitter = new QSplitter(Qt::Vertical, centre);
    m_errSplitter->setObjectName(QStringLiteral("Spl"));
    auto* docs = new QWidget(m_errSplitter);
    auto* dv = new QVBoxLayout(docs);
    dv->setContentsMargins(0, 0, 0, 0);
    dv->setSpacing(0);
    m_tabs = new QTabWidget(docs);
    m_tabs->setObjectName(QStringLiteral("FlPgCnrl"));
    m_tabs->setDocumentMode(true);
    // Stretch 1 gives the tabs all spare height, so the column header and status line below keep
    // their natural height.
    dv->addWidget(m_tabs, 1);
    m_header = new ColumnHeader(docs);
    m_header->setObjectName(QStringLiteral("HdCntrl"));
    dv->addWidget(m_header);
    m_status = new StatusLine(docs);
    m_status->setObjectName(QStringLiteral("StBr"));
    dv->addWidget(m_status);
    m_errSplitter->addWidget(docs);
    m_errFrame = new QFrame(m_errSplitter);
    m_errFrame->setObjectName(QStringLiteral("ErrFr"));
    m_errFrame->setFrameStyle(QFrame::StyledPanel);
    // The error frame gets an empty vertical layout, owned by the frame, to be filled through
    // layout() later.
    new QVBoxLayout(m_errFrame);
    m_errFrame->hide();
    m_errSplitter->addWidget(m_errFrame);
    m_errSplitter->setStretchFactor(0, 3);
    m_errSplitter->setStretchFactor(1, 1);
    cv->addWidget(m_errSplitter);
    middle->addWidget(centre);

    m_dictPanel = makeClosableBox(QStringLiteral("DicPnl"), QStringLiteral("EXFOR Dictionary Panel"),
                                  QStringLiteral("pnlDict"));
    m_dictPanelBody = new QWidget(m_dictPanel);
    m_dictPanelBody->setObjectName(QStringLiteral("DicPnlBody"));
    m_dictPanel->layout()->addWidget(m_dictPanelBody);
    // The cast holds because makeClosableBox always gives its box a QVBoxLayout; the body then
    // takes the panel's spare height.
    static_cast<QVBoxLayout*>(m_dictPanel->layout())->setStretchFactor(m_dictPanelBody, 1);
    middle->addWidget(m_dictPanel);
    // Only the centre pane grows on resize; the starting widths are 240, 700 and 220 pixels.
    middle->setStretchFactor(0, 0);
    middle->setStretchFactor(1, 1);
    middle->setStretchFactor(2, 0);
    middle->setSizes({240, 700, 220});
    v->addWidget(middle, 1);

    v->addWidget(buildBottomBar());
    // Connected only after the tab widget exists, so onTabChanged sees the finished page.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    return page;
}

// Places the bottom controls at fixed pixel positions instead of using a layout. Each item is 50
// pixels high at y=4, ending at 54 inside the 57-pixel bar.
QWidget* MainWindow::buildBottomBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CntrlBtnPnl"));
    bar->setFixedHeight(57);
    auto place = [bar](QWidget* w, int left, int width) {
        // Reparenting onto the bar is needed because makeToolBar parents its toolbars to the main
        // window.
        w->setParent(bar);
        w->setGeometry(left, 4, width, 50);
    };
    // The x ranges do not overlap: 11-226, 230-325, 340-795, then 810-910 and 920-1045 for the two
    // boxes.
    place(makeToolBar(QStringLiteral("TlBrOpnEntr"), QStringLiteral("New"),
                      {"FileNewExf", "FileMstrNew", "inpDummy"}, true),
          11, 215);
    place(makeToolBar(QStringLiteral("TlBrDtPrcEntr"), QStringLiteral("Numeric Data"), {"prcSort", "prcGraphic"},
                      true),
          230, 95);
    place(makeToolBar(QStringLiteral("TlBrPrcEntr"), QStringLiteral("Processing"),
                      {"prcNumbLn", "prcCheck", "srvChecker", "srvChDgt", "srvChOrf", "prcCheckView"}, true),
          340, 455);

    m_entryNumberBox = new QGroupBox(QStringLiteral("Entry Number"), bar);
    m_entryNumberBox->setObjectName(QStringLiteral("NewEntrNmbBx"));
    auto* nl = new QHBoxLayout(m_entryNumberBox);
    nl->setContentsMargins(4, 0, 4, 2);
    m_entryNumberEdit = new QLineEdit(m_entryNumberBox);
    m_entryNumberEdit->setObjectName(QStringLiteral("EnEdt"));
    // The mask takes five required alphanumeric characters and turns letters to upper case.
    m_entryNumberEdit->setInputMask(QStringLiteral(">NNNNN"));
    nl->addWidget(m_entryNumberEdit);
    nl->addWidget(actionButton(m_entryNumberBox, m_actions->action(QStringLiteral("EntrNmbSet"))));
    place(m_entryNumberBox, 810, 100);

    m_entryDateBox = new QGroupBox(QStringLiteral("Entry Date"), bar);
    m_entryDateBox->setObjectName(QStringLiteral("EntrDtBx"));
    auto* dl = new QHBoxLayout(m_entryDateBox);
    dl->setContentsMargins(4, 0, 4, 2);
    // The date editor starts on today's date, in day.month.year form with a calendar popup.
    m_entryDateEdit = new QDateEdit(QDate::currentDate(), m_entryDateBox);
    m_entryDateEdit->setObjectName(QStringLiteral("DtTmPck"));
    m_entryDateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_entryDateEdit->setCalendarPopup(true);
    dl->addWidget(m_entryDateEdit);
    dl->addWidget(actionButton(m_entryDateBox, m_actions->action(QStringLiteral("EntrDtSet"))));
    // The whole date and the calendar arrow beside it.
    m_entryDateEdit->setMinimumWidth(m_entryDateEdit->fontMetrics().horizontalAdvance(QStringLiteral("88.88.88888"))
                                     + 2 * m_entryDateEdit->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    place(m_entryDateBox, 920, 125);
    // The entry number and date boxes are built hidden.
    m_entryNumberBox->hide();
    m_entryDateBox->hide();
    return bar;
}

QWidget* MainWindow::buildTransPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);

    // Fixed and disabled like the ENTRY page box: the 67-80 columns option stays on.
    m_useIdColumnsTrans = new QCheckBox(QStringLiteral("Use 67-80  Columns"), page);
    m_useIdColumnsTrans->setObjectName(QStringLiteral("ChckUseEndClTrns"));
    m_useIdColumnsTrans->setChecked(true);
    m_useIdColumnsTrans->setEnabled(false);
    v->addWidget(hbox(page, QStringLiteral("TransControlBar1"),
                      {makeToolBar(QStringLiteral("ToolBar9"), QStringLiteral("File"),
                                   {"FileNewEmptTrns", "FileOpenTrns", "FileSvTrns"}, false),
                       makeToolBar(QStringLiteral("ToolBar10"), QStringLiteral("Edit"),
                                   {"EditUndTrns", "EdtRedoTrns", "EditCutTrns", "EditCopyTrns", "EditPasteTrns",
                                    "SrchFndTrns", "SrchFndAgnTrns"},
                                   false),
                       makeToolBar(QStringLiteral("ToolBar11"), QStringLiteral("Tools"),
                                   {"FileExitTrns", "hlpProgrTrns", "srvDictTrns", "hlpEXFORTrns"}, false),
                       m_useIdColumnsTrans}));

    // The TRANS line carries two catalogue actions; the Edit button added below is a plain widget
    // with no action.
    QToolBar* trans = makeToolBar(QStringLiteral("ToolBar12"), QStringLiteral("TRANS"),
                                  {"flNewTRANStrns", "flAddEntrTrns"}, true);
    // The "Edit" button of this bar has no command of its own.
    auto* edit = new QToolButton(trans);
    edit->setObjectName(QStringLiteral("TrnsEditBtn"));
    edit->setText(QStringLiteral("Edit"));
    edit->setToolTip(QStringLiteral("Edit information in current cursor position"));
    edit->setEnabled(false);
    trans->addWidget(edit);
    // The second row puts the TRANS, Processing and Information text toolbars side by side.
    v->addWidget(hbox(page, QStringLiteral("TransControlBar2"),
                      {trans,
                       makeToolBar(QStringLiteral("ToolBar13"), QStringLiteral("Processing"),
                                   {"prcNumbLnTrns", "prcCheckTrns", "srvCheckerTrns"}, true),
                       makeToolBar(QStringLiteral("ToolBar14"), QStringLiteral("Information"), {"srvDtBsTrns"},
                                   true)}));

    auto* middle = new QSplitter(Qt::Horizontal, page);
    middle->setObjectName(QStringLiteral("TransMiddle"));
    // An empty panel name means the TRANS tree box gets no close button.
    m_transTreeBox = makeClosableBox(QStringLiteral("TransTreeBx"), QStringLiteral("TRANS File Structure"), {});
    m_transTree = new StructureTreeView(m_transTreeBox);
    m_transTree->setObjectName(QStringLiteral("TransTree"));
    m_transTree->setWidensToContents(true); // subentry numbers are wide and must show whole
    m_transTreeBox->layout()->addWidget(m_transTree);
    middle->addWidget(m_transTreeBox);

    auto* right = new QSplitter(Qt::Vertical, middle);
    right->setObjectName(QStringLiteral("SplEr"));
    m_transBox = new QGroupBox(QString(), right);
    m_transBox->setObjectName(QStringLiteral("TrnsGrpBx"));
    auto* tv = new QVBoxLayout(m_transBox);
    tv->setContentsMargins(2, 2, 2, 2);
    tv->setSpacing(0);
    m_transEditor = new ExforEditor(m_transBox);
    m_transEditor->setObjectName(QStringLiteral("TrnsEdt"));
    // The TRANS editor is read-only and starts with the font and size from the settings.
    m_transEditor->setReadOnly(true);
    m_transEditor->applyFont(QString::fromStdString(m_settings.fontName), m_settings.fontSize);
    tv->addWidget(m_transEditor, 1);
    m_transHeader = new ColumnHeader(m_transBox);
    m_transHeader->setObjectName(QStringLiteral("TrnsHdCntrl"));
    // Linking the header to the editor gives it an editor to track for its column display.
    m_transHeader->setEditor(m_transEditor);
    tv->addWidget(m_transHeader);
    m_transStatus = new StatusLine(m_transBox);
    m_transStatus->setObjectName(QStringLiteral("TrnsStBr"));
    tv->addWidget(m_transStatus);
    right->addWidget(m_transBox);
    // As on the ENTRY page, the error frame sits below the editor and starts hidden.
    m_transErrFrame = new QFrame(right);
    m_transErrFrame->setObjectName(QStringLiteral("ErrFrmTrans"));
    m_transErrFrame->setFrameStyle(QFrame::StyledPanel);
    new QVBoxLayout(m_transErrFrame);
    m_transErrFrame->hide();
    right->addWidget(m_transErrFrame);
    middle->addWidget(right);
    // Only the right side grows on resize; the tree starts at 220 pixels and the editor side at
    // 900.
    middle->setStretchFactor(1, 1);
    middle->setSizes({220, 900});
    v->addWidget(middle, 1);
    return page;
}

// addWidget returns a holder action, and hiding that holder hides the button. Holders are keyed by
// the action's object name, which is the same name the catalogue and toolbar settings use.
void MainWindow::addGovernedButton(QToolBar* bar, QAction* action, QToolButton* button)
{
    QAction* holder = bar->addWidget(button);
    m_buttonHolders.insert(action->objectName(), holder);
    auto sync = [this, action, holder] {
        // Visible only when both the action is visible and the settings allow the button; either
        // one hides it.
        holder->setVisible(action->isVisible() && ToolbarButtonShown(m_settings, action->objectName().toStdString()));
    };
    // The first sync sets the starting state; the connection, with the holder as context, repeats
    // it on each later visibility change of the action.
    sync();
    connect(action, &QAction::visibleChanged, holder, sync);
}

// Re-applies the settings to the whole toolbar area, for use after they change: first the keyword
// line layout, then every governed button.
void MainWindow::applyToolbarSettings()
{
    layOutKeywordBars();
    for (auto it = m_buttonHolders.begin(); it != m_buttonHolders.end(); ++it) {
        // The action is looked up again by its stored name so the check matches the one made in
        // addGovernedButton.
        QAction* action = m_actions->action(it.key());
        it.value()->setVisible(action->isVisible() && ToolbarButtonShown(m_settings, it.key().toStdString()));
    }
}

bool MainWindow::toolbarButtonShown(const QString& action) const
{
    // A name never registered gives a null holder and so false, the same result as a hidden
    // holder.
    QAction* holder = m_buttonHolders.value(action);
    return holder && holder->isVisible();
}

void MainWindow::applyEditorFont()
{
    const QString name = QString::fromStdString(m_settings.fontName);
    // Open document editors that editor(k) returns as null are skipped; the TRANS editor is
    // updated separately.
    for (int k = 0; k < documentCount(); ++k)
        if (ExforEditor* ed = editor(k))
            ed->applyFont(name, m_settings.fontSize);
    m_transEditor->applyFont(name, m_settings.fontSize);
}

// Drives each keyword line from m_settings.showToolbars, indexed by the same position in names and
// toggles: the toggle action's check and the toolbar's visibility follow that setting.
void MainWindow::layOutKeywordBars()
{
    const char* names[] = {"ToolBar6", "ToolBr", "ToolBar7"};
    const char* toggles[] = {"pnlKeys1", "pnlKeys2", "pnlSections"};
    int shown = 0;
    for (int k = 0; k < kToolbarCount; ++k) {
        const bool on = m_settings.showToolbars[k];
        m_actions->action(QString::fromLatin1(toggles[k]))->setChecked(on);
        // A line that toolBar cannot find is skipped, but it is still counted in the height when
        // its setting is on.
        if (QToolBar* bar = toolBar(QString::fromLatin1(names[k])))
            bar->setVisible(on);
        shown += on ? 1 : 0;
    }
    // With no line shown the whole container is hidden; with two shown its height is fixed at 62.
    m_keywordBars->setVisible(shown > 0);
    // Three lines of 31 pixels: 93 when all are shown.
    m_keywordBars->setFixedHeight(31 * shown);
}

} // namespace caldera
