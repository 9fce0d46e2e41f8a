/*
 * Pins the order and texts of the ship enumerations, so that a renamed, added or reordered case
 * fails against a literal table. Enumerations with text raw values go through one template, which
 * checks the numbering and the parse round trip and returns the pairs it found; the first test
 * then compares those pairs with the expected rows. Computer models have a whole number as raw
 * value and get a loop of their own. The last test looks at raw values shared between enumerations
 * and at hashing. The tests share no state.
 */
#include "core/ships/model/HighGuardTiers.h"
#include "core/ships/model/ShipComponents.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;  // raw value, display text

// One enumeration to compare: the name goes into the failure trace, and the two lists are matched
// pair by pair, so order and length count as well as text.
struct Row {
    std::string name;
    Cases actual;
    Cases expected;
};

// The cases of E as its functions give them, after checking that each case's raw value parses
// back to it and that near misses (a capital first letter, a trailing space) parse to nothing.
template <class E, std::size_t N>
Cases casesOf(const std::array<E, N>& all, std::optional<E> (*parse)(std::string_view)) {
    Cases cases;
    for (std::size_t i = 0; i < N; ++i) {
        const E value = all[i];
        // The array has to list the cases so that the number of each equals its position, from 0
        // without gaps. Swapping two entries fails here even though both still parse.
        EXPECT_EQ(static_cast<std::size_t>(value), i);
        const std::string raw(toString(value));
        // The parser returns an optional, and an empty one is unequal to a value, so an unknown
        // text fails here without being dereferenced.
        EXPECT_EQ(parse(raw), value) << raw;
        std::string capital = raw;
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values. The raw value must start with a lower-case letter: otherwise the capital would
        // equal the raw text, parse, and fail the next check.
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        EXPECT_FALSE(parse(capital)) << capital;
        EXPECT_FALSE(parse(raw + " ")) << raw;
        // The display text may not parse as a case, so it has to differ from the raw value at
        // least by its capital, as "None" does from "none".
        EXPECT_FALSE(parse(std::string(displayName(value)))) << displayName(value);
        cases.emplace_back(raw, std::string(displayName(value)));
    }
    return cases;
}

