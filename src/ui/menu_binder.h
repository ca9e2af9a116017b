// Puts a window's menu data onto its menu bar: built once, then updated in place.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <string>
#include <vector>

#include "screen/menu.h"

namespace varodex::ui {

// A window's menu bar, built once from the menu data and then updated in place, so a clicked
// action lives on and its click can be handled at once. A click on a leaf calls
// `clicked(name, index)`; its check mark stays what the data says until the data changes it.
class MenuBinder {
public:
    using Clicked = std::function<void(const std::string&, int)>;
    // Whether an entry shows a check mark box at all.
    using Checkable = std::function<bool(const MenuEntry&)>;

    MenuBinder(QMenuBar* bar, Checkable checkable, Clicked clicked);

    // Builds the bar on the first call; afterwards touches only what differs from the actions.
    void show(const std::vector<MenuEntry>& entries);

private:
    struct Bound {
        QAction* action;
        QMenu* submenu;  // null for a leaf
        bool checked;    // as the data last had it
    };

    void add(QMenu* menu, const std::vector<MenuEntry>& entries);
    void update(const std::vector<MenuEntry>& entries, std::size_t& next);

    QMenuBar* bar_;
    Checkable checkable_;
    Clicked clicked_;
    bool built_ = false;
    std::vector<Bound> bound_;  // in the order of a walk through the menu tree
};

}  // namespace varodex::ui
