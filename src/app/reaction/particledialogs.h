#pragma once

#include "reaction/reactionservices.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace caldera {

class ElementFrame;
class DictDataset;

// Switches the particle table to one subfield for the life of a particle
// dialog and puts the shared state back however the dialog closes.
class ParticleFilterGuard {
public:
    ParticleFilterGuard(DictionaryData& dict, const std::string& subfield);
    ~ParticleFilterGuard();
    ParticleFilterGuard(const ParticleFilterGuard&) = delete;
    ParticleFilterGuard& operator=(const ParticleFilterGuard&) = delete;

private:
    DictionaryData& m_dict;
    std::string m_subfield;
    bool m_filtered;
    bool m_notify;
};

// The particle pickers of SF2, SF3 and SF7: a grid "Particle Code" of the
// particles the subfield allows (by code), the element frame in particle
// mode, and each dialog's own lists. Any "Select" or code button closes the
// dialog with the chosen text.
class ParticleDialog : public QDialog {
    Q_OBJECT
public:
    [[nodiscard]] const QString& chosenText() const { return m_chosen; }
    [[nodiscard]] QTableWidget* particles() const { return m_particles; }
    [[nodiscard]] ElementFrame* elements() const { return m_elements; }
    [[nodiscard]] QPushButton* particleSelect() const { return m_particleSelect; }

protected:
    ParticleDialog(const QString& caption, const char* subfield, const ReactionServices& services, QWidget* parent);
    void choose(const QString& text);
    // The particle's "Name" in the current grid row, and its code.
    [[nodiscard]] QString currentParticle() const;
    [[nodiscard]] std::string currentParticleCode() const;
    QWidget* m_extra; // each dialog's own lists, above the element frame

    ReactionServices m_services;
    ParticleFilterGuard m_guard;
    std::vector<int> m_positions; // grid row -> IncTbl position

private:
    QTableWidget* m_particles;
    QPushButton* m_particleSelect;
    ElementFrame* m_elements;
    QString m_chosen;
};

// "Incident Particle".
class ProjectileDialog : public ParticleDialog {
    Q_OBJECT
public:
    ProjectileDialog(const ReactionServices& services, QWidget* parent = nullptr);
};

// "Process": the processes, and the combinations of allSF3.txt of the
// current particle, refreshed on every move of the particle table.
class ProcessDialog : public ParticleDialog {
    Q_OBJECT
public:
    ProcessDialog(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] QTableWidget* processes() const { return m_processes; }
    [[nodiscard]] QListWidget* combinations() const { return m_combinations; }

private:
    void refreshCombinations();

    QTableWidget* m_processes;
    QListWidget* m_combinations;
    std::vector<std::string> m_lines;
};

// "Particle Considered": the particles of SF7 and the lines of allSf7.txt.
class ParticleConsideredDialog : public ParticleDialog {
    Q_OBJECT
public:
    ParticleConsideredDialog(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] QListWidget* combinations() const { return m_combinations; }

private:
    QListWidget* m_combinations;
};

// Runs one of the three dialogs; the chosen text, or nothing on Cancel.
template <typename Dialog>
[[nodiscard]] std::optional<QString> AskParticle(const ReactionServices& services, QWidget* parent)
{
    Dialog dlg(services, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenText();
}

} // namespace caldera
