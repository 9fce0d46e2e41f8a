// The route planner screen's session: what it plans and when, what it shows, and what its
// campaign and rutter buttons write.

#include "core/campaign/sheets/SheetWorld.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/travel/tools/RoutePlannerSession.h"
#include "core/travel/tools/RoutePlannerTexts.h"
#include "core/util/FileIO.h"
#include "RouteFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::hexAt;
using testing::Offers;
using testing::systemAt;
namespace text = routePlannerText;

// The planner over the sheets' world: a manager, a campaign store written at once, a ship
// library, and a stepwise task runner for the plans.
struct PlannerWorld : testing::SheetWorld {
    // Plans wait in this runner until a test runs them, which lets a test look at the session
    // while a plan is pending. It and the ship library are declared before the session, which is
    // handed references to both, so the session is destroyed first.
    ManualTaskRunner plans{scheduler, log};
    SavedShipDesignsStore ships{AppPaths{documents(), data()}, SavedShipDesignsStore::Options{{}, nullptr, &log, {}}};
    std::unique_ptr<RoutePlannerSession> session;

    PlannerWorld() { open(); }
    // The session is bound to the universe that is current at this moment; switching universes
    // later does not move it to the new one.
    void open() {
        session = std::make_unique<RoutePlannerSession>(manager->current(),
                                                        RoutePlannerSession::Services{*manager, *store, ships, plans});
    }
    // Three systems a jump-2 apart in a column, each with a starport.
    void threeInARow() {
        // Alpha and Gamma are 4 rows apart, so a jump-2 route between them has to stop at Beta.
        // Beta's place as the second record matters too, as one test removes it by index.
        universe().setData({systemAt(hexAt(1, 1), "Alpha", Offers::refined), systemAt(hexAt(1, 3), "Beta", Offers::refined),
                            systemAt(hexAt(1, 5), "Gamma", Offers::refined)});
    }
    // Two steps in this order: the queued plans run first, then the answers they posted to the
    // scheduler are delivered to the session.
    void finishPlans() {
        plans.runAll();
        scheduler.runPosted();
    }
    // Returns the record as the library stored it, since its id is what chooseShip and
    // designFileURL take.
    SavedShipDesign savedShip(ShipDesign design, std::string name = "Beowulf") {
        SavedShipDesign record;
        record.shipName = std::move(name);
        record.configurationName = "Free Trader";
        record.design = std::move(design);
        return ships.save(std::move(record));
    }
};

