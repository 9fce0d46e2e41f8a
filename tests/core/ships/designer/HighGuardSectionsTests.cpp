/*
 * Checks how the High Guard groups behave on a live form: which rows they show, what their
 * readouts say and which edits they accept. Small factory lambdas return functions that prepare a
 * ShipDesign. Tables of these go to expectReadouts, which builds a new form for each case, so the
 * cases cannot affect one another. Other steps edit a single form in sequence, each starting from
 * the state the last one left. The readouts draw on the hull, power plant, drive and fuel as well
 * as on the option itself, so several tests change those too.
 */
#include "core/ships/designer/HighGuardSectionChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

using testing::expectReadouts;
using testing::Readout;
using testing::shownRows;

// Cost cards and dependent rows stay hidden until the control they belong to is set. Power, for
// example, shows three of its eight rows: the battery's tonnage and cost, and the solar panels,
// units and output, wait for a tier.
TEST(HighGuardSections, ADesignWithNothingSetShowsOnlyTheControls) {
    DesignForm f;
    EXPECT_EQ(shownRows(f, "hg.structure"),
              (std::vector<std::string>{"hg.structure.bulkhead", "hg.structure.adjustableHull",
                                        "hg.structure.pressureHull"}));
    EXPECT_EQ(shownRows(f, "hg.modularHull"),
              (std::vector<std::string>{"hg.modularHull.percentage", "hg.modularHull.module"}));
    EXPECT_EQ(shownRows(f, "hg.power"),
              (std::vector<std::string>{"hg.power.emergency", "hg.power.batteryTier", "hg.power.solarTier"}));
    EXPECT_EQ(shownRows(f, "hg.drives"), (std::vector<std::string>{"hg.drives.concealed"}));
    EXPECT_EQ(shownRows(f, "hg.fuel"),
              (std::vector<std::string>{"hg.fuel.solarSail", "hg.fuel.dropTanks", "hg.fuel.containers",
                                        "hg.fuel.compartments", "hg.fuel.metalHydride",
                                        "hg.fuel.mountableTank", "hg.fuel.ramscoops"}));
    // These are the six number controls; the stable's capacity card is hidden at 0 tons.
    EXPECT_EQ(shownRows(f, "hg.accommodations").size(), 6u);
    for (const char* picker : {"hg.structure.adjustableHull", "hg.power.batteryTier", "hg.power.solarTier"})
        EXPECT_EQ(f.text(picker), "None") << picker;
}

