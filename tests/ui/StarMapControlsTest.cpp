// The star map's overlays in the running application: the card of a clicked or found system and
// its buttons, "Fit", and the controls panel writing the map settings.

#include "core/app/WindowCatalog.h"
#include "core/map/scene/MapScene.h"
#include "core/map/scene/StarMapSession.h"
#include "core/map/scene/TradeCodeFilterMenu.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowRegistry.h"
#include "ui/map/MapControlsPanel.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/StarMapOverlays.h"
#include "ui/map/StarMapView.h"
#include "ui/map/SystemOverlayCard.h"
#include "ui/systems/ChipButton.h"
#include "ui/systems/StarSystemView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace orv {
namespace {

// Builds a system that shows on the map with nothing else set up: one star, one main world, and
// both the velmaris and surveyed flags on. The ids are random, so a test that needs one later must
// keep the returned value.
HexData systemAt(std::int64_t c, std::int64_t w, const std::string& name) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = HexLayout::coordinatesFromGlobal(c, w);
    h.starSystem.id = Uuid::random();
    h.starSystem.name = name;
    // The tests lean on these two flags: the click test makes the system vanish by turning
    // Velmaris systems off, and the controls test empties the map of world discs by turning
    // surveyed data off.
    h.starSystem.velmaris = true;
    h.starSystem.surveyed = true;
    Star star;
    star.id = Uuid::random();
    WorldData main;
    main.id = Uuid::random();
    main.name = name;
    main.mainWorld = true;
    main.uwp.starport = Starport::typeB;
    main.uwp.size = 7;
    main.uwp.population = 6;
    main.uwp.techLevel = TechnologyLevel::tl4;
    star.worlds = {main};
    h.starSystem.stars = {star};
    return h;
}

// Runs the whole application for each test. The usual order is to fill the universe, call
// openMap(), then work through overlays(), panel() and pointOf(), which all need the view that
// openMap() finds.
struct MapUi : testing::AppTestBase {
    MapUi() : AppTestBase("orv-ui-map-controls") {}

    // Null until openMap() has run. The view belongs to the main window and is only borrowed here.
    StarMapView* view = nullptr;
    int beeps = 0;
    int sounds = 0;

    void SetUp() override {
        // Set before the application starts, so that the texts compared below do not depend on the
        // machine's language.
        TextServices::setLocale("en_US");
        // A fatal failure inside startApp() only returns from that function; the wrapper makes
        // SetUp() stop too, before it touches a main window that may not be there.
        ASSERT_NO_FATAL_FAILURE(startApp());
        main->resize(1200, 800);
    }
    VelmariUniverse& universe() { return *app->manager().current(); }
    void openMap() {
        main->controlView()->model().select(Destination::of(Destination::Kind::starmap));
        // The cast gives null when the selected destination shows another kind of screen.
        view = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
        ASSERT_NE(view, nullptr);
        // Clicks and grabbed frames need a window that is really on screen and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        // Both hooks are replaced by counters, so a test can tell a beep from a selection sound
        // and count each.
        view->overlays()->beep = [this] { ++beeps; };
        view->overlays()->selectionSound = [this] { ++sounds; };
    }
    StarMapOverlays& overlays() { return *view->overlays(); }
    MapControlsPanel& panel() { return *overlays().panel(); }
    // Gives the canvas pixel at the middle of a hex: global position to map point, map point
    // through the transform in force, then rounding. Call it anew for each click, since a zoom, a
    // pan or a resize moves the answer.
    QPoint pointOf(std::int64_t c, std::int64_t w) {
        StarMapCanvas* canvas = view->canvas();
        // The session gets the canvas's present size first, so that its transform matches the
        // widget about to be clicked.
        view->session().setViewSize(canvas->width(), canvas->height());
        const MapPoint p = toView(view->session().effectiveTransform(), mapCenterOfGlobal(c, w));
        // lround goes to the nearest pixel, 12.6 to 13, where the cast alone would cut it to 12.
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    // Counts the scene items of one role. The frame is grabbed first so that the scene reflects
    // the settings of this moment; without it the count could come from an earlier frame.
    std::size_t countInFrame(SceneRole role) {
        view->canvas()->grabFrame();
        std::size_t n = 0;
        for (const SceneItem& item : view->session().scene().items())
            std::visit([&](const auto& p) { n += p.role == role ? 1 : 0; }, item);
        return n;
    }
    // Keeps the event loop turning until the animation ends, for two seconds at most. A timeout is
    // recorded as a failure, but the test goes on. The name hides any settle() of the base class
    // within this fixture.
    void settle(StarMapCanvas* canvas) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->animating(); }, 2000));
    }
};

