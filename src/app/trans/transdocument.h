#pragma once

#include "entry/analysis.h"
#include "main/transsession.h"
#include "trans/transfile.h"

#include <QObject>

#include <string>

namespace caldera {

class ExforEditor;
class MainWindow;
class TextDocument;

// The one TRANS document of the window: its file, state and analysis in the
// window's TRANS editor, and the file commands of TRANS mode.
class TransDocument : public QObject, public TransSession {
    Q_OBJECT
public:
    explicit TransDocument(MainWindow& window);
    ~TransDocument() override;

    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] TransState state() const { return m_state; }
    void setState(TransState state) { m_state = state; }
    [[nodiscard]] const TransAnalysis& analysis() const { return m_analysis; }
    [[nodiscard]] ExforEditor& editor() const;
    // The text, null while no TRANS document is open.
    [[nodiscard]] TextDocument* document() const;

    // Loads a file as the TRANS document (state 1) after closing the open one;
    // false when the close was cancelled or the file cannot be read.
    bool open(const std::string& path);
    void openWithDialog();
    // A TRANS reopen-menu item.
    void reopen(int position);
    // "Empty file": TRANS.000 in the TRANS folder, state 0, nothing on disk.
    void newEmpty();
    bool save();
    bool saveAs();
    // Close: the save question (Cancel or a failed save keep it open), then
    // the editor is emptied and the path goes to the TRANS reopen list.
    bool close();
    // "Save TRANS before processing?": false when cancelled.
    bool saveBeforeProcessing();
    void rebuildReopenMenu();

    // Analyse, rebuild the tree keeping the caret, show the path.
    void refresh() override;
    // The tree selects the node of the caret line.
    void syncTree();
    // Caret to a line, column 12, the tree following it.
    void gotoLine(int line);

    // TransSession
    void restore() override;
    [[nodiscard]] bool modified() const override;
    bool closeForExit() override;
    [[nodiscard]] std::string fileName() const override { return m_open ? m_path : std::string(); }

private:
    void load(const std::string& path, const std::string& bytes, TransState state);
    // The question of Close and Exit; false keeps the document.
    bool askToSave();
    bool writeTo(const std::string& path, TransState state);
    // The save dialog of TRANS files: the chosen path, empty when cancelled
    // or the exists question is answered No.
    std::string askSaveName(const char* existsQuestion);
    void showPath();

    MainWindow& m_window;
    bool m_open = false;
    std::string m_path;
    TransState m_state = TransState::New;
    TransAnalysis m_analysis;
    bool m_refreshPending = false;
};

} // namespace caldera
