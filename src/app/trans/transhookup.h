#pragma once

#include "trans/transinformationdialog.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace caldera {

class MainWindow;
class TransDocument;

// Puts TRANS mode into the main window: the TRANS file commands, new TRANS
// files, Add Entry, Add to TRANS from ENTRY mode, taking an entry out, TRANS
// Information, the TRANS tree with its pop-up, and the outside programs'
// TRANS twins.
class TransHookup : public QObject {
    Q_OBJECT
public:
    explicit TransHookup(MainWindow& window);
    ~TransHookup() override;

    [[nodiscard]] TransDocument& document() const { return *m_doc; }
    [[nodiscard]] QMenu* treePopup() const { return m_treePopup; }
    // "Data Base" of TRANS Information shows once an exporter is set.
    void setDatabaseExport(TransInfoDatabaseExport exporter) { m_databaseExport = std::move(exporter); }

    void newTrans();
    void addEntry();
    void addToTrans();
    void takeOut();
    void deleteNode();
    void information();

private:
    void wire(const char* name, std::function<void()> handler);
    // The entry of the TRANS caret after a fresh analysis, -1 when none.
    [[nodiscard]] int currentEntry();
    // Open ENTRY documents with unsaved edits among the paths are saved first
    // (or not, as the user says); false when cancelled.
    bool saveOpenEntries(const std::vector<std::string>& paths);
    void stripIdColumns(bool checked);

    MainWindow& m_window;
    TransDocument* m_doc;
    QMenu* m_treePopup;
    TransInfoDatabaseExport m_databaseExport;
};

} // namespace caldera
