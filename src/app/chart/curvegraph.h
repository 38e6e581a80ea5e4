#pragma once

#include <qcustomplot.h>

namespace caldera {

// A curve's line series; with value marks on it writes the ordinate of every
// point it shows above the point.
class CurveGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;
    void setMarks(bool on) { m_marks = on; }
    [[nodiscard]] bool marks() const { return m_marks; }

protected:
    void draw(QCPPainter* painter) override;

private:
    bool m_marks = false;
};

} // namespace caldera
