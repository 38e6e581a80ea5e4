#pragma once

#include "supplinf/supplinfdialog.h"

#include <QObject>

namespace caldera {

class ChartHookup;
class DataTableHookup;
class MainWindow;
class OfficeHookup;

// Puts SUPPL-INF into the main window: the "SUPPL-INF" action opens "SUPPL-INF
// Input", and EDIT of a SUPPL-INF block opens "SUPPL-INF Edit" (registered as
// the keyword's composer). The table dialogs' services and the office
// feature's import and export serve its table.
class SupplInfHookup : public QObject {
    Q_OBJECT
public:
    SupplInfHookup(MainWindow& window, DataTableHookup& tables, OfficeHookup* office, ChartHookup* charts);
    ~SupplInfHookup() override;

    void input();
    // An editor with the import, export and chart of the run.
    void equip(SupplInfFrame& editor);

private:
    [[nodiscard]] SupplInfDialog::TableHandler importHandler();
    [[nodiscard]] SupplInfDialog::TableHandler exportHandler();

    MainWindow& m_window;
    DataTableHookup& m_tables;
    OfficeHookup* m_office;
    ChartHookup* m_charts;
};

} // namespace caldera
