#pragma once

#include <QObject>

#include <memory>

namespace caldera {

class KeywordText;
class SpellAsker;
class Speller;
class MainWindow;

// Puts the spell check into the main window: "Spell Check" of the active
// document and the "Spell Check" button of every keyword text frame. The
// speller (Hunspell, en_US plus the EXFOR word list) is opened at the first
// check and kept for the run.
class SpellHookup : public QObject {
    Q_OBJECT
public:
    explicit SpellHookup(MainWindow& window);
    ~SpellHookup() override;

    // Tests replace the speller and the dialog (null: the real ones).
    void setSpeller(Speller* speller);
    void setAsker(SpellAsker* asker);

    void checkDocument();
    bool checkText(KeywordText& text);

private:
    Speller* speller();
    template <typename Walk>
    bool run(Walk&& walk);

    MainWindow& m_window;
    std::unique_ptr<Speller> m_own;
    bool m_tried = false;
    Speller* m_speller = nullptr;
    SpellAsker* m_asker = nullptr;
};

} // namespace caldera