TEST(RoutePlannerTexts, ShipSummaries) {
    ShipDesign plain = testing::jumpShip(200, 2);
    plain.hasFuelScoop = true;
    ShipDesign concealed = plain;
    // Half of 3 is 1.5, cut to 1, so this ship reads the same thrust as the plain one.
    concealed.manoeuvreDriveRating = 3;
    concealed.highGuard.hasConcealedManoeuvreDrive = true;
    concealed.hasFuelScoop = false;
    ShipDesign extras = plain;
    // 2 tons of processor read as 40 tons a day, 20 for each ton.
    extras.fuelProcessorTonnage = 2;
    extras.highGuard.dropTankCapacityTons = 30;
    extras.collapsibleFuelTankCapacityTons = 12;
    extras.highGuard.fuelCargoContainerCapacityTons = 5;
    // The same figure is expected of all three designs, so the 30, 12 and 5 tons of extra capacity
    // appear only in their own parts of the summary and are not added to the fuel.
    const std::string fuel = "Fuel " + std::to_string(static_cast<std::int64_t>(plain.totalFuelTons())) + "t";
    struct Case {
        const char* name;
        ShipDesign design;
        std::string summary;
    };
    const std::vector<Case> cases{
        {"plain", plain, "Jump-2 \u00B7 Thrust 1G \u00B7 " + fuel + " \u00B7 Fuel scoops"},
        {"concealed drive halves 3 to 1", concealed, "Jump-2 \u00B7 Thrust 1G \u00B7 " + fuel + " \u00B7 No fuel scoops"},
        {"every optional part", extras,
         "Jump-2 \u00B7 Thrust 1G \u00B7 " + fuel +
             " \u00B7 Fuel scoops \u00B7 Processor 40t/day \u00B7 Drop tank 30t \u00B7 Collapsible tank 12t \u00B7 "
             "Fuel/cargo container 5t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text::shipSummary(c.design), c.summary);
    }
    // The example of the screen's own description: a 41-ton tank is "Fuel 41t", its fraction cut.
    ShipDesign fortyOne = plain;
    // 205 tons × 0.1 × jump-2 is 41 tons for the jump. The first expectation checks that premise,
    // so a change in the fuel rules shows up there before the text is blamed.
    fortyOne.tonnage = 205;  // 41 tons of jump fuel and a little for the power plant
    EXPECT_EQ(static_cast<std::int64_t>(fortyOne.totalFuelTons()), 41);
    EXPECT_EQ(text::shipSummary(fortyOne), "Jump-2 \u00B7 Thrust 1G \u00B7 Fuel 41t \u00B7 Fuel scoops");
}

TEST(RoutePlannerTexts, MessagesAndWords) {
    struct Case {
        std::int64_t rating;
        bool canScoop;
        bool ship;
        const char* text;
    };
    // The ending depends on both flags: a generic search without scoops suggests turning them on,
    // a ship without them is told it can't scoop, and with scoops neither hint is given.
    for (const Case& c : {
             Case{2, false, false, "No fuel-feasible route within jump-2 range (try enabling fuel scooping)."},
             Case{3, true, false, "No fuel-feasible route within jump-3 range."},
             Case{0, false, true, "No fuel-feasible route within jump-0 range for this ship (it can't scoop fuel)."},
             Case{4, true, true, "No fuel-feasible route within jump-4 range for this ship."},
         }) {
        EXPECT_EQ(text::noRouteText(c.rating, c.canScoop, c.ship), c.text);
    }
    // The argument is the plural heading; the sentence needs it lowered and in the singular.
    EXPECT_EQ(text::noFactionsDescription("Rutters"),
              "Create a faction before saving routes \u2014 a rutter belongs to a faction.");
    EXPECT_EQ(text::noFactionsDescription("Routes"),
              "Create a faction before saving routes \u2014 a route belongs to a faction.");
    // The count does not change the word: 1 still takes the plural.
    EXPECT_EQ(text::createdText(1, "Rutters"), "Created 1 rutters.");
    EXPECT_EQ(text::createdText(3, "Routes"), "Created 3 routes.");

    const std::string_view explanation = text::kExplanation;
    const std::size_t gap = explanation.find("\n\n");
    // Must stop the test here, because gap + 2 below would wrap around to a small offset if no
    // blank line were found.
    ASSERT_NE(gap, std::string_view::npos);
    EXPECT_TRUE(explanation.substr(0, gap).ends_with("Times are approximations for planning."));
    EXPECT_TRUE(explanation.substr(gap + 2).starts_with("Specific-ship mode assumes a full top-off"));
    // These are the mathematical signs and the long dash, not their ASCII look-alikes; a plain
    // slash in the formula would fail.
    for (const char* character : {"\u2248", "\u221A", "\u2215", "\u2014"})
        EXPECT_NE(explanation.find(character), std::string_view::npos) << character;
    EXPECT_NE(explanation.find("(t = 2\u221A(D\u2215a))"), std::string_view::npos);
}

TEST(RoutePlannerSession, MenuTitlesAndOrder) {
    PlannerWorld world;
    EXPECT_FALSE(world.session->hasSystems());
    EXPECT_EQ(world.session->systemMenuTitle(std::nullopt), "Select a system");

    // The names cover the sorting cases: one is empty, and two differ only in case. Alpha lies in
    // another sector, so its title also shows the sector part: 0, 1 with column 19 and row 10
    // reads 01-1910.
    world.universe().setData({systemAt(GalacticCoordinates{0, 1, 19, 10}, "Alpha", Offers::refined),
                              systemAt(hexAt(2, 2), "", Offers::refined), systemAt(hexAt(3, 3), "same", Offers::refined),
                              systemAt(hexAt(4, 4), "Same", Offers::refined)});
    EXPECT_TRUE(world.session->hasSystems());
    EXPECT_EQ(world.session->systemMenuTitle(GalacticCoordinates{0, 1, 19, 10}), "Alpha (01-1910)");
    EXPECT_EQ(world.session->systemMenuTitle(hexAt(2, 2)), "Unnamed System (00-0202)");
    EXPECT_EQ(world.session->systemMenuTitle(hexAt(9, 9)), "Unknown");  // chosen, then removed

    // The pickers' order: no name first, equal lowered names in the universe's order.
    std::vector<GalacticCoordinates> order;
    const HexSystemsMenu menu(world.universe());
    for (const auto& item : menu.items())
        order.push_back(item.coordinates);
    EXPECT_EQ(order, (std::vector<GalacticCoordinates>{hexAt(2, 2), GalacticCoordinates{0, 1, 19, 10}, hexAt(3, 3),
                                                       hexAt(4, 4)}));
}

// Walks one session through its states in turn, so each step builds on the inputs left by the one
// before. A plan is queued only when there are two different ends and, in ship mode, a design; the
// other cases are settled at once without the runner.
TEST(RoutePlannerSession, WhenItPlansAndWhatItSaysWithoutARoute) {
    PlannerWorld world;
    world.threeInARow();
    RoutePlannerSession& session = *world.session;

    // Nothing is wrong yet with only one end chosen, so there is no error either, just an empty
    // state.
    session.setStart(hexAt(1, 1));
    EXPECT_EQ(world.plans.queued(), 0u);  // one end: "Choose Two Systems"
    EXPECT_FALSE(session.plan() || session.planError() || session.planning());
    session.setEnd(hexAt(1, 1));
    EXPECT_EQ(world.plans.queued(), 0u);  // two equal ends
    EXPECT_FALSE(session.plan() || session.planError());

    // The session has been given no jump rating; the messages below show that it starts at jump-2,
    // which makes the 4 rows two jumps.
    session.setEnd(hexAt(1, 5));
    EXPECT_TRUE(session.planning());  // "Planning…" until the worker answers
    world.finishPlans();
    EXPECT_FALSE(session.planning());
    ASSERT_TRUE(session.plan());
    EXPECT_EQ(session.sheet()->jumps.text, "2 jumps");

    // Thrust 0 typed into the field.
    session.setThrustG(0);
    world.finishPlans();
    EXPECT_FALSE(session.plan());
    // A thrust of 0 gets the same message as a system out of range, since the text is built only
    // from the rating, the scoops and the mode.
    EXPECT_EQ(session.planError(), "No fuel-feasible route within jump-2 range (try enabling fuel scooping).");

    // Specific-ship mode without a design, then a design without a jump drive or scoops.
    session.setUseSpecificShip(true);
    // The error is there without running any plan, because no design means there is nothing to
    // queue.
    EXPECT_EQ(world.plans.queued(), 0u);
    EXPECT_EQ(session.planError(), "Select a ship to plan a route for.");
    // The rating in the message comes from the design, not from the generic input: without a jump
    // drive it reads jump-0 although the generic rating is still 2.
    ShipDesign noDrive;
    noDrive.manoeuvreDriveRating = 1;
    session.chooseShip(world.savedShip(noDrive).id);
    world.finishPlans();
    EXPECT_EQ(session.planError(), "No fuel-feasible route within jump-0 range for this ship (it can't scoop fuel).");

    // Back to generic: the generic inputs were kept (thrust 0), the ship stays chosen.
    session.setUseSpecificShip(false);
    session.setThrustG(1.0);
    world.finishPlans();
    EXPECT_TRUE(session.plan());
    EXPECT_TRUE(session.shipID());
    EXPECT_TRUE(session.cachedShip());
}

// Checks the sheet as the session hands it out, which differs in places from what routePlanSheet
// gives for the bare plan.
TEST(RoutePlannerSession, RouteTexts) {
    PlannerWorld world;
    // Alpha (no fuel) — Beta (refined) — Gamma (no fuel), two jump-2 legs.
    world.universe().setData({systemAt(hexAt(1, 1), "Alpha", Offers::nothing), systemAt(hexAt(1, 3), "Beta", Offers::refined),
                              systemAt(hexAt(1, 5), "Gamma", Offers::nothing), systemAt(hexAt(8, 1), "Delta", Offers::refined),
                              systemAt(hexAt(8, 3), "Epsilon", Offers::refined)});
    RoutePlannerSession& session = *world.session;
    session.setStart(hexAt(1, 1));
    session.setEnd(hexAt(1, 5));
    world.finishPlans();
    std::optional<RoutePlanSheet> sheet = session.sheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->jumps.text, "2 jumps");
    ASSERT_TRUE(session.travellerScale());  // the fixtures' worlds have "TL" levels
    EXPECT_EQ(sheet->distance.text, "4 PC");
    EXPECT_FALSE(sheet->ship);
    // routePlanSheet lists three inputs for a plan without a ship, but the session's sheet carries
    // none.
    EXPECT_TRUE(sheet->inputs.empty());
    EXPECT_TRUE(sheet->costLines.empty());  // no design, no costs
    ASSERT_EQ(sheet->stops.size(), 3u);
    EXPECT_EQ(sheet->stops[0].title, "Alpha  \u00B7  00-0101");
    EXPECT_EQ(sheet->stops[0].detail, "Start \u2014 fuel: No fuel");
    EXPECT_TRUE(sheet->stops[0].detailWarns);  // red
    EXPECT_TRUE(sheet->stops[1].detail.starts_with("Stop 1 \u2014 refuel: Refined (starport) ("));
    // A generic plan shows how long refuelling takes but never a price.
    EXPECT_EQ(sheet->stops[1].detail.find(" \u00B7 Cr"), std::string::npos);
    EXPECT_FALSE(sheet->stops[1].detailWarns);
    EXPECT_TRUE(sheet->stops[2].detailWarns);
    EXPECT_FALSE(session.processingLine(1));

    // For a moment the ends are Delta and Gamma, a pair the test does not care about. Both setters
    // run before the plans do, so only the answer for the final pair is shown.
    session.setStart(hexAt(8, 1));
    session.setEnd(hexAt(8, 3));
    world.finishPlans();
    EXPECT_EQ(session.sheet()->jumps.text, "1 jump");
}

