#include "core/ships/model/ShipDesign.h"

#include "ShipFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::bay;
using testing::designerDefault;
using testing::standardTrader;
using testing::turret;

TEST(ShipCrewTest, SizeFactorByRawTonnage) {
    const std::vector<std::pair<std::int64_t, double>> factors{
        {INT64_MIN, 1}, {5'000, 1},    {5'001, 0.75}, {19'999, 0.75},  {20'000, 0.67},
        {49'999, 0.67}, {50'000, 0.5}, {99'999, 0.5}, {100'000, 0.33}, {INT64_MAX, 0.33}};
    for (auto [tonnage, factor] : factors) {
        SCOPED_TRACE(tonnage);
        ShipDesign d = designerDefault();
        d.tonnage = tonnage;
        d.configuration = HullConfiguration::dispersedStructure;  // the raw tonnage counts
        EXPECT_EQ(d.crewSizeFactor(), factor);
    }
}

struct Crew {
    std::int64_t engineers, maintenance, gunners, stewards, administrators, sensorOperators, core, base,
        medics, officers, aboard;
};

void expectCrew(const ShipDesign& d, const Crew& c) {
    EXPECT_EQ(d.engineerCount(), c.engineers);
    EXPECT_EQ(d.maintenanceCrewCount(), c.maintenance);
    EXPECT_EQ(d.gunnerCount(), c.gunners);
    EXPECT_EQ(d.stewardCount(), c.stewards);
    EXPECT_EQ(d.administratorCount(), c.administrators);
    EXPECT_EQ(d.sensorOperatorCount(), c.sensorOperators);
    EXPECT_EQ(d.coreCrewCount(), c.core);
    EXPECT_EQ(d.baseCrewCount(), c.base);
    EXPECT_EQ(d.medicCount(), c.medics);
    EXPECT_EQ(d.officerCount(), c.officers);
    EXPECT_EQ(d.peopleAboard(), c.aboard);
}

// The trader without its turret: a 200 t commercial ship with a jump drive, 1 engineer
// ((2 + 15 + 10) / 35 rounded up), no weapons and 10 single staterooms.
ShipDesign unarmedTrader() {
    ShipDesign d = standardTrader();
    d.weaponMounts.emplace();
    return d;
}

