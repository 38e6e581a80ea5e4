#pragma once

#include <functional>
#include <string>

namespace caldera {

class DataTable;
class FileChooser;
class Prompter;
class ScreenCaptureFrame;
class DictionaryData;

// What the chart frame needs from the program: the message boxes, the file
// dialogs, the folder "Load Background" starts in (updated with the last one
// used) and the run's screen-capture window (null where the display cannot
// capture).
struct ChartServices {
    Prompter* prompter = nullptr;
    FileChooser* chooser = nullptr;
    std::string* imageCatalog = nullptr;
    ScreenCaptureFrame* capture = nullptr;
    // The figure tools: the table "To Data Table" writes into and what to call
    // after it changed (none in the main window's chart), the dictionary for
    // its headings, and the entry file the figure is kept beside ("" for an
    // entry never saved).
    DataTable* table = nullptr;
    std::function<void()> tableChanged;
    DictionaryData* dictionary = nullptr;
    std::string entryPath;
};

} // namespace caldera
