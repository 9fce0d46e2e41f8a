/*
 * Checks what the shell registers at start-up: the Referee menu and its picture windows, the About
 * window, the update command, and the Markdown label with its links. The fixture fills an
 * AppContext with in-memory or scripted services, registers the shell over it, then opens a main
 * window whose menus come from the command table. Tests trigger menu actions and look the
 * resulting windows up in the registry. One test goes through the real application object instead,
 * and another runs update checks against a local server, with the requests on a thread pool and
 * the results handled on the test's thread.
 */
#include "core/app/AboutInformation.h"
#include "core/app/AppInformation.h"
#include "core/app/CommandTable.h"
#include "core/app/FocusedActions.h"
#include "core/app/RefereeScreen.h"
#include "core/app/ShellCommands.h"
#include "core/app/StoreFailures.h"
#include "core/app/UpdateChecker.h"
#include "core/app/WindowCatalog.h"
#include "core/util/HttpTransport.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"
#include "ui/app/AboutView.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppMenus.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtTaskRunner.h"
#include "ui/app/QtText.h"
#include "ui/app/RefereeImageView.h"
#include "ui/app/ShellRegistration.h"
#include "ui/app/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace orv {
namespace {

// The title is compared as stored, with its "&" marker. Gives null when there is no such menu.
QMenu* findMenu(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions())
        if (action->menu() && action->menu()->title() == title) return action->menu();
    return nullptr;
}

// The shell's windows and menus as start-up registers them, with pictures looked up in a
// fresh temporary folder.
struct ShellFixture : ::testing::Test {
    testing::TempFolder picturesFolder{"orv-shell"};
    // A reference into picturesFolder, which therefore has to be declared before it.
    const std::filesystem::path& pictures = picturesFolder.path();
    // The context below holds plain pointers to these members. They are declared before it and
    // before areas, so they are still there when those two are destroyed.
    WindowRegistry registry;
    FocusedActions focus;
    CommandTable table{focus};
    DetailScreens screens;
    StoreFailures failures;
    MemorySettings settings;
    ManualScheduler scheduler;
    ManualTaskRunner tasks{scheduler};
    testing::ScriptedDialogService dialogs;
    // Addresses the shell wants opened are collected here, so no browser starts and a test can
    // compare them.
    std::vector<std::string> addressesOpened;
    AppContext context;
    std::unique_ptr<AppRegistry> areas;
    QMainWindow* main = nullptr;
    AppMenus* appMenus = nullptr;  // owned by the main window's menu bar

    ShellFixture() {
        // The handler does nothing, so closing the last window does not end the test program.
        registry.setLastWindowClosedHandler([] {});
        context.windows = &registry;
        context.settings = &settings;
        context.scheduler = &scheduler;
        context.tasks = &tasks;
        context.dialogs = &dialogs;
        context.focus = &focus;
        context.commands = &table;
        context.quit = [] {};
        context.openAddress = [this](const std::string& address) { addressesOpened.push_back(address); };
        // The context is complete by now. registerShell() then adds the windows and commands, and
        // it must run before the main window opens, because the menus are built from the command
        // table.
        areas = std::make_unique<AppRegistry>(context, screens, registry, table, failures);
        registerShell(*areas, std::vector{pictures});
        // Like the application: the main window builds its menus from the command table.
        registry.setContent(windows::main, [this] {
            auto* window = new QMainWindow;
            appMenus = new AppMenus(window->menuBar(), table);
            return window;
        });
        // Opening runs the content function above, which is what sets appMenus.
        registry.open(windows::main);
        main = qobject_cast<QMainWindow*>(registry.mainWindow());
    }
    ~ShellFixture() override {
        // The body of a destructor runs before the members are destroyed, so the windows close and
        // their deferred deletions run while the registry, the table and the services still exist.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A picture window is found by its asset name and its title together, so both must be the ones
    // it was opened with. Gives null when no such window is open.
    QWidget* refereeWindow(std::string_view asset, std::string_view title) {
        return registry.window(windows::refereeImage, RefereeImageReference{std::string(asset), std::string(title)});
    }
    // Writes a plain picture under the name the view looks for, the asset name with .png. It has
    // to be there before the window is opened.
    void writePicture(const char* asset, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(QString::fromStdString((pictures / (std::string(asset) + ".png")).string())));
    }
};

