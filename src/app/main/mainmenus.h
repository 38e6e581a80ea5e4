#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace caldera {

class ActionCatalogue;

inline constexpr int kReopenItems = 8;

// The menus of both modes and the pop-up menus, built from tables of action
// names. Menus are found by path ("Keywords/Bibliography", "Document",
// "Tree"); a menu without a visible item hides itself.
class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(ActionCatalogue& actions, QMenuBar* bar, QObject* parent);

    [[nodiscard]] QMenu* menu(const QString& path) const { return m_menus.value(path); }
    [[nodiscard]] QMenu* documentPopup() const { return menu(QStringLiteral("Document")); }
    [[nodiscard]] QMenu* treePopup() const { return menu(QStringLiteral("Tree")); }
    [[nodiscard]] const QList<QAction*>& reopenItems() const { return m_reopen; }
    [[nodiscard]] const QList<QAction*>& transReopenItems() const { return m_transReopen; }

    // Shows the menus of one mode and hides their twins.
    void setTransMode(bool trans);
    // Recomputes which menus have visible items.
    void refresh();

private:
    QMenu* build(const QString& path, const QString& title, const QStringList& items, QWidget* parent);
    void scheduleRefresh();
    bool updateVisibility(QMenu* m);

    ActionCatalogue& m_actions;
    QMenuBar* m_bar;
    QHash<QString, QMenu*> m_menus;
    QList<QMenu*> m_entryMenus, m_transMenus, m_sharedMenus, m_popups;
    QList<QAction*> m_reopen, m_transReopen;
    bool m_trans = false;
    bool m_refreshPending = false;
};

} // namespace caldera
