/*
 * Assembles an application context from in-memory settings, a manual scheduler, scripted dialogs
 * and temporary folders, then opens designer windows in it. A test gets its view from `open` or
 * `openSaved`, which return null after recording a failure, and reaches the form's fields through
 * `row` and `type`. `chooseFromOpenMenuLater` is called before the action that opens a menu,
 * because its keys are sent from a timer.
 */
#pragma once
// The shell's windows and commands with the ship designer registered, for the designer's
// window tests, and a way to work a menu from the keyboard once it is open.

#include "core/app/CommandTable.h"
#include "core/app/FocusedActions.h"
#include "core/app/ShellCommands.h"
#include "core/app/StoreFailures.h"
#include "core/app/WindowCatalog.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "core/util/TextServices.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/ParameterView.h"
#include "ui/app/ShellRegistration.h"
#include "ui/app/TextStepper.h"
#include "ui/app/WholeNumberField.h"
#include "ui/app/WindowRegistry.h"
#include "ui/ships/designer/DesignFormView.h"
#include "ui/ships/designer/DesignInputRows.h"
#include "ui/ships/designer/DesignPickerRow.h"
#include "ui/ships/designer/DesignTextRows.h"
#include "ui/ships/designer/ShipDesignerRegistration.h"
#include "ui/ships/designer/ShipDesignerView.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>
#include <string>

namespace orv {

// The shell's windows and commands with the designer registered, as start-up does.
struct DesignerFixture : ::testing::Test {
    testing::TempFolder picturesFolder{"orv-designer"};
    WindowRegistry registry;
    FocusedActions focus;
    CommandTable table{focus};
    DetailScreens screens;
    StoreFailures failures;
    MemorySettings settings;
    ManualScheduler scheduler;
    ManualTaskRunner tasks{scheduler};
    testing::ScriptedDialogService dialogs;
    testing::TempFolder libraryFolder{"orv-designer-ships"};
    CapturedLog log;
    std::unique_ptr<SavedShipDesignsStore> ships;
    // Holds plain pointers to the members above and owns none of them, so they have to outlive
    // whatever uses it.
    AppContext context;
    // Declared last and therefore destroyed first, while the context, registry and table it was
    // built with still exist.
    std::unique_ptr<AppRegistry> areas;

    DesignerFixture() {
        TextServices::setLocale("en_US");
        // Closing the last window, like quitting further down, does nothing here, so a test can
        // close its windows and carry on.
        registry.setLastWindowClosedHandler([] {});
        context.windows = &registry;
        context.settings = &settings;
        context.scheduler = &scheduler;
        context.tasks = &tasks;
        context.dialogs = &dialogs;
        context.focus = &focus;
        context.commands = &table;
        context.quit = [] {};
        context.log = &log;
        ships = makeShipStore(libraryFolder.path() / "ShipDesigns");
        context.shipDesigns = ships.get();
        // Built only once the context is filled in, so the registrations below find the store and
        // services in place.
        areas = std::make_unique<AppRegistry>(context, screens, registry, table, failures);
        registerShell(*areas, std::vector{picturesFolder.path()});
        registerShipDesigner(*areas);
    }
    ~DesignerFixture() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        // A window that deletes itself on closing does so through a posted event. Delivering those
        // events here destroys such windows while the fixture's members are still alive; members
        // go only after this body ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A store over `base`, writing before each operation returns, as the designer's tests want.
    std::unique_ptr<SavedShipDesignsStore> makeShipStore(const std::filesystem::path& base) {
        SavedShipDesignsStore::Options options;
        options.directoryOverride = base;
        options.log = &log;
        AppPaths paths;
        // The data folder is placed in the temporary folder too, apart from the designs in `base`.
        paths.applicationData = libraryFolder.path() / "data";
        return std::make_unique<SavedShipDesignsStore>(paths, std::move(options));
    }

    // The window of a saved ship, as the Starships screen opens it.
    ShipDesignerView* openSaved(const Uuid& id) {
        registry.open(windows::shipDesigner, id);
        QWidget* window = registry.lastOpened();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        // The opened window may be the view itself or a frame around it, so the cast is tried
        // before the search among its children.
        auto* view = qobject_cast<ShipDesignerView*>(window);
        if (!view)
            view = window->findChild<ShipDesignerView*>();
        EXPECT_NE(view, nullptr);
        if (view) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        }
        return view;
    }

    // The window as the Ship Designer command opens it.
    ShipDesignerView* open() {
        EXPECT_TRUE(table.run(commands::shipDesigner));
        // Lets the events posted by the command run before the registry is asked for its newest
        // window.
        QCoreApplication::processEvents();
        QWidget* window = registry.lastOpened();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        auto* view = qobject_cast<ShipDesignerView*>(window);
        if (!view)
            view = window->findChild<ShipDesignerView*>();
        EXPECT_NE(view, nullptr);
        if (view) {
            // Activation is only a request to the window system, so the wait follows it. Fields
            // receive keyboard focus only in an active window; `openSaved` waits just until its
            // window is exposed.
            view->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(view->window()));
        }
        return view;
    }

    template <class Row>
    static Row* row(ShipDesignerView* view, const char* key) {
        // The cast gives null both for an unknown key and for a row of another class. The failure
        // names the key, but the test goes on, so callers can receive null.
        auto* widget = qobject_cast<Row*>(view->formView()->rowWidget(key));
        EXPECT_NE(widget, nullptr) << key;
        return widget;
    }

    // Sends real key presses, so validators and edit signals act as they do for a user. The first
    // key replaces the selected text; an empty `text` sends none and leaves the old content.
    // Return isn't pressed, so the editing isn't finished by this alone.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

// Picks an option of the menu about to open: Down `steps` times from no item, then Return.
inline void chooseFromOpenMenuLater(int steps) {
    // A menu run with `exec` blocks its caller, but its own event loop still fires this timer.
    // With no item selected at first, 1 step picks the first option and 3 the third. If no menu is
    // open after 50 ms, the assertion leaves only this lambda, not the test.
    QTimer::singleShot(50, [steps] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

}  // namespace orv
