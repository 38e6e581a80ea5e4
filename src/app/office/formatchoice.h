#pragma once

class QButtonGroup;
class QWidget;

namespace caldera {

// The "File Format" group of the import and export dialogs: "Text", "WORD"
// and "EXCEL" with the ids of TableFileFormat, "Text" checked. The group box
// is returned; the buttons are in `group`.
QWidget* MakeFormatChoice(QWidget* parent, QButtonGroup*& group);

} // namespace caldera
