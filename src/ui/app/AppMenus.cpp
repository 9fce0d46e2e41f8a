#include "ui/app/AppMenus.h"

#include "core/app/CommandTable.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace orv {

AppMenus::AppMenus(QMenuBar* bar, CommandTable& commands) : QObject(bar), commands_(commands) {
    for (const CommandTable::Menu& layout : commands_.menus()) {
        QMenu* menu = bar->addMenu(toQString(layout.title));
        menus_.emplace(layout.title, menu);
        bool first = true;
        for (const auto& section : layout.sections) {
            if (!first) menu->addSeparator();
            first = false;
            for (const Command* command : section) {
                QAction* action = menu->addAction(plainMenuText(toQString(command->title)));
                if (!command->shortcut.empty())
                    action->setShortcut(QKeySequence(toQString(command->shortcut), QKeySequence::PortableText));
                if (command->everywhere) action->setShortcutContext(Qt::ApplicationShortcut);
                const std::string id = command->id;
                connect(action, &QAction::triggered, this, [this, id] { commands_.run(id); });
                actions_.emplace(id, action);
            }
        }
    }
    refreshEnabled();
    connectSignal(this, commands_.enabledChanged, [this] { refreshEnabled(); });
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
    for (auto& [id, action] : actions_) action->setEnabled(commands_.isEnabled(id));
}

}  // namespace orv
