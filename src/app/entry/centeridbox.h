#pragma once

#include <QComboBox>

namespace caldera {

// The centre identifier list: the 27 area characters, preset from and stored
// into the setting "Center Id"; the hint names the selected area's centre.
class CenterIdBox : public QComboBox {
    Q_OBJECT
public:
    CenterIdBox(int& centerId, QWidget* parent = nullptr);

    [[nodiscard]] int areaIndex() const { return currentIndex(); }
    [[nodiscard]] char area() const;

private:
    void areaChosen(int index);

    int& m_centerId;
};

} // namespace caldera
