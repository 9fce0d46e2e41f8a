/*
 * Checks the figures a ship design derives for its bridge, computers, sensors and weapon mounts
 * against numbers worked out by hand. The tests walk tables of cases: a row is copied into a
 * design fresh from designerDefault(), or holds a ready mount, and the derived getters must return
 * the row's numbers. Free functions that take a plain tonnage or sensor suite are checked beside
 * the design's members for the same figures. SCOPED_TRACE adds the row to a failure message, since
 * the assertions in a loop look alike for every row. Doubles are compared exactly, so an expected
 * figure has to be one that a double holds without rounding.
 */
#include "core/ships/model/ShipDesign.h"

#include "ShipFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::barbette;
using testing::bay;
using testing::designerDefault;
using testing::turret;

// Neighbouring rows stand on the two sides of a band's edge: the limits 50, 99, 200, 1,000, 2,000
// and 100,000 t still belong to the lower band. From 51 to 100,000 t the smaller bridge has the
// standard size of the band before, for instance 10 instead of 20 at 201 t. A negative tonnage
// falls into the first band and is no error.
TEST(ShipBridgeTest, BandsOfTheStandardAndTheSmallerBridge) {
    struct Case {
        std::int64_t tonnage;
        double standard;
        // Empty up to 50 t, because no band lies below the first one to take a smaller size from.
        std::optional<double> smaller;
    };
    // Beyond 100,000 t each started 100,000 t adds 20: 250,000 t is 150,000 over, which counts as
    // 2, so 60 + 40 = 100. In the last row the excess rounds up to 92,233,720,368,547 steps; 20
    // times that is still below 2^53, so the double is exact and can be tested for equality.
    const std::vector<Case> cases{
        {-10, 3, std::nullopt},
        {50, 3, std::nullopt},
        {51, 6, 3},
        {99, 6, 3},
        {100, 10, 6},
        {200, 10, 6},
        {201, 20, 10},
        {1'000, 20, 10},
        {1'001, 40, 20},
        {2'000, 40, 20},
        {2'001, 60, 40},
        {100'000, 60, 40},
        // 60 + 20 × (1 / 100,000 rounded up); the smaller bridge stays at 60.
        {100'001, 80, 60},
        {250'000, 100, 60},
        {INT64_MAX, 60 + 20 * 92233720368547.0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tonnage);
        EXPECT_EQ(bridgeTonnage(c.tonnage), c.standard);
        EXPECT_EQ(smallerBridgeTonnage(c.tonnage), c.smaller);
    }
}

// The price follows the tonnage in started hundreds at 500,000 apiece, not the bridge's band: 99 t
// pays once, 101 t and 200 t pay twice. The smaller bridge halves that price and brings a DM of
// -1.
TEST(ShipBridgeTest, TheDesignsBridgeOrCockpit) {
    struct Case {
        std::string name;
        std::int64_t tonnage;
        bool cockpit, dual, ejector, smaller, command;
        double tons, cost;
        std::int64_t dm;
    };
    // In the command bridge row the band gives 60 t and the hull 60 × 500,000 = 30,000,000; the
    // command bridge puts 40 t and another 30,000,000 on top.
    const std::vector<Case> cases{
        {"99 t bridge: one started hundred", 99, false, false, false, false, false, 6, 500'000, 0},
        {"101 t bridge: two", 101, false, false, false, false, false, 10, 1'000'000, 0},
        {"101 t smaller bridge", 101, false, false, false, true, false, 6, 500'000, -1},
        {"200 t", 200, false, false, false, false, false, 10, 1'000'000, 0},
        {"200 t smaller", 200, false, false, false, true, false, 6, 500'000, -1},
        // Under 51 t the smaller bridge is the standard one, but its price is still halved.
        {"50 t smaller", 50, false, false, false, true, false, 3, 250'000, -1},
        {"6,000 t with a command bridge", 6'000, false, false, false, false, true, 100, 60'000'000, 0},
        {"cockpit", 40, true, false, false, false, false, 1.5, 10'000, 0},
        {"dual cockpit with ejector seats", 40, true, true, true, false, false, 2.5, 20'000, 0},
        {"cockpit ignores the bridge flags", 40, true, false, false, true, true, 1.5, 10'000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        d.tonnage = c.tonnage;
        // The cockpit goes before the bridge flags: with it set, smallerBridge and commandBridge
        // change neither tons nor price, and the DM stays 0 although smallerBridge alone gives -1.
        d.useCockpit = c.cockpit;
        d.dualCockpit = c.dual;
        d.cockpitEjectorSeat = c.ejector;
        d.smallerBridge = c.smaller;
        d.commandBridge = c.command;
        EXPECT_EQ(d.bridgeTonnage(), c.tons);
        EXPECT_EQ(d.bridgeCost(), c.cost);
        EXPECT_EQ(d.bridgeDM(), c.dm);
    }
}

// Covers three separate rules: what a computer costs with its options, how the backup computer
// enters the totals, and whether the installed software fits the primary computer.
TEST(ShipComputerTest, PricesProcessingAndTheSoftwareCheck) {
    const std::vector<std::pair<ComputerModel, double>> prices{
        {ComputerModel::computer5, 30'000},      {ComputerModel::computer10, 160'000},
        {ComputerModel::computer15, 2'000'000},  {ComputerModel::computer20, 5'000'000},
        {ComputerModel::computer25, 10'000'000}, {ComputerModel::computer30, 20'000'000},
        {ComputerModel::computer35, 30'000'000}, {ComputerModel::core40, 45'000'000},
        {ComputerModel::core50, 60'000'000},     {ComputerModel::core60, 75'000'000},
        {ComputerModel::core70, 80'000'000},     {ComputerModel::core80, 95'000'000},
        {ComputerModel::core90, 120'000'000},    {ComputerModel::core100, 130'000'000}};
    for (auto [model, price] : prices) {
        SCOPED_TRACE(std::string(displayName(model)));
        ShipDesign d = designerDefault();
        d.primaryComputer = model;
        EXPECT_EQ(d.primaryComputerCost(), price);
        d.primaryComputerHardenedSystems = true;
        EXPECT_EQ(d.primaryComputerCost(), price * 1.5);
        // The options add up and do not multiply: each is worth half the list price, so both
        // together make 1 + 0.5 + 0.5 = 2, not 1.5 × 1.5 = 2.25. A Computer/5 goes from 30,000 to
        // 45,000 to 60,000.
        d.primaryComputerJumpControlSpecialisation = true;
        EXPECT_EQ(d.primaryComputerCost(), price * 2.0);
    }

    ShipDesign d = designerDefault();
    d.primaryComputer = ComputerModel::core40;
    d.primaryComputerJumpControlSpecialisation = true;
    d.primaryComputerHardenedSystems = true;
    EXPECT_EQ(d.primaryComputerCost(), 90'000'000);
    // Model and options may be set while hasBackupComputer is still false. They stay in the design
    // without a price until the flag is raised, then cost 130,000,000 × 1.5 = 195,000,000.
    d.backupComputer = ComputerModel::core100;  // not fitted
    d.backupComputerHardenedSystems = true;
    EXPECT_EQ(d.backupComputerCost(), 0);
    EXPECT_EQ(d.computersCost(), 90'000'000);
    d.hasBackupComputer = true;
    EXPECT_EQ(d.backupComputerCost(), 195'000'000);
    EXPECT_EQ(d.computersCost(), 285'000'000);
    // The specialisation gives 5 more for jump programs, so the Core/40 counts as 45. The backup
    // has only hardened systems, which leave its 100 as it is.
    EXPECT_EQ(d.primaryJumpProcessing(), 45);
    EXPECT_EQ(d.backupJumpProcessing(), 100);
    EXPECT_EQ(jumpProcessing(ComputerModel::computer10, true), 15);

    struct Fit {
        std::string name;
        ComputerModel computer;
        bool specialised;
        std::int64_t jumpControl, fireControl;
        bool hasScreenOptimiser;
        bool fits;
    };
    // Jump Control is held against the processing by itself and is not added to the other
    // programs. In the second row Jump Control 1 would take the sum past the 10 that Fire Control
    // 2 already fills, yet the software fits. The rows with rating 6 need 30, which a Computer/25
    // reaches only with the extra 5.
    const std::vector<Fit> fits{
        {"nothing", ComputerModel::computer5, false, 0, 0, false, true},
        // Besides Jump Control, Fire Control 2 needs 10: exactly Computer/10.
        {"exactly the processing", ComputerModel::computer10, false, 1, 2, false, true},
        {"one program more", ComputerModel::computer10, false, 1, 2, true, false},
        // Jump Control 3 takes 15 = 10 + 5 only with the specialisation.
        {"jump control beyond the processing", ComputerModel::computer10, false, 3, 0, false, false},
        {"jump control with the specialisation", ComputerModel::computer10, true, 3, 0, false, true},
        // The 5 count for Jump Control alone: Fire Control 3 (15) still does not fit.
        {"the specialisation is for jump control only", ComputerModel::computer10, true, 0, 3, false, false},
        {"jump control 6 on a Computer/25", ComputerModel::computer25, false, 6, 0, false, false},
        {"jump control 6 on a Computer/25 bis", ComputerModel::computer25, true, 6, 0, false, true},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.name);
        ShipDesign fit = designerDefault();
        fit.primaryComputer = f.computer;
        fit.primaryComputerJumpControlSpecialisation = f.specialised;
        fit.software.jumpControlRating = f.jumpControl;
        fit.software.fireControlRating = f.fireControl;
        fit.software.hasScreenOptimiser = f.hasScreenOptimiser;
        fit.hasBackupComputer = true;  // never considered
        // The largest model on purpose: if the backup's processing were counted, the rows expected
        // not to fit would fit and the test would fail.
        fit.backupComputer = ComputerModel::core100;
        EXPECT_EQ(fit.softwareFitsComputer(), f.fits);
    }
}

// An enhancement triples power and tonnage whichever kind it is, while the price factor depends on
// the kind. Military grade goes from 2 t to 6 t, and from 4,100,000 to 12,300,000 with a factor of
// 3 or 20,500,000 with 5. The basic suite stays at zero throughout.
TEST(ShipSensorTest, TheSuiteWithAndWithoutAnEnhancement) {
    struct Case {
        SensorSuite suite;
        double power, tons, price;
    };
    const std::vector<Case> suites{{SensorSuite::basic, 0, 0, 0},
                                   {SensorSuite::civilianGrade, 1, 1, 3'000'000},
                                   {SensorSuite::militaryGrade, 2, 2, 4'100'000},
                                   {SensorSuite::improved, 4, 3, 4'300'000},
                                   {SensorSuite::advanced, 6, 5, 5'300'000}};
    for (const Case& c : suites) {
        SCOPED_TRACE(std::string(toString(c.suite)));
        EXPECT_EQ(sensorSuitePower(c.suite), c.power);
        EXPECT_EQ(sensorSuiteTonnage(c.suite), c.tons);
        EXPECT_EQ(sensorSuiteCost(c.suite), c.price);
        ShipDesign d = designerDefault();
        d.sensorSuite = c.suite;
        EXPECT_EQ(d.sensorPower(), c.power);
        EXPECT_EQ(d.sensorTonnage(), c.tons);
        EXPECT_EQ(d.sensorCost(), c.price);
        for (auto [enhancement, priceFactor] : std::vector<std::pair<SensorArrayEnhancement, double>>{
                 {SensorArrayEnhancement::distributedArray, 3},
                 {SensorArrayEnhancement::extendedArray, 3},
                 {SensorArrayEnhancement::rapidDeploymentExtendedArray, 5}}) {
            SCOPED_TRACE(std::string(toString(enhancement)));
            // The same design is used for all three kinds; assigning replaces the previous
            // enhancement, so the factors do not pile up.
            d.highGuard.sensorArrayEnhancement = enhancement;
            EXPECT_EQ(d.sensorPower(), c.power * 3);
            EXPECT_EQ(d.sensorTonnage(), c.tons * 3);
            EXPECT_EQ(d.sensorCost(), c.price * priceFactor);
            EXPECT_EQ(sensorSuiteCost(c.suite), c.price);  // the plain figures stay
        }
    }
}

// A turret or fixed mount costs its housing, the pop-up mounting and the weapons that count;
// weaponsCost() is the last part alone. For barbettes and bays the two prices are equal. Tonnage
// and power come from the mount as well as from the weapons, so a turret without weapons still has
// both.
TEST(ShipWeaponsTest, EachMountsTonsPricePowerAndTechLevel) {
    struct Case {
        std::string name;
        WeaponMount mount;
        double tons, cost, weaponsCost, power;
        std::int64_t techLevel;
    };
    // The weapon count is held between 0 and what the mount can take. Two plasma guns in a double
    // turret cost 500,000 + 2 × 2,500,000 and draw 1 + 2 × 6 = 13. A pop-up mounting adds 1 t and
    // 1,000,000 and lifts the tech level to at least 10; a fusion gun's own 14 is higher and
    // stays. A mount of type none gives zero everywhere, whatever weapon it names.
    const std::vector<Case> cases{
        {"none", turret(WeaponMountType::none, TurretWeapon::fusionGun, 3), 0, 0, 0, 0, 0},
        // 100,000 + 3 × 1,000,000; power 3 × 2
        {"fixed mount, 3 railguns", turret(WeaponMountType::fixedMount, TurretWeapon::railgun, 3), 0,
         3'100'000, 3'000'000, 6, 10},
        {"fixed mount, 4 railguns count 3", turret(WeaponMountType::fixedMount, TurretWeapon::railgun, 4), 0,
         3'100'000, 3'000'000, 6, 10},
        {"single turret with 3 counts one", turret(WeaponMountType::singleTurret, TurretWeapon::beamLaser, 3),
         1, 700'000, 500'000, 5, 10},
        // 200,000 + 1,000,000 + 750,000; 1 for the turret; the pop-up raises the level to 10
        {"pop-up single turret, missile rack",
         turret(WeaponMountType::singleTurret, TurretWeapon::missileRack, 1, true), 2, 1'950'000, 750'000, 1,
         10},
        {"pop-up fixed mount", turret(WeaponMountType::fixedMount, TurretWeapon::sandcaster, 1, true), 1,
         1'350'000, 250'000, 0, 10},
        {"pop-up fixed mount, fusion gun",
         turret(WeaponMountType::fixedMount, TurretWeapon::fusionGun, 1, true), 1, 3'100'000, 2'000'000, 12,
         14},
        // An empty turret draws 1 and still needs its weapon's level.
        {"empty double turret", turret(WeaponMountType::doubleTurret, TurretWeapon::particleBeam, 0), 1,
         500'000, 0, 1, 12},
        {"negative count", turret(WeaponMountType::tripleTurret, TurretWeapon::laserDrill, -2), 1, 1'000'000,
         0, 1, 9},
        {"double turret, 2 plasma guns", turret(WeaponMountType::doubleTurret, TurretWeapon::plasmaGun, 2), 1,
         5'500'000, 5'000'000, 13, 11},
        {"triple turret, 3 laser drills", turret(WeaponMountType::tripleTurret, TurretWeapon::laserDrill, 3),
         1, 1'450'000, 450'000, 13, 9},
        {"pop-up on a barbette counts nothing",
         [] {
             // The flag is set by hand on a finished barbette to show that it is ignored: no extra
             // ton, no extra price.
             WeaponMount m = barbette(BarbetteWeapon::ionCannon);
             m.popUpMounting = true;
             return m;
         }(),
         5, 6'000'000, 6'000'000, 10, 12},
        {"torpedo barbette", barbette(BarbetteWeapon::torpedo), 5, 3'000'000, 3'000'000, 2, 7},
        {"large meson gun bay", bay(WeaponMountType::largeBay, BayWeaponType::mesonGun), 500, 250'000'000,
         250'000'000, 120, 13},
        {"small repulsor bay", bay(WeaponMountType::smallBay, BayWeaponType::repulsor), 50, 30'000'000,
         30'000'000, 50, 15},
        {"medium particle beam bay", bay(WeaponMountType::mediumBay, BayWeaponType::particleBeam), 100,
         40'000'000, 40'000'000, 50, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mount.tonnage(), c.tons);
        EXPECT_EQ(c.mount.cost(), c.cost);
        EXPECT_EQ(c.mount.weaponsCost(), c.weaponsCost);
        EXPECT_EQ(c.mount.power(), c.power);
        EXPECT_EQ(c.mount.minimumTechLevel(), c.techLevel);
    }

    // The bay table's levels: meson guns and particle beams 11 + size, repulsors 15 − size.
    EXPECT_EQ(bayWeaponMinimumTechLevel(0, BayWeaponType::mesonGun), 11);
    // The size index runs from 0 for small to 2 for large, in step with the rows above: a large
    // meson gun bay needs 11 + 2 = 13, a small repulsor bay 15 - 0 = 15.
    EXPECT_EQ(bayWeaponMinimumTechLevel(2, BayWeaponType::particleBeam), 13);
    EXPECT_EQ(bayWeaponMinimumTechLevel(1, BayWeaponType::repulsor), 14);
    EXPECT_EQ(bayWeaponMinimumTechLevel(2, BayWeaponType::massDriver), 8);
    // An index outside 0 to 2 is answered with level 0, on either side of the range.
    EXPECT_EQ(bayWeaponMinimumTechLevel(3, BayWeaponType::torpedo), 0);
    EXPECT_EQ(bayWeaponMinimumTechLevel(-1, BayWeaponType::torpedo), 0);
}

// Goes from the hull's supply of hardpoints to what a single mount takes and then to the sums over
// a design's mounts.
TEST(ShipWeaponsTest, HardpointsAndTotalsOverTheMounts) {
    // Below 100 t the supply grows at 35 and 70 t up to 3. From 100 t on it is one for each full
    // hundred, rounded down, so it drops from 3 at 99 t to 1 at 100 t, and 250 t has 2. Zero and
    // negative tonnages still offer 1.
    const std::vector<std::pair<std::int64_t, std::int64_t>> offered{{-5, 1},
                                                                     {0, 1},
                                                                     {34, 1},
                                                                     {35, 2},
                                                                     {69, 2},
                                                                     {70, 3},
                                                                     {99, 3},
                                                                     {100, 1},
                                                                     {250, 2},
                                                                     {2'000, 20},
                                                                     {INT64_MAX, INT64_MAX / 100}};
    for (auto [tonnage, hardpoints] : offered) {
        SCOPED_TRACE(tonnage);
        EXPECT_EQ(hardpointsAvailable(tonnage), hardpoints);
    }

    ShipDesign d = designerDefault();
    d.tonnage = 99;
    const WeaponMount b = barbette(BarbetteWeapon::railgun);
    // What a barbette takes depends on the hull: 3 hardpoints under 100 t, 1 from there on. The
    // tonnage is therefore set before each query.
    EXPECT_EQ(d.mountHardpoints(b), 3);
    d.tonnage = 100;
    EXPECT_EQ(d.mountHardpoints(b), 1);
    // The demand is not cut to the supply: a large bay asks for 5 although this hull offers 1.
    EXPECT_EQ(d.mountHardpoints(bay(WeaponMountType::largeBay, BayWeaponType::missile)), 5);
    EXPECT_EQ(d.mountHardpoints(bay(WeaponMountType::mediumBay, BayWeaponType::missile)), 1);
    EXPECT_EQ(d.mountHardpoints(turret(WeaponMountType::none, TurretWeapon::railgun, 1)), 0);
    EXPECT_EQ(d.hardpointsAvailable(), 1);

    // An absent list, an empty one and one of empty entries all count nothing.
    using Mounts = std::optional<std::vector<WeaponMount>>;
    const std::vector<Mounts> nothing{
        std::nullopt, std::vector<WeaponMount>{},
        std::vector<WeaponMount>{turret(WeaponMountType::none, TurretWeapon::railgun, 3),
                                 turret(WeaponMountType::none, TurretWeapon::fusionGun, 1)}};
    for (const Mounts& mounts : nothing) {
        d.weaponMounts = mounts;
        EXPECT_EQ(d.hardpointsUsed(), 0);
        EXPECT_EQ(d.weaponMountsTonnage(), 0);
        EXPECT_EQ(d.weaponsCost(), 0);
        EXPECT_EQ(d.weaponsPower(), 0);
    }

    d.weaponMounts =
        std::vector<WeaponMount>{turret(WeaponMountType::singleTurret, TurretWeapon::pulseLaser, 1), b,
                                 bay(WeaponMountType::smallBay, BayWeaponType::torpedo)};
    // At 100 t the turret, the barbette and the small bay take 1 each.
    EXPECT_EQ(d.hardpointsUsed(), 3);
    EXPECT_EQ(d.weaponMountsTonnage(), 56);  // 1 + 5 + 50
    EXPECT_EQ(d.weaponsCost(), 6'200'000);   // 1,200,000 + 2,000,000 + 3,000,000
    EXPECT_EQ(d.weaponsPower(), 12);         // 5 + 5 + 2
    d.tonnage = 99;
    // Same mounts on a smaller hull: the barbette now takes 3, so 1 + 3 + 1 = 5. That is more than
    // the 3 a 99 t hull offers, and the sum is reported uncut.
    EXPECT_EQ(d.hardpointsUsed(), 5);
}

}  // namespace
}  // namespace orv
