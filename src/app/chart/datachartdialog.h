#pragma once

#include "chart/chartdocuments.h"
#include "chart/chartservices.h"

#include <QDialog>

namespace caldera {

class ChartFrame;

// The main window's "Data Chart": curves gathered from the DATA sections of
// any open entry until "Clear Curves".
class DataChartDialog : public QDialog {
    Q_OBJECT
public:
    DataChartDialog(ChartEntriesProvider entries, ChartServices services, QWidget* parent = nullptr);

    [[nodiscard]] ChartFrame* chart() const { return m_chart; }
    // "Add Curves": true when curves were added.
    bool addCurves();
    void clearCurves();

signals:
    // The "Add Curves to Chart" dialog is about to open (tests fill it in).
    void curveDialogOpened(QDialog* dialog);

private:
    ChartEntriesProvider m_entries;
    ChartServices m_services;
    ChartFrame* m_chart = nullptr;
};

} // namespace caldera
