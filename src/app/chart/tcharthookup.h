#pragma once

#include "chart/chartdocuments.h"
#include "chart/chartservices.h"

#include <QObject>

#include <optional>

class QWidget;

namespace caldera {

class DataTable;
class TCptFrm;
class TDtChrtNewDlg;
class TMainFrm;
class TNewGrphDlg;

// Puts the charts into the main window: "Chart" of both modes opens the
// "Data Chart" of open entries (in TRANS mode, of the entry at the caret), and
// the "Chart" button of every "Data Table" dialog opens the chart of its
// table. Owns the screen-capture window of the run.
class TChartHookup : public QObject {
    Q_OBJECT
public:
    explicit TChartHookup(TMainFrm& window);
    ~TChartHookup() override;

    [[nodiscard]] ChartServices services() const;
    // The entries "Add Curves to Chart" offers in the mode.
    [[nodiscard]] ChartEntries entries(bool trans) const;

    void openChart(bool trans);
    // The subentry at the caret of the active document (none on a NOSUBENT).
    [[nodiscard]] std::optional<TSubent> caretSubent() const;
    // The chart of a data table being edited; `subent` gives its information texts.
    void openTableChart(QWidget* parent, const DataTable& table, std::optional<TSubent> subent);

signals:
    // Just before a chart dialog runs (tests drive it from here).
    void chartOpened(TNewGrphDlg* dialog);
    void tableChartOpened(TDtChrtNewDlg* dialog);

private:
    TMainFrm& m_window;
    TCptFrm* m_capture = nullptr;
};

} // namespace caldera