// The design is read from disk when the ship is chosen and kept in the session, so later input
// changes must not depend on the file.
TEST(RoutePlannerSession, SavedShipIsReadOnceAndPlannedWithItsThrust) {
    PlannerWorld world;
    world.threeInARow();
    ShipDesign design = testing::jumpShip(200, 2);
    // Rating 3 behind a concealed drive gives thrust 1, so the plan's thrust tells whether the
    // effective value was used or the raw rating.
    design.manoeuvreDriveRating = 3;
    design.highGuard.hasConcealedManoeuvreDrive = true;
    const SavedShipDesign saved = world.savedShip(design, "Long Name of a Far Trader");

    RoutePlannerSession& session = *world.session;
    // The list starts with an entry that has no id, for choosing no ship, so one saved design
    // makes two choices.
    const std::vector<ShipPickerEntry> choices = session.shipChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0], (ShipPickerEntry{"None", std::nullopt}));
    EXPECT_EQ(choices[1].design, saved.id);

    session.setUseSpecificShip(true);
    session.chooseShip(saved.id);
    session.setStart(hexAt(1, 1));
    // The file is gone now: later recomputes plan with the design already read.
    std::filesystem::remove_all(world.ships.designFileURL(saved.id).parent_path());
    // This is the input that first makes a plan possible, and it comes after the file was removed,
    // so a second read would find nothing.
    session.setEnd(hexAt(1, 5));
    world.finishPlans();
    ASSERT_TRUE(session.plan());
    EXPECT_EQ(session.plan()->thrustG, 1.0);
    EXPECT_EQ(session.plan()->shipName, "Long Name of a Far Trader");
    EXPECT_EQ(session.sheet()->ship->text, "Long Name of a Far Trader");
    // The bare sheet has "ferry.fill" for a ship; the session's sheet shows this symbol instead.
    EXPECT_EQ(session.sheet()->ship->symbol, "paperplane.fill");
    EXPECT_NE(session.shipSummaryText()->find("Thrust 1G"), std::string::npos);

    // A design file that does not read: the store's message, no design, the ship message.
    SavedShipDesign broken = world.savedShip(design, "Broken");
    ASSERT_TRUE(writeFileAtomically(world.ships.designFileURL(broken.id), "{not json"));
    session.chooseShip(broken.id);
    EXPECT_EQ(world.ships.lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
    // The failed read also clears the design of the ship chosen before; otherwise the session
    // would go on planning with a ship that is no longer selected.
    EXPECT_FALSE(session.cachedShip());
    EXPECT_FALSE(session.shipSummaryText());
    EXPECT_EQ(session.planError(), "Select a ship to plan a route for.");
}