TEST(ShipCrewTest, CountsOfTheRules) {
    struct Case {
        std::string name;
        std::function<void(ShipDesign&)> set;
        Crew crew;
    };
    const std::vector<Case> cases{
        // Core 3 + 1 + 1 + 0 + 1 + 1 = 7; 3 spare berths: 1 steward; base 8; medics (8 + 3) / 120
        // → 1; officers 8 / 20 = 0; aboard the larger of 9 and 10.
        {"commercial", [](ShipDesign&) {}, {1, 1, 0, 1, 1, 1, 7, 8, 1, 0, 10}},
        // Command 5; maintenance 200 / 500 → 1; administrators 200 / 1,000 → 1; sensor operators
        // 200 × 3 / 7,500 → 1; core 9, 1 spare berth: 1 steward; base 10; medics 10 / 120 → 1 (no
        // passengers); officers 10 / 10 = 1; aboard 12.
        {"military",
         [](ShipDesign& d) { d.crewType = CrewType::military; },
         {1, 1, 0, 1, 1, 1, 9, 10, 1, 1, 12}},
        // Berths 20, 13 spare: still 1 steward; medics (8 + 13) / 120 → 1; aboard 20.
        {"double occupancy",
         [](ShipDesign& d) { d.doubleOccupancy = true; },
         {1, 1, 0, 1, 1, 1, 7, 8, 1, 0, 20}},
        // The stated crew of 20 takes every berth: no spare, no steward; aboard 20; the roles still
        // count 7 + 0 + 1 medic.
        {"crew of 20 stated",
         [](ShipDesign& d) {
             d.overrideActualCrewCount = true;
             d.actualCrewCount = 20;
         },
         {1, 1, 0, 0, 1, 1, 7, 7, 1, 0, 20}},
        // 3 high and 8 luxury staterooms: (3 + 8) / 10 → 2 stewards, + 1 for the spare berths; medics
        // (10 + 11 + 3) / 120 → 1.
        {"high and luxury passengers",
         [](ShipDesign& d) {
             d.highStateroomCount = 3;
             d.luxuryStateroomCount = 8;
         },
         {1, 1, 0, 3, 1, 1, 7, 10, 1, 0, 11}},
        // An empty turret needs no gunner, a fixed mount 1, a barbette 1, the bays 1, 2 and 4; core
        // 3 + 1 + 9 + 1 + 1 + 1 = 16 outnumbers the berths: no steward.
        {"gunners",
         [](ShipDesign& d) {
             d.weaponMounts =
                 std::vector<WeaponMount>{turret(WeaponMountType::singleTurret, TurretWeapon::beamLaser, 0),
                                          turret(WeaponMountType::fixedMount, TurretWeapon::railgun, 1),
                                          testing::barbette(BarbetteWeapon::plasma),
                                          bay(WeaponMountType::smallBay, BayWeaponType::missile),
                                          bay(WeaponMountType::mediumBay, BayWeaponType::missile),
                                          bay(WeaponMountType::largeBay, BayWeaponType::missile)};
         },
         {1, 1, 9, 0, 1, 1, 16, 16, 1, 0, 17}},
        // Military turrets and barbettes need 2 each, bays the same as commercial ones.
        {"military gunners",
         [](ShipDesign& d) {
             d.crewType = CrewType::military;
             d.weaponMounts =
                 std::vector<WeaponMount>{turret(WeaponMountType::doubleTurret, TurretWeapon::beamLaser, 2),
                                          testing::barbette(BarbetteWeapon::plasma),
                                          bay(WeaponMountType::largeBay, BayWeaponType::missile)};
         },
         {1, 1, 8, 0, 1, 1, 17, 17, 1, 1, 19}},
        // Tripled before rounding: 2,600 / 7,500 × 3 = 1.04 → 2 (not 1 × 3). Engineers (26 + 10) / 35
        // → 2, maintenance 2,600 / 500 → 6, administrators 2,600 / 1,000 → 3; core 4 + 2 + 6 + 3 + 2.
        {"military sensor operators",
         [](ShipDesign& d) {
             d.tonnage = 2'600;
             d.hasJumpDrive = false;
             d.crewType = CrewType::military;
             d.stateroomCount = 0;
         },
         {2, 6, 0, 0, 3, 2, 17, 17, 1, 1, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = unarmedTrader();
        c.set(d);
        expectCrew(d, c.crew);
    }
}

TEST(ShipCrewTest, LargeHullsNeedFewerHands) {
    // 6,000 t: × 0.75. A large bay's 4 gunners become 3 (4 × 0.75 exactly); maintenance
    // 6,000 / 1,000 = 6 → 4.5 → 5; administrators 3 → 2.25 → 3; sensor operators 1 → 0.75 → 1.
    ShipDesign d = designerDefault();
    d.tonnage = 6'000;
    d.manoeuvreDriveRating = 12;  // no drive tons: no engineers
    d.weaponMounts = std::vector<WeaponMount>{bay(WeaponMountType::largeBay, BayWeaponType::torpedo)};
    EXPECT_EQ(d.gunnerCount(), 3);
    EXPECT_EQ(d.maintenanceCrewCount(), 5);
    EXPECT_EQ(d.administratorCount(), 3);
    EXPECT_EQ(d.sensorOperatorCount(), 1);
    EXPECT_EQ(d.engineerCount(), 0);
    // Stewards, medics and officers are not reduced: core 2 + 0 + 5 + 3 + 3 + 1 = 14.
    EXPECT_EQ(d.coreCrewCount(), 14);
    EXPECT_EQ(d.medicCount(), 1);
}

TEST(ShipCrewTest, BerthsAndMiddlePassengers) {
    // No engineers (no drive tons, no plant): core crew 2 + 0 + 1 + 0 + 1 + 1 = 5.
    ShipDesign d = designerDefault();
    d.manoeuvreDriveRating = 12;
    d.stateroomCount = 10;
    d.doubleOccupancy = true;
    ASSERT_EQ(d.coreCrewCount(), 5);
    EXPECT_EQ(d.berths(), 20);
    EXPECT_EQ(d.crewHeadcount(), 5);
    EXPECT_EQ(d.middlePassengers(), 15);
    d.overrideActualCrewCount = true;
    d.actualCrewCount = 25;
    EXPECT_EQ(d.middlePassengers(), 0);
    d.actualCrewCount = 0;
    EXPECT_EQ(d.middlePassengers(), 20);
    EXPECT_EQ(d.crewAboard(), 0);
    EXPECT_EQ(d.peopleAboard(), 20);
    // The full required crew ignores the stated one: base 5 + stewards 1 (20 spare) + medics
    // (6 + 20) / 120 → 1.
    EXPECT_EQ(d.totalCrewCount(), 7);

    d = designerDefault();
    d.stateroomCount = INT64_MAX;
    d.doubleOccupancy = true;
    EXPECT_EQ(d.berths(), INT64_MAX);  // saturates
    d.overrideActualCrewCount = true;
    d.actualCrewCount = INT64_MIN;
    EXPECT_EQ(d.middlePassengers(), INT64_MAX);
    EXPECT_EQ(d.stewardCount(), 92233720368547760);  // INT64_MAX / 100 rounded up, in doubles
    EXPECT_EQ(d.peopleAboard(), INT64_MAX);
}

TEST(ShipCrewTest, SalariesAndLifeSupport) {
    // Commercial: 16,000 + 5,000 jump + 4,000 engineer + 1,000 maintenance + 2,000 steward + 1,500
    // administrator + 4,000 sensor operator + 4,000 medic.
    ShipDesign d = unarmedTrader();
    EXPECT_EQ(d.monthlySalaries(), 37'500);
    // With a crew of 20 stated, the roles lose their steward: 35,500; the stated crew is paid nothing.
    d.overrideActualCrewCount = true;
    d.actualCrewCount = 20;
    EXPECT_EQ(d.monthlySalaries(), 35'500);
    d.overrideActualCrewCount = false;
    // Military: 28,000 + 5,000 + 4,000 + 1,000 + 2,000 + 1,500 + 4,000 + 4,000 + 5,000 officer.
    d.crewType = CrewType::military;
    EXPECT_EQ(d.monthlySalaries(), 54'500);

    // 10 staterooms × 1,000 + 10 aboard × 1,000 + 4 low berths × 100 + 2 high × 3,000 + 1 luxury ×
    // 5,000 + 6 barracks × 500 + 2 brig units × 4,000 + 3 cabin tons × 250 + 5 stable tons × 250; the
    // emergency low berths cost nothing.
    d = standardTrader();
    d.highStateroomCount = 2;
    d.luxuryStateroomCount = 1;
    d.highGuard.barracksPassengerCount = 6;
    d.highGuard.brigUnitCount = 2;
    d.highGuard.cabinSpaceTons = 3;
    d.highGuard.stableTons = 5;
    d.emergencyLowBerthCount = 7;
    ASSERT_EQ(d.peopleAboard(), 11);  // base 10 with a second steward, 1 medic
    EXPECT_EQ(d.monthlyLifeSupportCost(),
              10'000 + 11'000 + 400 + 6'000 + 5'000 + 3'000 + 8'000 + 750 + 1'250);
    const ShipDesign::LifeSupportParts parts = d.monthlyLifeSupportParts();
    EXPECT_EQ(parts.staterooms, 10'000);
    EXPECT_EQ(parts.peopleAboard, 11'000);
    EXPECT_EQ(parts.lowBerths, 400);
    EXPECT_EQ(parts.otherQuarters, 24'000);
}

TEST(ShipCrewTest, CommonAreaAndEmergencyBerths) {
    ShipDesign d = designerDefault();
    EXPECT_EQ(d.recommendedCommonAreaTonnage(), 0);
    d.stateroomCount = 10;
    EXPECT_EQ(d.recommendedCommonAreaTonnage(), 10);
    d.doubleOccupancy = true;
    EXPECT_EQ(d.recommendedCommonAreaTonnage(), 10);
    d.stateroomCount = 0;
    d.highStateroomCount = 1;
    EXPECT_EQ(d.recommendedCommonAreaTonnage(), 1.5);
    d.highStateroomCount = 0;
    d.luxuryStateroomCount = 1;
    EXPECT_EQ(d.recommendedCommonAreaTonnage(), 2.5);
    EXPECT_EQ(d.emergencyLowBerthCapacity(), 0);
    d.emergencyLowBerthCount = 3;
    EXPECT_EQ(d.emergencyLowBerthCapacity(), 12);
    d.emergencyLowBerthCount = INT64_MIN;
    EXPECT_EQ(d.emergencyLowBerthCapacity(), INT64_MIN);
}

}  // namespace
}  // namespace orv
