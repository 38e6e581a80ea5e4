#pragma once

#include "workspace/textsearch.h"

#include <QObject>
#include <QString>

#include <functional>

class QsciScintilla;
class QWidget;

namespace caldera {

class Prompter;
class DictionaryData;
class TextDocument;
struct Settings;

// What the editing aids need from the main window.
struct EditAidsHost {
    std::function<QWidget*()> parent;
    std::function<Prompter*()> prompter;
    std::function<bool()> transMode;
    // The document and editor of a mode (ENTRY: the active tab), or null.
    std::function<TextDocument*(bool trans)> document;
    std::function<QsciScintilla*(bool trans)> editor;
    // Analyse the text again and rebuild the tree after an edit.
    std::function<void(bool trans)> refresh;
    std::function<QString(bool trans)> searchText;
    std::function<void(bool trans, const QString&)> setSearchText;
    std::function<DictionaryData*()> dictionary;
    std::function<Settings*()> settings;
    std::function<int()> documentCount;
};

// Find, Find again, Replace, "Case Format...", "Substitute" and the
// dictionary browser, run against the document of the current mode.
class EditAids : public QObject {
    Q_OBJECT
public:
    EditAids(EditAidsHost host, QObject* parent = nullptr);

    void find();
    void findAgain();
    void replace();
    void caseFormat();
    void substitute(int k);
    void browse();
    // Inserts text at the caret of the active ENTRY document and analyses it.
    void insertIntoEntry(const QString& text);

    [[nodiscard]] const SearchOptions& options() const { return m_options; }
    [[nodiscard]] const EditAidsHost& host() const { return m_host; }

private:
    [[nodiscard]] bool trans() const { return m_host.transMode && m_host.transMode(); }
    [[nodiscard]] Prompter& prompter() const { return *m_host.prompter(); }
    void focusEditor();

    EditAidsHost m_host;
    SearchOptions m_options;
};

} // namespace caldera
