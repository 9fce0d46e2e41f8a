/*
 * Builds small star systems and checks which fuel source is picked for a ship with or without
 * scoops. A case describes the main world, the number of gas giants and the scoops; systemWith
 * turns the first two into a system and fuelSource gives one answer for it. Where several sources
 * are on offer, the cases fix which one wins: the starport's class first, then an installation,
 * then a gas giant, then water.
 */
#include "core/travel/FuelSource.h"

#include "core/model/StarSystem.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

// The defaults offer no fuel at all: class X, no bases, no tags and no water. A case therefore
// names just what it wants to count.
struct MainWorldShape {
    Starport starport = Starport::typeX;
    BaseSet bases;
    std::vector<WorldTag> tags;
    std::int64_t hydrographics = 0;
};

MainWorldShape worldOf(Starport starport, BaseSet bases = {}, std::vector<WorldTag> tags = {}, std::int64_t hydrographics = 0) {
    return MainWorldShape{starport, std::move(bases), std::move(tags), hydrographics};
}

// A system with one star; its main world as given (none without one), then `gasGiants` in
// its count. A plain world before the main world shows the main world is the flagged one.
StarSystem systemWith(std::optional<MainWorldShape> shape, std::int64_t gasGiants = 0) {
    // A decoy with a class A starport and plenty of water. Code that took the first world, or any
    // world, would report refined fuel in the cases without a main world, where `gasGiant` or
    // `none` is expected.
    WorldData plain = testing::body("Plain", Orbits::starOrbit1);
    plain.uwp.starport = Starport::typeA;
    plain.uwp.hydrographics = 8;
    std::vector<WorldData> worlds{plain};
    if (shape) {
        WorldData main = testing::body("Main", Orbits::starOrbit3);
        main.mainWorld = true;
        main.uwp.starport = shape->starport;
        main.uwp.bases = shape->bases;
        main.uwp.hydrographics = shape->hydrographics;
        main.worldTags = shape->tags;
        worlds.push_back(main);
    }
    StarSystem system;
    system.stars = {testing::star("A", Orbits::starOrbitP, worlds)};
    system.gasGiant = gasGiants;
    return system;
}

// Several rows give two sources at once to fix their order. Class D with a naval base stays
// unrefined starport fuel, so the class outranks the base. Three giants and hydrographics 5 give
// the giant, so giants outrank water. Both of these need scoops, while an installation does not.
// An embassy alone is no installation, but it does not spoil another base beside it.
TEST(FuelSource, WhatASystemOffers) {
    using F = FuelSource;
    const struct {
        const char* name;
        std::optional<MainWorldShape> main;
        std::int64_t gasGiants;
        bool canScoop;
        FuelSource expected;
    } cases[] = {
        {"class A", worldOf(Starport::typeA), 0, false, F::refinedStarport},
        {"class B, even with scoops and giants", worldOf(Starport::typeB), 2, true, F::refinedStarport},
        {"class C", worldOf(Starport::typeC), 0, false, F::unrefinedStarport},
        {"class D", worldOf(Starport::typeD, {Base::navalBase}), 0, false, F::unrefinedStarport},
        {"class E with a scout base", worldOf(Starport::typeE, {Base::scoutBase}), 0, false, F::installation},
        {"an embassy and another base", worldOf(Starport::typeX, {Base::embassy, Base::wayStation}), 0, false,
         F::installation},
        {"only an embassy", worldOf(Starport::typeE, {Base::embassy}), 0, false, F::none},
        {"a refuelling stop", worldOf(Starport::typeX, {}, {WorldTag::refuellingStop}), 0, false, F::installation},
        {"class H is as any other class", worldOf(Starport::typeH), 0, false, F::none},
        {"E/X with giants, no scoops", worldOf(Starport::typeX, {}, {}, 5), 3, false, F::none},
        {"E/X with giants and scoops", worldOf(Starport::typeE, {}, {}, 5), 3, true, F::gasGiant},
        {"water with scoops", worldOf(Starport::typeX, {}, {}, 1), 0, true, F::water},
        {"water without scoops", worldOf(Starport::typeX, {}, {}, 1), 0, false, F::none},
        {"a dry world with scoops", worldOf(Starport::typeX), 0, true, F::none},
        {"no main world, giants, scoops", std::nullopt, 1, true, F::gasGiant},
        {"no main world, no giants", std::nullopt, 0, true, F::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fuelSource(systemWith(c.main, c.gasGiants), c.canScoop), c.expected);
    }
}

}  // namespace
}  // namespace orv
