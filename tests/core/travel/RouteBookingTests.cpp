// The route planner's campaign and rutter buttons over hand-made plans.

#include "core/campaign/sheets/SheetWorld.h"
#include "core/travel/tools/RouteBooking.h"
#include "RouteFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::hexAt;
using testing::Offers;
using testing::systemAt;

// A plan of `legs` jumps down column 1, two rows a jump, lasting `seconds`.
RoutePlan planOf(std::size_t legs, double seconds = 3600) {
    // There is one stop more than there are legs: planOf(3) stops at rows 1, 3, 5 and 7, and leg i
    // runs from stop i to stop i + 1. Costs and upkeep keep their defaults until a test sets them.
    RoutePlan plan;
    for (std::size_t i = 0; i <= legs; ++i) {
        RouteStop stop;
        stop.coordinates = hexAt(1, 1 + 2 * static_cast<std::int64_t>(i));
        stop.systemName = "S" + std::to_string(i);
        plan.stops.push_back(stop);
        if (i > 0)
            plan.legs.push_back(RouteLeg{plan.stops[i - 1].coordinates, stop.coordinates, 2, 0, 0, 0});
    }
    plan.totalJumps = static_cast<std::int64_t>(legs);
    plan.totalSeconds = seconds;
    return plan;
}

// A universe with systems at rows 1 and 3 of column 1 and one campaign. planOf(1) therefore ends
// at a system that exists, while a longer plan ends on an empty hex. The booking calls take no
// campaign id and act on the selected campaign, which is C1 here unless a test selects another.
struct BookingWorld : testing::SheetWorld {
    Uuid campaignID;
    BookingWorld() {
        universe().setData({systemAt(hexAt(1, 1), "S0", Offers::refined), systemAt(hexAt(1, 3), "S1", Offers::refined)});
        settle();
        campaignID = campaign("C1");
    }
    const Campaign& booked() const { return campaignOf(campaignID); }
    const Campaign& onDisk() const {
        // The static vector keeps the returned reference alive after the call, but the next call
        // replaces its contents. Compare a field at once rather than holding on to two results.
        static std::vector<Campaign> read;
        read = campaignsOnDisk();
        return read.front();
    }
};

