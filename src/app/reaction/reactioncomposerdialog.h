#pragma once

#include "keywords/composerdialog.h"
#include "reaction/reactionservices.h"

namespace caldera {

class ReactionComposerFrame;
struct ReactionLists;

// "REACTION Input" ("REACTION Edit" when editing): the single-reaction frame
// above the dialog panel. OK hands the lines and the pointer switch on.
class ReactionComposerDialog : public ComposerDialog {
    Q_OBJECT
public:
    ReactionComposerDialog(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    [[nodiscard]] ReactionComposerFrame* form() const { return m_form; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    ReactionComposerFrame* m_form;
};

} // namespace caldera