TEST_F(MapUi, ClickingASystemSelectsItAndShowsItsCard) {
    HexData regina = systemAt(0, 0, "Regina");
    Faction navy;
    navy.name = "Imperial Navy";
    navy.short_ = "IN";
    // The world names its faction by id, so the same Faction object must go into the universe for
    // the card to offer its button. That id is also the key of the window looked up later.
    regina.starSystem.stars[0].worlds[0].factionIDs = {navy.id};
    universe().setFactions({navy});
    universe().setData({regina, systemAt(4, 2, "Efate")});
    openMap();
    StarMapCanvas* canvas = view->canvas();
    EXPECT_EQ(overlays().card(), nullptr);

    QTest::mouseClick(canvas, Qt::LeftButton, {}, pointOf(4, 2));
    ASSERT_NE(overlays().card(), nullptr);
    EXPECT_EQ(overlays().card()->title(), "Efate");
    EXPECT_TRUE(overlays().card()->isVisible());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pointOf(4, 2));  // the same system: no sound
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pointOf(0, 0));
    ASSERT_NE(overlays().card(), nullptr);
    // Kept for the button steps, and compared after the edit to show that the same widget is still
    // open.
    SystemOverlayCard* card = overlays().card();
    EXPECT_EQ(card->title(), "Regina");
    // Columns and rows are written from 1, so the global position (0, 0) reads 0101.
    EXPECT_TRUE(card->shownTexts().contains("00-0101 [00-A]"));
    // Three clicks, two sounds: Efate, Efate again in silence, Regina.
    EXPECT_EQ(sounds, 2);

    // Its buttons open their windows with the hex, or look the name up.
    card->travelButton()->click();
    // Windows are looked up by kind and value, so this fails if the button opened the right kind
    // for another hex.
    EXPECT_NE(app->windows().window(windows::systemTravel, regina.coordinates), nullptr);
    card->worldInfoButton()->click();
    EXPECT_NE(app->windows().window(windows::worldInfo, WorldInfoTarget{regina.coordinates, std::nullopt}),
              nullptr);
    card->wikiButton()->click();
    EXPECT_EQ(app->context().wiki->searchText(), "Regina");
    // Read straight after the click, while the lookup is still under way.
    EXPECT_TRUE(app->context().wiki->isLoading());
    EXPECT_NE(app->windows().window(windows::travellerWiki), nullptr);
    ASSERT_EQ(card->factionButtons().size(), 1u);
    card->factionButtons()[0]->click();
    EXPECT_NE(app->windows().window(windows::factionSummary, navy.id), nullptr);
    card->copyButton()->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Regina"));

    // An edit shows in the open card; hiding the system takes the card away until it is back.
    universe().edit<HexData>(regina.id, [](HexData& h) { h.starSystem.name = "Regina Prime"; });
    ASSERT_EQ(overlays().card(), card);
    EXPECT_EQ(card->title(), "Regina Prime");
    universe().setMapShowVelmaris(false);
    EXPECT_EQ(overlays().card(), nullptr);
    // No click comes in between, so the card can only return if hiding the system left the
    // selection in place.
    universe().setMapShowVelmaris(true);
    ASSERT_NE(overlays().card(), nullptr);
    // Asked for again instead of using `card`: the card has been away, and the old pointer need
    // not be the widget shown now.
    overlays().card()->closeButton()->click();
    EXPECT_EQ(overlays().card(), nullptr);
    // Closing differs from hiding: it gives up the selection itself, and does so without a sound.
    EXPECT_FALSE(view->selectedCoordinate().has_value());
    EXPECT_EQ(sounds, 2);
}

