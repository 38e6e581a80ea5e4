#pragma once

#include <string>

namespace caldera {

// The TRANS document as the window's start-up, shut-down and edit commands
// see it; the TRANS feature implements it.
class TransSession {
public:
    virtual ~TransSession() = default;
    // At the first showing: reopens the TRANS file of the last run.
    virtual void restore() = 0;
    [[nodiscard]] virtual bool modified() const = 0;
    // At exit: the save question of a modified TRANS document; false keeps
    // the program running.
    virtual bool closeForExit() = 0;
    // Stored as "TRANS Name" at exit; empty without a TRANS document.
    [[nodiscard]] virtual std::string fileName() const = 0;
    // After an edit command of TRANS mode: analyse and rebuild the tree.
    virtual void refresh() = 0;
};

} // namespace caldera
