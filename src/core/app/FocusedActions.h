#pragma once
// What the screen in the focused window offers the menu commands: an action per command id (the
// campaign screen's "New Note"). A command marked `focused` is enabled only while an action for
// its id is published, and runs that action.

#include "core/util/Signal.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orv {

class FocusedActions {
public:
    // Publishes `action` for `commandId` on behalf of `owner`, replacing what another owner
    // published for that command.
    void publish(std::string_view commandId, const void* owner, std::function<void()> action);
    // Withdraws the command's action, only if `owner` is the one that published it.
    void withdraw(std::string_view commandId, const void* owner);
    // Withdraws everything `owner` published (a screen going away or losing the focus).
    void withdrawAll(const void* owner);

    bool has(std::string_view commandId) const;
    // Runs the published action; false (and nothing happens) when none is published.
    bool run(std::string_view commandId) const;

    Signal<> changed;

private:
    struct Published {
        const void* owner = nullptr;
        std::function<void()> action;
    };
    std::map<std::string, Published, std::less<>> actions_;
};

}  // namespace orv
