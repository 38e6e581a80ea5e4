#pragma once

namespace caldera {

class PrecisionStore;
class Prompter;
class TDtMd;
struct TSettings;

// What the table dialogs need from the running window: the message boxes,
// the dictionary module (may be null), the precision records of the run and
// the settings they are kept in (written at exit; the defaults at once).
struct DataTableServices {
    Prompter* prompter = nullptr;
    TDtMd* dictionary = nullptr;
    PrecisionStore* precision = nullptr;
    TSettings* settings = nullptr;
};

} // namespace caldera
