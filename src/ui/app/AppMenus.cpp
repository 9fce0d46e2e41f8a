/*
 * Builds the menus once, in the constructor, by walking the command table's menus and sections and
 * keeping each QAction under its command's id. After that a change in the table touches only the
 * enabled state and tool tip of those items, and a chosen item goes back to the table by id. The
 * Window menu's top rows are different: they are thrown away and rebuilt whenever that menu is
 * about to show.
 */
#include "ui/app/AppMenus.h"

#include "core/app/CommandTable.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace orv {

AppMenus::AppMenus(QMenuBar* bar, CommandTable& commands, WindowRegistry* windows)
    : QObject(bar), commands_(commands), windows_(windows) {
    for (const CommandTable::Menu& layout : commands_.menus()) {
        QMenu* menu = bar->addMenu(toQString(layout.title));
        menu->setToolTipsVisible(true);  // a disabled item says why
        menus_.emplace(layout.title, menu);
        bool first = true;
        for (const auto& section : layout.sections) {
            if (!first) menu->addSeparator();
            first = false;
            for (const Command* command : section) {
                QAction* action = menu->addAction(plainMenuText(toQString(command->title)));
                // PortableText reads the table's string the same way on every platform and in
                // every language.
                if (!command->shortcut.empty())
                    action->setShortcut(QKeySequence(toQString(command->shortcut), QKeySequence::PortableText));
                // The default context reacts only while the menu bar's window is active; this one
                // reacts in any window of the application.
                if (command->everywhere) action->setShortcutContext(Qt::ApplicationShortcut);
                const std::string id = command->id;
                connect(action, &QAction::triggered, this, [this, id] { commands_.run(id); });
                actions_.emplace(id, action);
            }
        }
    }
    refreshEnabled();
    connectSignal(this, commands_.enabledChanged, [this] { refreshEnabled(); });
    if (QMenu* window = menu(menus::window); window && windows_)
        connect(window, &QMenu::aboutToShow, this, &AppMenus::listOpenWindows);
}

void AppMenus::listOpenWindows() {
    QMenu* window = menu(menus::window);
    if (!window || !windows_) return;
    // The separator is in this list too, so a rebuild leaves no stray line behind.
    for (QAction* item : windowItems_) {
        window->removeAction(item);
        item->deleteLater();
    }
    windowItems_.clear();
    // Taken after the old rows are gone, so it is the first command. Inserting every row before it
    // keeps the registry's order: windows A and B give A, B, separator, commands. With no commands
    // it is null and the rows are appended.
    QAction* first = window->actions().isEmpty() ? nullptr : window->actions().front();
    const int width = menuWidthCap(window);
    for (QWidget* open : windows_->openWindows()) {
        const QString title = open->windowTitle();
        auto* item = new QAction(menuRowText(title, window->font(), width), window);
        if (plainMenuText(displayedText(title)) != item->text()) item->setToolTip(displayedText(title));
        if (open == QApplication::activeWindow()) item->setIcon(Icons::icon("checkmark"));
        // Becomes null if the window is destroyed before its row is chosen, where a plain pointer
        // would dangle.
        QPointer<QWidget> target(open);
        connect(item, &QAction::triggered, this, [target] { WindowRegistry::raise(target.data()); });
        window->insertAction(first, item);
        windowItems_.push_back(item);
    }
    if (!windowItems_.empty()) windowItems_.push_back(window->insertSeparator(first));
}

QAction* AppMenus::action(std::string_view commandId) const {
    const auto it = actions_.find(commandId);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* AppMenus::menu(std::string_view title) const {
    const auto it = menus_.find(title);
    return it == menus_.end() ? nullptr : it->second;
}

void AppMenus::refreshEnabled() {
    for (auto& [id, action] : actions_) {
        action->setEnabled(commands_.isEnabled(id));
        const std::string reason = commands_.disabledReason(id);
        // With an empty tool tip QAction falls back on its own text, so an old reason does not
        // linger once the command is enabled.
        action->setToolTip(reason.empty() ? QString() : toQString(reason));
    }
}

}  // namespace orv