TEST(ShipEnumerationsTest, CasesInOrderWithTheirRawValuesAndDisplayTexts) {
    // Shared by four enumerations with the same grades: StealthType, SolarSystemTier,
    // DockingClampTier and BoobyTrappedAirlockTier.
    const Cases fiveGrades{{"none", "None"},
                           {"basic", "Basic"},
                           {"improved", "Improved"},
                           {"enhanced", "Enhanced"},
                           {"advanced", "Advanced"}};
    // Building this list already runs the checks inside casesOf, before a trace with the row's
    // name is set. A parse failure there is told apart by the raw or display text it prints; the
    // numbering check prints no text.
    const std::vector<Row> rows{
        {"HullConfiguration",
         casesOf(allHullConfigurations(), &parseHullConfiguration),
         {{"standard", "Standard"},
          {"streamlined", "Streamlined"},
          {"dispersedStructure", "Dispersed Structure"}}},
        {"HullArmour",
         casesOf(allHullArmours(), &parseHullArmour),
         {{"none", "None"},
          {"titaniumSteel", "Titanium Steel"},
          {"crystaliron", "Crystaliron"},
          {"bondedSuperdense", "Bonded Superdense"},
          {"molecularBonded", "Molecular Bonded"}}},
        {"StealthType", casesOf(allStealthTypes(), &parseStealthType), fiveGrades},
        {"PowerPlantType",
         casesOf(allPowerPlantTypes(), &parsePowerPlantType),
         {{"fission", "Fission"},
          {"chemical", "Chemical"},
          {"fusionTL8", "Fusion (TL8)"},
          {"fusionTL12", "Fusion (TL12)"},
          {"fusionTL15", "Fusion (TL15)"},
          {"antimatter", "Antimatter"}}},
        {"SensorSuite",
         casesOf(allSensorSuites(), &parseSensorSuite),
         {{"basic", "Basic"},
          {"civilianGrade", "Civilian Grade"},
          {"militaryGrade", "Military Grade"},
          {"improved", "Improved"},
          {"advanced", "Advanced"}}},
        {"WeaponMountType",
         casesOf(allWeaponMountTypes(), &parseWeaponMountType),
         {{"none", "None"},
          {"fixedMount", "Fixed Mount"},
          {"singleTurret", "Single Turret"},
          {"doubleTurret", "Double Turret"},
          {"tripleTurret", "Triple Turret"},
          {"barbette", "Barbette"},
          {"smallBay", "Small Bay"},
          {"mediumBay", "Medium Bay"},
          {"largeBay", "Large Bay"}}},
        {"TurretWeapon",
         casesOf(allTurretWeapons(), &parseTurretWeapon),
         {{"beamLaser", "Beam Laser"},
          {"fusionGun", "Fusion Gun"},
          {"laserDrill", "Laser Drill"},
          {"missileRack", "Missile Rack"},
          {"particleBeam", "Particle Beam"},
          {"plasmaGun", "Plasma Gun"},
          {"pulseLaser", "Pulse Laser"},
          {"railgun", "Railgun"},
          {"sandcaster", "Sandcaster"}}},
        {"BarbetteWeapon",
         casesOf(allBarbetteWeapons(), &parseBarbetteWeapon),
         {{"beamLaser", "Beam Laser Barbette"},
          {"fusion", "Fusion Barbette"},
          {"ionCannon", "Ion Cannon"},
          {"missile", "Missile Barbette"},
          {"particle", "Particle Barbette"},
          {"plasma", "Plasma Barbette"},
          {"pulseLaser", "Pulse Laser Barbette"},
          {"railgun", "Railgun Barbette"},
          {"torpedo", "Torpedo"}}},
        {"BayWeaponType",
         casesOf(allBayWeaponTypes(), &parseBayWeaponType),
         {{"fusionGun", "Fusion Gun Bay"},
          {"ionCannon", "Ion Cannon Bay"},
          {"massDriver", "Mass Driver Bay"},
          {"mesonGun", "Meson Gun Bay"},
          {"missile", "Missile Bay"},
          {"orbitalStrikeMassDriver", "Orbital Strike Mass Driver Bay"},
          {"orbitalStrikeMissile", "Orbital Strike Missile Bay"},
          {"particleBeam", "Particle Beam Bay"},
          {"railgun", "Railgun Bay"},
          {"repulsor", "Repulsor Bay"},
          {"torpedo", "Torpedo Bay"}}},
        {"CrewType",
         casesOf(allCrewTypes(), &parseCrewType),
         {{"commercial", "Commercial"}, {"military", "Military"}}},
        {"AdjustableHullTier",
         casesOf(allAdjustableHullTiers(), &parseAdjustableHullTier),
         {{"none", "None"}, {"tl12", "TL12"}, {"tl15", "TL15"}}},
        {"BatteryTier",
         casesOf(allBatteryTiers(), &parseBatteryTier),
         {{"none", "None"}, {"tl10", "TL10"}, {"tl12", "TL12"}}},
        {"SolarSystemTier", casesOf(allSolarSystemTiers(), &parseSolarSystemTier), fiveGrades},
        {"JumpNetTier",
         casesOf(allJumpNetTiers(), &parseJumpNetTier),
         {{"none", "None"}, {"interplanetary", "Interplanetary"}, {"interstellar", "Interstellar"}}},
        {"LoadingBeltTier",
         casesOf(allLoadingBeltTiers(), &parseLoadingBeltTier),
         {{"none", "None"}, {"tl7", "TL7"}, {"tl12", "TL12"}}},
        {"SensorArrayEnhancement",
         casesOf(allSensorArrayEnhancements(), &parseSensorArrayEnhancement),
         {{"none", "None"},
          {"distributedArray", "Distributed Array"},
          {"extendedArray", "Extended Array"},
          {"rapidDeploymentExtendedArray", "Rapid-Deployment Extended Array"}}},
        {"MailDistributionArrayTier",
         casesOf(allMailDistributionArrayTiers(), &parseMailDistributionArrayTier),
         {{"none", "None"}, {"tl10", "TL10"}, {"tl13", "TL13"}}},
        {"SignalProcessingTier",
         casesOf(allSignalProcessingTiers(), &parseSignalProcessingTier),
         {{"none", "None"}, {"improved", "Improved"}, {"enhanced", "Enhanced"}}},
        {"DockingClampTier", casesOf(allDockingClampTiers(), &parseDockingClampTier), fiveGrades},
        {"BoobyTrappedAirlockTier", casesOf(allBoobyTrappedAirlockTiers(), &parseBoobyTrappedAirlockTier),
         fiveGrades},
        {"SwimmingPoolType",
         casesOf(allSwimmingPoolTypes(), &parseSwimmingPoolType),
         {{"none", "None"}, {"standard", "Standard"}, {"endless", "Endless"}}},
        {"TheatreTier",
         casesOf(allTheatreTiers(), &parseTheatreTier),
         {{"none", "None"}, {"basic", "Basic"}, {"advanced", "Advanced"}}},
        {"EscapePodType",
         casesOf(allEscapePodTypes(), &parseEscapePodType),
         {{"none", "None"},
          {"reentryCapsule", "Re-entry Capsule"},
          {"assaultCapsule", "Assault Capsule"},
          {"highSurvivabilityCapsule", "High-Survivability Capsule"},
          {"reentryPod", "Re-entry Pod"}}},
    };
    // The 23 rows plus the computer models make 24, so dropping or adding a row has to be matched
    // by a change to this number.
    EXPECT_EQ(rows.size() + 1, 24u);  // and ComputerModel below
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(ShipEnumerationsTest, ComputerModelsAreStoredByTheirProcessing) {
    // The raw values go in steps of 5 up to 35 and in steps of 10 from 40, where the label also
    // changes from Computer to Core, so neither follows from the position by one formula.
    const std::vector<std::pair<std::int64_t, std::string>> expected{
        {5, "Computer/5"},   {10, "Computer/10"}, {15, "Computer/15"}, {20, "Computer/20"},
        {25, "Computer/25"}, {30, "Computer/30"}, {35, "Computer/35"}, {40, "Core/40"},
        {50, "Core/50"},     {60, "Core/60"},     {70, "Core/70"},     {80, "Core/80"},
        {90, "Core/90"},     {100, "Core/100"}};
    std::vector<std::pair<std::int64_t, std::string>> actual;
    for (std::size_t i = 0; i < allComputerModels().size(); ++i) {
        const ComputerModel model = allComputerModels()[i];
        // Position and raw value are separate numbers: the first model has position 0 and raw
        // value 5.
        EXPECT_EQ(static_cast<std::size_t>(model), i);
        EXPECT_EQ(computerModelFromRawValue(rawValue(model)), model);
        actual.emplace_back(rawValue(model), std::string(displayName(model)));
    }
    EXPECT_EQ(actual, expected);
    // 0 and 1 are positions of models but not raw values, 4 and 6 sit either side of 5, 45 falls
    // in a gap that steps of 5 would fill, and 101 is one past the last. Negative and extreme
    // numbers must be refused as well.
    for (std::int64_t raw :
         std::initializer_list<std::int64_t>{0, 1, 4, 6, 45, 101, -5, INT64_MIN, INT64_MAX}) {
        SCOPED_TRACE(raw);
        EXPECT_FALSE(computerModelFromRawValue(raw));
    }
}

TEST(ShipEnumerationsTest, EnumerationsSharingARawValueStayApart) {
    // The same text names a case of each, hashed alike by text but of distinct types.
    EXPECT_EQ(parseTurretWeapon("railgun"), TurretWeapon::railgun);
    // The parser that is called decides the meaning, so code holding just the text must also know
    // which enumeration it belongs to.
    EXPECT_EQ(parseBarbetteWeapon("railgun"), BarbetteWeapon::railgun);
    EXPECT_FALSE(parseBarbetteWeapon("laserDrill"));
    EXPECT_FALSE(parseTurretWeapon("ionCannon"));
    // The hash is that of the raw text and not of the underlying number, so reordering the cases
    // leaves it unchanged.
    EXPECT_EQ(std::hash<StealthType>{}(StealthType::basic), std::hash<std::string_view>{}("basic"));
    // Distinct values may collide in principle; this pins one pair that does not, which rules out
    // a hash that ignores its argument.
    EXPECT_NE(std::hash<ComputerModel>{}(ComputerModel::computer5),
              std::hash<ComputerModel>{}(ComputerModel::core100));
}

}  // namespace
}  // namespace orv
