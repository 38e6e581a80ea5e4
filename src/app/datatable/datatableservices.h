#pragma once

namespace caldera {

class PrecisionStore;
class Prompter;
class DictionaryData;
struct Settings;

// What the table dialogs need from the running window: the message boxes,
// the dictionary module (may be null), the precision records of the run and
// the settings they are kept in (written at exit; the defaults at once).
struct DataTableServices {
    Prompter* prompter = nullptr;
    DictionaryData* dictionary = nullptr;
    PrecisionStore* precision = nullptr;
    Settings* settings = nullptr;
};

} // namespace caldera
