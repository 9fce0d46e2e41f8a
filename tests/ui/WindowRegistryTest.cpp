#include "core/app/FocusedActions.h"
#include "core/app/WindowCatalog.h"
#include "ui/app/AppMenus.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {

// A value type of the tests, coded like the window values.
struct TestTarget {
    int number = 0;
};
inline void writeJson(JsonWriter& w, const TestTarget& t) {
    w.beginObject();
    w.field("number", t.number);
    w.endObject();
}

namespace {

void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct RegistryFixture : ::testing::Test {
    WindowRegistry registry;
    int lastClosedCalls = 0;
    RegistryFixture() {
        registry.setLastWindowClosedHandler([this] { ++lastClosedCalls; });
    }
    ~RegistryFixture() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        processDeletes();
    }
};

TEST_F(RegistryFixture, OneWindowPerValueAndNewDesignersWithoutValue) {
    int built = 0;
    registry.registerContent(windows::worldInfo, [&](const WindowValue* value) {
        ++built;
        auto* label = new QLabel;
        if (value && value->get<TestTarget>()) label->setText(QString::number(value->get<TestTarget>()->number));
        return label;
    });
    QWidget* first = registry.openWith(windows::worldInfo, TestTarget{1});
    QWidget* again = registry.openWith(windows::worldInfo, TestTarget{1});
    QWidget* other = registry.openWith(windows::worldInfo, TestTarget{2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(first->windowTitle(), "World Info");
    EXPECT_EQ(first->findChild<QLabel*>()->text(), "1");

    QWidget* d1 = registry.open(windows::shipDesigner);
    QWidget* d2 = registry.open(windows::shipDesigner);
    EXPECT_NE(d1, d2);
    const Uuid design = Uuid::random();
    EXPECT_EQ(registry.openWith(windows::shipDesigner, design), registry.openWith(windows::shipDesigner, design));
    EXPECT_EQ(registry.openCount(), 5u);
    EXPECT_EQ(registry.open("no-such-window"), nullptr);
}

TEST_F(RegistryFixture, UnbuiltWindowsShowThePlaceholderTitledWithTheTool) {
    QWidget* wiki = registry.open(windows::travellerWiki);
    ASSERT_NE(wiki, nullptr);
    auto* placeholder = wiki->findChild<ContentUnavailableView*>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->title(), "Traveller Wiki");
    EXPECT_EQ(wiki->size(), QSize(720, 760));
}

TEST_F(RegistryFixture, QuitsOnlyWhenTheLastWindowCloses) {
    registry.registerContent(windows::main, [](const WindowValue*) { return new QMainWindow; });
    QWidget* main = registry.open(windows::main);
    QWidget* uwp = registry.open(windows::uwpReference);
    QWidget* about = registry.open(windows::about);
    ASSERT_TRUE(main && uwp && about);
    EXPECT_EQ(qobject_cast<QMainWindow*>(main) != nullptr, true);
    ASSERT_NE(uwp->windowHandle(), nullptr);
    EXPECT_EQ(uwp->windowHandle()->transientParent(), main->windowHandle());  // floats over main
    EXPECT_EQ(about->windowHandle()->transientParent(), nullptr);
    // A plain window with a transient parent is stacked like any other on X11; a tool window stays above.
    EXPECT_EQ(uwp->windowType(), Qt::Tool);
    EXPECT_EQ(about->windowType(), Qt::Window);

    main->close();
    processDeletes();
    EXPECT_EQ(lastClosedCalls, 0);
    uwp->close();
    processDeletes();
    EXPECT_EQ(lastClosedCalls, 0);
    about->close();
    processDeletes();
    EXPECT_EQ(lastClosedCalls, 1);
}

TEST_F(RegistryFixture, UniverseWindowsAreRebuiltOthersKept) {
    int uwpBuilds = 0;
    int starBuilds = 0;
    registry.registerContent(windows::uwpReference, [&](const WindowValue*) {
        ++uwpBuilds;
        return new QLabel;
    });
    registry.registerContent(windows::starReference, [&](const WindowValue*) {
        ++starBuilds;
        return new QLabel;
    });
    QWidget* uwp = registry.open(windows::uwpReference);
    registry.open(windows::starReference);
    registry.rebuildUniverseContents();
    EXPECT_EQ(uwpBuilds, 2);
    EXPECT_EQ(starBuilds, 1);
    EXPECT_EQ(uwp->findChildren<QLabel*>().size(), 1);
}

TEST(AppMenus, NewNoteFollowsThePublishedActionAndWindowItemsOpenWindows) {
    WindowRegistry registry;
    registry.setLastWindowClosedHandler([] {});
    FocusedActions focus;
    QMainWindow window;
    AppMenus menus(window.menuBar(), registry, focus, [] {});
    EXPECT_FALSE(menus.newNoteAction()->isEnabled());
    EXPECT_EQ(menus.newNoteAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_FALSE(menus.checkForUpdatesAction()->isEnabled());

    int notes = 0;
    int owner = 0;
    focus.publishNewCampaignNote(&owner, [&] { ++notes; });
    EXPECT_TRUE(menus.newNoteAction()->isEnabled());
    menus.newNoteAction()->trigger();
    EXPECT_EQ(notes, 1);
    focus.withdrawNewCampaignNote(&owner);
    EXPECT_FALSE(menus.newNoteAction()->isEnabled());
    menus.newNoteAction()->trigger();  // a disabled action does nothing
    EXPECT_EQ(notes, 1);

    menus.shipDesignerAction()->trigger();
    menus.shipDesignerAction()->trigger();
    menus.uwpReferenceAction()->trigger();
    menus.uwpReferenceAction()->trigger();
    EXPECT_EQ(registry.openCount(), 3u);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window) w->close();
    processDeletes();
}

}  // namespace
}  // namespace orv