TEST_F(ShellFixture, RefereeMenuOpensOneWindowPerPage) {
    QMenu* menu = findMenu(main->menuBar(), "&Referee");
    ASSERT_NE(nullptr, menu);
    int refereeMenus = 0;
    // Counted over the whole bar, because findMenu() stops at the first match and would not notice
    // a second Referee menu.
    for (QAction* action : main->menuBar()->actions()) refereeMenus += action->text() == "&Referee" ? 1 : 0;
    EXPECT_EQ(1, refereeMenus);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(14, items.size());
    EXPECT_EQ("Referee's Screen", items[0]->text());
    EXPECT_FALSE(items[0]->isEnabled());
    // The Referee menu comes before Help.
    const QList<QAction*> bar = main->menuBar()->actions();
    EXPECT_LT(bar.indexOf(menu->menuAction()), bar.indexOf(appMenus->menu(menus::help)->menuAction()));

    const auto& pages = refereePages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Item 0 is the disabled heading, so page i is the item at i + 1.
        QAction* item = items[static_cast<qsizetype>(i) + 1];
        SCOPED_TRACE(item->text().toStdString());
        // "&" in "Characteristics & Skills" is shown as written, not taken as an accelerator.
        EXPECT_EQ(toQString(pages[i].title), QString(item->text()).replace("&&", "&"));
        // A single "&" would make the next character an accelerator. Written as "&&" it is shown
        // as one "&" and leaves no mnemonic.
        EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty());
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+") + QChar(pages[i].shortcutKey)), item->shortcut());
        item->trigger();
    }
    QCoreApplication::processEvents();
    // The main window and one window for each page.
    EXPECT_EQ(1u + pages.size(), registry.openCount());
    for (const auto& page : pages) {
        SCOPED_TRACE(std::string(page.title));
        QWidget* window = refereeWindow(page.assetName, page.title);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(toQString(page.title), window->windowTitle());
        // No pictures are installed: every page shows the placeholder.
        auto* placeholder = window->findChild<ContentUnavailableView*>();
        ASSERT_NE(nullptr, placeholder);
        EXPECT_EQ("Image Not Found", placeholder->title());
    }

    // Choosing a page again raises its window instead of opening another.
    QWidget* combat = refereeWindow("combat", "Combat");
    // Item 2 is the second page, Combat, whose window is already open, so the count of open
    // windows must not change.
    items[2]->trigger();
    EXPECT_EQ(1u + pages.size(), registry.openCount());
    EXPECT_EQ(combat, refereeWindow("combat", "Combat"));
}

TEST_F(ShellFixture, CtrlROpensReactionMatrix) {
    main->activateWindow();
    // Qt matches a shortcut against the active window, so the key press would do nothing before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The asset name is not derived from the title here: the page titled Reaction Matrix uses the
    // asset "careers".
    QWidget* window = refereeWindow("careers", "Reaction Matrix");
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Reaction Matrix", window->windowTitle());
    EXPECT_EQ(2u, registry.openCount());
}

TEST_F(ShellFixture, PictureOpensAtItsIdealSizeAndRemembersTheUsersSize) {
    writePicture("combat", 450, 300);
    registry.open(windows::refereeImage, RefereeImageReference{"combat", "Combat"});
    auto* view = refereeWindow("combat", "Combat")->findChild<RefereeImageView*>();
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(view->hasPicture());
    QCoreApplication::processEvents();
    // Twice the 450 by 300 of the picture just written.
    EXPECT_EQ(QSize(900, 600), view->sizeHint());
    // Qt opens a window at most two thirds of the screen; that is over half the ideal size on
    // the test screen too, so the size is left as it is.
    EXPECT_GE(view->width(), 450);
    EXPECT_GE(view->height(), 300);
    EXPECT_EQ(std::nullopt, settings.string("RefereeImageSize.combat"));  // nothing stored until the user resizes

    // The user drags the window to 600 x 450: once the resizing stops, the height follows the
    // picture's proportions and the size is stored.
    view->window()->resize(600, 450);
    // The view waits for the resizing to stop before it acts, so real time has to pass here; the
    // manual scheduler is not advanced in this test.
    QTest::qWait(600);
    // The width of 600 is kept and the height follows the picture: 600 x 300 / 450 = 400, not the
    // 450 the window was given.
    EXPECT_EQ(std::optional<std::string>("{600, 400}"), settings.string("RefereeImageSize.combat"));
    EXPECT_EQ(QSize(600, 400), view->size());

    view->window()->close();
    // The old window must really be gone, otherwise opening the page again would raise it and the
    // stored size would not be read. view is dead from here until it is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Neither the ideal size nor the size stored above, so it can be told apart from both. It has
    // the picture's proportions, so nothing needs correcting.
    settings.setString("RefereeImageSize.combat", "{750, 500}");
    registry.open(windows::refereeImage, RefereeImageReference{"combat", "Combat"});
    view = refereeWindow("combat", "Combat")->findChild<RefereeImageView*>();
    ASSERT_NE(nullptr, view);
    QCoreApplication::processEvents();
    EXPECT_EQ(QSize(750, 500), view->size());
}

