// Bridge, computers, sensors and weapon mounts of a design.

#include "core/ships/model/ShipArithmetic.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orv {

namespace {

// A hull belongs to the first band whose largestHull is at least its tonnage.
struct BridgeBand {
    std::int64_t largestHull;
    double tons;
};
// Must stay in ascending order, since the lookups stop at the first match: 99 tons gives 6, 100
// tons gives 10. The smaller bridge takes the row before the match.
constexpr std::array<BridgeBand, 6> kBridgeBands{{
    {50, 3},
    {99, 6},
    {200, 10},
    {1'000, 20},
    {2'000, 40},
    {100'000, 60},
}};

// Base prices in the order of ComputerModel's values, before computerPrice applies its factor.
constexpr std::array<double, kComputerModelCount> kComputerPrice{
    30'000,     160'000,    2'000'000,  5'000'000,  10'000'000, 20'000'000,  30'000'000,
    45'000'000, 60'000'000, 75'000'000, 80'000'000, 95'000'000, 120'000'000, 130'000'000};

struct SensorEntry {
    double power;
    double tons;
    double price;
};
constexpr std::array<SensorEntry, kSensorSuiteCount> kSensors{{
    {0, 0, 0},
    {1, 1, 3'000'000},
    {2, 2, 4'100'000},
    {4, 3, 4'300'000},
    {6, 5, 5'300'000},
}};

// By WeaponMountType; none counts nothing.
struct MountEntry {
    // Tonnage without a pop-up mounting, which WeaponMount::tonnage adds.
    double tons;
    double price;
    std::int64_t capacity;      // turret weapons it holds (fixed mounts and turrets)
    std::int64_t ownTechLevel;  // 0: none of its own
};
// Barbettes and bays have 0 for price and tech level because those come from the weapon tables
// below.
constexpr std::array<MountEntry, kWeaponMountTypeCount> kMounts{{
    {0, 0, 0, 0},          // none
    {0, 100'000, 3, 0},    // fixed mount
    {1, 200'000, 1, 7},    // single turret
    {1, 500'000, 2, 8},    // double turret
    {1, 1'000'000, 3, 9},  // triple turret
    {5, 0, 0, 0},          // barbette
    {50, 0, 0, 0},         // small bay
    {100, 0, 0, 0},        // medium bay
    {500, 0, 0, 0},        // large bay
}};

// Values for a single weapon; turrets and fixed mounts multiply price and power by the number of
// weapons that count.
struct WeaponEntry {
    double price;
    double power;
    std::int64_t techLevel;
};
constexpr std::array<WeaponEntry, kTurretWeaponCount> kTurretWeapons{{
    {500'000, 4, 10},
    {2'000'000, 12, 14},
    {150'000, 4, 8},
    {750'000, 0, 7},
    {4'000'000, 8, 12},
    {2'500'000, 6, 11},
    {1'000'000, 4, 9},
    {1'000'000, 2, 10},
    {250'000, 0, 9},
}};
constexpr std::array<WeaponEntry, kBarbetteWeaponCount> kBarbetteWeapons{{
    {3'000'000, 12, 10},
    {4'000'000, 20, 12},
    {6'000'000, 10, 12},
    {4'000'000, 0, 7},
    {8'000'000, 15, 11},
    {5'000'000, 12, 11},
    {6'000'000, 12, 9},
    {2'000'000, 5, 10},
    {3'000'000, 2, 7},
}};
// By BayWeaponType, then bay size (small, medium, large).
struct BayEntry {
    // All three arrays are indexed by baySizeIndex: a medium bay with the first weapon of
    // kBayWeapons has index 1, so power 80, price 14,000,000 and tech level 12.
    std::array<double, 3> power;
    std::array<double, 3> price;
    std::array<std::int64_t, 3> techLevel;
};
// The tech level needn't rise with the size: the tenth row falls from 15 for a small bay to 13 for
// a large one.
constexpr std::array<BayEntry, kBayWeaponTypeCount> kBayWeapons{{
    {{50, 80, 100}, {8'000'000, 14'000'000, 25'000'000}, {12, 12, 12}},
    {{20, 30, 40}, {15'000'000, 25'000'000, 40'000'000}, {12, 12, 12}},
    {{15, 25, 35}, {40'000'000, 60'000'000, 80'000'000}, {8, 8, 8}},
    {{20, 30, 120}, {50'000'000, 60'000'000, 250'000'000}, {11, 12, 13}},
    {{5, 10, 20}, {12'000'000, 20'000'000, 25'000'000}, {7, 7, 7}},
    {{35, 50, 75}, {25'000'000, 35'000'000, 50'000'000}, {10, 10, 10}},
    {{5, 15, 25}, {16'000'000, 20'000'000, 24'000'000}, {10, 10, 10}},
    {{30, 50, 80}, {20'000'000, 40'000'000, 60'000'000}, {11, 12, 13}},
    {{10, 15, 25}, {30'000'000, 50'000'000, 70'000'000}, {10, 10, 10}},
    {{50, 100, 200}, {30'000'000, 60'000'000, 90'000'000}, {15, 14, 13}},
    {{2, 5, 10}, {3'000'000, 6'000'000, 10'000'000}, {7, 7, 7}},
}};

// Looks up a row by the enum's numeric value. The index isn't checked, so the values must start at
// 0 and follow the table's row order; reordering an enum means reordering its tables.
template <class Table, class E>
const auto& at(const Table& table, E value) {
    return table[static_cast<std::size_t>(value)];
}

// Decides for the methods below whether turretWeapon, its count and popUpMounting apply; for other
// mounts those fields are ignored.
bool carriesTurretWeapons(WeaponMountType type) {
    return type == WeaponMountType::fixedMount || type == WeaponMountType::singleTurret ||
           type == WeaponMountType::doubleTurret || type == WeaponMountType::tripleTurret;
}

// The turret weapons that count: the count up to the mount's capacity, none below 1.
std::int64_t countedTurretWeapons(const WeaponMount& mount) {
    if (mount.turretWeaponCount < 1)
        return 0;
    // A count of 5 in a double turret gives 2; a count of 1 stays 1.
    return std::min(mount.turretWeaponCount, at(kMounts, mount.mountType).capacity);
}

// One option costs half as much again, both together double the price rather than multiplying to
// 2.25: the first model costs 30,000, 45,000 or 60,000.
double computerPrice(ComputerModel model, bool specialised, bool hardened) {
    const double factor = specialised && hardened ? 2.0 : (specialised || hardened ? 1.5 : 1.0);
    return at(kComputerPrice, model) * factor;
}

}  // namespace

double bridgeTonnage(std::int64_t tonnage) {
    for (const BridgeBand& band : kBridgeBands) {
        if (tonnage <= band.largestHull)
            return band.tons;
    }
    // Every started 100,000 tons above the first adds 20: 100,001 tons gives 80, 250,000 tons
    // gives 60 + 20 * 2 = 100.
    return 60 + 20 * std::ceil(real(tonnage - 100'000) / 100'000);
}

// Hulls under 51 tons are in the lowest band and have none below it, hence no value. Otherwise 60
// tons gives 3 and 150 tons gives 6.
std::optional<double> smallerBridgeTonnage(std::int64_t tonnage) {
    if (tonnage < 51)
        return std::nullopt;
    // One band lower, without the growth of the standard bridge above 100,000 tons.
    for (std::size_t i = 1; i < kBridgeBands.size(); ++i) {
        if (tonnage <= kBridgeBands[i].largestHull)
            return kBridgeBands[i - 1].tons;
    }
    // Reached above 100,000 tons, where the result stays at 60: at 500,000 tons the standard
    // bridge takes 140.
    return kBridgeBands.back().tons;
}

// From 100 tons up, only full hundreds count, so 199 tons has 1. Smaller hulls go by steps
// instead: 99 tons has 3, 50 has 2 and 34 has 1.
std::int64_t hardpointsAvailable(std::int64_t tonnage) {
    if (tonnage >= 100)
        return tonnage / 100;
    if (tonnage >= 70)
        return 3;
    if (tonnage >= 35)
        return 2;
    return 1;
}

std::int64_t jumpProcessing(ComputerModel model, bool jumpControlSpecialisation) {
    return rawValue(model) + (jumpControlSpecialisation ? 5 : 0);
}

double sensorSuitePower(SensorSuite suite) {
    return at(kSensors, suite).power;
}
double sensorSuiteTonnage(SensorSuite suite) {
    return at(kSensors, suite).tons;
}
double sensorSuiteCost(SensorSuite suite) {
    return at(kSensors, suite).price;
}

// Doubles as the test for a bay: callers take the absence of a value to mean another kind of
// mount, and otherwise use it as the index into BayEntry's arrays.
std::optional<std::int64_t> baySizeIndex(WeaponMountType type) {
    switch (type) {
        case WeaponMountType::smallBay:
            return 0;
        case WeaponMountType::mediumBay:
            return 1;
        case WeaponMountType::largeBay:
            return 2;
        default:
            return std::nullopt;
    }
}

std::optional<std::int64_t> turretWeaponCapacity(WeaponMountType type) {
    if (!carriesTurretWeapons(type))
        return std::nullopt;
    return at(kMounts, type).capacity;
}

std::int64_t turretWeaponMinimumTechLevel(TurretWeapon weapon) {
    return at(kTurretWeapons, weapon).techLevel;
}

std::int64_t barbetteWeaponMinimumTechLevel(BarbetteWeapon weapon) {
    return at(kBarbetteWeapons, weapon).techLevel;
}

bool hasBayWeapons(std::span<const WeaponMount> mounts) {
    return std::any_of(mounts.begin(), mounts.end(),
                       [](const WeaponMount& mount) { return baySizeIndex(mount.mountType).has_value(); });
}

std::int64_t bayWeaponMinimumTechLevel(std::int64_t sizeIndex, BayWeaponType weapon) {
    // Keeps an index from outside within the arrays; an unknown size sets no minimum.
    if (sizeIndex < 0 || sizeIndex > 2)
        return 0;
    return at(kBayWeapons, weapon).techLevel[static_cast<std::size_t>(sizeIndex)];
}

// A pop-up mounting adds 1 ton, so a turret takes 2 and a fixed mount 1; on barbettes and bays the
// flag has no effect.
double WeaponMount::tonnage() const {
    if (mountType == WeaponMountType::none)
        return 0;
    const double tons = at(kMounts, mountType).tons;
    return popUpMounting && carriesTurretWeapons(mountType) ? tons + 1 : tons;
}

// Price of the weapons without the mount. Barbettes and bays hold one weapon, whatever
// turretWeaponCount says.
double WeaponMount::weaponsCost() const {
    if (carriesTurretWeapons(mountType))
        return real(countedTurretWeapons(*this)) * at(kTurretWeapons, turretWeapon).price;
    if (mountType == WeaponMountType::barbette)
        return at(kBarbetteWeapons, barbetteWeapon).price;
    if (auto size = baySizeIndex(mountType))
        return at(kBayWeapons, bayWeapon).price[static_cast<std::size_t>(*size)];
    return 0;
}

// A pop-up double turret with two of the first turret weapon costs 500,000 + 1,000,000 + 2 *
// 500,000 = 2,500,000.
double WeaponMount::cost() const {
    if (mountType == WeaponMountType::none)
        return 0;
    double price = at(kMounts, mountType).price;
    if (popUpMounting && carriesTurretWeapons(mountType))
        price += 1'000'000;
    return price + weaponsCost();
}

double WeaponMount::power() const {
    if (carriesTurretWeapons(mountType)) {
        // A turret draws 1 even when empty; a fixed mount draws nothing of its own.
        const double turret = mountType == WeaponMountType::fixedMount ? 0 : 1;
        // Three of the first turret weapon draw 1 + 3 * 4 = 13 in a triple turret and 12 in a
        // fixed mount.
        return turret + real(countedTurretWeapons(*this)) * at(kTurretWeapons, turretWeapon).power;
    }
    if (mountType == WeaponMountType::barbette)
        return at(kBarbetteWeapons, barbetteWeapon).power;
    if (auto size = baySizeIndex(mountType))
        return at(kBayWeapons, bayWeapon).power[static_cast<std::size_t>(*size)];
    return 0;
}

std::int64_t WeaponMount::minimumTechLevel() const {
    if (carriesTurretWeapons(mountType)) {
        // A pop-up mounting replaces the mount's own level with 10, which is above that of every
        // turret. A double turret with a level 7 weapon needs 8, or 10 when it pops up.
        const std::int64_t own = popUpMounting ? 10 : at(kMounts, mountType).ownTechLevel;
        return std::max(turretWeaponMinimumTechLevel(turretWeapon), own);
    }
    if (mountType == WeaponMountType::barbette)
        return barbetteWeaponMinimumTechLevel(barbetteWeapon);
    if (auto size = baySizeIndex(mountType))
        return bayWeaponMinimumTechLevel(*size, bayWeapon);
    return 0;
}

// A cockpit replaces the bridge, so smallerBridge and commandBridge then count for nothing.
// Otherwise a 200-ton hull with both gets 6 + 40 = 46.
double ShipDesign::bridgeTonnage() const {
    if (useCockpit)
        return dualCockpit ? 2.5 : 1.5;
    // A smaller bridge asked for on a hull under 51 tons gets the standard bridge.
    const std::optional<double> smaller = smallerBridge ? smallerBridgeTonnage(tonnage) : std::nullopt;
    // The orv:: is needed because inside this member its own name hides the free function.
    const double tons = smaller ? *smaller : orv::bridgeTonnage(tonnage);
    return commandBridge ? tons + 40 : tons;
}

double ShipDesign::bridgeCost() const {
    if (useCockpit)
        return (dualCockpit ? 15'000.0 : 10'000.0) + (cockpitEjectorSeat ? 5'000 : 0);
    // Charged per started 100 tons: 250 tons costs 3 * 500,000 = 1,500,000.
    double cost = 500'000 * std::ceil(real(tonnage) / 100);
    if (smallerBridge)
        cost *= 0.5;  // whatever the hull size
    // Added after the halving, so a smaller bridge doesn't make the command bridge cheaper.
    if (commandBridge)
        cost += 30'000'000;
    return cost;
}

std::int64_t ShipDesign::bridgeDM() const {
    return !useCockpit && smallerBridge ? -1 : 0;
}

double ShipDesign::primaryComputerCost() const {
    return computerPrice(primaryComputer, primaryComputerJumpControlSpecialisation,
                         primaryComputerHardenedSystems);
}

// The backup's model and options may hold any values while hasBackupComputer is false; they cost
// nothing then.
double ShipDesign::backupComputerCost() const {
    if (!hasBackupComputer)
        return 0;
    return computerPrice(backupComputer, backupComputerJumpControlSpecialisation,
                         backupComputerHardenedSystems);
}

double ShipDesign::computersCost() const {
    return primaryComputerCost() + backupComputerCost();
}

std::int64_t ShipDesign::primaryJumpProcessing() const {
    return jumpProcessing(primaryComputer, primaryComputerJumpControlSpecialisation);
}

// Doesn't look at hasBackupComputer, so a caller must check that itself before relying on the
// result.
std::int64_t ShipDesign::backupJumpProcessing() const {
    return jumpProcessing(backupComputer, backupComputerJumpControlSpecialisation);
}

// Jump Control and the rest are checked separately, not as a sum. With a raw processing of 10 and
// the specialisation, Jump Control may need up to 15 and the other software up to 10.
bool ShipDesign::softwareFitsComputer() const {
    // The specialisation's 5 counts for Jump Control alone.
    const std::int64_t jump = software.jumpControlBandwidth();
    const std::int64_t processing = rawValue(primaryComputer);
    if (primaryJumpProcessing() < jump)
        return false;
    return processing >= software.totalBandwidth() - jump;
}

// Any enhancement triples the tonnage, while the price factor in sensorCost depends on which one
// it is.
double ShipDesign::sensorTonnage() const {
    const double tons = sensorSuiteTonnage(sensorSuite);
    return highGuard.sensorArrayEnhancement != SensorArrayEnhancement::none ? tons * 3 : tons;
}

double ShipDesign::sensorCost() const {
    const double price = sensorSuiteCost(sensorSuite);
    switch (highGuard.sensorArrayEnhancement) {
        case SensorArrayEnhancement::none:
            return price;
        case SensorArrayEnhancement::distributedArray:
        case SensorArrayEnhancement::extendedArray:
            return price * 3;
        case SensorArrayEnhancement::rapidDeploymentExtendedArray:
            return price * 5;
    }
    return price;
}

// Belongs to the design rather than the mount because a barbette's share depends on the hull: at
// 80 tons it takes all 3 hardpoints, at 100 tons it takes 1.
std::int64_t ShipDesign::mountHardpoints(const WeaponMount& mount) const {
    switch (mount.mountType) {
        case WeaponMountType::none:
            return 0;
        case WeaponMountType::barbette:
            return tonnage < 100 ? 3 : 1;
        case WeaponMountType::largeBay:
            return 5;
        default:
            return 1;
    }
}

std::int64_t ShipDesign::hardpointsAvailable() const {
    return orv::hardpointsAvailable(tonnage);
}

// Not limited to hardpointsAvailable, so the result can exceed it. A design without a mount list
// uses 0, and the sum saturates instead of overflowing.
std::int64_t ShipDesign::hardpointsUsed() const {
    std::int64_t used = 0;
    if (weaponMounts) {
        for (const WeaponMount& mount : *weaponMounts)
            used = saturatingAdd(used, mountHardpoints(mount));
    }
    return used;
}

double ShipDesign::weaponMountsTonnage() const {
    double tons = 0;
    if (weaponMounts) {
        for (const WeaponMount& mount : *weaponMounts)
            tons += mount.tonnage();
    }
    return tons;
}

// Sums each mount's cost(), not its weaponsCost(), so mounts and pop-up mountings are included.
double ShipDesign::weaponsCost() const {
    double cost = 0;
    if (weaponMounts) {
        for (const WeaponMount& mount : *weaponMounts)
            cost += mount.cost();
    }
    return cost;
}

double ShipDesign::weaponsPower() const {
    double power = 0;
    if (weaponMounts) {
        for (const WeaponMount& mount : *weaponMounts)
            power += mount.power();
    }
    return power;
}

}  // namespace orv
