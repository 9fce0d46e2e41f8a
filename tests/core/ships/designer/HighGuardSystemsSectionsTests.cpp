// The Cargo, Drones, Sensors, External Systems, Internal Systems and Common Areas groups of the
// High Guard block: their readouts, what each shows when, and that hidden rows keep their values.

#include "core/ships/designer/HighGuardSectionChecks.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"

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
using testing::keysAfter;
using testing::Readout;
using testing::shownRows;

// The largest 64-bit integer serves as a typed tonnage in several tables. Any price factor above 1
// would overflow it, and signed overflow is undefined in C++, so the expected prices show the
// arithmetic stopping at this same value, 9,223,372,036,854,775,807.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Wraps a setter for the High Guard options as a setter for the whole design, the form the harness
// takes. The setter is captured by copy, so the returned function stays usable after the argument
// is gone. Anything the setter itself holds by reference must still be alive when it is run.
std::function<void(ShipDesign&)> options(std::function<void(HighGuardOptions&)> set) {
    return [=](ShipDesign& d) { set(d.highGuard); };
}

TEST(HighGuardSystemsSections, ADesignWithNothingSetShowsOnlyTheControls) {
    DesignForm f;
    // Whole lists are compared, so an extra row, a missing row or a changed order fails here. A
    // new control has to be added at its place in the form.
    EXPECT_EQ(shownRows(f, "hg.cargo"),
              (std::vector<std::string>{"hg.cargo.cargoNets", "hg.cargo.externalMount", "hg.cargo.jumpNet",
                                        "hg.cargo.loadingBelt"}));
    EXPECT_EQ(shownRows(f, "hg.drones"), (std::vector<std::string>{"hg.drones.probeDrones"}));
    EXPECT_EQ(
        shownRows(f, "hg.sensors"),
        (std::vector<std::string>{
            "hg.sensors.countermeasures", "hg.sensors.militaryCountermeasures", "hg.sensors.deepPenetration",
            "hg.sensors.arrayEnhancement", "hg.sensors.extensionNet", "hg.sensors.lifeScanner",
            "hg.sensors.lifeScannerAnalysis", "hg.sensors.mailArray", "hg.sensors.mineralDetection",
            "hg.sensors.shallowPenetration", "hg.sensors.signalProcessing", "hg.sensors.sensorStation"}));
    EXPECT_EQ(
        shownRows(f, "hg.externalSystems"),
        (std::vector<std::string>{"hg.externalSystems.breachingTube", "hg.externalSystems.dockingClampTier",
                                  "hg.externalSystems.grapplingArms", "hg.externalSystems.heavyGrapplingArms",
                                  "hg.externalSystems.towCable"}));
    const std::vector<std::string> internal = shownRows(f, "hg.internalSystems");
    EXPECT_EQ(internal.size(), 16u);  // every row but the pod count and the two cards
    // The count of 16 alone would not tell which rows are missing, so the three hidden ones are
    // also checked by name.
    for (const char* hidden : {"hg.internalSystems.maxBuild", "hg.internalSystems.escapePodCount",
                               "hg.internalSystems.vaultArmour"})
        EXPECT_FALSE(f.shown(hidden)) << hidden;
    EXPECT_EQ(shownRows(f, "hg.commonAreas").size(), 8u);
    EXPECT_FALSE(f.shown("hg.commonAreas.poolTons"));
    EXPECT_FALSE(f.shown("hg.commonAreas.theatreTons"));

    // No option of these groups is gated: every row is enabled, whatever the level or the hull.
    DesignForm low([](ShipDesign& d) {
        // These values are picked to trip any gate there might be: the lowest tech level, a hull
        // above the 2,000-ton top of the tonnage stepper, and the configuration that forbids
        // armour in the hull step.
        d.techLevel = 0;
        d.tonnage = 10'000;
        d.configuration = HullConfiguration::dispersedStructure;
    });
    for (const char* group : {"hg.cargo", "hg.drones", "hg.sensors", "hg.externalSystems",
                              "hg.internalSystems", "hg.commonAreas"})
        for (const DesignRow& row : low.form.rows())
            if (row.group == group) {
                EXPECT_TRUE(row.enabled) << row.key;
                for (const DesignOption& option : row.options)
                    EXPECT_TRUE(option.enabled) << row.key << " " << option.text;
            }
}

