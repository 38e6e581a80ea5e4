#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;

namespace caldera {

class ProcessRunner;
class CheckResultFrame;
class MainWindow;
class TextDocument;

// The document an outside-program command of one mode works on.
struct ToolTarget {
    std::function<TextDocument*()> document;   // null when there is none
    std::function<std::string()> path;         // its full file name
    // The mode's "Save ... before processing?": false when the user cancels.
    std::function<bool()> saveBeforeProcessing;
    // After the ORDER result dialog: analyse again and rebuild the tree.
    std::function<void()> afterOrder;
    QCheckBox* useIdColumns = nullptr;
};

// Puts the outside programs into the main window: "Check...", "Checker",
// "Order...", "X4+ Viewer..." with their result panels and the ORDER result
// dialog. The TRANS twins stay hidden until a TRANS document is attached.
class ToolsHookup : public QObject {
    Q_OBJECT
public:
    explicit ToolsHookup(MainWindow& window);
    ~ToolsHookup() override;

    [[nodiscard]] CheckResultFrame* entryResults() const { return m_entryResults; }
    [[nodiscard]] CheckResultFrame* transResults() const { return m_transResults; }

    // Wires and shows "Check", "Checker" and "Order" of TRANS mode.
    void attachTrans(ToolTarget target);
    // Replaces the runner that starts the programs (null: the system's).
    void setProcessRunner(ProcessRunner* runner);

    void check(bool trans);
    void transCheck(bool trans);
    void order(bool trans);
    void x4View();

private:
    [[nodiscard]] ToolTarget* target(bool trans);
    [[nodiscard]] CheckResultFrame* results(bool trans) const { return trans ? m_transResults : m_entryResults; }
    [[nodiscard]] ProcessRunner& runner() const { return *m_runner; }
    void wire(const char* name, std::function<void()> handler);
    bool renumberBeforeOrder();

    MainWindow& m_window;
    std::unique_ptr<ProcessRunner> m_ownRunner;
    ProcessRunner* m_runner;
    ToolTarget m_entry;
    std::unique_ptr<ToolTarget> m_trans;
    CheckResultFrame* m_entryResults = nullptr;
    CheckResultFrame* m_transResults = nullptr;
};

} // namespace caldera
