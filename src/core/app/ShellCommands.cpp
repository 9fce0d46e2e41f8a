/*
 * Fills a command table with the shell's and the referee menu's entries. Entries start from a
 * shared builder, gain traits such as being reachable everywhere or being disabled with a reason,
 * and are then moved into the table. Their closures run after these functions have returned: they
 * keep copies of the callbacks but only references or pointers to the window opener and the
 * services. The actions struct itself may therefore go away once the entries are added, while the
 * objects it points to may not.
 */
#include "core/app/ShellCommands.h"

#include "core/app/AppInformation.h"
#include "core/app/CommandTable.h"
#include "core/app/RefereeScreen.h"
#include "core/app/UpdateChecker.h"
#include "core/app/WindowCatalog.h"
#include "core/app/WindowOpener.h"

#include <utility>

namespace orv {

std::string commands::refereePage(std::string_view assetName) { return "referee." + std::string(assetName); }

namespace {

Command command(std::string_view id, std::string_view menu, int section, std::string_view title,
                std::string_view shortcut, std::function<void()> run) {
    Command c;
    c.id = std::string(id);
    c.menu = std::string(menu);
    c.section = section;
    c.title = std::string(title);
    c.shortcut = std::string(shortcut);
    c.run = std::move(run);
    return c;
}

template <class T>
Command windowCommand(std::string_view id, std::string_view title, std::string_view shortcut, WindowOpener& windows,
                      WindowId<T> window) {
    // The window id is captured by value because the parameter ends with this call; the opener is
    // captured by reference and has to live on.
    Command c = command(id, menus::window, 0, title, shortcut, [&windows, window] { windows.open(window); });
    c.everywhere = true;  // reachable from the floating windows, which carry no menu bar
    return c;
}

}  // namespace

void addShellCommands(CommandTable& table, const ShellCommandActions& actions) {
    // Gets an empty run function: the focused campaign screen supplies the action.
    Command newNote = command(commands::newNote, menus::file, 0, "New Note", "Ctrl+N", {});
    newNote.focused = true;
    table.add(std::move(newNote));
    Command quit = command(commands::quit, menus::file, 1, "Quit", "Ctrl+Q", actions.quit);
    quit.everywhere = true;
    table.add(std::move(quit));

    // Dereferenced without a test, so the window opener must be set. The update checker and dialog
    // service may be null.
    WindowOpener& windows = *actions.windows;
    table.add(windowCommand(commands::uwpReference, "UWP Reference", "Ctrl+Shift+U", windows, windows::uwpReference));
    table.add(windowCommand(commands::starReference, "Star Reference", "Ctrl+Shift+R", windows,
                            windows::starReference));
    // Without a value: a further designer on a new design each time.
    table.add(windowCommand(commands::shipDesigner, "Ship Designer", "Ctrl+Shift+S", windows, windows::shipDesigner));
    table.add(windowCommand(commands::travellerWiki, "Traveller Wiki", "Ctrl+Shift+W", windows,
                            windows::travellerWiki));

    // Copied into a local so the closures below own the callback and don't refer back to actions.
    auto openAddress = actions.openAddress;
    Command help = command(commands::help, menus::help, 0, "Orvandel Help", "",
                           [openAddress] { openAddress(AppInformation::helpAddress()); });
    help.enabled = [] { return !AppInformation::helpAddress().empty(); };
    help.disabledReason = [] { return std::string("No help page is set for this build."); };
    table.add(std::move(help));
    table.add(command(commands::about, menus::help, 1, "About Orvandel", "", [&windows] { windows.open(windows::about); }));

    UpdateChecker* updates = actions.updates;
    DialogService* dialogs = actions.dialogs;
    Command check = command(commands::checkForUpdates, menus::help, 2, "Check for Updates…", "", [=] {
        // Tested here as well as in enabled, so running the command directly without these
        // services does nothing.
        if (!updates || !dialogs) return;
        updates->checkForUpdates([dialogs, openAddress](const Result<UpdateCheckOutcome>& result) {
            presentUpdateCheckResult(result, *dialogs, openAddress);
        });
    });
    check.enabled = [updates, dialogs] { return updates && dialogs && updates->canCheckForUpdates(); };
    // The first text covers a missing service or feed. With all of them present, the command is
    // disabled only when canCheckForUpdates refuses, which is shown as a check under way.
    check.disabledReason = [updates, dialogs] {
        if (!updates || !dialogs || !updates->hasFeed()) return std::string("No update feed is set for this build.");
        return std::string("Checking for updates\u2026");
    };
    // The closure dereferences updates, so it is set only when there is one. The signal's bool is
    // dropped because enabled works out the state afresh, including whether there is a dialog
    // service.
    if (updates) {
        check.watch = [updates](std::function<void()> refresh) {
            return updates->canCheckForUpdatesChanged().connect([refresh = std::move(refresh)](bool) { refresh(); });
        };
    }
    table.add(std::move(check));
}

void addRefereeCommands(CommandTable& table, WindowOpener& windows) {
    const std::string menu(kRefereeMenuTitle);
    // A permanently disabled entry that serves as a caption; its run function does nothing.
    Command heading = command(commands::refereeHeading, menu, 0, kRefereeMenuHeading, "", [] {});
    heading.enabled = [] { return false; };
    table.add(std::move(heading));
    for (const RefereePage& page : refereePages()) {
        // Owned strings, captured by value, so each item keeps its own page after the loop moves
        // on.
        const RefereeImageReference reference{std::string(page.assetName), std::string(page.title)};
        // For the page "skills" this gives the id "referee.skills" and the shortcut "Ctrl+1".
        Command item = command(commands::refereePage(page.assetName), menu, 0, page.title,
                               "Ctrl+" + std::string(1, page.shortcutKey),
                               [&windows, reference] { windows.open(windows::refereeImage, reference); });
        item.everywhere = true;
        table.add(std::move(item));
    }
}

}  // namespace orv
