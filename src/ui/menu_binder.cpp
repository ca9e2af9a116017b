// Builds a window's menu bar once from its menu data and keeps the actions in step with it.
#include "menu_binder.h"

#include "qt_platform.h"

namespace varodex::ui {

namespace {

// Captions may hold a literal "&"; double it so Qt shows it instead of a shortcut.
QString menu_caption(const MenuEntry& entry) {
    return qs(entry.caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

MenuBinder::MenuBinder(QMenuBar* bar, Checkable checkable, Clicked clicked)
    : bar_(bar), checkable_(std::move(checkable)), clicked_(std::move(clicked)) {}

void MenuBinder::show(const std::vector<MenuEntry>& entries) {
    if (!built_) {
        add(nullptr, entries);
        built_ = true;
    }
    std::size_t next = 0;
    update(entries, next);
}

void MenuBinder::add(QMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        if (!entry.children.empty()) {
            QMenu* sub =
                menu ? menu->addMenu(menu_caption(entry)) : bar_->addMenu(menu_caption(entry));
            bound_.push_back({sub->menuAction(), sub, false});
            add(sub, entry.children);
            continue;
        }
        QAction* action =
            menu ? menu->addAction(menu_caption(entry)) : bar_->addAction(menu_caption(entry));
        const std::size_t position = bound_.size();
        bound_.push_back({action, nullptr, false});
        // Qt flips a checkable entry by itself; put back the mark the data has.
        QObject::connect(action, &QAction::triggered, action,
                         [this, position, name = entry.name, index = entry.index] {
                             const Bound& b = bound_[position];
                             b.action->setChecked(b.checked);
                             clicked_(name, index);
                         });
    }
}

void MenuBinder::update(const std::vector<MenuEntry>& entries, std::size_t& next) {
    for (const MenuEntry& entry : entries) {
        if (next >= bound_.size()) return;
        Bound& b = bound_[next++];
        const QString caption = menu_caption(entry);
        if (b.action->text() != caption) b.action->setText(caption);
        if (b.action->isEnabled() != entry.enabled) b.action->setEnabled(entry.enabled);
        // A disabled submenu greys its own entries too.
        if (b.submenu && b.submenu->isEnabled() != entry.enabled)
            b.submenu->setEnabled(entry.enabled);
        if (entry.children.empty()) {
            const bool checkable = checkable_(entry);
            if (b.action->isCheckable() != checkable) b.action->setCheckable(checkable);
            if (b.action->isChecked() != entry.checked) b.action->setChecked(entry.checked);
            b.checked = entry.checked;
        }
        update(entry.children, next);
    }
}

}  // namespace varodex::ui
