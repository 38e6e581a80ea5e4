#pragma once

#include "supplinf/tdlgsplinf.h"

#include <QObject>

namespace caldera {

class TChartHookup;
class TDataTableHookup;
class TMainFrm;
class TOfficeHookup;

// Puts SUPPL-INF into the main window: the "SUPPL-INF" action opens "SUPPL-INF
// Input", and EDIT of a SUPPL-INF block opens "SUPPL-INF Edit" (registered as
// the keyword's composer). The table dialogs' services and the office
// feature's import and export serve its table.
class TSupplInfHookup : public QObject {
    Q_OBJECT
public:
    TSupplInfHookup(TMainFrm& window, TDataTableHookup& tables, TOfficeHookup* office, TChartHookup* charts);
    ~TSupplInfHookup() override;

    void input();
    // An editor with the import, export and chart of the run.
    void equip(TfrmSupplInf& editor);

private:
    [[nodiscard]] TDlgSplInf::TableHandler importHandler();
    [[nodiscard]] TDlgSplInf::TableHandler exportHandler();

    TMainFrm& m_window;
    TDataTableHookup& m_tables;
    TOfficeHookup* m_office;
    TChartHookup* m_charts;
};

} // namespace caldera
