#pragma once

#include "chart/chartdocuments.h"

#include <QDialog>

class QComboBox;

namespace caldera {

class Prompter;
class TAddCrvNewFrm;
struct ChartModel;

// "Add Curves to Chart": an open entry, one of its subentries and the curve
// definition; OK adds the curves and stays open when they cannot be built.
class TCrvSlctDlg : public QDialog {
    Q_OBJECT
public:
    TCrvSlctDlg(ChartEntries entries, ChartModel& chart, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] TAddCrvNewFrm* definitionFrame() const { return m_frame; }
    void selectEntry(int k);
    void selectSubentry(int k);

    void accept() override;

private:
    void fillSubentries();
    void fillColumns();
    [[nodiscard]] const TSubent* subent() const;

    ChartEntries m_entries;
    ChartModel& m_chart;
    Prompter& m_prompter;
    QComboBox* m_entry = nullptr;
    QComboBox* m_subent = nullptr;
    TAddCrvNewFrm* m_frame = nullptr;
};

} // namespace caldera