TEST(HighGuardSystemsSections, CargoReadouts) {
    // Both lambdas capture by value because the table runs the inner setter after this call has
    // returned, when references to tier and tons would dangle.
    auto net = [](JumpNetTier tier, std::int64_t tons) {
        return options([=](HighGuardOptions& o) {
            o.jumpNetTier = tier;
            o.jumpNetCargoTons = tons;
        });
    };
    auto belt = [](LoadingBeltTier tier) {
        return options([=](HighGuardOptions& o) { o.loadingBeltTier = tier; });
    };
    // A net takes 1% of the tonnage it covers and costs Cr1,000 per covered ton for interplanetary
    // or Cr3,000 for interstellar: 250 tons give 2.5t and Cr250,000, and 1000 tons give 10t and
    // Cr3,000,000. Zero tons still show a card as long as a tier is set. In the huge case only the
    // price clamps; the tonnage is 1% of the input rounded as a double, whose neighbours at that
    // size are 16 apart, hence the ending 760 rather than 758.
    expectReadouts({
        {"interplanetary 250", net(JumpNetTier::interplanetary, 250), "hg.cargo.jumpNetCost",
         "2.5t / Cr250,000"},
        {"interstellar 1000", net(JumpNetTier::interstellar, 1000), "hg.cargo.jumpNetCost",
         "10t / Cr3,000,000"},
        {"interplanetary 0", net(JumpNetTier::interplanetary, 0), "hg.cargo.jumpNetCost", "0t / Cr0"},
        {"interstellar 100", net(JumpNetTier::interstellar, 100), "hg.cargo.jumpNetCost", "1t / Cr300,000"},
        // Typed far beyond the stepper: the price clamps instead of wrapping.
        {"interstellar, huge", net(JumpNetTier::interstellar, kMax), "hg.cargo.jumpNetCost",
         "92,233,720,368,547,760t / Cr9,223,372,036,854,775,807"},
        {"belt TL7", belt(LoadingBeltTier::tl7), "hg.cargo.crewEquivalent", "10"},
        {"belt TL12", belt(LoadingBeltTier::tl12), "hg.cargo.crewEquivalent", "25"},
    });

    // The covered tonnage and its card go with the net, and the tonnage is kept meanwhile.
    DesignForm f(net(JumpNetTier::interplanetary, 250));
    EXPECT_FALSE(f.shown("hg.cargo.crewEquivalent"));
    EXPECT_TRUE(f.form.choose("hg.cargo.jumpNet", 0));
    EXPECT_FALSE(f.shown("hg.cargo.jumpNetCargo"));
    EXPECT_FALSE(f.shown("hg.cargo.jumpNetCost"));
    // The tonnage was typed under another tier and is priced anew under this one: option 2 is
    // interstellar, so 250 × 3,000 gives Cr750,000, while the net's own 2.5 tons do not depend on
    // the tier.
    EXPECT_TRUE(f.form.choose("hg.cargo.jumpNet", 2));
    EXPECT_EQ(f.row("hg.cargo.jumpNetCargo").value, 250);
    EXPECT_EQ(f.text("hg.cargo.jumpNetCost"), "2.5t / Cr750,000");
    EXPECT_TRUE(f.form.choose("hg.cargo.loadingBelt", 1));
    EXPECT_EQ(f.text("hg.cargo.crewEquivalent"), "10");
    EXPECT_TRUE(f.form.choose("hg.cargo.loadingBelt", 0));
    EXPECT_FALSE(f.shown("hg.cargo.crewEquivalent"));
}

