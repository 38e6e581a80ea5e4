#pragma once

#include "datatable/headingchooser.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QPushButton;

namespace caldera {

class HeadingDictionary;
class Prompter;
class DictionaryData;

// The column-title frame: "Heading :" over dictionary 24 with its dictionary
// "Search", and "Units :" whose list follows the heading's unit family. Other
// frames embed it wherever a data heading and its unit are chosen.
class ColumnTitleFrame : public QWidget {
    Q_OBJECT
public:
    // Without an open data module both lists stay empty.
    ColumnTitleFrame(DictionaryData* module, Prompter& prompter, QWidget* parent = nullptr);
    ~ColumnTitleFrame() override;

    [[nodiscard]] QString headingText() const;
    [[nodiscard]] QString unitText() const;
    // Puts a heading and a unit into the boxes (the unit list follows the heading).
    void setTitle(const QString& heading, const QString& unit);
    // Both boxes hold text.
    [[nodiscard]] bool bothFilled() const;
    // Reads both boxes with messages: the accepted heading and unit codes.
    [[nodiscard]] std::optional<std::pair<std::string, std::string>> acceptTitle();
    // Rebuilds the unit list when the heading code changed since the last time.
    void refreshUnits();
    // "Search": the dictionary search on dictionary 24.
    void search();

    [[nodiscard]] QComboBox* headingBox() const { return m_heading; }
    [[nodiscard]] QComboBox* unitBox() const { return m_unit; }
    [[nodiscard]] QPushButton* searchButton() const { return m_find; }

signals:
    void textsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillUnits();

    DictionaryData* m_module;
    Prompter& m_prompter;
    std::unique_ptr<HeadingDictionary> m_dictionary;
    HeadingChooser m_chooser;
    QComboBox* m_heading;
    QPushButton* m_find;
    QComboBox* m_unit;
};

} // namespace caldera