TEST(RoutePlannerSession, OnlyTheLatestInputsPlanIsShown) {
    PlannerWorld world;
    world.threeInARow();
    RoutePlannerSession& session = *world.session;
    session.setStart(hexAt(1, 1));
    session.setEnd(hexAt(1, 5));      // plans at jump-2
    session.setJumpRating(1);         // and again at jump-1 before the first answered
    session.setJumpRating(3);
    // Outdated plans are not taken out of the queue. All three still run, and the session has to
    // tell which answer belongs to its current inputs.
    ASSERT_EQ(world.plans.queued(), 3u);
    int shown = 0;
    // Connected after the inputs were set, so the count covers only what the answers cause and not
    // the changes from the setters.
    ScopedConnection counting = session.changed.connect([&] { ++shown; });

    // The superseded plans answer first: nothing is shown until the latest one answers.
    world.plans.runNext();
    world.plans.runNext();
    world.scheduler.runPosted();
    // Two answers are in, but the session still counts as planning because neither was for jump-3.
    EXPECT_TRUE(session.planning());
    EXPECT_EQ(shown, 0);
    world.plans.runNext();
    world.scheduler.runPosted();
    EXPECT_FALSE(session.planning());
    ASSERT_TRUE(session.plan());
    EXPECT_EQ(session.plan()->jumpRating, 3);
    // One notification for three finished plans.
    EXPECT_EQ(shown, 1);
}

