#include "core/app/WindowCatalog.h"
#include "core/factions/Faction.h"
#include "core/universe/UniverseManager.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/Elision.h"
#include "ui/app/MainWindow.h"
#include "ui/app/RollerView.h"
#include "ui/app/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace orv {
namespace {

struct SidebarFixture : testing::AppTestBase {
    SidebarFixture() : AppTestBase("orv-control") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startApp());
        QCoreApplication::processEvents();
    }
    ControlView& control() { return *main->controlView(); }
    QTreeWidget* list() { return control().sidebarList(); }
    QString currentRow() { return list()->currentItem() ? list()->currentItem()->text(0) : QString(); }
    void press(Qt::Key key) {
        QTest::keyClick(list(), key);
        QCoreApplication::processEvents();
    }
};

Destination::Kind selected(ControlView& control) {
    return control.model().selection() ? control.model().selection()->kind : Destination::Kind::faction;
}

TEST_F(SidebarFixture, TheKeyboardMovesThroughTheSidebarAsClicksDo) {
    EXPECT_EQ(currentRow(), "Star Map");
    EXPECT_EQ(list(), QApplication::focusWidget() ? QApplication::focusWidget() : list());
    QWidget* starMap = control().detailScreen();

    // Each row the arrows reach is chosen, and the detail area follows.
    press(Qt::Key_Down);
    EXPECT_EQ(currentRow(), "Campaign");
    EXPECT_EQ(selected(control()), Destination::Kind::campaign);
    EXPECT_NE(control().detailScreen(), starMap);
    // A section header is passed over without changing the choice.
    press(Qt::Key_PageDown);
    EXPECT_EQ(currentRow(), "FACTIONS");  // every row fits: the last one
    EXPECT_EQ(selected(control()), Destination::Kind::campaign);
    press(Qt::Key_Home);
    EXPECT_EQ(currentRow(), "Tools");
    EXPECT_EQ(selected(control()), Destination::Kind::campaign);
    ASSERT_EQ(list()->selectedItems().size(), 1);  // the chosen row stays marked
    EXPECT_EQ(list()->selectedItems().front()->text(0), "Campaign");
    press(Qt::Key_Down);
    EXPECT_EQ(selected(control()), Destination::Kind::starmap);

    // Enter and Space open a group header in place; the keyboard keeps its row.
    press(Qt::Key_End);
    EXPECT_EQ(currentRow(), "FACTIONS");
    press(Qt::Key_Return);
    EXPECT_TRUE(control().model().factionsSectionExpanded());
    press(Qt::Key_Down);
    EXPECT_EQ(currentRow(), "Megacorps");
    press(Qt::Key_Space);
    EXPECT_TRUE(control().model().isExpanded("megacorporation"));
    EXPECT_EQ(currentRow(), "Megacorps");  // after the list was rebuilt
    press(Qt::Key_Space);
    EXPECT_FALSE(control().model().isExpanded("megacorporation"));
    EXPECT_EQ(selected(control()), Destination::Kind::starmap);
    press(Qt::Key_End);
    press(Qt::Key_Return);  // "New Faction"
    EXPECT_EQ(selected(control()), Destination::Kind::newFaction);
}

TEST_F(SidebarFixture, TabGoesFromTheSidebarListIntoTheDetailScreenThenTheFooter) {
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    auto tab = [this](bool forward) {
        QWidget* from = main->focusWidget();
        QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QCoreApplication::processEvents();
        return main->focusWidget();
    };
    auto inScreen = [this](QWidget* w) { return w && control().detailScreen()->isAncestorOf(w); };
    auto tabFromListIntoScreen = [&] {
        QCoreApplication::processEvents();  // a screen put in the layout shows with the next events
        list()->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(inScreen(tab(true)));
        EXPECT_EQ(tab(false), list());
    };

    // The star map built with the window, then a screen chosen later, then one for a new universe.
    tabFromListIntoScreen();
    control().model().select(Destination::of(Destination::Kind::systems));
    tabFromListIntoScreen();
    dialogs.typeText("Second");
    control().universeMenu().newUniverse();
    tabFromListIntoScreen();

    // A control the screen adds once it is up still comes before the footer, and the footer ends
    // the ring: from the dice roller above the list, Shift+Tab reaches About.
    auto* late = new QLineEdit(control().detailScreen());
    late->show();
    list()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(tab(false), control().roller()->button());
    EXPECT_EQ(tab(false), control().findChild<QWidget*>("aboutButton"));
    EXPECT_EQ(tab(false), control().universeMenuButton());
    EXPECT_EQ(tab(false), late);
    EXPECT_EQ(tab(true), control().universeMenuButton());
}

