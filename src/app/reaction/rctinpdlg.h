#pragma once

#include "keywords/composerdlg.h"
#include "reaction/reactionservices.h"

namespace caldera {

class TRctInpFrm;
struct ReactionLists;

// "REACTION Input (New)": the multi-row frame above the dialog panel. OK is
// refused while a row lacks target, incident particle or process; closing
// otherwise never asks.
class TRctInpDlg : public TComposerDlg {
    Q_OBJECT
public:
    TRctInpDlg(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    [[nodiscard]] TRctInpFrm* form() const { return m_form; }
    [[nodiscard]] ComposerResult result() const;
    void reject() override;

signals:
    void pointerClicked(bool on);

protected:
    bool okAllowed() override;
    bool hasText() const override { return false; }

private:
    TRctInpFrm* m_form;
};

} // namespace caldera
