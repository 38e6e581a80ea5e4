#pragma once

#include "keywords/composerdialog.h"

#include <string_view>

namespace caldera {

struct OwnComposer;
class KeywordTextFrame;

// A composer dialog of the reference and bookkeeping keywords: caption and
// help topics of its keyword, and OK refused on an empty text frame with the
// keyword's message.
class OwnComposerDialog : public ComposerDialog {
    Q_OBJECT
public:
    OwnComposerDialog(std::string_view keyword, Prompter& prompter, QWidget* parent);
    [[nodiscard]] ComposerResult result() const;

protected:
    // The frame whose lines the dialog hands back.
    void setTextFrame(KeywordTextFrame* frame) { m_text = frame; }
    bool okAllowed() override;
    bool hasText() const override;

private:
    const OwnComposer& m_composer;
    KeywordTextFrame* m_text = nullptr;
};

} // namespace caldera
