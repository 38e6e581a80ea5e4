#pragma once

#include <QWidget>

class QLabel;
class QStatusBar;
class QTableView;

namespace caldera {

class DataTable;
class DataTableModel;
class Prompter;

// The data table frame: the grid `FBK` over a DataTable and the status bar
// `StBr` with the selected column, the selected row and the row total. The
// grid's own keys insert and delete rows (Shift+Insert, Shift+Delete) and
// columns (Ctrl+Shift+Insert, Ctrl+Shift+Delete) through the table commands,
// never while a cell is being edited; a frame whose rows map one to one onto
// an entry refuses them.
class DataTableFrame : public QWidget {
    Q_OBJECT
public:
    DataTableFrame(DataTable& table, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] DataTable& table() { return m_table; }
    [[nodiscard]] DataTableModel* model() const { return m_model; }
    [[nodiscard]] QTableView* grid() const { return m_grid; }
    [[nodiscard]] QStatusBar* statusBar() const { return m_status; }
    [[nodiscard]] QLabel* statusPanel(int k) const { return m_panels[k]; }

    // Current column 1..N and data row 1..rows, 0 when none.
    [[nodiscard]] int currentColumn() const;
    [[nodiscard]] int currentRow() const;
    void setCurrent(int col, int row);
    // After the table changed: the grid redrawn, the current cell kept where it fits.
    void reload();
    void setStructureLocked(bool locked) { m_locked = locked; }
    [[nodiscard]] bool structureLocked() const { return m_locked; }
    void setStatusVisible(bool visible);
    // Runs a grid key command; true when the table changed.
    bool runGridKey(int key, Qt::KeyboardModifiers modifiers);

signals:
    // The table changed through the grid (an edit in place or a grid key).
    void tableChanged();
    // A double click on a column's titles.
    void renameRequested(int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStatus();

    DataTable& m_table;
    Prompter& m_prompter;
    DataTableModel* m_model;
    QTableView* m_grid;
    QStatusBar* m_status;
    QLabel* m_panels[3];
    bool m_locked = false;
};

} // namespace caldera