TEST_F(MapUi, TheCardsFactionButtonsComeInTabOrderWhereTheyAreShown) {
    HexData regina = systemAt(0, 0, "Regina");
    Faction navy;
    navy.name = "Imperial Navy";
    navy.short_ = "IN";
    regina.starSystem.stars[0].worlds[0].factionIDs = {navy.id};
    universe().setFactions({navy});
    universe().setData({regina});
    openMap();
    // Qt hands out keyboard focus only in an active window. Without this wait focusWidget() could
    // be null and the Tab keys would have no receiver.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, pointOf(0, 0));
    ASSERT_NE(overlays().card(), nullptr);
    SystemOverlayCard* card = overlays().card();

    // Tab from the card's last header button: the faction above the worlds list comes first,
    // also once an edit has rebuilt that section.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(card->factionButtons().size(), 1u);
        // Fetched in each pass, because the edit at the end of the first pass rebuilds the section
        // and its buttons with it.
        QWidget* faction = card->factionButtons()[0];
        card->closeButton()->setFocus(Qt::OtherFocusReason);
        QWidget* reached = nullptr;
        // Six Tabs at most, so a wrong order ends in a failed check and not in an endless loop.
        // The only stop allowed on the way is the card's scroll area.
        for (int i = 0; i < 6 && reached != faction; ++i) {
            // The key goes to whatever holds the focus now, so each step starts where the last one
            // ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            reached = QApplication::focusWidget();
            if (reached != faction) {
                EXPECT_EQ(reached, card->findChild<QScrollArea*>()) << "passed " << reached->metaObject()->className();
            }
        }
        EXPECT_EQ(reached, faction);
        universe().edit<HexData>(regina.id, [](HexData& h) { h.starSystem.name = "Regina Prime"; });
        // The second pass goes on using `card`, which holds only while the edit leaves the same
        // card open.
        ASSERT_EQ(overlays().card(), card);
    }
}

TEST_F(MapUi, InANarrowMapTheOverlayThatHoldsTheKeyboardIsOnTop) {
    universe().setData({systemAt(0, 0, "Regina")});
    openMap();
    // Qt bounds the size by the window's minimum, so asking for 1 × 1 gives the narrowest layout
    // it allows.
    main->resize(1, 1);  // its smallest
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QCoreApplication::processEvents();
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, pointOf(0, 0));
    SystemOverlayCard* card = overlays().card();
    ASSERT_NE(card, nullptr);
    // The map controls and their awareness switches open, down under the card.
    panel().mainHeader()->click();
    // The awareness header lies inside the map controls, so the main header has to be opened
    // before it.
    panel().awarenessHeader()->click();
    QCoreApplication::processEvents();
    // A switch of the panel that the card covers in part, and a point of it under the card.
    QWidget* covered = nullptr;
    QPoint under;
    for (QCheckBox* box : panel().findChildren<QCheckBox*>()) {
        // Box and card have different parents, so both are mapped into the view before their
        // rectangles are intersected.
        const QRect shown(box->mapTo(view, QPoint(0, 0)), box->size());
        const QRect overlap = shown.intersected(QRect(card->mapTo(view, QPoint(0, 0)), card->size()));
        if (box->isVisible() && !overlap.isEmpty()) {
            covered = box;
            // The middle of the overlap lies in both widgets: a box over x 250 to 299 and beyond,
            // under a card ending at 299, gives x 274. With several such boxes the last one found
            // is used.
            under = overlap.center();
        }
    }
    // With no overlap there is no stacking order to look at, so the test is skipped and not
    // passed.
    if (!covered)
        GTEST_SKIP() << "the card leaves the panel free at this size";
    // childAt() gives the topmost child at a point. The card must be on top at first, or the
    // change of focus below would prove nothing.
    ASSERT_TRUE(card->isAncestorOf(view->childAt(under)));

    // Focus alone has to bring the panel forward here, and the card again below; nothing is
    // clicked.
    covered->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->childAt(under), covered);
    card->closeButton()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card->isAncestorOf(view->childAt(under)));
}

