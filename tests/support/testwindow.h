#pragma once

#include "main/mainfrm.h"

#include <memory>

namespace caldera::test {

// A main window that asks the given prompter and file chooser instead of the
// user, at its normal (not maximized) size. Not yet shown, so hookups can be
// added first.
inline std::unique_ptr<TMainFrm> newTestWindow(Prompter& prompter, FileChooser& chooser)
{
    auto w = std::make_unique<TMainFrm>();
    w->setPrompter(&prompter);
    w->setFileChooser(&chooser);
    w->settings().mainWindowMaximized = false;
    return w;
}

} // namespace caldera::test
