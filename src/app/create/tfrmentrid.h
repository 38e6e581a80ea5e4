#pragma once

#include "entry/identifierfrm.h"

namespace caldera {

// The entry identifier of the entry creators: "ENTRY:", the centre list with
// its "Center ID:" label and a four-digit number whose up and down buttons
// step through 1..9999 with wrap.
class TFrmEntrId : public TIdentifierFrm {
    Q_OBJECT
public:
    TFrmEntrId(int& centerId, QWidget* parent = nullptr);

    // The five-character entry number, empty when the edit holds no number
    // in 0..9999 (the caller shows the error).
    [[nodiscard]] std::string entryNumber() const { return identifier(); }
};

} // namespace caldera
