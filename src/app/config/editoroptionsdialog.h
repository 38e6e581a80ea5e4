#pragma once

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace caldera {

struct Settings;

// "Editor Options": the editor font, the sort order of isotope and compound
// lists and the dictionary options. The choices are written back however the
// dialog closes; a new font goes to every editor at once.
class EditorOptionsDialog : public QDialog {
    Q_OBJECT
public:
    EditorOptionsDialog(Settings& settings, std::function<void()> applyFont, QWidget* parent = nullptr);

    // The font dialog (tests replace it): the chosen font, or false.
    std::function<bool(QFont&)> chooseFont;

    [[nodiscard]] QLabel* fontNameLabel() const { return m_fontName; }
    [[nodiscard]] QLabel* fontSizeLabel() const { return m_fontSize; }
    [[nodiscard]] QPushButton* changeFontButton() const { return m_change; }
    [[nodiscard]] QRadioButton* byChargeButton() const { return m_byCharge; }
    [[nodiscard]] QRadioButton* byNameButton() const { return m_byName; }
    [[nodiscard]] QCheckBox* extinctBox() const { return m_extinct; }
    [[nodiscard]] QCheckBox* obsoleteBox() const { return m_obsolete; }

    // The editor's EXFOR colouring and live checking (their commands switch
    // them at once) and the size limit of the live check. Hidden without them.
    void setLiveActions(QAction* colour, QAction* live);
    [[nodiscard]] QGroupBox* liveGroup() const { return m_liveGroup; }
    [[nodiscard]] QCheckBox* colourBox() const { return m_colour; }
    [[nodiscard]] QCheckBox* liveBox() const { return m_live; }
    [[nodiscard]] QSpinBox* liveLimit() const { return m_limit; }

    void done(int r) override;

private:
    void changeFont();
    void showFont();

    Settings& m_settings;
    std::function<void()> m_applyFont;
    QLabel* m_fontName;
    QLabel* m_fontSize;
    QPushButton* m_change;
    QRadioButton* m_byCharge;
    QRadioButton* m_byName;
    QCheckBox* m_extinct;
    QCheckBox* m_obsolete;
    QGroupBox* m_liveGroup;
    QCheckBox* m_colour;
    QCheckBox* m_live;
    QSpinBox* m_limit;
};

} // namespace caldera
