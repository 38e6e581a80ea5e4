#pragma once

#include "keywords/composerdlg.h"
#include "reaction/reactionservices.h"

namespace caldera {

class TRctModFrm;
struct ReactionLists;

// "REACTION Input" ("REACTION Edit" when editing): the single-reaction frame
// above the dialog panel. OK hands the lines and the pointer switch on.
class TRctModDlg : public TComposerDlg {
    Q_OBJECT
public:
    TRctModDlg(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    [[nodiscard]] TRctModFrm* form() const { return m_form; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    TRctModFrm* m_form;
};

} // namespace caldera
