#pragma once

#include "main/mainwindow.h"

namespace caldera {

// One open ENTRY document: its editor and the analysis of its text.
struct MainWindow::Tab {
    ExforEditor* editor = nullptr;
    EntryAnalysis analysis;
};

// Blocks the window's reaction to editor changes while a command edits.
class ChangeGuard {
public:
    explicit ChangeGuard(int& counter) : m_counter(counter) { ++m_counter; }
    ~ChangeGuard() { --m_counter; }
    ChangeGuard(const ChangeGuard&) = delete;
    ChangeGuard& operator=(const ChangeGuard&) = delete;

private:
    int& m_counter;
};

} // namespace caldera
