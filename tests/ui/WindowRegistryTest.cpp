/*
 * Opens windows through a registry and checks which are reused, how they are titled, sized and
 * stacked, and what closing them sets off; it also checks the menus built from a table of
 * commands. A builder given to setContent runs when its window is opened, and the fixture fetches
 * the result with lastOpened. Closed windows are deleted by a posted event, so the tests flush
 * those events before they look at pointers or at the count of last-window calls. The menus take
 * their items from the table, their enabled state from each command or from the focused actions,
 * and the list of open windows from the registry.
 */
#include "core/app/CommandTable.h"
#include "core/app/FocusedActions.h"
#include "core/app/WindowCatalog.h"
#include "ui/app/AppMenus.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace orv {

// A value type of the tests, coded like the window values.
struct TestTarget {
    int number = 0;
};
// TestTarget has no operator==, so this JSON form is what tells one value from another. It stands
// in the namespace of the type, where argument-dependent lookup finds it from a template.
inline void writeJson(JsonWriter& w, const TestTarget& t) {
    w.beginObject();
    w.field("number", t.number);
    w.endObject();
}

namespace {

// Qt holds back deleteLater until control returns to an event loop, and processEvents alone does
// not deliver it in a test. The null receiver means the events of every object in this thread.
void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A window of the tests, opened with a TestTarget.
constexpr WindowId<TestTarget> testWindow{"world-info"};

struct RegistryFixture : ::testing::Test {
    WindowRegistry registry;
    int lastClosedCalls = 0;
    RegistryFixture() {
        registry.setLastWindowClosedHandler([this] { ++lastClosedCalls; });
    }
    // Opens (or raises) and returns the window.
    template <class... Args>
    QWidget* open(Args&&... args) {
        // The registry is asked for the window afterwards. When an open fails, the answer is null
        // and not the window opened before it, as the unknown identifier in the first test shows.
        registry.open(std::forward<Args>(args)...);
        return registry.lastOpened();
    }
    // The members still exist while this body runs, so the registry can handle each closing, and
    // the windows are deleted before it goes. Without the flush, windows could leak into the next
    // test.
    ~RegistryFixture() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        processDeletes();
    }
};

