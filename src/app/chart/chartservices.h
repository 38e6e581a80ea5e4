#pragma once

#include <string>

namespace caldera {

class FileChooser;
class Prompter;
class ScreenCaptureFrame;

// What the chart frame needs from the program: the message boxes, the file
// dialogs, the folder "Load Background" starts in (updated with the last one
// used) and the run's screen-capture window (null where the display cannot
// capture).
struct ChartServices {
    Prompter* prompter = nullptr;
    FileChooser* chooser = nullptr;
    std::string* imageCatalog = nullptr;
    ScreenCaptureFrame* capture = nullptr;
};

} // namespace caldera
