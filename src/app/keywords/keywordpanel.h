#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace caldera {

// The panel every composer dialog carries: the caret's position, OK, Cancel,
// the help buttons and the "Keyword Input Option" group with the four
// placement choices (0 "Cursor Position", 1 "End of File", 2 "Current
// SUBENTRY", 3 "SUBENTRY-001").
class KeywordPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeywordPanel(QWidget* parent = nullptr);

    // "Current Position: " and the text; both hidden when the text is empty.
    void setPositionText(const QString& text);
    // Checks the initial choice and enables the four choices.
    void setOptions(int initial, bool cursor, bool subent001, bool currentSubent, bool endOfFile);
    void setOptionsVisible(bool visible);
    [[nodiscard]] bool optionsVisible() const;
    [[nodiscard]] int chosen() const;
    void setHelpTopics(const QString& program, const QString& exfor);

    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    [[nodiscard]] QGroupBox* optionGroup() const { return m_group; }

signals:
    void okClicked();
    void cancelClicked();

private:
    QLabel* m_positionCaption;
    QLabel* m_position;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
    QPushButton* m_exforHelp;
    QGroupBox* m_group;
    QButtonGroup* m_choices;
    int m_preset = 0;
    QString m_helpTopic, m_exforTopic;
};

} // namespace caldera
