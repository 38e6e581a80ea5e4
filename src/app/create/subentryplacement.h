#pragma once

#include "create/subentplacement.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace caldera {

class Prompter;

// How a subentry dialog words and presets its placement choice.
struct SubentryPlacementStyle {
    const char* groupTitle = "SUBENT Input Options";
    const char* afterCurrentCaption = "After Current SUBENT";
    bool endOfFileListedFirst = false;
    bool endOfFileAtStart = false;  // else "after current" when there is a current subentry
    bool endOfFileAlwaysProposes = false; // choosing "End of File" puts its number back even when typed
};

// The "SUBENT Number" edit and the choice between "after the current
// subentry" and "End of File" of the subentry dialogs. The number follows the
// chosen option's proposal until the user types into the edit. The caller
// lays out `numberEdit()` and `optionsGroup()`.
class SubentryPlacement : public QObject {
    Q_OBJECT
public:
    SubentryPlacement(const DataSubentProposal& proposal, const SubentryPlacementStyle& style, QWidget* parent);

    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QGroupBox* optionsGroup() const { return m_group; }
    [[nodiscard]] QRadioButton* afterCurrentButton() const { return m_afterCurrent; }
    [[nodiscard]] QRadioButton* endOfFileButton() const { return m_endOfFile; }

    // The line the subentry goes before.
    [[nodiscard]] int insertionLine() const;
    // The number typed, 1..999; otherwise the error is shown and nothing returned.
    [[nodiscard]] std::optional<int> readNumber(Prompter& prompter) const;

    // OK of a wizard: the number read, the records composed whole, then
    // inserted before the chosen line. False, with nothing inserted, when the
    // number or a record is refused (the message shown) or `insert` declines.
    using Composer = std::function<std::optional<std::vector<std::string>>(int number, std::string& error)>;
    using Inserter = std::function<bool(int before, const std::vector<std::string>& records)>;
    [[nodiscard]] bool insertComposed(Prompter& prompter, const Composer& compose, const Inserter& insert) const;

private:
    void optionChosen(bool endOfFile);

    DataSubentProposal m_proposal;
    SubentryPlacementStyle m_style;
    QLineEdit* m_number;
    QGroupBox* m_group;
    QRadioButton* m_afterCurrent;
    QRadioButton* m_endOfFile;
    bool m_typed = false;
};

} // namespace caldera