TEST_F(MapUi, FitReturnsToTheFittedView) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(6, 3, "Beta")});
    openMap();
    StarMapCanvas* canvas = view->canvas();
    QToolButton* fit = overlays().fitButton();
    EXPECT_TRUE(fit->isVisible());
    // No transform is stored yet, so the map already shows the fit and the button has nothing to
    // do.
    EXPECT_FALSE(fit->isEnabled());
    const QPointF at(300, 300);
    // An angle delta of 120 is one notch of an ordinary wheel. The position is given both in the
    // canvas and on the screen, as Qt's constructor asks.
    QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    // A stored transform means the map has left the fit; none means it is fitted. The button's
    // enabled state follows this.
    ASSERT_TRUE(universe().mapTransform().has_value());
    EXPECT_TRUE(fit->isEnabled());

    fit->click();
    EXPECT_TRUE(canvas->animating());
    // The click only starts the way back, so the stored transform is looked at once the animation
    // is over.
    settle(canvas);
    EXPECT_FALSE(universe().mapTransform().has_value());
    EXPECT_FALSE(fit->isEnabled());
    // Neither the zoom nor the fit asks for a save by itself.
    EXPECT_FALSE(universe().hasPendingSave());
}

TEST_F(MapUi, SearchCentresTheHitAndBeepsWithoutOne) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(6, 3, "Beta")});
    openMap();
    StarMapCanvas* canvas = view->canvas();
    QLineEdit* field = panel().searchField();
    // Sent to the main window and not to the field, so the shortcut itself has to move the focus.
    QTest::keySequence(main, QKeySequence::Find);
    EXPECT_TRUE(field->hasFocus());

    // Typed in lower case on purpose: the search has to find "Beta" all the same.
    QTest::keyClicks(field, "beta");
    EXPECT_TRUE(panel().clearSearchButton()->isVisibleTo(&panel()));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(view->selectedCoordinate(), HexLayout::coordinatesFromGlobal(6, 3));
    ASSERT_NE(overlays().card(), nullptr);
    // The hit slides to the middle; measured earlier, its point would still be on the way.
    settle(canvas);
    const QPoint centre = pointOf(6, 3);
    // One pixel of tolerance, because pointOf() gives whole pixels while half the width may not be
    // whole: 801 / 2 is 400.5.
    EXPECT_NEAR(centre.x(), canvas->width() / 2.0, 1);
    EXPECT_NEAR(centre.y(), canvas->height() / 2.0, 1);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(sounds, 0);  // only a click sounds the selection

    field->setText("   ");
    QTest::keyClick(field, Qt::Key_Return);
    field->setText("gamma");
    QTest::keyClick(field, Qt::Key_Return);
    // One beep for the blank text and one for the unknown name; neither touches the selection made
    // before.
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(view->selectedCoordinate(), HexLayout::coordinatesFromGlobal(6, 3));

    // The clear button empties the field and nothing else.
    panel().clearSearchButton()->click();
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_NE(overlays().card(), nullptr);
}

