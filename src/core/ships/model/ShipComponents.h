#pragma once
// The component choices of a ship design. Each enumeration lists its cases in declaration order
// (the order pickers offer them and rule tables are indexed by); each is stored by its raw value,
// the case name (for ComputerModel its processing, an integer), and shown by its display text.

#include "core/ships/model/EnumRawTextHash.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

enum class HullConfiguration { standard, streamlined, dispersedStructure };
enum class HullArmour { none, titaniumSteel, crystaliron, bondedSuperdense, molecularBonded };
enum class StealthType { none, basic, improved, enhanced, advanced };
enum class PowerPlantType { fission, chemical, fusionTL8, fusionTL12, fusionTL15, antimatter };
// Raw values 5, 10, 15, 20, 25, 30, 35, 40, 50, …, 100: there is no Core/45 and no Computer/40.
enum class ComputerModel {
    computer5,
    computer10,
    computer15,
    computer20,
    computer25,
    computer30,
    computer35,
    core40,
    core50,
    core60,
    core70,
    core80,
    core90,
    core100,
};
enum class SensorSuite { basic, civilianGrade, militaryGrade, improved, advanced };
// none is an empty hardpoint entry; fixed mounts and turrets carry turret weapons, a barbette a
// barbette weapon, the three bays a bay weapon (size index 0, 1, 2).
enum class WeaponMountType {
    none,
    fixedMount,
    singleTurret,
    doubleTurret,
    tripleTurret,
    barbette,
    smallBay,
    mediumBay,
    largeBay,
};
enum class TurretWeapon {
    beamLaser,
    fusionGun,
    laserDrill,
    missileRack,
    particleBeam,
    plasmaGun,
    pulseLaser,
    railgun,
    sandcaster,
};
enum class BarbetteWeapon {
    beamLaser,
    fusion,
    ionCannon,
    missile,
    particle,
    plasma,
    pulseLaser,
    railgun,
    torpedo
};
enum class BayWeaponType {
    fusionGun,
    ionCannon,
    massDriver,
    mesonGun,
    missile,
    orbitalStrikeMassDriver,
    orbitalStrikeMissile,
    particleBeam,
    railgun,
    repulsor,
    torpedo,
};
enum class CrewType { commercial, military };

inline constexpr std::size_t kHullConfigurationCount = 3;
inline constexpr std::size_t kHullArmourCount = 5;
inline constexpr std::size_t kStealthTypeCount = 5;
inline constexpr std::size_t kPowerPlantTypeCount = 6;
inline constexpr std::size_t kComputerModelCount = 14;
inline constexpr std::size_t kSensorSuiteCount = 5;
inline constexpr std::size_t kWeaponMountTypeCount = 9;
inline constexpr std::size_t kTurretWeaponCount = 9;
inline constexpr std::size_t kBarbetteWeaponCount = 9;
inline constexpr std::size_t kBayWeaponTypeCount = 11;
inline constexpr std::size_t kCrewTypeCount = 2;

// Every case in declaration order.
const std::array<HullConfiguration, kHullConfigurationCount>& allHullConfigurations();
const std::array<HullArmour, kHullArmourCount>& allHullArmours();
const std::array<StealthType, kStealthTypeCount>& allStealthTypes();
const std::array<PowerPlantType, kPowerPlantTypeCount>& allPowerPlantTypes();
const std::array<ComputerModel, kComputerModelCount>& allComputerModels();
const std::array<SensorSuite, kSensorSuiteCount>& allSensorSuites();
const std::array<WeaponMountType, kWeaponMountTypeCount>& allWeaponMountTypes();
const std::array<TurretWeapon, kTurretWeaponCount>& allTurretWeapons();
const std::array<BarbetteWeapon, kBarbetteWeaponCount>& allBarbetteWeapons();
const std::array<BayWeaponType, kBayWeaponTypeCount>& allBayWeaponTypes();
const std::array<CrewType, kCrewTypeCount>& allCrewTypes();

// The stored raw value: the case name ("dispersedStructure").
std::string_view toString(HullConfiguration value);
std::string_view toString(HullArmour value);
std::string_view toString(StealthType value);
std::string_view toString(PowerPlantType value);
std::string_view toString(SensorSuite value);
std::string_view toString(WeaponMountType value);
std::string_view toString(TurretWeapon value);
std::string_view toString(BarbetteWeapon value);
std::string_view toString(BayWeaponType value);
std::string_view toString(CrewType value);

// The case of a raw value, matched exactly (case-sensitive); none for any other text.
std::optional<HullConfiguration> parseHullConfiguration(std::string_view text);
std::optional<HullArmour> parseHullArmour(std::string_view text);
std::optional<StealthType> parseStealthType(std::string_view text);
std::optional<PowerPlantType> parsePowerPlantType(std::string_view text);
std::optional<SensorSuite> parseSensorSuite(std::string_view text);
std::optional<WeaponMountType> parseWeaponMountType(std::string_view text);
std::optional<TurretWeapon> parseTurretWeapon(std::string_view text);
std::optional<BarbetteWeapon> parseBarbetteWeapon(std::string_view text);
std::optional<BayWeaponType> parseBayWeaponType(std::string_view text);
std::optional<CrewType> parseCrewType(std::string_view text);

// A computer's raw value is its processing: 5 for computer5, 100 for core100.
std::int64_t rawValue(ComputerModel model);
// Only the fourteen raw values make a model (45 and 0 do not).
std::optional<ComputerModel> computerModelFromRawValue(std::int64_t rawValue);

// The text every picker, summary line and sheet shows: "Dispersed Structure", "Computer/10",
// "Ion Cannon" (two barbette weapons carry no "Barbette").
std::string_view displayName(HullConfiguration value);
std::string_view displayName(HullArmour value);
std::string_view displayName(StealthType value);
std::string_view displayName(PowerPlantType value);
std::string_view displayName(ComputerModel value);
std::string_view displayName(SensorSuite value);
std::string_view displayName(WeaponMountType value);
std::string_view displayName(TurretWeapon value);
std::string_view displayName(BarbetteWeapon value);
std::string_view displayName(BayWeaponType value);
std::string_view displayName(CrewType value);

}  // namespace orv

// Hashed by raw value, like every stored enumeration.
template <>
struct std::hash<orv::HullConfiguration> : orv::EnumRawTextHash<orv::HullConfiguration> {};
template <>
struct std::hash<orv::HullArmour> : orv::EnumRawTextHash<orv::HullArmour> {};
template <>
struct std::hash<orv::StealthType> : orv::EnumRawTextHash<orv::StealthType> {};
template <>
struct std::hash<orv::PowerPlantType> : orv::EnumRawTextHash<orv::PowerPlantType> {};
template <>
struct std::hash<orv::SensorSuite> : orv::EnumRawTextHash<orv::SensorSuite> {};
template <>
struct std::hash<orv::WeaponMountType> : orv::EnumRawTextHash<orv::WeaponMountType> {};
template <>
struct std::hash<orv::TurretWeapon> : orv::EnumRawTextHash<orv::TurretWeapon> {};
template <>
struct std::hash<orv::BarbetteWeapon> : orv::EnumRawTextHash<orv::BarbetteWeapon> {};
template <>
struct std::hash<orv::BayWeaponType> : orv::EnumRawTextHash<orv::BayWeaponType> {};
template <>
struct std::hash<orv::CrewType> : orv::EnumRawTextHash<orv::CrewType> {};
template <>
struct std::hash<orv::ComputerModel> {
    std::size_t operator()(orv::ComputerModel model) const noexcept {
        return std::hash<std::int64_t>{}(orv::rawValue(model));
    }
};
