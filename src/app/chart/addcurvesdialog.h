#pragma once

#include "chart/chartdocuments.h"

#include <QDialog>

class QComboBox;

namespace caldera {

class Prompter;
class CurveDefinitionFrame;
struct ChartModel;

// "Add Curves to Chart": an open entry, one of its subentries and the curve
// definition; OK adds the curves and stays open when they cannot be built.
class AddCurvesDialog : public QDialog {
    Q_OBJECT
public:
    AddCurvesDialog(ChartEntries entries, ChartModel& chart, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] CurveDefinitionFrame* definitionFrame() const { return m_frame; }
    void selectEntry(int k);
    void selectSubentry(int k);

    void accept() override;

private:
    void fillSubentries();
    void fillColumns();
    [[nodiscard]] const SubentStructure* subent() const;

    ChartEntries m_entries;
    ChartModel& m_chart;
    Prompter& m_prompter;
    QComboBox* m_entry = nullptr;
    QComboBox* m_subent = nullptr;
    CurveDefinitionFrame* m_frame = nullptr;
};

} // namespace caldera
