/*
 * Builds the top-level window and answers its service queries. The constructor works in a fixed
 * order: settings are loaded first, then the actions, menus and pages that read them, and only
 * then are edit commands wired to those widgets and the size, toolbars and shortcuts applied. The
 * prompter and file chooser are owned defaults that the setters may replace, and a null argument
 * restores them; the keyword lookup likewise falls back to the built-in one. Per-document queries
 * index m_docs by the workspace's active index and give null or an empty analysis when there is
 * none.
 */
#include "main/mainwindow.h"

#include "dict/dictionarydata.h"
#include "main/actioncatalogue.h"
#include "main/documenttab.h"
#include "main/exforeditor.h"
#include "main/filechooser.h"
#include "main/entrycommands.h"
#include "main/mainmenus.h"
#include "main/qtprompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QLocale>
#include <QPrinter>
#include <QStackedWidget>
#include <QToolBar>

namespace caldera {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      m_ownPrompter(std::make_unique<QtPrompter>(this)),
      m_prompter(m_ownPrompter.get()),
      m_ownChooser(std::make_unique<QtFileChooser>(this)),
      m_chooser(m_ownChooser.get()),
      m_lookup(BibKeywordLookup())
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QString::fromLatin1(kMainCaption));
    // Numbers in records and settings always use the point.
    QLocale::setDefault(QLocale::c());
    // Loaded before anything below reads m_settings, such as the window size passed to resize and
    // the toolbar flags.
    LoadSettings(m_settings, DefaultProgramPaths());

    m_actions = new ActionCatalogue(this);
    buildActions();
    m_menus = new MainMenus(*m_actions, menuBar(), this);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("MnPgCntrl"));
    m_pages->addWidget(buildEntryPage());
    m_pages->addWidget(buildTransPage());
    setCentralWidget(m_pages);
    connectEditCommands();
    new EntryCommands(*this);

    resize(m_settings.mainWindowWidth, m_settings.mainWindowHeight);
    move(0, 0);
    applyToolbarSettings();
    applyModeShortcuts();
    clearEntryView();
    // The clipboard is read when it changes, not on every update: asking
    // another program's clipboard can block.
    auto readClipboard = [this] {
        const QMimeData* clip = QApplication::clipboard()->mimeData();
        // Null mime data counts as no text.
        m_clipboardHasText = clip && clip->hasText();
        scheduleUpdate();
    };
    readClipboard();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, readClipboard);
    connect(m_transEditor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
        updateTransStatus();
        scheduleUpdate();
    });
    // Until the window is first shown: no document, every document action off.
    applyEnabling(WindowState{});
}

MainWindow::~MainWindow()
{
    // Editors go before the window's own members.
    m_docs.clear();
    // Closes the dictionary only when openDictionary created one.
    if (m_dictionary)
        m_dictionary->Close();
}

void MainWindow::setPrompter(Prompter* prompter)
{
    m_prompter = prompter ? prompter : m_ownPrompter.get();
}

void MainWindow::setFileChooser(FileChooser* chooser)
{
    m_chooser = chooser ? chooser : m_ownChooser.get();
}

KeywordLookup MainWindow::keywordLookup() const
{
    return m_lookup;
}

void MainWindow::setKeywordLookup(KeywordLookup lookup)
{
    m_lookup = lookup ? std::move(lookup) : BibKeywordLookup();
}

void MainWindow::openDictionary()
{
    // Runs at most once per run: after a failed Open the module stays, so a second call does not
    // retry.
    if (m_dictionary)
        return;
    m_dictionary = std::make_unique<DictionaryData>(m_settings);
    // On failure m_lookup keeps the lookup set before.
    if (m_dictionary->Open(m_settings.paths.dictionary, *m_prompter))
        m_lookup = m_dictionary->MakeKeywordLookup();
}

QAction* MainWindow::action(const QString& name) const
{
    return m_actions->action(name);
}

QToolBar* MainWindow::toolBar(const QString& name) const
{
    return findChild<QToolBar*>(name);
}

ExforEditor* MainWindow::editor(int k) const
{
    // Any out-of-range k, including -1 when no document is active, gives null.
    return k >= 0 && k < static_cast<int>(m_docs.size()) ? m_docs[k]->editor : nullptr;
}

TextDocument* MainWindow::activeDocument() const
{
    ExforEditor* e = activeEditor();
    return e ? &e->document() : nullptr;
}

const EntryAnalysis& MainWindow::analysis() const
{
    const int k = activeIndex();
    return k >= 0 && k < static_cast<int>(m_docs.size()) ? m_docs[k]->analysis : m_noAnalysis;
}

} // namespace caldera