TEST_F(RegistryFixture, OneWindowPerValueAndNewDesignersWithoutValue) {
    int built = 0;
    registry.setContent(testWindow, [&](const TestTarget* value) {
        ++built;
        auto* label = new QLabel;
        // The value comes as a pointer, which is null when a window is opened without one.
        if (value) label->setText(QString::number(value->number));
        return label;
    });
    QWidget* first = open(testWindow, TestTarget{1});
    QWidget* again = open(testWindow, TestTarget{1});
    QWidget* other = open(testWindow, TestTarget{2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Three opens but two builds: the second open with 1 raised the window that was there.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(first->windowTitle(), "World Info");
    EXPECT_EQ(first->findChild<QLabel*>()->text(), "1");
    EXPECT_EQ(registry.window(testWindow, TestTarget{2}), other);
    // Asking for a window does not open it: 3 was never opened, so the answer is null.
    EXPECT_EQ(registry.window(testWindow, TestTarget{3}), nullptr);

    QWidget* d1 = open(windows::shipDesigner);
    QWidget* d2 = open(windows::shipDesigner);
    // Without a value each open makes a new designer; with the same design it finds the one
    // already open.
    EXPECT_NE(d1, d2);
    const Uuid design = Uuid::random();
    EXPECT_EQ(open(windows::shipDesigner, design), open(windows::shipDesigner, design));
    // The windows for 1 and 2, the two designers without a value, and the one for `design`.
    EXPECT_EQ(registry.openCount(), 5u);
    EXPECT_EQ(open(WindowId<>("no-such-window")), nullptr);
}

TEST_F(RegistryFixture, AnAreaDefinesAWindowOfItsOwn) {
    static constexpr WindowId<TestTarget> ledger{"test-ledger"};
    const WindowDefinition definition{ledger.identifier, "Ledger", WindowKind::withValue, WindowSizing::defaultSize,
                                      300, 200, true, true, false};
    // A definition has to be in place before its window is opened. The result is false when the
    // identifier is already taken, whether by an earlier definition or by the catalog.
    ASSERT_TRUE(registry.define(definition));
    EXPECT_FALSE(registry.define(definition));  // once
    EXPECT_FALSE(registry.define(WindowDefinition{windows::about.identifier, "Other"}));  // the catalog's are taken
    // The value is used without a null check, which holds because this test opens the ledger only
    // with a value.
    registry.setContent(ledger, [](const TestTarget* value) { return new QLabel(QString::number(value->number)); });
    QWidget* window = open(ledger, TestTarget{7});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Ledger");
    EXPECT_EQ(window->size(), QSize(300, 200));
    EXPECT_EQ(window->findChild<QLabel*>()->text(), "7");
}

TEST_F(RegistryFixture, UnbuiltWindowsShowThePlaceholderTitledWithTheTool) {
    // No content was set for this window, so opening it still succeeds, with the placeholder
    // inside and the title and size of its definition.
    QWidget* wiki = open(windows::travellerWiki);
    ASSERT_NE(wiki, nullptr);
    auto* placeholder = wiki->findChild<ContentUnavailableView*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->title(), "Traveller Wiki");
    EXPECT_EQ(wiki->size(), QSize(720, 760));
}

TEST_F(RegistryFixture, QuitsWhenTheMainWindowOrTheLastWindowCloses) {
    registry.setContent(windows::main, [] { return new QMainWindow; });
    QWidget* main = open(windows::main);
    QWidget* uwp = open(windows::uwpReference);
    QWidget* about = open(windows::about);
    ASSERT_TRUE(main && uwp && about);
    EXPECT_EQ(qobject_cast<QMainWindow*>(main) != nullptr, true);
    // A widget has a window handle only once its native window exists, so this is checked before
    // the handle is used.
    ASSERT_NE(uwp->windowHandle(), nullptr);
    EXPECT_EQ(uwp->windowHandle()->transientParent(), main->windowHandle());  // floats over main
    EXPECT_EQ(about->windowHandle()->transientParent(), nullptr);
    // A plain window with a transient parent is stacked like any other on X11; a tool window stays above.
    EXPECT_EQ(uwp->windowType(), Qt::Tool);
    EXPECT_EQ(about->windowType(), Qt::Window);

    uwp->close();
    processDeletes();
    // Main and About are still open, so closing the floating window does not count as the last
    // one.
    EXPECT_EQ(lastClosedCalls, 0);
    // The main window carries the menus: About left alone would strand the user.
    main->close();
    processDeletes();
    EXPECT_EQ(lastClosedCalls, 1);

    // Without a main window, the last window closing ends it.
    QWidget* wiki = open(windows::travellerWiki);
    wiki->close();
    processDeletes();
    EXPECT_EQ(lastClosedCalls, 1);
    about->close();
    processDeletes();
    EXPECT_EQ(lastClosedCalls, 2);
}

TEST_F(RegistryFixture, CtrlWClosesEveryWindowAndEscEveryWindowButTheMain) {
    registry.setContent(windows::main, [] { return new QMainWindow; });
    registry.setContent(windows::travellerWiki, [] {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        // The line edit gives the window a child that can hold the focus, so that Esc first goes
        // to the field and has to get past it.
        layout->addWidget(new QLineEdit(content));
        return content;
    });
    QWidget* main = open(windows::main);
    // A QPointer turns null when its window is deleted, so the checks below can tell a closed
    // window without touching freed memory.
    QPointer<QWidget> wiki = open(windows::travellerWiki);
    QPointer<QWidget> uwp = open(windows::uwpReference);
    QPointer<QWidget> about = open(windows::about);
    ASSERT_TRUE(main && wiki && uwp && about);

    // The key goes to the widget with the focus, as a real key press would, and to the window
    // itself when none has it. The window is made active first because shortcuts act only in the
    // active window. The deletes are flushed before returning, so a closed window is gone by the
    // next check.
    auto press = [](QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        processDeletes();
    };
    // Esc from the search field of a floating window: the field does not take it, the window closes.
    wiki->findChild<QLineEdit*>()->setFocus();
    press(wiki, Qt::Key_Escape);
    EXPECT_TRUE(wiki.isNull());
    press(uwp, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(uwp.isNull());
    // Esc leaves the main window open; Ctrl+W closes it as the window manager would.
    QPointer<QWidget> mainWindow = main;
    press(main, Qt::Key_Escape);
    EXPECT_FALSE(mainWindow.isNull());
    EXPECT_EQ(lastClosedCalls, 0);
    press(main, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(mainWindow.isNull());
    EXPECT_EQ(lastClosedCalls, 1);
    EXPECT_FALSE(about.isNull());  // the application ends with it: the registry's owner quits
}

TEST_F(RegistryFixture, TheWindowMenuListsTheOpenWindowsAboveItsItemsAndRaisesTheChosenOne) {
    // The focused actions, the table and the menus are declared in the order in which they refer
    // to each other, so the menus are destroyed first.
    FocusedActions focus;
    CommandTable table(focus);
    for (const char* title : {"UWP Reference", "Star Reference"}) {
        Command c;
        c.id = title;
        c.menu = std::string(menus::window);
        c.title = title;
        c.run = [] {};
        table.add(std::move(c));
    }
    registry.setContent(windows::main, [] { return new QMainWindow; });
    auto* main = qobject_cast<QMainWindow*>(open(windows::main));
    ASSERT_NE(main, nullptr);
    // This variable has the name of the namespace `menus`. Both can be used below, because a name
    // before :: is looked up only among namespaces, types and templates.
    AppMenus menus(main->menuBar(), table, &registry);
    QWidget* uwp = open(windows::uwpReference);
    QWidget* about = open(windows::about);
    uwp->setWindowTitle(QString(400, QChar('x')));  // a title set by its content, too long for a menu

    auto rows = [&] {
        QStringList texts;
        for (QAction* a : menus.menu(menus::window)->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
        return texts;
    };
    menus.listOpenWindows();
    menus.listOpenWindows();  // listed afresh each time the menu opens, never twice
    const QStringList listed = rows();
    // Three open windows, a separator and the two commands. A second listing that added to the
    // first would give more rows.
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(listed.mid(3), (QStringList{"-", "UWP Reference", "Star Reference"}));
    EXPECT_EQ(listed[0], "Orvandel");
    EXPECT_TRUE(listed[1].contains(QChar(0x2026)));  // elided in the middle
    // The row is shortened, so the tooltip keeps the full title of 400 characters.
    EXPECT_EQ(menus.menu(menus::window)->actions()[1]->toolTip(), uwp->windowTitle());
    EXPECT_EQ(listed[2], "About Orvandel");

    // The main window is made active first, so that About becoming active can only come from the
    // chosen row.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    menus.menu(menus::window)->actions()[2]->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), about);

    about->close();
    processDeletes();
    menus.listOpenWindows();
    // One window fewer than the six rows before.
    EXPECT_EQ(rows().size(), 5);
}

TEST_F(RegistryFixture, UniverseWindowsAreRebuiltOthersKept) {
    int uwpBuilds = 0;
    int starBuilds = 0;
    registry.setContent(windows::uwpReference, [&] {
        ++uwpBuilds;
        return new QLabel;
    });
    registry.setContent(windows::starReference, [&] {
        ++starBuilds;
        return new QLabel;
    });
    QWidget* uwp = open(windows::uwpReference);
    registry.open(windows::starReference);
    registry.rebuildUniverseContents();
    // One build when the window opened and one by the rebuild. The star reference does not depend
    // on the universe and keeps its first content.
    EXPECT_EQ(uwpBuilds, 2);
    EXPECT_EQ(starBuilds, 1);
    // Checked without flushing the deletes, so the old label must have left the window at once and
    // not merely be waiting for deletion.
    EXPECT_EQ(uwp->findChildren<QLabel*>().size(), 1);
}

TEST(AppMenus, AreBuiltFromTheCommandTable) {
    FocusedActions focus;
    CommandTable table(focus);
    bool allowed = false;
    // `allowed` is only a variable, so the menu cannot notice a change by itself. The signal calls
    // the refresh function that the command's `watch` connects to it.
    Signal<> allowedChanged;
    int ran = 0;
    auto command = [&](std::string id, std::string menu, int section, std::string title, std::string shortcut) {
        Command c;
        c.id = std::move(id);
        c.menu = std::move(menu);
        c.section = section;
        c.title = std::move(title);
        c.shortcut = std::move(shortcut);
        c.run = [&ran] { ++ran; };
        return c;
    };
    // Help is added first and Close Books before Open Books, so the expected orders below cannot
    // come from the order of adding alone.
    table.add(command("help.about", std::string(menus::help), 0, "About", ""));
    Command guarded = command("ledger.close", "Ledger", 1, "Close Books", "Ctrl+Shift+L");
    guarded.enabled = [&] { return allowed; };
    guarded.watch = [&](std::function<void()> refresh) { return allowedChanged.connect(std::move(refresh)); };
    table.add(std::move(guarded));
    table.add(command("ledger.open", "Ledger", 0, "Open Books & Accounts", "Ctrl+L"));
    Command focused = command("file.new-note", std::string(menus::file), 0, "New Note", "Ctrl+N");
    // A focused command is enabled only while some owner has published an action for it, and then
    // runs that action.
    focused.focused = true;
    table.add(std::move(focused));

    QMainWindow window;
    AppMenus menus(window.menuBar(), table);
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Ledger", "&File", "&Help"}));  // Help last
    QStringList items;
    for (QAction* a : menus.menu("Ledger")->actions()) items << (a->isSeparator() ? QString("-") : a->text());
    // Section 0 comes before section 1 with a separator between them. The ampersand is doubled
    // because Qt takes a single one as the mark of a mnemonic.
    EXPECT_EQ(items, (QStringList{"Open Books && Accounts", "-", "Close Books"}));

    QAction* close = menus.action("ledger.close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    EXPECT_FALSE(close->isEnabled());
    allowed = true;
    allowedChanged.emit();
    EXPECT_TRUE(close->isEnabled());
    close->trigger();
    EXPECT_EQ(ran, 1);

    QAction* note = menus.action("file.new-note");
    EXPECT_FALSE(note->isEnabled());
    int notes = 0;
    int screen = 0;
    // The address of `screen` serves only as the owner's identity. withdrawAll with the same
    // address removes what that owner published and disables the item again.
    focus.publish("file.new-note", &screen, [&] { ++notes; });
    EXPECT_TRUE(note->isEnabled());
    note->trigger();
    EXPECT_EQ(notes, 1);
    focus.withdrawAll(&screen);
    EXPECT_FALSE(note->isEnabled());
}

}  // namespace
}  // namespace orv