TEST(HighGuardSections, StructureReadouts) {
    auto hull = [](std::int64_t tons, HullConfiguration configuration,
                   std::function<void(HighGuardOptions&)> set) {
        // Captures by copy, because the returned function runs after hull() has returned and its
        // parameters are gone.
        return [=](ShipDesign& d) {
            d.tonnage = tons;
            d.configuration = configuration;
            set(d.highGuard);
        };
    };
    const auto standard = HullConfiguration::standard;
    // A 100-ton standard hull costs Cr5,000,000. Bulkheads take a tenth of the protected tonnage
    // at Cr200,000 a ton, so 15 tons need 1.5 tons and Cr300,000. The TL12 hull takes 5% of the
    // tonnage and 10% of the hull price; TL15 takes 1% and the full price. Streamlining lifts the
    // hull to Cr6,000,000, hence Cr600,000. A pressure hull takes a quarter of the tonnage and ten
    // times the hull price: 200 tons give 50 tons and Cr100,000,000.
    expectReadouts({
        {"bulkhead 1", hull(100, standard, [](auto& o) { o.armouredBulkheadProtectedTonnage = 1; }),
         "hg.structure.bulkheadCost", "0.1 tons / Cr20,000"},
        {"bulkhead 15", hull(100, standard, [](auto& o) { o.armouredBulkheadProtectedTonnage = 15; }),
         "hg.structure.bulkheadCost", "1.5 tons / Cr300,000"},
        {"tl12", hull(100, standard, [](auto& o) { o.adjustableHullTier = AdjustableHullTier::tl12; }),
         "hg.structure.adjustableHullCost", "5 tons / Cr500,000"},
        {"tl15", hull(100, standard, [](auto& o) { o.adjustableHullTier = AdjustableHullTier::tl15; }),
         "hg.structure.adjustableHullCost", "1 tons / Cr5,000,000"},
        {"streamlined tl12",
         hull(100, HullConfiguration::streamlined,
              [](auto& o) { o.adjustableHullTier = AdjustableHullTier::tl12; }),
         "hg.structure.adjustableHullCost", "5 tons / Cr600,000"},
        // The hull as entered: 150, not the 200 a dispersed structure counts elsewhere.
        {"dispersed pressure hull",
         hull(150, HullConfiguration::dispersedStructure, [](auto& o) { o.hasPressureHull = true; }),
         "hg.structure.pressureHullCost", "37.5 tons / Cr37,500,000"},
        {"pressure hull", hull(200, standard, [](auto& o) { o.hasPressureHull = true; }),
         "hg.structure.pressureHullCost", "50 tons / Cr100,000,000"},
    });

    // The value is set on the design itself, below the row's minimum of 0. The card needs an
    // amount above zero, so a negative one hides it just as zero does.
    DesignForm f([](ShipDesign& d) { d.highGuard.armouredBulkheadProtectedTonnage = -3; });
    EXPECT_FALSE(f.shown("hg.structure.bulkheadCost"));
    const DesignRow& bulkhead = f.row("hg.structure.bulkhead");
    EXPECT_EQ(bulkhead.kind, DesignRowKind::integer);
    EXPECT_EQ(bulkhead.placeholder, "Bulkhead-Protected Item");
    EXPECT_EQ(bulkhead.range.maximum, 2000);

    // Each readout goes with its option, at once.
    EXPECT_TRUE(f.form.choose("hg.structure.adjustableHull", 1));
    EXPECT_TRUE(f.form.setChecked("hg.structure.pressureHull", true));
    EXPECT_TRUE(f.shown("hg.structure.adjustableHullCost"));
    EXPECT_TRUE(f.shown("hg.structure.pressureHullCost"));
    // Index 0 is "None", which switches the option off.
    EXPECT_TRUE(f.form.choose("hg.structure.adjustableHull", 0));
    EXPECT_TRUE(f.form.setChecked("hg.structure.pressureHull", false));
    EXPECT_FALSE(f.shown("hg.structure.adjustableHullCost"));
    EXPECT_FALSE(f.shown("hg.structure.pressureHullCost"));
}

