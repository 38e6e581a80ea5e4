#pragma once

#include <QObject>

#include <functional>

namespace caldera {

class TDataTableHookup;
class TMainFrm;
class TSupplInfHookup;

// Puts the three subentry wizards into the main window: "SUBENTRY001-Wizard",
// "SUBENTRY-Wizard" and "SUBENTRY SUPPL-INF". Each inserts its subentry into
// the active document as one undo step.
class TSubWizardHookup : public QObject {
    Q_OBJECT
public:
    // The table services serve the SUPPL-INF editor; `supplInf` (may be null)
    // gives it its import, export and chart.
    TSubWizardHookup(TMainFrm& window, TDataTableHookup& tables, TSupplInfHookup* supplInf);

    void subent001Wizard();
    void subentWizard();
    void supplInfWizard();

private:
    void wire(const char* name, std::function<void()> handler);

    TMainFrm& m_window;
    TDataTableHookup& m_tables;
    TSupplInfHookup* m_supplInf;
};

} // namespace caldera
