#pragma once

#include "keywords/referencefield.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace caldera {

class Prompter;
class ReferenceDictionaries;
class TRfrnBsFrm;
class TTtlFr;

// The REFERENCE frame: the keyword text frame, the reference parts with "New
// Record", and the DOI line with "Add DOI". The REFERENCE composer and the
// entry wizards show it.
class TRfrnFrm : public QWidget {
    Q_OBJECT
public:
    TRfrnFrm(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] TTtlFr* frame() const { return m_frame; }
    [[nodiscard]] TRfrnBsFrm* referenceFrame() const { return m_reference; }
    [[nodiscard]] QLineEdit* doiEdit() const { return m_doi; }
    [[nodiscard]] QPushButton* addDoiButton() const { return m_addDoi; }

private:
    void newRecord();
    void addDoi();

    Prompter& m_prompter;
    ReferenceField m_field;
    TTtlFr* m_frame;
    TRfrnBsFrm* m_reference;
    QLineEdit* m_doi;
    QPushButton* m_addDoi;
};

} // namespace caldera
