#include "core/travel/FuelSource.h"

#include "core/model/StarSystem.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

struct MainWorldSpec {
    Starport starport = Starport::typeX;
    BaseSet bases;
    std::vector<WorldTag> tags;
    std::int64_t hydrographics = 0;
};

MainWorldSpec spec(Starport starport, BaseSet bases = {}, std::vector<WorldTag> tags = {}, std::int64_t hydrographics = 0) {
    return MainWorldSpec{starport, std::move(bases), std::move(tags), hydrographics};
}

// A system with one star; its main world as given (none without a spec), then `gasGiants` in
// its count. A plain world before the main world shows the main world is the flagged one.
StarSystem systemWith(std::optional<MainWorldSpec> spec, std::int64_t gasGiants = 0) {
    WorldData plain = testing::body("Plain", Orbits::starOrbit1);
    plain.uwp.starport = Starport::typeA;
    plain.uwp.hydrographics = 8;
    std::vector<WorldData> worlds{plain};
    if (spec) {
        WorldData main = testing::body("Main", Orbits::starOrbit3);
        main.mainWorld = true;
        main.uwp.starport = spec->starport;
        main.uwp.bases = spec->bases;
        main.uwp.hydrographics = spec->hydrographics;
        main.worldTags = spec->tags;
        worlds.push_back(main);
    }
    StarSystem system;
    system.stars = {testing::star("A", Orbits::starOrbitP, worlds)};
    system.gasGiant = gasGiants;
    return system;
}

TEST(FuelSource, WhatASystemOffers) {
    using F = FuelSource;
    const struct {
        const char* name;
        std::optional<MainWorldSpec> main;
        std::int64_t gasGiants;
        bool canScoop;
        FuelSource expected;
    } cases[] = {
        {"class A", spec(Starport::typeA), 0, false, F::refinedStarport},
        {"class B, even with scoops and giants", spec(Starport::typeB), 2, true, F::refinedStarport},
        {"class C", spec(Starport::typeC), 0, false, F::unrefinedStarport},
        {"class D", spec(Starport::typeD, {Base::navalBase}), 0, false, F::unrefinedStarport},
        {"class E with a scout base", spec(Starport::typeE, {Base::scoutBase}), 0, false, F::installation},
        {"an embassy and another base", spec(Starport::typeX, {Base::embassy, Base::wayStation}), 0, false,
         F::installation},
        {"only an embassy", spec(Starport::typeE, {Base::embassy}), 0, false, F::none},
        {"a refuelling stop", spec(Starport::typeX, {}, {WorldTag::refuellingStop}), 0, false, F::installation},
        {"class H is as any other class", spec(Starport::typeH), 0, false, F::none},
        {"E/X with giants, no scoops", spec(Starport::typeX, {}, {}, 5), 3, false, F::none},
        {"E/X with giants and scoops", spec(Starport::typeE, {}, {}, 5), 3, true, F::gasGiant},
        {"water with scoops", spec(Starport::typeX, {}, {}, 1), 0, true, F::water},
        {"water without scoops", spec(Starport::typeX, {}, {}, 1), 0, false, F::none},
        {"a dry world with scoops", spec(Starport::typeX), 0, true, F::none},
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