TEST(HighGuardSections, ModularHullReadoutsTakeTheShareFirst) {
    // The percentage is applied to the hull's tonnage and to its price. A streamlined 100-ton hull
    // costs Cr6,000,000, and 75% of that is Cr4,500,000. A dispersed 150-ton hull costs
    // Cr3,750,000, so 10% adds Cr375,000.
    auto modular = [](std::int64_t tons, HullConfiguration configuration, std::int64_t percent) {
        return [=](ShipDesign& d) {
            d.tonnage = tons;
            d.configuration = configuration;
            d.highGuard.modularHullPercentage = percent;
        };
    };
    // The readout multiplies by the share as a floating-point fraction and drops what follows the
    // whole credit, so the 17-ton case shows one credit less than the exact product. Rounding to
    // the nearest credit, or multiplying before dividing, would change that text. A standalone
    // module is simply Cr25,000 a ton.
    expectReadouts({
        {"25 %", modular(100, HullConfiguration::standard, 25), "hg.modularHull.modularCost",
         "25 tons / +Cr1,250,000"},
        {"75 % streamlined", modular(100, HullConfiguration::streamlined, 75), "hg.modularHull.modularCost",
         "75 tons / +Cr4,500,000"},
        {"10 % dispersed", modular(150, HullConfiguration::dispersedStructure, 10),
         "hg.modularHull.modularCost", "15 tons / +Cr375,000"},
        // 850,000 × 0.29 falls just below 246,500.
        {"29 % of 17 tons", modular(17, HullConfiguration::standard, 29), "hg.modularHull.modularCost",
         "4.93 tons / +Cr246,499"},
        {"module 1", [](ShipDesign& d) { d.highGuard.moduleTonnage = 1; }, "hg.modularHull.moduleCost",
         "Cr25,000"},
        {"module 40", [](ShipDesign& d) { d.highGuard.moduleTonnage = 40; }, "hg.modularHull.moduleCost",
         "Cr1,000,000"},
    });

    // The design's total takes (price × 29) / 100 instead: both as the rules write them.
    const ShipDesign plain = DesignForm::designFrom(modular(17, HullConfiguration::standard, 0));
    const ShipDesign share = DesignForm::designFrom(modular(17, HullConfiguration::standard, 29));
    // The two designs differ in the percentage alone, so subtracting the totals leaves just the
    // surcharge: 850,000 × 29 is 24,650,000, and a hundredth of that is 246,500 with no fraction
    // to lose.
    EXPECT_EQ(share.totalCost() - plain.totalCost(), 246'500);

    DesignForm f;
    EXPECT_FALSE(f.shown("hg.modularHull.modularCost"));
    EXPECT_FALSE(f.shown("hg.modularHull.moduleCost"));
    const DesignRow& percentage = f.row("hg.modularHull.percentage");
    EXPECT_EQ(percentage.kind, DesignRowKind::stepper);
    EXPECT_EQ(percentage.label, "Modular Percentage (0-75%)");
    EXPECT_EQ(percentage.text, "0%");
    EXPECT_EQ(percentage.range.minimum, 0);
    EXPECT_EQ(percentage.range.maximum, 75);
    // One edit refreshes both the stepper's own text and the figures on the card.
    EXPECT_TRUE(f.form.enterInteger("hg.modularHull.percentage", 25));
    EXPECT_EQ(f.text("hg.modularHull.percentage"), "25%");
    EXPECT_EQ(f.text("hg.modularHull.modularCost"), "25 tons / +Cr1,250,000");
}

TEST(HighGuardSections, PowerReadouts) {
    // The emergency system takes a tenth of the plant's tonnage and of its price, which depends on
    // the type: 15 tons of fission at Cr400,000 a ton cost Cr6,000,000, giving 1.5 tons and
    // Cr600,000. The card follows the checkbox and not the plant, so with no plant it is still
    // shown, with zeros.
    auto emergency = [](PowerPlantType type, std::int64_t tons) {
        return [=](ShipDesign& d) {
            d.powerPlantType = type;
            d.powerPlantTonnage = tons;
            d.highGuard.hasEmergencyPowerSystem = true;
        };
    };
    // The card gives price and power, both per ton of battery. TL12 costs Cr200,000 and yields 60
    // a ton, so 5 tons give Cr1,000,000 and 300; TL10 costs Cr100,000 and yields 40.
    auto battery = [](BatteryTier tier, std::int64_t tons) {
        return [=](ShipDesign& d) {
            d.highGuard.batteryTier = tier;
            d.highGuard.batteryTonnage = tons;
        };
    };
    // The card gives tonnage, price and power. Panels weigh a ton per unit and coating nothing,
    // while the price depends on tier and units alone. Advanced panels yield 2 power a unit, so 5
    // give 10, and coating yields a tenth of that, so 10 units give 2. With negative units the
    // power stops at 0, but tonnage and price go below zero.
    auto solar = [](SolarSystemTier tier, bool panels, std::int64_t units) {
        return [=](ShipDesign& d) {
            d.highGuard.solarTier = tier;
            d.highGuard.solarIsPanel = panels;
            d.highGuard.solarUnits = units;
        };
    };
    const char* const emergencyKey = "hg.power.emergencyCost";
    expectReadouts({
        {"20 t fusion TL12", emergency(PowerPlantType::fusionTL12, 20), emergencyKey, "2 tons / Cr2,000,000"},
        {"15 t fission", emergency(PowerPlantType::fission, 15), emergencyKey, "1.5 tons / Cr600,000"},
        {"10 t fission", emergency(PowerPlantType::fission, 10), emergencyKey, "1 tons / Cr400,000"},
        {"10 t chemical", emergency(PowerPlantType::chemical, 10), emergencyKey, "1 tons / Cr250,000"},
        {"10 t fusion TL8", emergency(PowerPlantType::fusionTL8, 10), emergencyKey, "1 tons / Cr500,000"},
        {"10 t fusion TL12", emergency(PowerPlantType::fusionTL12, 10), emergencyKey, "1 tons / Cr1,000,000"},
        {"10 t fusion TL15", emergency(PowerPlantType::fusionTL15, 10), emergencyKey, "1 tons / Cr2,000,000"},
        {"10 t antimatter", emergency(PowerPlantType::antimatter, 10), emergencyKey, "1 tons / Cr10,000,000"},
        {"no plant", emergency(PowerPlantType::fusionTL8, 0), emergencyKey, "0 tons / Cr0"},
        {"tl12 batteries", battery(BatteryTier::tl12, 5), "hg.power.batteryCost", "Cr1,000,000 / 300"},
        {"tl10 batteries, none", battery(BatteryTier::tl10, 0), "hg.power.batteryCost", "Cr0 / 0"},
        {"tl10 batteries, 500 t", battery(BatteryTier::tl10, 500), "hg.power.batteryCost",
         "Cr50,000,000 / 20,000"},
        {"no solar units", solar(SolarSystemTier::basic, true, 0), "hg.power.solarOutput", "0t / Cr0 / 0"},
        {"enhanced panels", solar(SolarSystemTier::enhanced, true, 4), "hg.power.solarOutput",
         "4t / Cr1,200,000 / 4"},
        {"advanced coating", solar(SolarSystemTier::advanced, false, 10), "hg.power.solarOutput",
         "0t / Cr4,000,000 / 2"},
        {"advanced panels", solar(SolarSystemTier::advanced, true, 5), "hg.power.solarOutput",
         "5t / Cr2,000,000 / 10"},
        {"basic coating gives nothing", solar(SolarSystemTier::basic, false, 7), "hg.power.solarOutput",
         "0t / Cr700,000 / 0"},
        {"negative units draw no power", solar(SolarSystemTier::advanced, true, -2), "hg.power.solarOutput",
         "-2t / Cr-800,000 / 0"},
    });

    // From panels to coating: the power changes, the price does not.
    DesignForm f(solar(SolarSystemTier::advanced, true, 5));
    EXPECT_TRUE(f.form.setChecked("hg.power.solarPanels", false));
    // Five units still cost 5 × Cr400,000, and a tenth of the panels' 10 power leaves 1.
    EXPECT_EQ(f.text("hg.power.solarOutput"), "0t / Cr2,000,000 / 1");
    EXPECT_EQ(f.row("hg.power.solarUnits").range.maximum, 200);
    // The unnamed form lives until the comparison is finished, so its row can be read in place.
    EXPECT_EQ(DesignForm(battery(BatteryTier::tl10, 1)).row("hg.power.batteryTonnage").range.maximum, 500);
}

TEST(HighGuardSections, ATierSetBackToNoneHidesItsRowsAndKeepsTheirValues) {
    DesignForm f([](ShipDesign& d) {
        d.highGuard.batteryTier = BatteryTier::tl12;
        d.highGuard.batteryTonnage = 5;
        d.highGuard.solarTier = SolarSystemTier::improved;
        d.highGuard.solarIsPanel = true;
        d.highGuard.solarUnits = 3;
    });
    // The emergency checkbox and the two tier pickers, plus two battery rows and three solar rows
    // that a chosen tier brings out.
    EXPECT_EQ(shownRows(f, "hg.power").size(), 8u);
    EXPECT_TRUE(f.form.choose("hg.power.batteryTier", 0));
    EXPECT_TRUE(f.form.choose("hg.power.solarTier", 0));
    EXPECT_EQ(shownRows(f, "hg.power").size(), 3u);
    // Hidden rows take no input, and the design keeps (and still counts) what they held.
    EXPECT_FALSE(f.form.enterInteger("hg.power.batteryTonnage", 9));
    EXPECT_EQ(f.design().highGuard.batteryTonnage, 5);
    EXPECT_TRUE(f.design().highGuard.solarIsPanel);
    EXPECT_EQ(f.design().highGuard.solarUnits, 3);
    // 5 tons of batteries and 3 of solar panels. Choosing "None" therefore hides an option without
    // taking its tonnage off the ship.
    EXPECT_EQ(f.text("hg.totalTonnage"), "8 tons");

    EXPECT_TRUE(f.form.choose("hg.power.batteryTier", 2));
    EXPECT_EQ(f.row("hg.power.batteryTonnage").value, 5);
    EXPECT_EQ(f.text("hg.power.batteryCost"), "Cr1,000,000 / 300");
    // Index 4 is Advanced, a higher tier than the Improved one set at the start. The 3 units that
    // were kept are priced afresh at Cr400,000 each and yield 2 power each.
    EXPECT_TRUE(f.form.choose("hg.power.solarTier", 4));
    EXPECT_TRUE(f.row("hg.power.solarPanels").checked);
    EXPECT_EQ(f.text("hg.power.solarOutput"), "3t / Cr1,200,000 / 6");
}

TEST(HighGuardSections, TierPickersOfferEveryCaseAndNeverDisableOne) {
    // Tech level 0 lies below the TL12 and TL15 hulls on offer, so a picker that disabled options
    // by tech level would be caught here.
    DesignForm f([](ShipDesign& d) { d.techLevel = 0; });
    const DesignRow& solar = f.row("hg.power.solarTier");
    EXPECT_EQ(solar.kind, DesignRowKind::picker);
    EXPECT_EQ(solar.label, "Solar Energy System");
    std::vector<std::string> texts;
    for (const DesignOption& option : solar.options)
        texts.push_back(option.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"None", "Basic", "Improved", "Enhanced", "Advanced"}));
    EXPECT_EQ(f.optionsEnabled("hg.power.solarTier"), std::vector<bool>(5, true));
    EXPECT_EQ(f.optionsEnabled("hg.structure.adjustableHull"), std::vector<bool>(3, true));
    EXPECT_TRUE(f.row("hg.power.solarTier").enabled);

    // Choosing the current case changes nothing; another one is stored and shown.
    EXPECT_FALSE(f.form.choose("hg.power.solarTier", 0));
    EXPECT_TRUE(f.form.choose("hg.structure.adjustableHull", 2));
    EXPECT_EQ(f.design().highGuard.adjustableHullTier, AdjustableHullTier::tl15);
    EXPECT_EQ(f.text("hg.structure.adjustableHull"), "TL15");
    EXPECT_EQ(f.row("hg.structure.adjustableHull").selected, 2u);
    // The three options have indices 0 to 2, so 3 names none of them and is refused.
    EXPECT_FALSE(f.form.choose("hg.structure.adjustableHull", 3));
}

