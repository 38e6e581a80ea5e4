#pragma once

#include "config/optionpaths.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QToolButton;

namespace caldera {

class Prompter;
struct Settings;

// "Directory Sets": the three folder rows (entry path for editing, TRANS path
// for editing, entry path for TRANS), each with its "Path name search".
class DirectorySetsDialog : public QDialog {
    Q_OBJECT
public:
    DirectorySetsDialog(Settings& settings, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* rowEdit(int row) const { return m_edits[static_cast<std::size_t>(row)]; }
    [[nodiscard]] QToolButton* searchButton(int row) const { return m_search[static_cast<std::size_t>(row)]; }
    // Runs "Path Search" for a row (tests replace it).
    std::function<std::optional<QString>(const QString&)> pathSearch;

    void accept() override;

private:
    Settings& m_settings;
    Prompter& m_prompter;
    std::array<QLineEdit*, kDirectoryRows> m_edits{};
    std::array<QToolButton*, kDirectoryRows> m_search{};
};

} // namespace caldera
