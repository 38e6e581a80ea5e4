#pragma once

#include "entry/identifierfrm.h"

namespace caldera {

// The exchange-file identifier: a compact centre list and a three-digit
// number whose up and down buttons step through 1..999 with wrap.
class TFrmTrnsId : public TIdentifierFrm {
    Q_OBJECT
public:
    TFrmTrnsId(int& centerId, QWidget* parent = nullptr);
};

} // namespace caldera
