#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;

namespace caldera {

// One command of the window: its name (the key every menu, toolbar and rule
// uses), caption, hint and shortcut. Actions of features that are not wired
// yet start hidden; whoever wires one shows it.
struct ActionSpec {
    const char* name;
    const char* caption;
    const char* hint = "";
    const char* shortcut = "";
    bool shown = true;
    bool checkable = false;
    const char* buttonText = nullptr; // toolbar text when it differs from the caption
};

// All actions of the main window, looked up by name.
class ActionCatalogue : public QObject {
    Q_OBJECT
public:
    explicit ActionCatalogue(QObject* parent);

    // The action called name; a missing name is a programming error and
    // yields a hidden dummy so callers never crash.
    [[nodiscard]] QAction* action(const QString& name) const;
    [[nodiscard]] bool contains(const QString& name) const { return m_actions.contains(name); }
    [[nodiscard]] QList<QAction*> actions() const { return m_actions.values(); }
    // Adds an action at run time (for features that bring their own).
    QAction* add(const ActionSpec& spec);
    // The shortcut from the table; the window assigns shortcuts per mode.
    [[nodiscard]] QString shortcutOf(const QString& name) const { return m_shortcuts.value(name); }

    [[nodiscard]] static const QList<ActionSpec>& entrySpecs();
    [[nodiscard]] static const QList<ActionSpec>& transSpecs();

private:
    QHash<QString, QAction*> m_actions;
    QHash<QString, QString> m_shortcuts;
    QAction* m_missing;
};

} // namespace caldera
