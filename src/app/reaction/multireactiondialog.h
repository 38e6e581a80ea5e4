#pragma once

#include "keywords/composerdialog.h"
#include "reaction/reactionservices.h"

namespace caldera {

class MultiReactionComposer;
struct ReactionLists;

// "REACTION Input (New)": the multi-row frame above the dialog panel. OK is
// refused while a row lacks target, incident particle or process; closing
// otherwise never asks.
class MultiReactionDialog : public ComposerDialog {
    Q_OBJECT
public:
    MultiReactionDialog(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    [[nodiscard]] MultiReactionComposer* form() const { return m_form; }
    [[nodiscard]] ComposerResult result() const;
    void reject() override;

signals:
    void pointerClicked(bool on);

protected:
    bool okAllowed() override;
    bool hasText() const override { return false; }

private:
    MultiReactionComposer* m_form;
};

} // namespace caldera
