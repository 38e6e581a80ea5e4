#pragma once

#include "keywords/composerdlg.h"
#include "keywords/composertable.h"

#include <memory>

namespace caldera {

class CodeSource;
class TCodFrm;
class TFclFrm;
class TTtlFr;
class TextDocument;
struct TSubent;

// The coded keyword dialog (INSTITUTE, METHOD, DETECTOR, ANALYSIS, INC-SOURCE,
// ADD-RES, RESULT): a code picker on the keyword's dictionary.
class TCodDlg : public TComposerDlg {
    Q_OBJECT
public:
    TCodDlg(const GenericComposer& keyword, CodeSource* source, bool statusColumn, Prompter& prompter,
            QWidget* parent = nullptr);
    [[nodiscard]] TCodFrm* picker() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    TCodFrm* m_frame;
};

// The FACILITY dialog: facility codes and the institute list.
class TFacDlg : public TComposerDlg {
    Q_OBJECT
public:
    TFacDlg(CodeSource* facilities, CodeSource* institutes, bool statusColumn, const TextDocument* doc,
            const std::vector<TSubent>* subents, Prompter& prompter, QWidget* parent = nullptr);
    ~TFacDlg() override;
    [[nodiscard]] TFclFrm* picker() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    TFclFrm* m_frame;
};

// The free-text dialog (COMMENT, CORRECTION, CRITIQUE, INC-SPECT).
class TTitlDlg : public TComposerDlg {
    Q_OBJECT
public:
    TTitlDlg(const GenericComposer& keyword, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TTtlFr* frame() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    TTtlFr* m_frame;
};

} // namespace caldera
