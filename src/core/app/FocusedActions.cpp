/*
 * Maps each command id to at most one action and the owner that published it. The owner is
 * compared as an address and never dereferenced. changed is emitted after the map is updated, and
 * a withdrawal that removes nothing stays silent.
 */
#include "core/app/FocusedActions.h"

#include <utility>

namespace orv {

void FocusedActions::publish(std::string_view commandId, const void* owner, std::function<void()> action) {
    // An empty action is never stored, so has() being true means run() has something to call.
    if (!action) return withdraw(commandId, owner);
    actions_.insert_or_assign(std::string(commandId), Published{owner, std::move(action)});
    changed.emit();
}

void FocusedActions::withdraw(std::string_view commandId, const void* owner) {
    const auto it = actions_.find(commandId);
    // A screen that was replaced may withdraw late; its owner no longer matches, so the newer
    // action stays.
    if (it == actions_.end() || it->second.owner != owner) return;
    actions_.erase(it);
    changed.emit();
}

void FocusedActions::withdrawAll(const void* owner) {
    const auto removed = std::erase_if(actions_, [owner](const auto& entry) { return entry.second.owner == owner; });
    if (removed > 0) changed.emit();
}

bool FocusedActions::has(std::string_view commandId) const { return actions_.find(commandId) != actions_.end(); }

bool FocusedActions::run(std::string_view commandId) const {
    const auto it = actions_.find(commandId);
    if (it == actions_.end()) return false;
    auto action = it->second.action;  // the action may withdraw itself
    action();
    return true;
}

}  // namespace orv