TEST(RoutePlannerSession, PlansOverTheSystemsAsTheyAreWhenAsked) {
    PlannerWorld world;
    world.threeInARow();
    RoutePlannerSession& session = *world.session;
    session.setStart(hexAt(1, 1));
    session.setEnd(hexAt(1, 5));
    world.finishPlans();
    ASSERT_TRUE(session.plan());
    EXPECT_EQ(session.plan()->stops[1].systemName, "Beta");

    // The middle system goes: the route stays until an input changes, then there is none.
    world.universe().remove<HexData>(world.universe().data()[1].id);
    EXPECT_TRUE(session.plan());
    // The thrust has no bearing on the route here; changing it is just a way to make the session
    // plan again, over the systems as they are now.
    session.setThrustG(2.0);
    world.finishPlans();
    EXPECT_FALSE(session.plan());
    EXPECT_TRUE(session.planError());

    // And back, renamed: the next plan sees it.
    HexData beta = systemAt(hexAt(1, 3), "Beta Renamed", Offers::refined);
    // A new record at Beta's old hex is enough to restore the route, as the stops are found by
    // their coordinates.
    world.universe().insert(std::move(beta));
    session.setThrustG(3.0);
    world.finishPlans();
    ASSERT_TRUE(session.plan());
    EXPECT_EQ(session.plan()->stops[1].systemName, "Beta Renamed");
}

// The plan is queued for the first universe and finishes only after the manager has moved to
// another one.
TEST(RoutePlannerSession, PlanForAReplacedUniverseIsDropped) {
    PlannerWorld world;
    world.threeInARow();
    world.session->setStart(hexAt(1, 1));
    world.session->setEnd(hexAt(1, 5));
    world.manager->createUniverse("Another");
    world.settle();
    // Confirms the premise: the session still holds the old universe, which is no longer the
    // current one.
    ASSERT_NE(world.manager->current().get(), &world.session->universe());
    world.finishPlans();
    EXPECT_FALSE(world.session->plan());
    // The answer is dropped without a trace; a route that came too late must not read as a route
    // that does not exist.
    EXPECT_FALSE(world.session->planError());
}

TEST(RoutePlannerSession, LeavingCancelsThePlan) {
    PlannerWorld world;
    world.threeInARow();
    world.session->setStart(hexAt(1, 1));
    world.session->setEnd(hexAt(1, 5));
    // Leaving does not empty the runner, so the plan still runs below; its answer is what must be
    // ignored.
    world.session->leave();
    world.finishPlans();
    EXPECT_FALSE(world.session->planning());
    EXPECT_FALSE(world.session->plan());

    // The screen goes while its plan waits for a worker: nothing is delivered to it.
    world.session->recompute();
    world.session.reset();
    world.finishPlans();
    EXPECT_EQ(world.plans.queued(), 0u);
}

TEST(RoutePlannerSession, InputsClearTheMessagesOfTheButtons) {
    PlannerWorld world;
    world.threeInARow();
    // The buttons need more than a route: adding time writes to a campaign, and the created routes
    // belong to a faction, so both exist before the plan is made.
    world.campaign("C1");
    world.universe().insert(Faction{});
    world.settle();
    RoutePlannerSession& session = *world.session;
    session.setStart(hexAt(1, 1));
    session.setEnd(hexAt(1, 5));
    world.finishPlans();
    session.setFactionID(world.universe().factions().front().id);
    session.perform(RouteAction::addTime);
    session.createRutters();
    EXPECT_TRUE(session.applyFeedback());
    // One is created for each leg: Alpha to Beta and Beta to Gamma. The noun is the universe's own
    // word, which is "routes" here although the method says rutters.
    EXPECT_EQ(session.createdText(), "Created 2 routes.");
    // Any feedback refers to the route as it was when the button was pressed, so a changed input
    // has to clear both messages. The chosen faction is an input itself and stays.
    session.setCanScoop(true);
    EXPECT_FALSE(session.applyFeedback());
    EXPECT_FALSE(session.createdCount());
    EXPECT_TRUE(session.factionID());  // kept across recomputes
}

}  // namespace
}  // namespace orv
