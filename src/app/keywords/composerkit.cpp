/*
 * Shared helpers for the composer dialogs. FrameResult copies a text frame's lines and user-format
 * flag into a result, together with the caller's placement. LoadEditFrame fills a frame from
 * StartEditFrame's lines and regime. SetUpCodeList configures a code combo box.
 */
#include "keywords/composerkit.h"

#include "keywords/editframe.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QCompleter>

namespace caldera {

ComposerResult FrameResult(const KeywordTextFrame& frame, Placement placement)
{
    ComposerResult r;
    r.lines = frame.lines();
    r.options.userFormat = frame.isUserFormat();
    r.placement = placement;
    return r;
}

void LoadEditFrame(KeywordTextFrame& frame, const ComposerRequest& request)
{
    const EditFrameStart start = StartEditFrame(request);
    frame.setLines(start.lines);
    frame.setUserFormat(start.userFormat);
}

void SetUpCodeList(QComboBox* list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(12);
    // Making the box editable first gives it the default completer used here; completion then
    // fills in the rest of a matching code inline.
    list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

} // namespace caldera
