#pragma once

#include "dict/nuclideindex.h"
#include "reaction/elementlookup.h"

#include <QString>

#include <memory>
#include <vector>

namespace caldera {

class Prompter;
class DictionaryData;
struct Settings;

// What the REACTION dialogs and the nuclide lookups read: the dictionary
// module, the settings, the message boxes, the folder of the code lists, and
// the nuclide codes and periodic table loaded once per dialog.
struct ReactionServices {
    DictionaryData* dict = nullptr;
    const Settings* settings = nullptr;
    Prompter* prompter = nullptr;
    QString programDir;
    std::shared_ptr<const NuclideCodes> codes;
    std::vector<Element> elements;

    // Loads the nuclide codes and the periodic table from the module; the code
    // lists are read from `programDir` (the folder of the program when empty).
    [[nodiscard]] static ReactionServices Make(DictionaryData& dict, const Settings& settings, Prompter& prompter,
                                               QString programDir = {});
    [[nodiscard]] QString codeListPath(const char* name) const;
};

} // namespace caldera
