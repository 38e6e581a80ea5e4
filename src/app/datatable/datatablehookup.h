#pragma once

#include "datatable/datatableservices.h"
#include "datatable/precisionstore.h"

#include <QObject>

#include <functional>

namespace caldera {

class MainWindow;
struct EntryTableSource;

// Puts the numeric tables into the main window: the "Data Table" and "Input
// of Common Data" dialogs behind "DATA" and "COMMON..." (and EDIT of a DATA,
// COMMON, NODATA or NOCOMMON record), the main-window sort and the numeric
// check, with one set of precision records for the run.
class DataTableHookup : public QObject {
    Q_OBJECT
public:
    explicit DataTableHookup(MainWindow& window);
    ~DataTableHookup() override;

    [[nodiscard]] PrecisionStore& precision() { return m_precision; }
    [[nodiscard]] DataTableServices services();

    void inputData();
    void inputCommon();
    void sortData();
    void checkData();

private:
    void registerComposers();
    [[nodiscard]] EntryTableSource entrySource();
    void wire(const char* name, std::function<void()> handler);

    MainWindow& m_window;
    PrecisionStore m_precision;
};

} // namespace caldera
