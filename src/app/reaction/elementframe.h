#pragma once

#include "reaction/elementlookup.h"

#include <QWidget>

#include <memory>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPushButton;
class QToolButton;

namespace caldera {

// The element and isotope frame: a periodic table of buttons (Z = 0 is
// "Particles"), the "Isotopes" and "Chemical Compounds" lists with their
// "Select", and the code buttons "ELEM/MASS", "MASS", "ELEM", "NPART". What
// it shows depends on the mode; every choice is reported by `chosen`.
class ElementFrame : public QWidget {
    Q_OBJECT
public:
    ElementFrame(std::shared_ptr<const NuclideCodes> codes, const std::vector<Element>& elements, ElementMode mode,
            QWidget* parent = nullptr);

    [[nodiscard]] ElementMode mode() const { return m_mode; }
    // Lists the nuclides (and compounds) of an element, first entries selected.
    void listElement(int z);
    [[nodiscard]] int currentElement() const { return m_z; }
    [[nodiscard]] QToolButton* elementButton(int z) const;
    [[nodiscard]] QListWidget* isotopes() const { return m_isotopes; }
    [[nodiscard]] QListWidget* compounds() const { return m_compounds; }
    [[nodiscard]] QPushButton* isotopeSelect() const { return m_isotopeSelect; }
    [[nodiscard]] QPushButton* compoundSelect() const { return m_compoundSelect; }
    [[nodiscard]] int elementCount() const { return static_cast<int>(m_buttons.size()); }

signals:
    void chosen(const QString& text);

private:
    std::shared_ptr<const NuclideCodes> m_codes;
    ElementMode m_mode;
    int m_z = -1;
    std::vector<QToolButton*> m_buttons; // by Z, null where the table has no element
    QButtonGroup* m_group;
    QListWidget* m_isotopes;
    QListWidget* m_compounds;
    QPushButton* m_isotopeSelect;
    QPushButton* m_compoundSelect;
    QGroupBox* m_compoundBox;
};

} // namespace caldera
