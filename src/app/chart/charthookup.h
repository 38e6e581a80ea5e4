#pragma once

#include "chart/chartdocuments.h"
#include "chart/chartservices.h"

#include <QObject>

#include <optional>

class QWidget;

namespace caldera {

class DataTable;
class ScreenCaptureFrame;
class TableChartDialog;
class MainWindow;
class DataTableDialog;
class DataChartDialog;

// Puts the charts into the main window: "Chart" of both modes opens the
// "Data Chart" of open entries (in TRANS mode, of the entry at the caret), and
// the "Chart" button of every "Data Table" dialog opens the chart of its
// table. Owns the screen-capture window of the run.
class ChartHookup : public QObject {
    Q_OBJECT
public:
    explicit ChartHookup(MainWindow& window);
    ~ChartHookup() override;

    [[nodiscard]] ChartServices services() const;
    // The entries "Add Curves to Chart" offers in the mode.
    [[nodiscard]] ChartEntries entries(bool trans) const;

    void openChart(bool trans);
    // The subentry at the caret of the active document (none on a NOSUBENT).
    [[nodiscard]] std::optional<SubentStructure> caretSubent() const;
    // The chart of a data table being edited; `subent` gives its information
    // texts, `editor` (when given) is the "Data Table" dialog the figure's
    // points go into.
    void openTableChart(QWidget* parent, const DataTable& table, std::optional<SubentStructure> subent,
                        DataTableDialog* editor = nullptr);

signals:
    // Just before a chart dialog runs (tests drive it from here).
    void chartOpened(DataChartDialog* dialog);
    void tableChartOpened(TableChartDialog* dialog);

private:
    MainWindow& m_window;
    ScreenCaptureFrame* m_capture = nullptr;
};

} // namespace caldera