// The halving drops any remainder, so a rating of 5 gives 2, and a rating of 1 leaves no thrust at
// all.
TEST(HighGuardSections, TheEffectiveThrustIsHalfTheRatingRoundedDown) {
    struct Case {
        std::int64_t rating;
        const char* thrust;
    };
    for (const Case& c : {Case{6, "3"}, Case{5, "2"}, Case{1, "0"}, Case{0, "0"}}) {
        SCOPED_TRACE(c.rating);
        DesignForm f([&](ShipDesign& d) {
            d.manoeuvreDriveRating = c.rating;
            d.highGuard.hasConcealedManoeuvreDrive = true;
        });
        EXPECT_EQ(f.text("hg.drives.effectiveThrust"), c.thrust);
    }

    // It follows the drive step, and the option never touches the rating.
    DesignForm f([](ShipDesign& d) { d.manoeuvreDriveRating = 4; });
    EXPECT_FALSE(f.shown("hg.drives.effectiveThrust"));
    EXPECT_TRUE(f.form.setChecked("hg.drives.concealed", true));
    EXPECT_EQ(f.text("hg.drives.effectiveThrust"), "2");
    // The halved figure exists in the readout alone. If it were written back to the rating,
    // switching the option on and off again would cost the ship thrust.
    EXPECT_EQ(f.design().manoeuvreDriveRating, 4);
    // The option is still on, so the card has to pick up the new rating: half of 3, rounded down,
    // is 1.
    EXPECT_TRUE(f.form.enterInteger("drives.manoeuvreThrust", 3));
    EXPECT_EQ(f.text("hg.drives.effectiveThrust"), "1");
}

