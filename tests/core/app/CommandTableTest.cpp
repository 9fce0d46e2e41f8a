/*
 * Checks the command table behind the menus: how commands are grouped and refused, when they may
 * run, and who is told when that changes. Small made-up commands test the table's own rules first.
 * The last test then fills a table with the application's real commands and runs some against an
 * opener that records instead of opening windows. Commands marked as focused get their action from
 * FocusedActions, which the table is built on.
 */
#include "core/app/CommandTable.h"

#include "core/app/FocusedActions.h"
#include "core/app/RefereeScreen.h"
#include "core/app/ShellCommands.h"
#include "core/app/WindowCatalog.h"
#include "core/app/WindowOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// A minimal command whose title is its id. When `runs` is given, each run adds one to it, so the
// counter must outlive the command.
Command plain(std::string id, std::string menu, int section, int* runs = nullptr) {
    Command c;
    c.id = std::move(id);
    c.menu = std::move(menu);
    c.section = section;
    c.title = c.id;
    c.run = [runs] {
        if (runs) ++*runs;
    };
    return c;
}

// The menus as "title: a b | c", sections separated by "|".
std::vector<std::string> layout(const CommandTable& table) {
    std::vector<std::string> lines;
    for (const auto& menu : table.menus()) {
        std::string line = menu.title + ":";
        for (std::size_t s = 0; s < menu.sections.size(); ++s) {
            if (s > 0) line += " |";
            for (const Command* c : menu.sections[s]) line += " " + c->id;
        }
        lines.push_back(line);
    }
    return lines;
}

// Help is added first yet comes last. In the File menu quit was added first, but its section 9
// puts it after section 0, where new and open keep the order in which they were added. The unused
// numbers between 0 and 9 leave no empty sections.
TEST(CommandTable, MenusInOrderOfFirstUseWithHelpLastAndSectionsSorted) {
    FocusedActions focus;
    CommandTable table(focus);
    EXPECT_TRUE(table.add(plain("help.about", "&Help", 1)));
    EXPECT_TRUE(table.add(plain("file.quit", "&File", 9)));
    EXPECT_TRUE(table.add(plain("map.zoom", "Map", 0)));
    EXPECT_TRUE(table.add(plain("file.new", "&File", 0)));
    EXPECT_TRUE(table.add(plain("help.link", "&Help", 0)));
    EXPECT_TRUE(table.add(plain("file.open", "&File", 0)));
    EXPECT_EQ(layout(table), (std::vector<std::string>{"&File: file.new file.open | file.quit", "Map: map.zoom",
                                                        "&Help: help.link | help.about"}));

    // Refused: a taken id, no menu, nothing to run.
    EXPECT_FALSE(table.add(plain("file.quit", "&File", 0)));
    EXPECT_FALSE(table.add(plain("x", "", 0)));
    // Without an action the command is refused, as it is not marked as focused either.
    Command idle = plain("y", "Map", 0);
    idle.run = nullptr;
    EXPECT_FALSE(table.add(idle));
    // Refused commands leave no trace: the one with an empty menu name has not created a fourth
    // menu.
    EXPECT_EQ(table.menus().size(), 3u);
}

