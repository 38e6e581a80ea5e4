#pragma once

#include "entry/identifierframe.h"

namespace caldera {

// The entry identifier of the entry creators: "ENTRY:", the centre list with
// its "Center ID:" label and a four-digit number whose up and down buttons
// step through 1..9999 with wrap.
class EntryIdentifierFrame : public IdentifierFrame {
    Q_OBJECT
public:
    EntryIdentifierFrame(int& centerId, QWidget* parent = nullptr);

    // The five-character entry number, empty when the edit holds no number
    // in 0..9999 (the caller shows the error).
    [[nodiscard]] std::string entryNumber() const { return identifier(); }
};

} // namespace caldera
