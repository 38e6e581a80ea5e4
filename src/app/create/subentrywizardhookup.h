#pragma once

#include <QObject>

#include <functional>

namespace caldera {

class DataTableHookup;
class MainWindow;
class SupplInfHookup;

// Puts the three subentry wizards into the main window: "SUBENTRY001-Wizard",
// "SUBENTRY-Wizard" and "SUBENTRY SUPPL-INF". Each inserts its subentry into
// the active document as one undo step.
class SubentryWizardHookup : public QObject {
    Q_OBJECT
public:
    // The table services serve the SUPPL-INF editor; `supplInf` (may be null)
    // gives it its import, export and chart.
    SubentryWizardHookup(MainWindow& window, DataTableHookup& tables, SupplInfHookup* supplInf);

    void subent001Wizard();
    void subentWizard();
    void supplInfWizard();

private:
    void wire(const char* name, std::function<void()> handler);

    MainWindow& m_window;
    DataTableHookup& m_tables;
    SupplInfHookup* m_supplInf;
};

} // namespace caldera
