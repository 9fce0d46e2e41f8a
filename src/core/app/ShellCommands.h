#pragma once
// The shell's menu commands: File (New Note, Quit), Window (the reference and tool windows),
// Help (help link, About, update check) and the Referee menu.

#include <functional>
#include <string>
#include <string_view>

namespace orv {

class CommandTable;
class DialogService;
class UpdateChecker;
class WindowOpener;

namespace commands {
inline constexpr std::string_view newNote = "file.new-note";  // published by the focused campaign screen
inline constexpr std::string_view quit = "file.quit";
inline constexpr std::string_view uwpReference = "window.uwp-reference";
inline constexpr std::string_view starReference = "window.star-reference";
inline constexpr std::string_view shipDesigner = "window.ship-designer";
inline constexpr std::string_view travellerWiki = "window.traveller-wiki";
inline constexpr std::string_view help = "help.help";
inline constexpr std::string_view about = "help.about";
inline constexpr std::string_view checkForUpdates = "help.check-for-updates";
inline constexpr std::string_view refereeHeading = "referee.heading";
// The item of one referee page, by its asset name.
std::string refereePage(std::string_view assetName);
}  // namespace commands

// What the shell's commands act on; all must outlive the table.
struct ShellCommandActions {
    WindowOpener* windows = nullptr;
    std::function<void()> quit;
    std::function<void(const std::string&)> openAddress;  // hands an http(s) address to the browser
    UpdateChecker* updates = nullptr;                     // none: "Check for Updates…" stays disabled
    DialogService* dialogs = nullptr;                     // where an update check tells its result
};

void addShellCommands(CommandTable& table, const ShellCommandActions& actions);
// The "Referee" menu: its heading, then one item per page opening that page's window.
void addRefereeCommands(CommandTable& table, WindowOpener& windows);

}  // namespace orv
