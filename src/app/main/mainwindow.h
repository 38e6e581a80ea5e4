#pragma once

#include "config/settings.h"
#include "entry/analysis.h"
#include "entry/position.h"
#include "entry/prompter.h"
#include "workspace/actionenabling.h"
#include "workspace/workspace.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace caldera {

class ActionCatalogue;
class ColumnHeader;
class ExforEditor;
class FileChooser;
class MainMenus;
class Prompter;
class StatusLine;
class DictionaryData;
class StructureTreeView;
class TextDocument;
class TransSession;

inline constexpr const char* kMainCaption = "Nuclear Data Compilation into EXFOR Format Version 4.02";
inline constexpr const char* kApplicationTitle = "Caldera";

// The single top-level window: ENTRY documents in tabs beside their structure
// tree, the TRANS page, the action catalogue, menus and status lines. Other
// windows reach documents, actions and panels through its public interface.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- services
    [[nodiscard]] Settings& settings() { return m_settings; }
    [[nodiscard]] Prompter& prompter() { return *m_prompter; }
    // Replaces the message boxes and file dialogs (tests script them).
    void setPrompter(Prompter* prompter);
    void setFileChooser(FileChooser* chooser);
    [[nodiscard]] FileChooser& fileChooser() { return *m_chooser; }
    [[nodiscard]] KeywordLookup keywordLookup() const;
    void setKeywordLookup(KeywordLookup lookup);
    // The dictionary data module of the whole run, created after the window
    // (null before). Without a store it reports once and the program runs on
    // with the fixed keyword list for the analysis.
    void openDictionary();
    [[nodiscard]] DictionaryData* dictionary() const { return m_dictionary.get(); }

    // --- actions, menus, panels
    [[nodiscard]] ActionCatalogue& actions() { return *m_actions; }
    [[nodiscard]] QAction* action(const QString& name) const;
    [[nodiscard]] MainMenus& menus() { return *m_menus; }
    [[nodiscard]] QToolBar* toolBar(const QString& name) const;
    // Shows the keyword lines and their buttons by the [Show Options] flags;
    // hiding a button leaves its action (and menu item) alone.
    void applyToolbarSettings();
    // Whether the toolbar button of an action of the keyword lines is shown.
    [[nodiscard]] bool toolbarButtonShown(const QString& action) const;
    // Gives every editor (documents and TRANS) the font of the settings.
    void applyEditorFont();
    [[nodiscard]] StructureTreeView* entryTree() const { return m_entryTree; }
    [[nodiscard]] StructureTreeView* transTree() const { return m_transTree; }
    [[nodiscard]] StatusLine* statusLine() const { return m_status; }
    [[nodiscard]] StatusLine* transStatusLine() const { return m_transStatus; }
    [[nodiscard]] QTabWidget* documentTabs() const { return m_tabs; }
    // Where the check-result panels go (hidden until a check runs).
    [[nodiscard]] QFrame* checkResultFrame() const { return m_errFrame; }
    [[nodiscard]] QFrame* transCheckResultFrame() const { return m_transErrFrame; }
    [[nodiscard]] QGroupBox* dictionaryPanel() const { return m_dictPanel; }
    // The empty area of the dictionary panel that its content fills.
    [[nodiscard]] QWidget* dictionaryPanelBody() const { return m_dictPanelBody; }
    [[nodiscard]] QGroupBox* treeBox() const { return m_treeBox; }
    [[nodiscard]] ExforEditor* transEditor() const { return m_transEditor; }
    // The group around the TRANS editor; its caption is the TRANS path.
    [[nodiscard]] QGroupBox* transBox() const { return m_transBox; }
    [[nodiscard]] QLineEdit* entryNumberEdit() const { return m_entryNumberEdit; }
    [[nodiscard]] QDateEdit* entryDateEdit() const { return m_entryDateEdit; }
    [[nodiscard]] QCheckBox* useIdColumnsBox() const { return m_useIdColumns; }
    [[nodiscard]] QCheckBox* renumberBox() const { return m_renumber; }

    // --- documents
    [[nodiscard]] Workspace& workspace() { return m_workspace; }
    [[nodiscard]] int documentCount() const { return m_workspace.count(); }
    [[nodiscard]] int activeIndex() const { return m_workspace.active(); }
    [[nodiscard]] ExforEditor* editor(int k) const;
    [[nodiscard]] ExforEditor* activeEditor() const { return editor(activeIndex()); }
    [[nodiscard]] TextDocument* activeDocument() const;
    // The analysis of the active document (empty without one).
    [[nodiscard]] const EntryAnalysis& analysis() const;
    [[nodiscard]] int analysisCount() const { return m_analysisCount; }

    // Opens files as "Open..." does after its dialog.
    void openFiles(const QStringList& paths);
    void newEmptyFile();
    // A document written by an entry creator: name without folder and
    // extension, text as the creator made it. False when refused.
    bool createDocument(const QString& name, const std::string& text);
    // Brings back the text of a document exactly as it was (after an abnormal
    // end): into its tab when the file is open, else into a new one. The
    // document is left modified. The document's index, -1 when refused.
    int restoreDocument(const QString& path, DocState state, const std::string& text);
    void reopen(int position);
    bool saveActive();
    bool saveActiveAs();
    // Saves the active document under another path with the save procedure;
    // the tab and the workspace take the new name, the old file stays. A path
    // open in another tab is refused; an existing file is replaced only when
    // the user agrees.
    bool saveActiveUnder(const QString& path);
    bool saveAll();
    bool closeActive();
    bool closeAll();
    void insertFile(const QString& path);
    void activateDocument(int k);
    // "Save file before processing?": false when the user cancels.
    bool saveBeforeProcessing();

    // --- structure
    void analyse();
    void buildTree();
    // Analyse and rebuild the tree keeping the caret (after every command that
    // edits the text).
    void refresh();
    // Position of the caret line; with warn, faulty subentries are reported.
    [[nodiscard]] Position queryPosition(bool warn);
    // The position flags and subentry as the status line last computed them.
    [[nodiscard]] const Position& lastPosition() const { return m_position; }
    void syncTreeToCaret();

    // --- modes and state
    [[nodiscard]] bool transMode() const { return m_transMode; }
    void setTransMode(bool trans);
    // Applies the enabling rules now (they also run on every change).
    void updateActions();
    void updateStatus();
    // Panels 0-3 of the TRANS status line (in TRANS mode).
    void updateTransStatus();

    // The scheduler every edit runs through so one command causes one analysis.
    void scheduleRefreshCheck();
    // The search texts of both modes and the TRANS document's presence, which
    // the enabling rules read.
    void setSearchText(bool trans, const QString& text);
    [[nodiscard]] QString searchText(bool trans) const { return trans ? m_transSearch : m_entrySearch; }
    void setTransOpen(bool open);
    [[nodiscard]] bool transOpen() const { return m_transOpen; }
    // The TRANS document for start-up, exit and the TRANS edit commands.
    void setTransSession(TransSession* session) { m_transSession = session; }