TEST(HighGuardSystemsSections, TheExternalMountWarningOnlyInforms) {
    struct Case {
        std::int64_t tons;
        HullConfiguration configuration;
        bool warned;
    };
    // A warning needs both a mount above 0 tons and a hull that is not standard. Zero and negative
    // tonnages count as no mount, so -5 tons on a dispersed structure stays silent although the
    // hull alone would qualify.
    for (const Case& c :
         {Case{0, HullConfiguration::streamlined, false}, Case{1, HullConfiguration::standard, false},
          Case{1, HullConfiguration::streamlined, true}, Case{1, HullConfiguration::dispersedStructure, true},
          Case{-5, HullConfiguration::dispersedStructure, false}}) {
        SCOPED_TRACE(std::to_string(c.tons) + " tons, configuration " +
                     std::to_string(static_cast<int>(c.configuration)));
        DesignForm f([&](ShipDesign& d) {
            d.configuration = c.configuration;
            d.highGuard.externalCargoMountTons = c.tons;
        });
        EXPECT_EQ(f.shown("hg.cargo.mountWarning"), c.warned);
    }

    // Under the mount's row, following the hull of Step 1 at once; the mount stays editable and
    // counted.
    DesignForm f(options([](HighGuardOptions& o) { o.externalCargoMountTons = 20; }));
    // The warning directly follows the mount in the row order even while it is hidden, as the next
    // check shows. Its place is therefore fixed, and only its visibility changes with the hull.
    EXPECT_EQ(keysAfter(f, "hg.cargo.externalMount", 1), std::vector<std::string>{"hg.cargo.mountWarning"});
    EXPECT_FALSE(f.shown("hg.cargo.mountWarning"));
    EXPECT_TRUE(f.form.choose("hull.configuration", 1));
    // The menu is driven by index, so this stops the test if option 1 is no longer streamlined;
    // the checks below would otherwise fail for a misleading reason.
    ASSERT_EQ(f.design().configuration, HullConfiguration::streamlined);
    EXPECT_TRUE(f.shown("hg.cargo.mountWarning"));
    EXPECT_EQ(f.text("hg.cargo.mountWarning"),
              "External cargo mounts aren't allowed on streamlined or dispersed-structure hulls.");
    // The edit is accepted while the warning is up, and all 30 tons go into the total, one for
    // one. Setting the mount back to 0 then clears the warning without touching the hull.
    EXPECT_TRUE(f.form.enterInteger("hg.cargo.externalMount", 30));
    EXPECT_EQ(f.text("hg.totalTonnage"), "30 tons");
    EXPECT_TRUE(f.form.enterInteger("hg.cargo.externalMount", 0));
    EXPECT_FALSE(f.shown("hg.cargo.mountWarning"));
}

TEST(HighGuardSystemsSections, TheDroneCountNeverWraps) {
    struct Case {
        std::int64_t tons;
        const char* text;  // null: no card
    };
    // Each ton holds 5 drones at Cr150,000 apiece, or Cr750,000 a ton: 2 tons give 10 drones and
    // Cr1,500,000. With the largest input, count and price each stop at the 64-bit maximum on
    // their own. Zero and negative tonnages show no card.
    for (const Case& c : {Case{0, nullptr}, Case{-2, nullptr}, Case{1, "5 drones / Cr750,000"},
                          Case{2, "10 drones / Cr1,500,000"}, Case{100, "500 drones / Cr75,000,000"},
                          Case{1000, "5000 drones / Cr750,000,000"},
                          Case{kMax, "9223372036854775807 drones / Cr9,223,372,036,854,775,807"}}) {
        SCOPED_TRACE(c.tons);
        DesignForm f(options([&](HighGuardOptions& o) { o.advancedProbeDronesTonnage = c.tons; }));
        EXPECT_EQ(f.shown("hg.drones.probeDronesCount"), c.text != nullptr);
        // A null text stands for a hidden card and must not reach the comparison, since comparing
        // a std::string with a null pointer is undefined.
        if (c.text) {
            EXPECT_EQ(f.text("hg.drones.probeDronesCount"), c.text);
            EXPECT_EQ(f.row("hg.drones.probeDronesCount").label, "Advanced Probe Drones");
        }
    }
    DesignForm f;
    // The row takes tons, not drones: the typed 1000 is stored as it is, and the 5000 drones of
    // the table above are derived from it.
    EXPECT_TRUE(f.form.enterInteger("hg.drones.probeDrones", 1000));
    EXPECT_EQ(f.design().highGuard.advancedProbeDronesTonnage, 1000);
}

