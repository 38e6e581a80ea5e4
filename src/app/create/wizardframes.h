#pragma once

#include "create/wizardmodel.h"
#include "create/wizardpages.h"
#include "keywords/referencedictionaries.h"
#include "reaction/reactionlists.h"
#include "reaction/reactionservices.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QScrollArea;
class QWidget;

namespace caldera {

class Prompter;
class AuthorFrame;
class CodePickerFrame;
class CommonColumnsFrame;
class DictionaryData;
class ReactionComposerFrame;
class ReferenceFrame;
class KeywordTextFrame;
struct Settings;

// What the entry wizards' frames are built on: the run's dictionary (as
// code sources and reaction lists), the settings and the message boxes.
class WizardKit {
public:
    WizardKit(DictionaryData& dict, Settings& settings, Prompter& prompter);

    [[nodiscard]] DictionaryData& dict() { return m_dict; }
    [[nodiscard]] Settings& settings() { return m_settings; }
    [[nodiscard]] Prompter& prompter() { return m_prompter; }
    [[nodiscard]] ReferenceDictionaries& sources() { return m_sources; }
    [[nodiscard]] bool statusColumn() const;

    // What the shared wizard pages are built on.
    [[nodiscard]] WizardFrameServices services();
    // The obligatory bibliography page, the AUTHOR frame set as the options say.
    [[nodiscard]] WizardObligatoryPage* obligatoryPage();
    [[nodiscard]] ReactionComposerFrame* reactionFrame();
    [[nodiscard]] CommonColumnsFrame* commonFrame();

private:
    DictionaryData& m_dict;
    Settings& m_settings;
    Prompter& m_prompter;
    ReferenceDictionaries m_sources;
    ReactionServices m_reaction;
    ReactionLists m_lists;
};

// A button of the wizards' rows, never the default.
[[nodiscard]] QPushButton* WizardButton(const char* caption, const char* name, const char* hint, QWidget* parent);
// A page in a scroll area, for screens smaller than its frames.
[[nodiscard]] QScrollArea* Scrolled(QWidget* page);

// "CREATE" of the wizards once the records are composed: a refused COMMON
// cell is shown; otherwise the creator gets the text. False when the wizard
// stays open.
[[nodiscard]] bool HandOver(const std::string& entryNumber, const std::optional<std::vector<std::string>>& records,
                            const std::string& error, Prompter& prompter,
                            const std::function<bool(const std::string&, const std::string&)>& creator);

// The code lists of a page take the width they are given rather than that of
// their longest expansion, so two frames fit side by side.
void NarrowLists(QWidget* page);

// A grid's columns as the wizards keep them, and back.
[[nodiscard]] std::vector<CommonColumn> StoredColumns(const CommonColumnsFrame& frame);
void ShowColumns(CommonColumnsFrame& frame, const std::vector<CommonColumn>& columns);

} // namespace caldera
