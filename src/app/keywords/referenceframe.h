#pragma once

#include "keywords/referencefield.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace caldera {

class Prompter;
class ReferenceDictionaries;
class ReferenceFieldFrame;
class KeywordTextFrame;

// The REFERENCE frame: the keyword text frame, the reference parts with "New
// Record", and the DOI line with "Add DOI". The REFERENCE composer and the
// entry wizards show it.
class ReferenceFrame : public QWidget {
    Q_OBJECT
public:
    ReferenceFrame(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] ReferenceFieldFrame* referenceFrame() const { return m_reference; }
    [[nodiscard]] QLineEdit* doiEdit() const { return m_doi; }
    [[nodiscard]] QPushButton* addDoiButton() const { return m_addDoi; }

private:
    void newRecord();
    void addDoi();

    Prompter& m_prompter;
    ReferenceField m_field;
    KeywordTextFrame* m_frame;
    ReferenceFieldFrame* m_reference;
    QLineEdit* m_doi;
    QPushButton* m_addDoi;
};

} // namespace caldera
