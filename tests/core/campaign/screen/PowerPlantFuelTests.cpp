/*
 * Pins the weekly arithmetic of power plant fuel: how many whole weeks the tanks still cover, how
 * the gauge shows that, and what one week's burn takes from them. Both rest on the design's plant
 * tonnage and fuel weeks, which give the tons needed per week. Burning draws refined fuel first,
 * then unrefined, and changes nothing when the two together fall short.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/PowerPlantFuel.h"
#include "core/util/TextServices.h"

#include "ShipFuelFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PowerPlantFuel, WeeksAndGauge) {
    TextServices::setLocale("en_US");
    // 20 tons of plant for 4 weeks: 2 tons, half a ton a week.
    const ShipDesign ship = test::fuelShip(20, 4);
    ShipManifest m;
    m.refinedFuelTons = 1.2;
    PowerPlantGauge g = powerPlantGauge(m, &ship);
    // 1.2 tons at 0.5 a week last 2.4 weeks, and only whole weeks count, so 2. The fill uses the
    // whole weeks too: 2 ÷ 4 = 0.5, not 0.6.
    EXPECT_EQ(powerPlantWeeksRemaining(m, &ship), 2);
    EXPECT_EQ(g.colour, GaugeColour::orange);
    EXPECT_EQ(g.segments, 4);
    EXPECT_DOUBLE_EQ(g.fill, 0.5);
    EXPECT_EQ(g.help, "2 of 4 weeks of power plant fuel remaining.");
    m.refinedFuelTons = 10;  // 20 weeks' worth, but the design carries 4
    g = powerPlantGauge(m, &ship);
    EXPECT_EQ(g.help, "4 of 4 weeks of power plant fuel remaining.");
    EXPECT_EQ(g.colour, GaugeColour::green);
    EXPECT_DOUBLE_EQ(g.fill, 1);

    const ShipDesign oneWeek = test::fuelShip(20, 1);
    g = powerPlantGauge(m, &oneWeek);
    EXPECT_EQ(g.segments, 1);
    // Full and still red, so the colour does not follow the fill alone.
    EXPECT_EQ(g.colour, GaugeColour::red);
    EXPECT_EQ(g.help, "1 of 1 week of power plant fuel remaining.");

    const ShipDesign noPlant = test::fuelShip(0, 4);
    g = powerPlantGauge(m, &noPlant);
    // Without a plant the 10 tons on board count for no weeks, while the total still comes from
    // the design.
    EXPECT_EQ(g.help, "0 of 4 weeks of power plant fuel remaining.");
    EXPECT_EQ(g.colour, GaugeColour::red);
    EXPECT_EQ(powerPlantWeeksRemaining(m, nullptr), 0);
}

TEST(PowerPlantFuel, BurningAWeek) {
    TextServices::setLocale("en_US");
    // 80 tons of plant for 4 weeks: 8 tons, 2 a week.
    const ShipDesign ship = test::fuelShip(80, 4);
    struct Row {
        double refined, unrefined;
        double refinedAfter, unrefinedAfter;
        const char* message;
    };
    // In the first row the need of 2 tons takes the 1 refined ton and 1 of the 3 unrefined,
    // leaving 0 and 2. The last row has only 1 of the 2 tons and keeps it: a week is burnt whole
    // or not at all.
    const Row rows[] = {
        {1, 3, 0, 2, "2 tons of fuel used for one week of power plant operation (1 refined, 1 unrefined)."},
        {0, 3, 0, 1, "2 tons of unrefined fuel used for one week of power plant operation."},
        {5, 0, 3, 0, "2 tons of refined fuel used for one week of power plant operation."},
        {1, 1, 0, 0, "2 tons of fuel used for one week of power plant operation (1 refined, 1 unrefined)."},
        {1, 0, 1, 0, "Not enough fuel for a week of power plant operation \u2014 need 2 tons, missing 1."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        Campaign c;
        c.manifest.refinedFuelTons = row.refined;
        c.manifest.unrefinedFuelTons = row.unrefined;
        EXPECT_EQ(burnPowerPlantWeek(c, &ship), row.message);
        EXPECT_EQ(c.manifest.refinedFuelTons, row.refinedAfter);
        EXPECT_EQ(c.manifest.unrefinedFuelTons, row.unrefinedAfter);
    }
    Campaign c;
    c.manifest.refinedFuelTons = 5;
    // No design or no plant gives an empty result, unlike a shortage, which returns a text.
    EXPECT_FALSE(burnPowerPlantWeek(c, nullptr));
    const ShipDesign noPlant = test::fuelShip(0, 4);
    EXPECT_FALSE(burnPowerPlantWeek(c, &noPlant));
    EXPECT_EQ(c.manifest.refinedFuelTons, 5);
}

}  // namespace
}  // namespace orv