TEST_F(ShellFixture, AboutShowsTheVersionAndTurnsFasterUnderThePointer) {
    appMenus->action(commands::about)->trigger();
    QWidget* window = registry.window(windows::about);
    ASSERT_NE(nullptr, window);
    auto* about = window->findChild<AboutView*>();
    ASSERT_NE(nullptr, about);
    // The same text the update check shows for this version.
    const QString expected = toQString(buildInstalledVersion().shownAs);
    // The version constant and a dot are joined into one literal: the text shown has to go on
    // after the version with at least one more part.
    EXPECT_TRUE(expected.startsWith(QStringLiteral(ORV_VERSION ".")));
    EXPECT_EQ(expected, window->findChild<QLabel*>("versionText")->text());
    EXPECT_GE(about->minimumSize().width(), 650);
    EXPECT_GE(about->minimumSize().height(), 650);

    RotatingIcon* logo = about->logo();
    // The value is 8 at rest and 1 under the pointer, so the smaller number belongs to the faster
    // turn.
    EXPECT_EQ(8.0, logo->speed());
    // Gives the animation real time to move away from 0, so that the 0 checked after the pointer
    // enters proves a restart.
    QTest::qWait(100);
    EXPECT_GT(logo->rotation(), 0.0);
    QEnterEvent enter(QPointF(50, 50), QPointF(50, 50), QPointF(50, 50));
    // The event is delivered before sendEvent() returns, so the rotation is read before the
    // animation can advance again.
    QApplication::sendEvent(logo, &enter);
    EXPECT_TRUE(about->isHovering());
    EXPECT_EQ(1.0, logo->speed());
    EXPECT_EQ(0.0, logo->rotation());  // the turn starts again
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(logo, &leave);
    EXPECT_FALSE(about->isHovering());
    EXPECT_EQ(8.0, logo->speed());

    appMenus->action(commands::about)->trigger();
    // Choosing About again must lead to the window already open, not to a second one.
    EXPECT_EQ(window, registry.window(windows::about));
}

TEST(MarkdownLabel, KeepsWhitespaceAndStylesCodeAndLinks) {
    MarkdownLabel label(QStringLiteral("a  `b`\n\tc [d](https://x.org)"));
    QTextDocument* doc = label.document();
    // The two blanks, the line break and the tab survive, where ordinary Markdown would fold them.
    // The code is set between thin spaces, U+2009, which count as characters when positions are
    // worked out.
    EXPECT_EQ(QStringLiteral("a  \u2009b\u2009\n\tc d"), doc->toPlainText());

    // A cursor reports the format of the character before it, hence the + 1: for position 0 it
    // stands behind the "a".
    auto formatAt = [doc](int position) {
        QTextCursor cursor(doc);
        cursor.setPosition(position + 1);  // the format of the character before the cursor
        return cursor.charFormat();
    };
    const QString text = doc->toPlainText();
    const QTextCharFormat code = formatAt(static_cast<int>(text.indexOf('b')));
    // The system's fixed-width font (whether fontconfig reports it as fixed pitch varies).
    EXPECT_EQ(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), code.font().family());
    // The label's own font must differ from the fixed-width one, otherwise the check above would
    // pass with no styling of the code at all.
    EXPECT_NE(label.font().family(), code.font().family());
    EXPECT_EQ(QColor(Qt::black), code.foreground().color());
    EXPECT_NE(Qt::NoBrush, code.background().style());
    const QTextCharFormat link = formatAt(static_cast<int>(text.lastIndexOf('d')));
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(QStringLiteral("https://x.org"), link.anchorHref());
    EXPECT_TRUE(link.font().bold());
    EXPECT_TRUE(link.font().underline());
    EXPECT_FALSE(formatAt(0).isAnchor());

    // Local files, scripts, other schemes and addresses without a scheme must each be refused with
    // false.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.org", "relative/page"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(openUserLink(QUrl(QString::fromUtf8(refused))));
    }
}