TEST(RouteBooking, ButtonsFollowThePlanAndTheDestination) {
    BookingWorld world;
    struct Case {
        const char* name;
        std::optional<std::int64_t> fuel;
        std::int64_t periods;
        std::optional<std::int64_t> upkeep;
        std::size_t legs;
        std::vector<std::string> labels;
    };
    // A payment button needs a cost that is both present and above 0, so a missing total hides it
    // just as 0 does. Three legs end at row 1 + 2 * 3 = 7, where the universe has no system, so
    // the location button goes while time and fuel stay.
    const std::vector<Case> cases{
        {"generic route", 0, 0, 0, 1, {"Add Time to Campaign", "Set Location to Destination"}},
        {"fuel and upkeep", 1200, 2, 5000, 1,
         {"Add Time to Campaign", "Pay Fuel (Cr1200)", "Pay Salaries & Upkeep (Cr5000)", "Set Location to Destination"}},
        {"a period that costs nothing", 0, 1, 0, 1, {"Add Time to Campaign", "Set Location to Destination"}},
        {"a cost that does not fit", std::nullopt, 1, std::nullopt, 1,
         {"Add Time to Campaign", "Set Location to Destination"}},
        {"destination since removed", 7, 0, 0, 3, {"Add Time to Campaign", "Pay Fuel (Cr7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutePlan plan = planOf(c.legs);
        plan.totalFuelCostCredits = c.fuel;
        plan.upkeepPeriods = c.periods;
        plan.upkeepCostCredits = c.upkeep;
        std::vector<std::string> labels;
        for (const RouteActionButton& button : routeActionButtons(plan, world.universe()))
            labels.push_back(button.label);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(RouteBooking, AddTimeRoundsToWholeMinutesAndSaves) {
    struct Case {
        double seconds;
        std::int64_t minutes;
    };
    // 90 s is 1.5 minutes and rounds up to 2, while 89 s is 1.48 and rounds down to 1. Three days
    // and five hours are 4,320 + 300 = 4,620 minutes. Each row gets a fresh world, so no row
    // starts from another's clock.
    for (const Case c : {Case{90, 2}, Case{89, 1}, Case{3 * 86400.0 + 5 * 3600, 3 * 1440 + 300}}) {
        SCOPED_TRACE(c.seconds);
        BookingWorld world;
        const UniverseDate before = world.booked().date;
        const auto saves = world.store->latestSaveRequest();
        const RoutePlan plan = planOf(1, c.seconds);
        EXPECT_TRUE(addRouteTime(*world.store, plan));
        EXPECT_EQ(world.booked().date, before.addingMinutes(c.minutes));
        EXPECT_EQ(world.onDisk().date, before.addingMinutes(c.minutes));
        EXPECT_EQ(world.store->latestSaveRequest(), saves + 1);  // one write
        // Pressed again, added again.
        (void)addRouteTime(*world.store, plan);
        // Still counted from the date before the first press, hence twice the minutes.
        EXPECT_EQ(world.booked().date, before.addingMinutes(2 * c.minutes));
    }
    BookingWorld world;
    EXPECT_EQ(addRouteTime(*world.store, planOf(1, 5 * 3600)), "Added 5h to the campaign clock.");
    // A time whose minutes do not fit in 64 bits adds as many as fit; the year saturates.
    const UniverseDate before = world.booked().date;
    (void)addRouteTime(*world.store, planOf(1, 1e300));
    // 1e300 seconds is far more minutes than the 9.2e18 an int64 can hold, and converting such a
    // double directly is undefined, so the count has to be clamped before the conversion. The
    // starting date here already includes the five hours added above.
    EXPECT_EQ(world.booked().date, before.addingMinutes(std::numeric_limits<std::int64_t>::max()));
}

TEST(RouteBooking, PaymentsMayGoNegativeButNeverOverflow) {
    BookingWorld world;
    // Starting from 100 credits, the fuel takes the balance to -1,100 and the upkeep to -6,100.
    // Having too little money does not stop a payment.
    world.store->edit(world.campaignID, [](Campaign& c) { c.commonCredits = 100; });
    RoutePlan plan = planOf(1);
    plan.totalFuelCostCredits = 1200;
    plan.upkeepPeriods = 1;
    plan.upkeepCostCredits = 5000;
    EXPECT_EQ(payRouteFuel(*world.store, plan), "Paid Cr1200 in fuel costs from Common Credits.");
    EXPECT_EQ(world.booked().commonCredits, -1100);
    EXPECT_EQ(payRouteUpkeep(*world.store, plan),
              "Paid Cr5000 in upkeep (maintenance, life support, and salaries) from Common Credits.");
    EXPECT_EQ(world.booked().commonCredits, -6100);
    EXPECT_EQ(world.onDisk().commonCredits, -6100);

    // Only 10 credits remain above the lowest int64, so taking 1,200 would wrap. The payment is
    // refused with a message, and neither the balance nor the save counter moves.
    world.store->edit(world.campaignID, [](Campaign& c) { c.commonCredits = std::numeric_limits<std::int64_t>::min() + 10; });
    // Read after the edit above, so that edit's own save is not counted.
    const auto saves = world.store->latestSaveRequest();
    EXPECT_EQ(payRouteFuel(*world.store, plan), "Nothing was paid: the amount is out of range.");
    EXPECT_EQ(world.booked().commonCredits, std::numeric_limits<std::int64_t>::min() + 10);
    EXPECT_EQ(world.store->latestSaveRequest(), saves);

    plan.totalFuelCostCredits = 0;
    EXPECT_FALSE(payRouteFuel(*world.store, plan));  // nothing to pay: no button, no action
}

TEST(RouteBooking, ActionsNeedASelectedCampaign) {
    BookingWorld world;
    world.store->setSelectedCampaignCode("nobody");
    RoutePlan plan = planOf(1);
    // With a fuel cost set and a destination that exists, the unmatched campaign code is what
    // makes these actions return nothing.
    plan.totalFuelCostCredits = 10;
    for (RouteAction action : {RouteAction::addTime, RouteAction::payFuel, RouteAction::setLocation})
        EXPECT_FALSE(performRouteAction(action, *world.store, plan, world.universe()));
}

TEST(RouteBooking, LocationIsTheDestinationsMainWorld) {
    // Moves the main world to a second star, so a correct result needs star index 1. The argument
    // decides whether it is a moon or, at planetOrbit0, circles the star directly.
    auto withMain = [](PlanetOrbits satellite) {
        // The main world circles the second star.
        HexData hex = systemAt(hexAt(1, 3), "Regina", Offers::refined);
        Star companion = hex.starSystem.stars.front();
        companion.worlds.front().sunOrbit = Orbits::starOrbit3;
        companion.worlds.front().satelliteOrbit = satellite;
        hex.starSystem.stars = {testing::star("A", Orbits::starOrbitP), companion};
        return hex;
    };
    HexData noMain = systemAt(hexAt(1, 3), "", Offers::refined);
    // Without a main world the hex is still set, but both orbits are cleared and the star index
    // falls back to 0. The empty name brings out the "Unnamed System" text.
    noMain.starSystem.stars[0].worlds[0].mainWorld = false;
    struct Case {
        const char* name;
        HexData destination;
        std::optional<Orbits> orbit;
        std::optional<PlanetOrbits> planetOrbit;
        std::int64_t starIndex;
        const char* feedback;
    };
    const std::vector<Case> cases{
        {"a satellite", withMain(PlanetOrbits::planetOrbitD), Orbits::starOrbit3, PlanetOrbits::planetOrbitD, 1,
         "Set campaign location to Regina."},
        {"circling its star", withMain(PlanetOrbits::planetOrbit0), Orbits::starOrbit3, std::nullopt, 1,
         "Set campaign location to Regina."},
        {"no main world", noMain, std::nullopt, std::nullopt, 0, "Set campaign location to Unnamed System."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookingWorld world;
        // Fills the location with values no case expects, so a field that is left alone instead of
        // overwritten or cleared shows up as a mismatch.
        world.store->edit(world.campaignID, [](Campaign& campaign) {
            campaign.orbit = Orbits::starOrbit9;
            campaign.planetOrbit = PlanetOrbits::planetOrbitB;
            campaign.starIndex = 4;
        });
        world.universe().setData({systemAt(hexAt(1, 1), "S0", Offers::refined), c.destination});
        EXPECT_EQ(setRouteLocation(*world.store, planOf(1), world.universe()), c.feedback);
        // Fatal on failure, because the next line dereferences the hex.
        ASSERT_TRUE(world.booked().hex);
        EXPECT_EQ(world.booked().hex->id, c.destination.id);
        EXPECT_EQ(world.booked().orbit, c.orbit);
        EXPECT_EQ(world.booked().planetOrbit, c.planetOrbit);
        EXPECT_EQ(world.booked().starIndex, c.starIndex);
        EXPECT_EQ(world.onDisk().starIndex, c.starIndex);
    }
    // Looked up when pressed: the destination's hex as it is now, or nothing once it is gone.
    BookingWorld world;
    const RoutePlan plan = planOf(1);
    // The plan was built first and its last stop still carries the name S1, so "Renamed" in the
    // message can only have come from the universe.
    world.universe().edit<HexData>(world.universe().data()[1].id, [](HexData& hex) { hex.starSystem.name = "Renamed"; });
    EXPECT_EQ(setRouteLocation(*world.store, plan, world.universe()), "Set campaign location to Renamed.");
    world.universe().setData({systemAt(hexAt(1, 1), "S0", Offers::refined)});
    // The successful call above left a hex in the campaign. Clearing it lets the last check show
    // that the failed call stored nothing.
    world.store->edit(world.campaignID, [](Campaign& campaign) { campaign.hex.reset(); });
    EXPECT_FALSE(setRouteLocation(*world.store, plan, world.universe()));
    EXPECT_FALSE(world.booked().hex);
}

TEST(RouteBooking, EveryLegBecomesARutterInOneSave) {
    testing::SheetWorld world;
    Faction faction;
    // The id is copied first because the faction is moved into the universe on the next line.
    const Uuid factionID = faction.id;
    world.universe().insert(std::move(faction));
    // Settles the insertion before the counters start, so its notification and save are not
    // charged to the rutters.
    world.settle();
    int notifications = 0;
    ScopedConnection counting = world.universe().changed.connect([&](const UniverseChange&) { ++notifications; });
    const int savesBefore = world.universeSaves;

    const RoutePlan plan = planOf(3);
    // Returns the number of rutters made, one per leg. All three must arrive as a single change:
    // one notification and one universe save, not three of each.
    EXPECT_EQ(createRouteRutters(world.universe(), plan, factionID, RutterAge::oneToFive), 3);
    world.settle();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(world.universeSaves, savesBefore + 1);
    const auto& rutters = world.universe().rutters();
    ASSERT_EQ(rutters.size(), 3u);
    // Rutters keep the order of the legs, so rutter 1 runs from row 3 to row 5.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rutters[i].factionID, factionID);
        EXPECT_EQ(rutters[i].start, plan.legs[i].from);
        EXPECT_EQ(rutters[i].end, plan.legs[i].to);
        EXPECT_FALSE(rutters[i].mainTradeRoute);
        EXPECT_EQ(rutters[i].age, RutterAge::oneToFive);
    }
    // Pressed again: three more, nothing replaced; and they are in the file.
    EXPECT_EQ(createRouteRutters(world.universe(), plan, factionID, RutterAge::oneToFive), 3);
    world.settle();
    EXPECT_EQ(world.universe().rutters().size(), 6u);
    EXPECT_EQ(world.universeOnDisk(world.universe().id())->rutters().size(), 6u);

    // A faction deleted meanwhile: nothing made, nothing saved.
    world.universe().remove<Faction>(factionID);
    // The removal causes work of its own. Settling before reading the save count keeps that out of
    // the comparison below.
    world.settle();
    const int saves = world.universeSaves;
    EXPECT_FALSE(createRouteRutters(world.universe(), plan, factionID, RutterAge::recent));
    world.settle();
    // The six earlier rutters stay although their faction is gone. Only the making of new ones
    // depends on the faction still existing.
    EXPECT_EQ(world.universe().rutters().size(), 6u);
    EXPECT_EQ(world.universeSaves, saves);
}

}  // namespace
}  // namespace orv