TEST(HighGuardSystemsSections, TheEffectiveSensorSuite) {
    auto suite = [](SensorSuite grade, SensorArrayEnhancement enhancement) {
        return [=](ShipDesign& d) {
            d.sensorSuite = grade;
            d.highGuard.sensorArrayEnhancement = enhancement;
        };
    };
    const char* const key = "hg.sensors.effectiveSuite";
    using E = SensorArrayEnhancement;
    // Moving the military suite from the distributed to the rapid deployment array raises the
    // price from Cr12,300,000 to Cr20,500,000, a ratio of 3 to 5, while the tonnage and the last
    // figure both stay at 6. The basic suite yields zeros under every enhancement listed, and its
    // card is still shown.
    expectReadouts({
        {"military, distributed", suite(SensorSuite::militaryGrade, E::distributedArray), key,
         "6t / Cr12,300,000 / 6"},
        {"civilian, extended", suite(SensorSuite::civilianGrade, E::extendedArray), key,
         "3t / Cr9,000,000 / 3"},
        {"military, rapid deployment", suite(SensorSuite::militaryGrade, E::rapidDeploymentExtendedArray),
         key, "6t / Cr20,500,000 / 6"},
        {"improved, rapid deployment", suite(SensorSuite::improved, E::rapidDeploymentExtendedArray), key,
         "9t / Cr21,500,000 / 12"},
        {"advanced, distributed", suite(SensorSuite::advanced, E::distributedArray), key,
         "15t / Cr15,900,000 / 18"},
        {"basic, distributed", suite(SensorSuite::basic, E::distributedArray), key, "0t / Cr0 / 0"},
        {"basic, extended", suite(SensorSuite::basic, E::extendedArray), key, "0t / Cr0 / 0"},
        {"basic, rapid deployment", suite(SensorSuite::basic, E::rapidDeploymentExtendedArray), key,
         "0t / Cr0 / 0"},
    });

    // The card follows the enhancement and the suite of Step 7 at once.
    DesignForm f;
    EXPECT_FALSE(f.shown(key));
    EXPECT_TRUE(f.form.choose("hg.sensors.arrayEnhancement", 1));
    // The default suite gives the same zeros as basic does in the table. The card appears all the
    // same, because its visibility hangs on the enhancement and not on whether the figures are
    // above zero.
    EXPECT_EQ(f.text(key), "0t / Cr0 / 0");
    EXPECT_TRUE(f.form.choose("sensors.suite", 2));
    // Guards the index used above: the expected figures are those of the military suite with the
    // distributed array, which is option 1 of the enhancement menu.
    ASSERT_EQ(f.design().sensorSuite, SensorSuite::militaryGrade);
    EXPECT_EQ(f.text(key), "6t / Cr12,300,000 / 6");
    EXPECT_TRUE(f.form.choose("hg.sensors.arrayEnhancement", 0));
    EXPECT_FALSE(f.shown(key));

    // Each suite is its own option: the analysis suite is taken without the scanner.
    EXPECT_TRUE(f.form.setChecked("hg.sensors.lifeScannerAnalysis", true));
    EXPECT_TRUE(f.design().highGuard.hasLifeScannerAnalysisSuite);
    EXPECT_FALSE(f.design().highGuard.hasLifeScanner);
}

TEST(HighGuardSystemsSections, TheTowCableFollowsTheHull) {
    struct Case {
        std::int64_t tonnage;
        const char* text;
    };
    // The cable weighs 1% of the hull and costs Cr5,000 per ton of cable, which is Cr50 per hull
    // ton: 1234 tons give 12.34t and Cr61,700. Small hulls keep their fraction, so 10 tons give
    // 0.1t and Cr500 rather than being rounded up to a whole ton. At the largest hull the price
    // clamps.
    for (const Case& c :
         {Case{100, "1t / Cr5,000"}, Case{10, "0.1t / Cr500"}, Case{1234, "12.34t / Cr61,700"},
          Case{2000, "20t / Cr100,000"}, Case{150, "1.5t / Cr7,500"},
          // Both products fall a little above 0.7 and 3,500.
          Case{70, "0.7t / Cr3,500"}, Case{kMax, "92,233,720,368,547,760t / Cr9,223,372,036,854,775,807"}}) {
        SCOPED_TRACE(c.tonnage);
        DesignForm f([&](ShipDesign& d) {
            d.tonnage = c.tonnage;
            d.highGuard.hasTowCable = true;
        });
        EXPECT_EQ(f.text("hg.externalSystems.towCableCost"), c.text);
    }

    DesignForm f;
    EXPECT_FALSE(f.shown("hg.externalSystems.towCableCost"));
    EXPECT_TRUE(f.form.setChecked("hg.externalSystems.towCable", true));
    EXPECT_EQ(f.text("hg.externalSystems.towCableCost"), "1t / Cr5,000");
    // The hull's tonnage belongs to another step, yet the cable's card must follow it without the
    // cable being touched: the default 100 tons gave 1t, and 1234 tons give 12.34t.
    EXPECT_TRUE(f.form.enterInteger("hull.tonnage", 1234));
    EXPECT_EQ(f.text("hg.externalSystems.towCableCost"), "12.34t / Cr61,700");
    EXPECT_TRUE(f.form.setChecked("hg.externalSystems.towCable", false));
    EXPECT_FALSE(f.shown("hg.externalSystems.towCableCost"));
}