TEST(ShellInTheApplication, MainWindowGetsRefereeMenuAboutAndTheUpdateItem) {
    testing::TempFolder root{"orv-shell-app"};
    MemorySettings settings;
    ManualScheduler scheduler;
    ManualTaskRunner tasks(scheduler);
    testing::ScriptedDialogService dialogs;
    {
        // The inner block ends the application before the services it was given, and before the
        // deferred deletions after the block are delivered.
        OrvandelApp app(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks, dialogs,
                        standardOutputLog());
        MainWindow* main = app.start();
        ASSERT_NE(nullptr, main);
        QMenu* referee = findMenu(main->menuBar(), "&Referee");
        ASSERT_NE(nullptr, referee);
        // The same count as in the fixture, this time with the application doing the registration
        // itself.
        EXPECT_EQ(14, referee->actions().size());
        auto* appMenus = main->findChild<AppMenus*>();
        ASSERT_NE(nullptr, appMenus);
        // This build has no feed address.
        EXPECT_FALSE(appMenus->action(commands::checkForUpdates)->isEnabled());

        appMenus->action(commands::about)->trigger();
        QWidget* about = app.windows().window(windows::about);
        ASSERT_NE(nullptr, about);
        EXPECT_NE(nullptr, about->findChild<AboutView*>());
        // With the heading at 0, item 10 is the tenth page, Reaction Matrix.
        referee->actions()[10]->trigger();
        EXPECT_NE(nullptr,
                  app.windows().window(windows::refereeImage, RefereeImageReference{"careers", "Reaction Matrix"}));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs posted tasks until `done` or five seconds have passed.
template <class Pred>
bool pump(ManualScheduler& scheduler, Pred done) {
    // A steady clock, so a change of the system time cannot stretch or cut the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        // Work finished on a pool thread is posted to the scheduler and runs here, on the test's
        // thread. The short sleep leaves the pool time to work without a busy loop.
        scheduler.runPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a result that arrived in the last round still counts after the deadline.
    return done();
}

TEST_F(ShellFixture, CheckForUpdatesItemFollowsTheChecker) {
    // This build has no feed address: the item stays disabled and says why.
    EXPECT_FALSE(appMenus->action(commands::checkForUpdates)->isEnabled());
    EXPECT_EQ(appMenus->action(commands::checkForUpdates)->toolTip(), "No update feed is set for this build.");

    testing::LocalHttpServer server;
    // Version 99.0 is above the installed 1.0 used below, so this feed announces an update. The
    // other address answers with a server error.
    server.serve("/feed", {200, R"({"version": "99.0", "url": "https://example.org/release"})"});
    server.serve("/broken", {503, "", "text/plain"});
    const std::string base = server.baseAddress();

    // The shell's commands over a checker with an address, through the application's runner:
    // the request runs on its pool.
    QtTaskRunner pool(scheduler, standardOutputLog());
    // The checker is taken by reference and its address goes into the commands, so it has to
    // outlive the table. Both checkers below are declared before their tables for that reason.
    auto addCommands = [&](CommandTable& commands, UpdateChecker& checker) {
        ShellCommandActions actions;
        actions.windows = &registry;
        actions.quit = [] {};
        actions.openAddress = context.openAddress;
        actions.updates = &checker;
        actions.dialogs = &dialogs;
        addShellCommands(commands, actions);
    };
    UpdateChecker newer(base + "/feed", InstalledVersion{"1.0", "1.0.7"}, std::make_shared<CurlHttpTransport>(), pool);
    // A table of its own, because the fixture's table already holds the shell's commands over a
    // checker without a feed address.
    CommandTable withFeed(focus);
    addCommands(withFeed, newer);
    QMainWindow window;
    AppMenus menus(window.menuBar(), withFeed);
    QAction* item = menus.action(commands::checkForUpdates);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->toolTip(), item->text());  // no reason of its own: Qt falls back to the text
    // The answer is set before the check starts, since the question comes up while pump() is
    // running.
    dialogs.confirmWith(true);
    item->trigger();
    // Disabled as soon as the check starts, so a second one cannot be started while the first is
    // under way.
    EXPECT_FALSE(item->isEnabled());
    ASSERT_TRUE(pump(scheduler, [&] { return !dialogs.asked.empty(); }));
    // By the time the question has been asked the check is over, and the item must be usable
    // again.
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ("A New Version Is Available", dialogs.asked.back().title);
    EXPECT_EQ("Open Release Page", dialogs.asked.back().button);
    // Confirming opens the address given in the feed, once.
    EXPECT_EQ(std::vector<std::string>{"https://example.org/release"}, addressesOpened);

    UpdateChecker broken(base + "/broken", InstalledVersion{"1.0", "1.0.7"}, std::make_shared<CurlHttpTransport>(), pool);
    CommandTable withBrokenFeed(focus);
    addCommands(withBrokenFeed, broken);
    QMainWindow other;
    AppMenus otherMenus(other.menuBar(), withBrokenFeed);
    otherMenus.action(commands::checkForUpdates)->trigger();
    // The list still holds the question from the first check, so the second entry is the one to
    // wait for.
    ASSERT_TRUE(pump(scheduler, [&] { return dialogs.asked.size() == 2; }));
    // A failed check gives a plain alert rather than a question, and its message carries the
    // server's status code.
    EXPECT_EQ("alert", dialogs.asked.back().kind);
    EXPECT_EQ("Update Check Failed", dialogs.asked.back().title);
    EXPECT_NE(std::string::npos, dialogs.asked.back().message.find("503"));
}

}  // namespace
}  // namespace orv