signals:
    // A document tab became active (also after open, close and new).
    void activeDocumentChanged(int index);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Tab;

    // Layout (mainwindow_layout.cpp).
    void buildActions();
    QWidget* buildEntryPage();
    QWidget* buildTransPage();
    QWidget* buildBottomBar();
    QToolBar* makeToolBar(const QString& name, const QString& title, const QStringList& actions, bool textOnly);
    QGroupBox* makeClosableBox(const QString& name, const QString& title, const QString& panelAction);
    void layOutKeywordBars();
    void addGovernedButton(QToolBar* bar, QAction* action, QToolButton* button);

    // Documents (mainwindow_files.cpp).
    int addTab(const QString& path, DocState state);
    int addTabWithText(const QString& path, DocState state, const std::string& bytes, bool completeEnd = true);
    void removeTab(int k);
    bool writeDocument(int k, const std::string& path, bool keepBackup);
    bool saveUnder(int k, const QString& path);
    // The path document k may take (normalised), or empty after refusing a
    // path that another tab holds.
    QString claimPath(int k, const QString& path);
    QString askSaveName(int k, const char* existsQuestion, bool* cancelled);
    void rebuildReopenMenu();
    void restoreSession();
    bool confirmExit();
    void captureSettings();
    QString lastOpenFolder() const;

    // Editing (mainwindow_edit.cpp).
    void connectEditCommands();
    void editUndo(bool redo);
    void editCut();
    void editDelete();
    void editPaste();
    void editSelectAll();
    void printDocument();
    void printSetup();
    void stripIdColumns(bool checked);
    void showAbout();
    void togglePanel(const QString& name, bool on);

    // State (mainwindow_state.cpp).
    void onTabChanged(int k);
    void onEditorLinesChanged(ExforEditor* editor);
    void onEditorTextModified(ExforEditor* editor, int position, int type, int length);
    void onEditorClicked(ExforEditor* editor);
    void onEditorDoubleClicked(ExforEditor* editor);
    void onEditorContextMenu(ExforEditor* editor, const QPoint& pos);
    void onTreeNode(int line);
    void applyModeShortcuts();
    void scheduleUpdate();
    void clearEntryView();
    [[nodiscard]] WindowState currentState() const;
    void applyEnabling(const WindowState& s);

    Settings m_settings;
    Workspace m_workspace;
    std::vector<std::unique_ptr<Tab>> m_docs;
    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter* m_prompter;
    std::unique_ptr<FileChooser> m_ownChooser;
    FileChooser* m_chooser;
    KeywordLookup m_lookup;
    std::unique_ptr<DictionaryData> m_dictionary;
    EntryAnalysis m_noAnalysis;
    Position m_position;
    int m_positionLine = -1;
    int m_analysisCount = 0;

    ActionCatalogue* m_actions = nullptr;
    MainMenus* m_menus = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTabWidget* m_tabs = nullptr;
    StructureTreeView* m_entryTree = nullptr;
    StructureTreeView* m_transTree = nullptr;
    StatusLine* m_status = nullptr;
    StatusLine* m_transStatus = nullptr;
    ColumnHeader* m_header = nullptr;
    ColumnHeader* m_transHeader = nullptr;
    QFrame* m_errFrame = nullptr;
    QFrame* m_transErrFrame = nullptr;
    QSplitter* m_errSplitter = nullptr;
    QGroupBox* m_treeBox = nullptr;
    QGroupBox* m_transTreeBox = nullptr;
    QGroupBox* m_dictPanel = nullptr;
    QWidget* m_dictPanelBody = nullptr;
    QGroupBox* m_transBox = nullptr;
    QGroupBox* m_entryNumberBox = nullptr;
    QGroupBox* m_entryDateBox = nullptr;
    QLineEdit* m_entryNumberEdit = nullptr;
    QDateEdit* m_entryDateEdit = nullptr;
    QCheckBox* m_renumber = nullptr;
    QCheckBox* m_useIdColumns = nullptr;
    QCheckBox* m_useIdColumnsTrans = nullptr;
    QWidget* m_keywordBars = nullptr;
    QHash<QString, QAction*> m_buttonHolders; // keyword-line buttons by action
    ExforEditor* m_transEditor = nullptr;
    TransSession* m_transSession = nullptr;
    std::unique_ptr<QPrinter> m_printer;

    QString m_entrySearch, m_transSearch;
    bool m_transOpen = false;
    bool m_clipboardHasText = false;
    bool m_transMode = false;
    bool m_shown = false;
    bool m_updatePending = false;
    bool m_refreshPending = false;
    bool m_structureTouched = false; // an edit since the analysis changed a record it read
    int m_suppressChanges = 0;
    bool m_closing = false;
};

} // namespace caldera
