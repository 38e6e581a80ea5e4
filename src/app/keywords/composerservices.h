#pragma once

#include "entry/subentstructure.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace caldera {

class Prompter;
class DictionaryData;
class TextDocument;
struct Settings;

// What the composer dialogs need from the running window: where to show, the
// dictionary module, the settings, the message boxes, the active document and
// its analysis, and the position text of the status bar.
struct ComposerServices {
    std::function<QWidget*()> parent;
    std::function<DictionaryData*()> dictionary;
    std::function<Settings*()> settings;
    std::function<Prompter*()> prompter;
    std::function<const TextDocument*()> document;
    std::function<const std::vector<SubentStructure>*()> subents;
    std::function<QString()> positionText;
    // "Use spaces between Authors" changed the setting: the writer's copy follows.
    std::function<void(bool)> spaceInAuthorListChanged;
};

} // namespace caldera