// Any change of the map settings rebuilds the open card's main-world section: the card keeps the
// shape a freshly opened card has, the section shown above the summary.
TEST_F(MapUi, TheOpenCardKeepsItsShapeWhenAMapSettingChanges) {
    HexData regina = systemAt(0, 0, "Regina");
    WorldData& world = regina.starSystem.stars[0].worlds[0];
    // The filter change below picks this very class, so the system still meets the filter once it
    // is on.
    world.tradeClasses = {TradeClass::rich};
    world.notes = "The sector capital, seat of the duke and of the fleet.";
    universe().setData({regina});
    openMap();
    // What is compared between an open card and a fresh one. With no card, shapeNow() returns the
    // default: height 0 and both flags false.
    struct Shape {
        int height = 0;
        bool sectionShown = false;
        bool sectionAboveSummary = false;
        bool operator==(const Shape&) const = default;
    };
    const auto shapeNow = [&] {
        QApplication::processEvents();  // whatever the layouts still had to do
        SystemOverlayCard* card = overlays().card();
        EXPECT_NE(card, nullptr);
        if (!card)
            return Shape{};
        QWidget* section = card->mainWorldSection();
        // QRect::bottom() is the last row inside, so a section that touches the summary still
        // counts as above it: y 0 with height 40 ends at 39, and 39 < 40.
        return Shape{card->height(), section->isVisible(),
                     section->geometry().bottom() < card->summaryView()->geometry().top()};
    };
    // Dropping and setting the selection again opens the card anew in the present settings, which
    // gives the shape to compare with. Pointers to the earlier card must not be used afterwards.
    const auto freshShape = [&] {
        view->session().setSelectedCoordinate(std::nullopt);
        view->session().setSelectedCoordinate(regina.coordinates);
        return shapeNow();
    };
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, pointOf(0, 0));
    const Shape opened = shapeNow();
    EXPECT_TRUE(opened.sectionShown);
    EXPECT_TRUE(opened.sectionAboveSummary);
    EXPECT_EQ(freshShape(), opened);

    panel().mainHeader()->click();
    // The changes run in order on one universe and add up: the view mode is switched with the
    // labels box already toggled and the filter already on.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a Map Controls box", [&] { panel().switchBox(MapSwitch::labels)->click(); }},
        {"a trade-code filter", [&] { setTradeCodeChosen(universe(), TradeClass::rich, true); }},
        {"the view mode", [&] { panel().viewModeButton(MapViewMode::player)->click(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Read again in each round, since freshShape() at the end of the last one reopened the
        // card.
        SystemOverlayCard* before = overlays().card();
        change();
        ASSERT_EQ(overlays().card(), before) << "the same card stays open";
        // Measured before freshShape() below, which would replace the very card under test.
        const Shape changed = shapeNow();
        EXPECT_TRUE(changed.sectionShown);
        EXPECT_TRUE(changed.sectionAboveSummary);
        EXPECT_EQ(changed.height, freshShape().height);
    }
}

TEST_F(MapUi, TheControlsWriteTheSettingsAndTheMapFollows) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(2, 1, "Beta")});
    openMap();
    EXPECT_FALSE(panel().switchBox(MapSwitch::surveyedData)->isVisibleTo(&panel()));
    panel().mainHeader()->click();
    QCheckBox* surveyed = panel().switchBox(MapSwitch::surveyedData);
    ASSERT_TRUE(surveyed->isVisibleTo(&panel()));
    ASSERT_TRUE(surveyed->isChecked());
    // One disc for each of the two surveyed systems.
    EXPECT_EQ(countInFrame(SceneRole::worldDisc), 2u);

    surveyed->click();
    EXPECT_FALSE(universe().mapShowSurveyedData());
    EXPECT_TRUE(universe().hasPendingSave());
    // The full path of a switch: the click writes the setting, the universe notes a pending save,
    // and the next frame leaves the discs out.
    EXPECT_EQ(countInFrame(SceneRole::worldDisc), 0u);

    // Player view drops the Awareness section; a filter nobody meets beeps once, clearing it never.
    EXPECT_TRUE(panel().awarenessHeader()->isVisibleTo(&panel()));
    const int refereeHeight = panel().height();
    panel().viewModeButton(MapViewMode::player)->click();
    EXPECT_EQ(universe().mapViewMode(), MapViewMode::player);
    EXPECT_FALSE(panel().awarenessHeader()->isVisibleTo(&panel()));
    EXPECT_LT(panel().height(), refereeHeight);  // the panel closes up behind the rows that went
    // Neither system was given a trade class, so this filter matches nothing.
    setTradeCodeChosen(universe(), TradeClass::rich, true);
    EXPECT_EQ(beeps, 1);
    clearTradeCodeFilter(universe());
    EXPECT_EQ(beeps, 1);

    // A change made elsewhere shows in the panel.
    universe().setMapShowSurveyedData(true);
    // The box was ticked off by the click above; here the universe changes first and the box has
    // to follow.
    EXPECT_TRUE(surveyed->isChecked());
}

}  // namespace
}  // namespace orv
