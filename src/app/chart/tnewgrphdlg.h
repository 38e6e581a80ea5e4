#pragma once

#include "chart/chartdocuments.h"
#include "chart/chartservices.h"

#include <QDialog>

namespace caldera {

class TChrtFrm;

// The main window's "Data Chart": curves gathered from the DATA sections of
// any open entry until "Clear Curves".
class TNewGrphDlg : public QDialog {
    Q_OBJECT
public:
    TNewGrphDlg(ChartEntriesProvider entries, ChartServices services, QWidget* parent = nullptr);

    [[nodiscard]] TChrtFrm* chart() const { return m_chart; }
    // "Add Curves": true when curves were added.
    bool addCurves();
    void clearCurves();

signals:
    // The "Add Curves to Chart" dialog is about to open (tests fill it in).
    void curveDialogOpened(QDialog* dialog);

private:
    ChartEntriesProvider m_entries;
    ChartServices m_services;
    TChrtFrm* m_chart = nullptr;
};

} // namespace caldera
