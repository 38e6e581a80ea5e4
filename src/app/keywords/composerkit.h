#pragma once

#include "keywords/composerregistry.h"

#include <QString>

#include <string_view>

class QComboBox;

namespace caldera {

class KeywordTextFrame;

// What a composer dialog hands back on OK: its text frame's lines and regime
// and the chosen placement.
[[nodiscard]] ComposerResult FrameResult(const KeywordTextFrame& frame, Placement placement);
// EDIT: the frame loaded with the block's text in the regime it opens with.
void LoadEditFrame(KeywordTextFrame& frame, const ComposerRequest& request);

// A fixed single-byte text (caption, help topic) for a widget.
[[nodiscard]] inline QString ViewText(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// An editable list of dictionary codes: completion as typed, 12 rows, nothing
// inserted by typing.
void SetUpCodeList(QComboBox* list);

} // namespace caldera
