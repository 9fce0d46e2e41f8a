/*
 * Keeps the menu commands in the order they were added and answers whether each can run, runs it
 * and groups them into menus. A focused command gets its state and action from FocusedActions, any
 * other from its own functions. Changes in either source reach listeners through enabledChanged,
 * which doesn't say which command changed.
 */
#include "core/app/CommandTable.h"

#include "core/app/FocusedActions.h"

#include <algorithm>
#include <map>
#include <utility>

namespace orv {

CommandTable::CommandTable(FocusedActions& focus) : focus_(focus) {
    connections_.emplace_back(focus_.changed.connect([this] { enabledChanged.emit(); }));
}

// A focused command is accepted without a run function, since its action is published later under
// the same id.
bool CommandTable::add(Command command) {
    if (command.id.empty() || command.menu.empty() || find(command.id)) return false;
    if (!command.focused && !command.run) return false;
    auto& added = *commands_.emplace_back(std::make_unique<Command>(std::move(command)));
    // The connection is kept as long as the table, so the captured this stays valid for each
    // refresh.
    if (added.watch) connections_.emplace_back(added.watch([this] { enabledChanged.emit(); }));
    return true;
}

const Command* CommandTable::find(std::string_view id) const {
    for (const auto& command : commands_)
        if (command->id == id) return command.get();
    return nullptr;
}

bool CommandTable::isEnabled(std::string_view id) const {
    const Command* command = find(id);
    if (!command) return false;
    if (command->focused) return focus_.has(command->id);
    return !command->enabled || command->enabled();
}

std::string CommandTable::disabledReason(std::string_view id) const {
    const Command* command = find(id);
    // The enabled test comes before the call, so a reason function is asked only about a disabled
    // command.
    if (!command || !command->disabledReason || isEnabled(id)) return {};
    return command->disabledReason();
}

bool CommandTable::run(std::string_view id) const {
    if (!isEnabled(id)) return false;
    const Command* command = find(id);
    if (command->focused) return focus_.run(command->id);
    // Calls a copy, so the function being run doesn't depend on the stored command.
    auto action = command->run;  // the action may add commands
    action();
    return true;
}

std::vector<CommandTable::Menu> CommandTable::menus() const {
    std::vector<Menu> result;
    // Runs parallel to result, one map per menu at the same index. The map sorts by section
    // number: commands added with sections 2, 0, 2 give section 0 with one item, then section 2
    // with two in the order added.
    std::vector<std::map<int, std::vector<const Command*>>> sections;
    for (const auto& command : commands_) {
        auto it = std::find_if(result.begin(), result.end(), [&](const Menu& m) { return m.title == command->menu; });
        if (it == result.end()) {
            result.push_back(Menu{command->menu, {}});
            sections.emplace_back();
            it = result.end() - 1;
        }
        sections[static_cast<std::size_t>(it - result.begin())][command->section].push_back(command.get());
    }
    for (std::size_t i = 0; i < result.size(); ++i)
        for (auto& [section, items] : sections[i]) result[i].sections.push_back(std::move(items));
    // Stable, so the other menus keep their order while Help moves to the end.
    std::stable_partition(result.begin(), result.end(), [](const Menu& m) { return m.title != menus::help; });
    return result;
}

}  // namespace orv
