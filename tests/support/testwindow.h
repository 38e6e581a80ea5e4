#pragma once

#include "main/exforeditor.h"
#include "main/mainwindow.h"

#include <QTemporaryDir>

#include <memory>

namespace caldera::test {

// A main window that asks the given prompter and file chooser instead of the
// user, at its normal (not maximized) size. Not yet shown, so hookups can be
// added first.
inline std::unique_ptr<MainWindow> newTestWindow(Prompter& prompter, FileChooser& chooser)
{
    auto w = std::make_unique<MainWindow>();
    w->setPrompter(&prompter);
    w->setFileChooser(&chooser);
    w->settings().mainWindowMaximized = false;
    return w;
}

// Fresh settings and work folders for one test function; the window reads its
// settings from the first.
inline void freshFolders(std::unique_ptr<QTemporaryDir>& config, std::unique_ptr<QTemporaryDir>& work)
{
    config = std::make_unique<QTemporaryDir>();
    work = std::make_unique<QTemporaryDir>();
    qputenv("CALDERA_CONFIG_DIR", config->path().toLocal8Bit());
}

// Closes the ENTRY documents without saving them, so the next window of the
// test starts without them.
inline void discardDocuments(MainWindow& w)
{
    while (w.documentCount() > 0) {
        w.activeEditor()->document().setModified(false);
        w.closeActive();
    }
}

} // namespace caldera::test
