#pragma once

#include "keywords/composerregistry.h"

#include <QDialog>

class QVBoxLayout;

namespace caldera {

class Prompter;
class KeywordPanel;

// The frame of every composer dialog: its content above the panel, the OK
// check, and "Close without adding?" for every other way of closing.
class ComposerDialog : public QDialog {
    Q_OBJECT
public:
    ComposerDialog(Prompter& prompter, QWidget* parent);

    // Caption, placement choices (hidden while editing) and the position text.
    void applyRequest(const ComposerRequest& request, const QString& defaultCaption, const QString& positionText);
    [[nodiscard]] KeywordPanel* panel() const { return m_panel; }
    [[nodiscard]] Placement placement() const;

    void reject() override;

protected:
    void setContent(QWidget* content);
    // OK may close the dialog (else it has said why).
    [[nodiscard]] virtual bool okAllowed() = 0;
    [[nodiscard]] virtual bool hasText() const = 0;

    Prompter& m_prompter;

private:
    void tryOk();

    QVBoxLayout* m_layout;
    KeywordPanel* m_panel;
};

} // namespace caldera
