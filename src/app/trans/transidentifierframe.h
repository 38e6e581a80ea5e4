#pragma once

#include "entry/identifierframe.h"

namespace caldera {

// The exchange-file identifier: a compact centre list and a three-digit
// number whose up and down buttons step through 1..999 with wrap.
class TransIdentifierFrame : public IdentifierFrame {
    Q_OBJECT
public:
    TransIdentifierFrame(int& centerId, QWidget* parent = nullptr);
};

} // namespace caldera