TEST(HighGuardSystemsSections, TheDockingClampCountIsKeptAndCountedUnderNone) {
    DesignForm f;
    EXPECT_TRUE(f.form.choose("hg.externalSystems.dockingClampTier", 1));
    EXPECT_TRUE(f.form.enterInteger("hg.externalSystems.dockingClampCount", 4));
    EXPECT_TRUE(f.form.choose("hg.externalSystems.dockingClampTier", 0));
    EXPECT_FALSE(f.shown("hg.externalSystems.dockingClampCount"));
    // A hidden row refuses input and reports false, so the 9 is dropped and the stored 4 survives.
    // The total is taken from that stored count and not from what is on screen, which is why 4
    // clamps still add their 8 tons under tier 0.
    EXPECT_FALSE(f.form.enterInteger("hg.externalSystems.dockingClampCount", 9));
    EXPECT_EQ(f.design().highGuard.dockingClampCount, 4);
    EXPECT_EQ(f.text("hg.totalTonnage"), "8 tons");  // 2 tons a clamp, whatever the tier
    EXPECT_TRUE(f.form.choose("hg.externalSystems.dockingClampTier", 1));
    EXPECT_TRUE(f.shown("hg.externalSystems.dockingClampCount"));
    EXPECT_EQ(f.row("hg.externalSystems.dockingClampCount").value, 4);
}

TEST(HighGuardSystemsSections, MaxBuildTonnageAndVaultArmour) {
    struct Case {
        std::int64_t tons;
        const char* maxBuild;  // null: no card
        const char* vault;
    };
    // The largest build is half the construction deck, so 3001 tons give 1,500.5. The vault's
    // first figure is its tonnage capped at 10, and its second is a fifth of the tonnage rounded
    // up: 5 tons give 1, 6 give 2, and 3001 give 601. The last case goes through doubles: half of
    // the maximum becomes 2^62 shown to 16 significant digits, and its fifth lands on the nearest
    // multiple of 256.
    for (const Case& c :
         {Case{0, nullptr, nullptr}, Case{-3, nullptr, nullptr}, Case{1, "0.5", "1 / 1"},
          Case{5, "2.5", "5 / 1"}, Case{6, "3", "6 / 2"}, Case{10, "5", "10 / 2"}, Case{11, "5.5", "10 / 3"},
          Case{12, "6", "10 / 3"}, Case{15, "7.5", "10 / 3"}, Case{40, "20", "10 / 8"},
          Case{100, "50", "10 / 20"}, Case{2000, "1,000", "10 / 400"}, Case{3001, "1,500.5", "10 / 601"},
          Case{kMax, "4,611,686,018,427,388,000", "10 / 1844674407370955264"}}) {
        SCOPED_TRACE(c.tons);
        // One tonnage feeds both fields, so a single table covers two independent readouts.
        DesignForm f(options([&](HighGuardOptions& o) {
            o.constructionDeckTons = c.tons;
            o.vaultTons = c.tons;
        }));
        EXPECT_EQ(f.shown("hg.internalSystems.maxBuild"), c.maxBuild != nullptr);
        EXPECT_EQ(f.shown("hg.internalSystems.vaultArmour"), c.vault != nullptr);
        // Checking one pointer is enough because the table sets both texts to null together. A new
        // case with only one card would need a check for each.
        if (c.maxBuild) {
            EXPECT_EQ(f.text("hg.internalSystems.maxBuild"), c.maxBuild);
            EXPECT_EQ(f.text("hg.internalSystems.vaultArmour"), c.vault);
        }
    }

    // "4-40" is advice: a 2-ton vault is taken as typed, without a warning.
    DesignForm f;
    EXPECT_TRUE(f.form.enterInteger("hg.internalSystems.vault", 2));
    EXPECT_EQ(f.design().highGuard.vaultTons, 2);
    EXPECT_EQ(f.text("hg.internalSystems.vaultArmour"), "2 / 1");
}