TEST_F(SidebarFixture, LongNamesAreElidedWithTheWholeNameAsToolTip) {
    // The default names fit the default width.
    EXPECT_FALSE(control().sidebarTitle()->isElided());
    EXPECT_TRUE(control().sidebarTitle()->toolTip().isEmpty());
    dialogs.typeText("");
    control().universeMenu().newUniverse();
    QCoreApplication::processEvents();
    EXPECT_EQ(control().sidebarTitle()->text(), "Untitled Universe");
    EXPECT_FALSE(control().sidebarTitle()->isElided());

    std::string name;
    while (name.size() < 300)
        name += "Spinward Marches Coreward Extension ";
    name.resize(300);
    app->manager().renameCurrentUniverse(name);
    QCoreApplication::processEvents();
    const QString whole = QString::fromStdString(name);
    for (ElidedText* text : {control().sidebarTitle(), control().universeMenuName()}) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_TRUE(text->isElided());
        EXPECT_TRUE(text->shownText().endsWith(QChar(0x2026)));
        EXPECT_EQ(text->toolTip(), whole);
        EXPECT_LE(text->width(), control().width());
    }
    // The name never runs into the button's arrow: it ends inside the button.
    const QRect name_ = QRect(control().universeMenuName()->mapTo(control().universeMenuButton(), QPoint()),
                              control().universeMenuName()->size());
    EXPECT_LT(name_.right(), control().universeMenuButton()->width() - 12);

    // The universe menu stays within a third of the screen; its rows carry the whole name.
    settle();  // the list shows the new name once the file has it
    QMenu menu;
    control().fillUniverseMenu(&menu);
    EXPECT_LE(menu.sizeHint().width(), menuWidthCap(&control()));
    QAction* open = nullptr;  // the open universe's row: a checkmark item, no submenu
    for (QAction* row : menu.actions())
        if (!row->isSeparator() && !row->menu() && !open)
            open = row;
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->text().contains(QChar(0x2026)));
    EXPECT_EQ(open->toolTip(), whole);
    EXPECT_EQ(menu.actions().back()->toolTip(), "Delete " + whole + "\u2026");
}

TEST_F(SidebarFixture, AUniverseWithAHugeNameOpensAsFastAsAnyOther) {
    const std::string huge(5'000'000, 'n');
    QElapsedTimer timer;
    timer.start();
    app->manager().renameCurrentUniverse(huge);
    QMenu menu;
    control().fillUniverseMenu(&menu);
    menu.sizeHint();
    control().repaint();
    QCoreApplication::processEvents();
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_TRUE(control().sidebarTitle()->isElided());
    EXPECT_LE(control().sidebarTitle()->toolTip().size(), 1001);  // the shown part, and "…"
}

TEST_F(SidebarFixture, TheSidebarNeverCollapsesAndHoldsTheToolRowsAtTheSmallestWindow) {
    auto* splitter = control().findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_FALSE(splitter->isCollapsible(0));
    splitter->setSizes({0, 2000});
    QCoreApplication::processEvents();
    EXPECT_GE(splitter->sizes().front(), 200);

    main->resize(main->minimumSizeHint());
    QCoreApplication::processEvents();
    const int screenHeight = main->screen()->availableGeometry().height();
    EXPECT_LE(main->minimumSizeHint().height(), screenHeight);
    // The footer, its credit wrapped at the narrowest, starts below the list: nothing overlaps.
    auto top = [this](QWidget* w) { return w->mapTo(&control(), QPoint()).y(); };
    EXPECT_GE(list()->height(), list()->minimumHeight());
    EXPECT_GE(top(control().universeMenuButton()), top(list()) + list()->height());
    if (screenHeight < 800)
        GTEST_SKIP() << "the screen leaves no room for every tool row";
    QTreeWidgetItem* tools = list()->topLevelItem(0);
    for (int i = 0; i < tools->childCount(); ++i) {
        SCOPED_TRACE(tools->child(i)->text(0).toStdString());
        EXPECT_TRUE(list()->viewport()->rect().contains(list()->visualItemRect(tools->child(i))));
    }
}