TEST(CommandTable, EnabledRulesDecideWhatRunsAndWatchersTellWhenToLookAgain) {
    FocusedActions focus;
    CommandTable table(focus);
    bool open = false;
    Signal<> openChanged;
    int runs = 0;
    Command close = plain("universe.close", "&File", 0, &runs);
    close.enabled = [&] { return open; };
    close.disabledReason = [] { return std::string("No universe is open."); };
    // The table hands over a callback to be called when the answer of `enabled` may have changed.
    // Here it hangs on openChanged, which makes the table emit enabledChanged in turn.
    close.watch = [&](std::function<void()> refresh) { return openChanged.connect(std::move(refresh)); };
    ASSERT_TRUE(table.add(std::move(close)));
    int told = 0;
    ScopedConnection c = table.enabledChanged.connect([&] { ++told; });

    EXPECT_FALSE(table.isEnabled("universe.close"));
    // A disabled command is turned away without running: the counter checked below reaches 1, from
    // the later run alone.
    EXPECT_FALSE(table.run("universe.close"));
    EXPECT_EQ(table.disabledReason("universe.close"), "No universe is open.");
    open = true;
    // Setting the flag tells nobody. The signal is what makes the watchers look again.
    openChanged.emit();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(table.disabledReason("universe.close"), "");  // asked only while disabled
    EXPECT_TRUE(table.run("universe.close"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(table.isEnabled("no.such.command"));
    EXPECT_FALSE(table.run("no.such.command"));
}

TEST(CommandTable, AFocusedCommandRunsWhatTheFocusedScreenPublished) {
    FocusedActions focus;
    CommandTable table(focus);
    Command note = plain("file.new-note", "&File", 0);
    // A focused command may be added without an action of its own, as the focused screen supplies
    // it.
    note.run = nullptr;
    note.focused = true;
    ASSERT_TRUE(table.add(std::move(note)));
    int told = 0;
    ScopedConnection c = table.enabledChanged.connect([&] { ++told; });

    int campaignNotes = 0;
    int otherNotes = 0;
    // Only the addresses of these two are used, to tell the publishing screens apart.
    int campaign = 0;
    int other = 0;
    EXPECT_FALSE(table.isEnabled("file.new-note"));
    focus.publish("file.new-note", &campaign, [&] { ++campaignNotes; });
    EXPECT_TRUE(table.run("file.new-note"));
    EXPECT_EQ(campaignNotes, 1);

    // Another screen takes the command over; the first one's withdrawal then changes nothing.
    focus.publish("file.new-note", &other, [&] { ++otherNotes; });
    // A withdrawal counts only when it comes from the screen that published last. Otherwise a
    // screen closing late would take away the action of the one that replaced it.
    focus.withdraw("file.new-note", &campaign);
    EXPECT_TRUE(table.run("file.new-note"));
    EXPECT_EQ(otherNotes, 1);
    focus.withdrawAll(&other);
    EXPECT_FALSE(table.run("file.new-note"));
    // One run for each screen. The run after withdrawAll was refused and reached neither.
    EXPECT_EQ(campaignNotes + otherNotes, 2);
    EXPECT_EQ(told, 3);  // publish, publish, withdrawAll; the refused withdrawal said nothing
}

// Records what the commands open.
struct RecordingOpener final : WindowOpener {
    std::vector<std::string> opened;  // "identifier" or "identifier=value key"

protected:
    // `value` is null for a window opened without one; then the bare identifier is recorded.
    void openWindow(std::string_view identifier, const WindowValue* value) override {
        opened.push_back(std::string(identifier) + (value ? "=" + value->key() : ""));
    }
};

// Pins the real menus, titles and shortcuts, so a change to any of them has to be made here too.
TEST(ShellCommands, MenusItemsShortcutsAndWhatTheyOpen) {
    FocusedActions focus;
    CommandTable table(focus);
    RecordingOpener windows;
    int quits = 0;
    ShellCommandActions actions;
    actions.windows = &windows;
    actions.quit = [&] { ++quits; };
    actions.openAddress = [](const std::string&) {};
    // Both sets share one table. The Referee commands come second, yet their menu stands before
    // Help, which the table keeps last.
    addShellCommands(table, actions);
    addRefereeCommands(table, windows);

    const auto menus = table.menus();
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[0].title, "&File");
    EXPECT_EQ(menus[1].title, "&Window");
    EXPECT_EQ(menus[2].title, "&Referee");
    EXPECT_EQ(menus[3].title, "&Help");
    EXPECT_EQ(layout(table)[3], "&Help: help.help | help.about | help.check-for-updates");

    struct Item {
        std::string_view id;
        const char* title;
        const char* shortcut;
        bool everywhere;
    } items[] = {
        {commands::newNote, "New Note", "Ctrl+N", false},
        {commands::quit, "Quit", "Ctrl+Q", true},
        {commands::uwpReference, "UWP Reference", "Ctrl+Shift+U", true},
        {commands::starReference, "Star Reference", "Ctrl+Shift+R", true},
        {commands::shipDesigner, "Ship Designer", "Ctrl+Shift+S", true},
        {commands::travellerWiki, "Traveller Wiki", "Ctrl+Shift+W", true},
        {commands::about, "About Orvandel", "", false},
        {commands::checkForUpdates, "Check for Updates…", "", false},
    };
    // Of the items listed, those that work everywhere all have a shortcut. New Note has a shortcut
    // too but does not work everywhere.
    for (const Item& item : items) {
        SCOPED_TRACE(std::string(item.id));
        const Command* command = table.find(item.id);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->title, item.title);
        EXPECT_EQ(command->shortcut, item.shortcut);
        EXPECT_EQ(command->everywhere, item.everywhere);
    }
    // Nothing publishes a note; without a checker there is no update check.
    EXPECT_FALSE(table.isEnabled(commands::newNote));
    EXPECT_FALSE(table.isEnabled(commands::checkForUpdates));
    EXPECT_FALSE(table.isEnabled(commands::refereeHeading));
    // A disabled Help item says why.
    EXPECT_EQ(table.disabledReason(commands::checkForUpdates), "No update feed is set for this build.");
    // Whether a help page is set depends on the build, so the reason is checked only where the
    // command is disabled.
    if (!table.isEnabled(commands::help)) {
        EXPECT_EQ(table.disabledReason(commands::help), "No help page is set for this build.");
    }

    table.run(commands::shipDesigner);
    table.run(commands::uwpReference);
    table.run(commands::about);
    table.run(commands::refereePage("careers"));
    table.run(commands::quit);
    // The entries are in the order of the runs. The careers page opens the shared image window
    // with a value that names the page and its title, and quitting adds no entry as it calls its
    // own action.
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"ship-designer", "uwp-reference", "about",
                                        "referee-image=" + WindowValue::of(RefereeImageReference{
                                                                               "careers", "Reaction Matrix"})
                                                               .key()}));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(table.find(commands::refereePage("careers"))->shortcut, "Ctrl+R");
}

}  // namespace
}  // namespace orv