TEST(HighGuardSystemsSections, RowsHiddenByTheirTypeOrTierKeepTheirValues) {
    // The pointer to member lets one loop check three different fields, reading the stored value
    // directly from the design while the row that edits it is hidden.
    struct Case {
        const char* picker;
        const char* row;
        std::int64_t HighGuardOptions::*field;
    };
    for (const Case& c :
         {Case{"hg.internalSystems.escapePodType", "hg.internalSystems.escapePodCount",
               &HighGuardOptions::escapePodCount},
          Case{"hg.commonAreas.swimmingPool", "hg.commonAreas.poolTons", &HighGuardOptions::swimmingPoolTons},
          Case{"hg.commonAreas.theatre", "hg.commonAreas.theatreTons", &HighGuardOptions::theatreTons}}) {
        SCOPED_TRACE(c.row);
        DesignForm f;
        EXPECT_FALSE(f.shown(c.row));
        EXPECT_TRUE(f.form.choose(c.picker, 2));
        // Typing into a hidden row is refused, so without this row on screen the following steps
        // would say nothing about whether the value is kept.
        ASSERT_TRUE(f.shown(c.row));
        EXPECT_TRUE(f.form.enterInteger(c.row, 6));
        EXPECT_TRUE(f.form.choose(c.picker, 0));
        EXPECT_FALSE(f.shown(c.row));
        EXPECT_EQ(f.design().highGuard.*c.field, 6);
        // The value was typed under option 2 and comes back under option 1, so it belongs to the
        // row and not to the option chosen when it was entered.
        EXPECT_TRUE(f.form.choose(c.picker, 1));
        EXPECT_TRUE(f.shown(c.row));
        EXPECT_EQ(f.row(c.row).value, 6);

        // Directly below its picker.
        EXPECT_EQ(keysAfter(f, c.picker, 1), std::vector<std::string>{c.row});
    }

    // A price typed beyond the stepper is stored as typed.
    DesignForm f;
    EXPECT_TRUE(f.form.enterInteger("hg.commonAreas.entertainment", 250'000));
    EXPECT_EQ(f.design().highGuard.advancedEntertainmentSystemCost, 250'000);
}

// Grouping and the decimal mark follow the locale; counts never carry a separator.
TEST(HighGuardSystemsSections, ReadoutsFollowTheLocale) {
    const ShipDesign design = DesignForm::designFrom([](ShipDesign& d) {
        d.tonnage = 150;
        d.highGuard.hasTowCable = true;
        d.highGuard.advancedProbeDronesTonnage = 1000;
        d.highGuard.constructionDeckTons = 3001;
        d.highGuard.vaultTons = 100'000;
        d.highGuard.jumpNetTier = JumpNetTier::interplanetary;
        d.highGuard.jumpNetCargoTons = 250;
        d.sensorSuite = SensorSuite::advanced;
        d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::distributedArray;
    });
    // The locale is switched before the session and the form are built, so the readouts come out
    // in German style whether they are formatted at construction or on demand.
    TextServices::setLocale("de_DE");
    ShipDesignerSession session(design);
    ShipDesignForm form(session);
    // A missing row yields a text that matches no expectation, so the check fails with a clear
    // message and the null result of find is never dereferenced.
    auto text = [&](const char* key) {
        return form.find(key) ? form.find(key)->text : std::string("missing");
    };
    EXPECT_EQ(text("hg.externalSystems.towCableCost"), "1,5t / Cr7.500");
    EXPECT_EQ(text("hg.drones.probeDronesCount"), "5000 drones / Cr750.000.000");
    EXPECT_EQ(text("hg.internalSystems.maxBuild"), "1.500,5");
    // The vault's armour is a fifth of 100,000 tons, and like the 5000 drones it stays ungrouped,
    // while prices and the largest build take German separators.
    EXPECT_EQ(text("hg.internalSystems.vaultArmour"), "10 / 20000");
    EXPECT_EQ(text("hg.cargo.jumpNetCost"), "2,5t / Cr250.000");
    EXPECT_EQ(text("hg.sensors.effectiveSuite"), "15t / Cr15.900.000 / 18");
    // The locale is shared by the whole process, so it has to be put back for later tests that
    // expect commas. The checks above are EXPECTs for that reason too: a failing ASSERT would
    // return early and leave German formatting in place.
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