TEST_F(SidebarFixture, AtTheSmallestWindowEveryScreenKeepsAUsableWidth) {
    // A screen whose layout needs more room than the shell keeps for any screen.
    app->screens().registerScreen(Destination::Kind::starships, [](const Destination&) {
        auto* screen = new QWidget;
        auto* layout = new QHBoxLayout(screen);
        auto* wide = new QWidget;
        wide->setFixedWidth(700);
        layout->addWidget(wide);
        return screen;
    });
    main->show();
    // A screen that scrolls asks for little room by itself; the wide one asks for its own.
    for (const auto& [kind, least] :
         {std::pair{Destination::Kind::generator, 480}, std::pair{Destination::Kind::systems, 480},
          std::pair{Destination::Kind::starships, 700}}) {
        control().model().select(Destination::of(kind));
        for (int round = 0; round < 5;
             ++round)  // the screen shows, then each layout above it learns its size
            QCoreApplication::processEvents();
        main->resize(main->minimumSizeHint());
        QCoreApplication::processEvents();
        SCOPED_TRACE(std::string(toString(kind)));
        EXPECT_GE(control().detailScreen()->width(), least);
    }
}

TEST_F(SidebarFixture, ClosingTheMainWindowEndsTheApplicationEvenWithAboutOpen) {
    QApplication::setQuitOnLastWindowClosed(false);  // as the application runs
    // The quit waits for the writes (the star map saves as it closes), and this runner does no
    // job by itself: it runs them as they come.
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, [this] { settle(); });
    writer.start(10);
    app->windows().open(windows::about);
    app->windows().open(windows::uwpReference);
    ASSERT_NE(app->windows().window(windows::about), nullptr);
    bool timedOut = false;
    QTimer::singleShot(0, main, [this] { main->close(); });
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST_F(SidebarFixture, OpeningOrClosingAGroupKeepsTheListWhereItWasScrolled) {
    {
        auto universe = app->context().manager->current();
        auto edit = universe->beginEdit(SaveMode::none);
        for (int i = 0; i < 40; ++i) {
            Faction faction;
            faction.name = "Polity " + std::to_string(i);
            faction.category = FactionCategory::political;
            universe->insert(faction);
        }
    }
    main->resize(900, 500);
    main->show();
    QCoreApplication::processEvents();
    auto row = [this](const QString& text) {
        const auto found = list()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.isEmpty() ? QRect() : list()->visualItemRect(found.front());
    };
    auto click = [this](QPoint at) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    // The arrow left of a header opens and closes it as the header's text does.
    auto arrow = [&](const QString& text) { return QPoint(row(text).left() - list()->indentation() / 2, row(text).center().y()); };
    click(row("FACTIONS").center());
    click(row("Polities").center());
    QScrollBar* bar = list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list must scroll for this test";

    // The chosen row (the star map) is at the top; the groups below the long one are reached by
    // scrolling, and opening or closing one of them leaves the list where it was scrolled.
    click(row("Star Map").center());
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    for (const bool byArrow : {true, false}) {
        SCOPED_TRACE(byArrow ? "the arrow" : "the header");
        click(byArrow ? arrow("Religions") : row("Religions").center());
        EXPECT_TRUE(control().model().isExpanded("religious"));
        EXPECT_EQ(bar->value(), scrolled);
        click(byArrow ? arrow("Religions") : row("Religions").center());
        EXPECT_FALSE(control().model().isExpanded("religious"));
        EXPECT_EQ(bar->value(), scrolled);
    }
    EXPECT_EQ(selected(control()), Destination::Kind::starmap);
}

TEST_F(SidebarFixture, AnOpenGroupWithoutFactionsStillShowsItsArrow) {
    main->show();
    QCoreApplication::processEvents();
    list()->setCurrentItem(list()->findItems("FACTIONS", Qt::MatchExactly).front());
    press(Qt::Key_Return);
    auto arrowInk = [this](const QString& text) {
        const auto found = list()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1);
        const QRect row = list()->visualItemRect(found.front());
        const QRect arrow(row.left() - list()->indentation(), row.top(), list()->indentation(), row.height());
        const QImage image = list()->viewport()->grab(arrow).toImage();
        const QRgb background = image.pixel(0, 0);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != background;
        return ink;
    };
    ASSERT_GT(arrowInk("Races"), 0);  // closed, no factions
    control().model().toggleCategory("race");
    QCoreApplication::processEvents();
    ASSERT_TRUE(control().model().isExpanded("race"));
    EXPECT_GT(arrowInk("Races"), 0);  // open, still no factions
}

}  // namespace
}  // namespace orv
