#pragma once
// The application's menu commands, from which the menus and their shortcuts are built. Each area
// adds its commands once at start-up; the menu bar follows their enabled rules.

#include "core/util/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class FocusedActions;

// The standard menus' titles; an area may add a menu of its own by naming another title.
namespace menus {
inline constexpr std::string_view file = "&File";
inline constexpr std::string_view window = "&Window";
inline constexpr std::string_view help = "&Help";  // always the last menu
}  // namespace menus

// One menu command: where it sits, what it shows, what it does and when it can.
struct Command {
    std::string id;     // unique: "window.uwp-reference", "file.new-note", …
    std::string menu;   // the menu's title as shown, mnemonic included ("&File", "&Referee")
    int section = 0;    // a menu lists its sections in ascending order, separated; within one, as added
    std::string title;  // as shown; "&" is shown as written, it makes no mnemonic
    std::string shortcut;     // portable key text ("Ctrl+Shift+U"); empty for none
    bool everywhere = false;  // the shortcut works in the floating windows too, which have no menu bar
    // Enabled only while the focused screen publishes an action for `id` (FocusedActions), and
    // runs that action; `run` and `enabled` are then not used.
    bool focused = false;
    std::function<void()> run;
    std::function<bool()> enabled;  // empty: always enabled
    // Why the command is disabled, shown as its item's tool tip ("No update feed is set for this
    // build."); asked only while it is disabled. Empty: no tool tip.
    std::function<std::string()> disabledReason;
    // Calls `refresh` whenever `enabled` may answer otherwise, while the connection lives.
    std::function<Connection(std::function<void()> refresh)> watch;
};

class CommandTable {
public:
    explicit CommandTable(FocusedActions& focus);
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    // False, and nothing is added, when the id is taken or the command has nowhere to go.
    bool add(Command command);

    const Command* find(std::string_view id) const;
    bool isEnabled(std::string_view id) const;
    // Why the command is disabled now; empty while it is enabled or when it gives no reason.
    std::string disabledReason(std::string_view id) const;
    // Runs the command when it is enabled; false otherwise.
    bool run(std::string_view id) const;

    struct Menu {
        std::string title;
        std::vector<std::vector<const Command*>> sections;  // non-empty, in section order
    };
    // The menus in the order their first command was added, the Help menu last.
    std::vector<Menu> menus() const;

    // Some command's enabled state may have changed.
    Signal<> enabledChanged;

private:
    FocusedActions& focus_;
    std::vector<std::unique_ptr<Command>> commands_;  // addresses stay valid as commands are added
    std::vector<ScopedConnection> connections_;
};

}  // namespace orv