TEST(HighGuardSections, FuelReadouts) {
    auto hull = [](std::int64_t tons, std::function<void(HighGuardOptions&)> set) {
        return [=](ShipDesign& d) {
            d.tonnage = tons;
            set(d.highGuard);
        };
    };
    // 200 tons, jump 2, one jump carried, no plant: 40 tons of fuel.
    auto fortyTonsOfFuel = [](ShipDesign& d) {
        d.tonnage = 200;
        d.hasJumpDrive = true;
        d.jumpDriveRating = 2;
        d.jumpsCarried = 1;
        // Without a plant there is no plant fuel, which leaves the jump fuel alone: a tenth of 200
        // tons for each of two jump numbers is 40.
        d.powerPlantTonnage = 0;
        d.highGuard.hasMetalHydrideStorage = true;
    };
    // The solar sail takes 5% of the hull at Cr200,000 a ton. Drop tanks need a mount of 0.4% of
    // their capacity, so 1 ton gives 0.004t, and containers add 5% to theirs, so 20 become 21.
    // Metal hydride adds as much tonnage as the fuel itself. Ramscoops take 1% of the hull plus 5
    // tons, but at least 10: a 400-ton hull works out at 9 and is raised to 10, 500 reaches 10
    // exactly, and 1000 gives 15. They gather five times their own tonnage.
    expectReadouts({
        {"solar sail", hull(200, [](auto& o) { o.hasSolarSail = true; }), "hg.fuel.solarSailCost",
         "10t / Cr2,000,000"},
        {"drop tanks 100", hull(100, [](auto& o) { o.dropTankCapacityTons = 100; }), "hg.fuel.dropTankMount",
         "0.4t / Cr2,700,000"},
        {"drop tanks 1", hull(100, [](auto& o) { o.dropTankCapacityTons = 1; }), "hg.fuel.dropTankMount",
         "0.004t / Cr27,000"},
        {"containers 20", hull(100, [](auto& o) { o.fuelCargoContainerCapacityTons = 20; }),
         "hg.fuel.containersCost", "21t / Cr100,000"},
        {"containers 1", hull(100, [](auto& o) { o.fuelCargoContainerCapacityTons = 1; }),
         "hg.fuel.containersCost", "1.05t / Cr5,000"},
        {"compartments 10", hull(100, [](auto& o) { o.fuelTankCompartmentTons = 10; }),
         "hg.fuel.compartmentsCost", "Cr40,000"},
        {"compartments 1", hull(100, [](auto& o) { o.fuelTankCompartmentTons = 1; }),
         "hg.fuel.compartmentsCost", "Cr4,000"},
        {"mountable 10", hull(100, [](auto& o) { o.mountableTankTons = 10; }), "hg.fuel.mountableTankCost",
         "Cr10,000"},
        {"mountable 1", hull(100, [](auto& o) { o.mountableTankTons = 1; }), "hg.fuel.mountableTankCost",
         "Cr1,000"},
        {"metal hydride, 40 t of fuel", fortyTonsOfFuel, "hg.fuel.metalHydrideCost", "+40t / Cr8,000,000"},
        {"metal hydride, no fuel", hull(100, [](auto& o) { o.hasMetalHydrideStorage = true; }),
         "hg.fuel.metalHydrideCost", "+0t / Cr0"},
        {"ramscoops 400", hull(400, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.ramscoopsCost",
         "10t / Cr2,500,000"},
        {"ramscoops 400 gather", hull(400, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.collection",
         "50 tons"},
        {"ramscoops 500", hull(500, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.ramscoopsCost",
         "10t / Cr2,500,000"},
        {"ramscoops 1000", hull(1000, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.ramscoopsCost",
         "15t / Cr3,750,000"},
        {"ramscoops 1000 gather", hull(1000, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.collection",
         "75 tons"},
        {"ramscoops 2000", hull(2000, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.ramscoopsCost",
         "25t / Cr6,250,000"},
        {"ramscoops 2000 gather", hull(2000, [](auto& o) { o.hasRamscoops = true; }), "hg.fuel.collection",
         "125 tons"},
    });

    // The sail follows the hull of Step 1, the metal hydride the design's fuel.
    DesignForm f([](ShipDesign& d) {
        // Both options are on from the start, so the edits below, made in other steps of the form,
        // have to reach cards that already exist.
        d.highGuard.hasSolarSail = true;
        d.highGuard.hasMetalHydrideStorage = true;
    });
    // 5% of 400 tons is 20, and at Cr200,000 a ton that costs Cr4,000,000.
    EXPECT_TRUE(f.form.enterInteger("hull.tonnage", 400));
    EXPECT_EQ(f.text("hg.fuel.solarSailCost"), "20t / Cr4,000,000");
    // Switching the jump drive on gives the design 40 tons of fuel, which the storage matches.
    EXPECT_TRUE(f.form.setChecked("drives.jump", true));
    EXPECT_EQ(f.text("hg.fuel.metalHydrideCost"), "+40t / Cr8,000,000");
    for (const char* key :
         {"hg.fuel.dropTanks", "hg.fuel.containers", "hg.fuel.compartments", "hg.fuel.mountableTank"}) {
        EXPECT_EQ(f.row(key).range.minimum, 0) << key;
        EXPECT_EQ(f.row(key).range.maximum, 500) << key;
    }
    EXPECT_EQ(f.row("hg.fuel.containersCost").label, "Fuel/Cargo Container");
}

// Covers both ways a card is tied to its option: drop tanks by an amount above 0, for which 1 ton
// is enough, and ramscoops by a checkbox that brings out two cards together.
TEST(HighGuardSections, FuelReadoutsComeAndGoWithTheirOptions) {
    DesignForm f([](ShipDesign& d) { d.tonnage = 400; });
    EXPECT_TRUE(f.form.enterInteger("hg.fuel.dropTanks", 1));
    EXPECT_TRUE(f.shown("hg.fuel.dropTankMount"));
    EXPECT_TRUE(f.form.enterInteger("hg.fuel.dropTanks", 0));
    EXPECT_FALSE(f.shown("hg.fuel.dropTankMount"));
    EXPECT_TRUE(f.form.setChecked("hg.fuel.ramscoops", true));
    EXPECT_TRUE(f.shown("hg.fuel.ramscoopsCost"));
    EXPECT_TRUE(f.shown("hg.fuel.collection"));
    EXPECT_TRUE(f.form.setChecked("hg.fuel.ramscoops", false));
    EXPECT_FALSE(f.shown("hg.fuel.ramscoopsCost"));
    EXPECT_FALSE(f.shown("hg.fuel.collection"));
}

// The stable holds two creatures a ton. Doubling the largest 64-bit value would overflow, so the
// capacity stops at that limit, 9223372036854775807, instead of turning negative.
TEST(HighGuardSections, TheStableCapacityNeverWraps) {
    struct Case {
        std::int64_t tons;
        const char* capacity;  // null: no card
    };
    for (const Case& c : {Case{0, nullptr}, Case{-4, nullptr}, Case{1, "2 creatures"},
                          Case{12, "24 creatures"}, Case{200, "400 creatures"}, Case{1000, "2000 creatures"},
                          Case{std::numeric_limits<std::int64_t>::max(), "9223372036854775807 creatures"}}) {
        SCOPED_TRACE(c.tons);
        DesignForm f([&](ShipDesign& d) { d.highGuard.stableTons = c.tons; });
        // No card is expected for zero or negative tonnage, so its text is compared only where
        // there is one.
        EXPECT_EQ(f.shown("hg.accommodations.stableCapacity"), c.capacity != nullptr);
        if (c.capacity) {
            EXPECT_EQ(f.text("hg.accommodations.stableCapacity"), c.capacity);
        }
    }

    // Typed beyond the stepper's range: stored as typed, and the rows stay enabled at any level.
    DesignForm f([](ShipDesign& d) {
        d.techLevel = 0;
        d.configuration = HullConfiguration::dispersedStructure;
    });
    // 1000 is five times the row's upper bound of 200. The stored figure is not cut back to it,
    // and the capacity follows what was typed.
    EXPECT_TRUE(f.form.enterInteger("hg.accommodations.stable", 1000));
    EXPECT_EQ(f.design().highGuard.stableTons, 1000);
    EXPECT_EQ(f.text("hg.accommodations.stableCapacity"), "2000 creatures");
    // A second control is tried on the same low-tech dispersed hull, to show that acceptance is
    // not peculiar to the stable.
    EXPECT_TRUE(f.form.enterInteger("hg.accommodations.brig", 3));
    EXPECT_EQ(f.design().highGuard.brigUnitCount, 3);
}

}  // namespace
}  // namespace orv
