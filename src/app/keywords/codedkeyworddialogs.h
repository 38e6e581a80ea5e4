#pragma once

#include "keywords/composerdialog.h"
#include "keywords/composertable.h"

#include <memory>

namespace caldera {

class CodeSource;
class CodePickerFrame;
class FacilityFrame;
class KeywordTextFrame;
class TextDocument;
struct SubentStructure;

// The coded keyword dialog (INSTITUTE, METHOD, DETECTOR, ANALYSIS, INC-SOURCE,
// ADD-RES, RESULT): a code picker on the keyword's dictionary.
class CodedKeywordDialog : public ComposerDialog {
    Q_OBJECT
public:
    CodedKeywordDialog(const GenericComposer& keyword, CodeSource* source, bool statusColumn, Prompter& prompter,
            QWidget* parent = nullptr);
    [[nodiscard]] CodePickerFrame* picker() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    CodePickerFrame* m_frame;
};

// The FACILITY dialog: facility codes and the institute list.
class FacilityDialog : public ComposerDialog {
    Q_OBJECT
public:
    FacilityDialog(CodeSource* facilities, CodeSource* institutes, bool statusColumn, const TextDocument* doc,
            const std::vector<SubentStructure>* subents, Prompter& prompter, QWidget* parent = nullptr);
    ~FacilityDialog() override;
    [[nodiscard]] FacilityFrame* picker() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    FacilityFrame* m_frame;
};

// The free-text dialog (COMMENT, CORRECTION, CRITIQUE, INC-SPECT).
class FreeTextDialog : public ComposerDialog {
    Q_OBJECT
public:
    FreeTextDialog(const GenericComposer& keyword, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    KeywordTextFrame* m_frame;
};

} // namespace caldera
