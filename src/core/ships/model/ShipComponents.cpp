/*
 * Ties the component enumerations of a ship design to their stored values and to the texts shown
 * to users. Each enumeration has one constant table whose row position is the enumerator's integer
 * value, and the writing, parsing and display functions for it all use that one table, so what is
 * written can be read back. Computer models follow a parallel path with a table of their own,
 * because their stored value is an integer instead of a case name. The tables are never modified,
 * so no call depends on another.
 */
#include "core/ships/model/ShipComponents.h"

#include "core/ships/model/CaseTexts.h"

namespace orv {

namespace {

// A row holds only two texts and no enumerator, so its position is the sole link to
// HullConfiguration: row 2 stands for dispersedStructure. Reordering rows, or inserting an
// enumerator without its row at the same place, would silently shift the meaning of the rows after
// it.
constexpr std::array<CaseText, kHullConfigurationCount> kHullConfigurations{{
    {"standard", "Standard"},
    {"streamlined", "Streamlined"},
    {"dispersedStructure", "Dispersed Structure"},
}};

// The first text of a row is the stored form and the second the shown form. Changing the first
// makes designs already written with the old text unreadable; changing the second affects display
// only.
constexpr std::array<CaseText, kHullArmourCount> kHullArmours{{
    {"none", "None"},
    {"titaniumSteel", "Titanium Steel"},
    {"crystaliron", "Crystaliron"},
    {"bondedSuperdense", "Bonded Superdense"},
    {"molecularBonded", "Molecular Bonded"},
}};

// "none" is an ordinary stored case here, not a missing value: a design without stealth still
// writes the text.
constexpr std::array<CaseText, kStealthTypeCount> kStealthTypes{{
    {"none", "None"},
    {"basic", "Basic"},
    {"improved", "Improved"},
    {"enhanced", "Enhanced"},
    {"advanced", "Advanced"},
}};

// The shown forms differ from the raw ones by more than a capital: "Fusion (TL8)" is stored as
// "fusionTL8", and the shown form does not parse.
constexpr std::array<CaseText, kPowerPlantTypeCount> kPowerPlantTypes{{
    {"fission", "Fission"},
    {"chemical", "Chemical"},
    {"fusionTL8", "Fusion (TL8)"},
    {"fusionTL12", "Fusion (TL12)"},
    {"fusionTL15", "Fusion (TL15)"},
    {"antimatter", "Antimatter"},
}};

// Takes the place of CaseText for computers, whose first column has to be a number.
struct ComputerEntry {
    // Must be unique across the table, since the reverse lookup returns the first row that
    // matches.
    std::int64_t raw;
    std::string_view display;
};

// The raw value can't be computed from the row index: the step is 5 up to row 7 (40) and 10 after
// it, so row 8 is 50. A row short of the count would still compile as raw 0 with an empty text,
// and 0 would then be accepted as a model.
constexpr std::array<ComputerEntry, kComputerModelCount> kComputerModels{{
    {5, "Computer/5"},
    {10, "Computer/10"},
    {15, "Computer/15"},
    {20, "Computer/20"},
    {25, "Computer/25"},
    {30, "Computer/30"},
    {35, "Computer/35"},
    {40, "Core/40"},
    {50, "Core/50"},
    {60, "Core/60"},
    {70, "Core/70"},
    {80, "Core/80"},
    {90, "Core/90"},
    {100, "Core/100"},
}};

// Some raw texts, such as "basic" and "improved", also occur among the stealth types, so a text
// means something only together with the enumeration it is parsed as.
constexpr std::array<CaseText, kSensorSuiteCount> kSensorSuites{{
    {"basic", "Basic"},
    {"civilianGrade", "Civilian Grade"},
    {"militaryGrade", "Military Grade"},
    {"improved", "Improved"},
    {"advanced", "Advanced"},
}};

constexpr std::array<CaseText, kWeaponMountTypeCount> kWeaponMountTypes{{
    {"none", "None"},
    {"fixedMount", "Fixed Mount"},
    {"singleTurret", "Single Turret"},
    {"doubleTurret", "Double Turret"},
    {"tripleTurret", "Triple Turret"},
    {"barbette", "Barbette"},
    {"smallBay", "Small Bay"},
    {"mediumBay", "Medium Bay"},
    {"largeBay", "Large Bay"},
}};

constexpr std::array<CaseText, kTurretWeaponCount> kTurretWeapons{{
    {"beamLaser", "Beam Laser"},
    {"fusionGun", "Fusion Gun"},
    {"laserDrill", "Laser Drill"},
    {"missileRack", "Missile Rack"},
    {"particleBeam", "Particle Beam"},
    {"plasmaGun", "Plasma Gun"},
    {"pulseLaser", "Pulse Laser"},
    {"railgun", "Railgun"},
    {"sandcaster", "Sandcaster"},
}};

// Close to the turret table but not interchangeable with it: "beamLaser" is in both with different
// shown texts, while a turret's "missileRack" is plain "missile" here.
constexpr std::array<CaseText, kBarbetteWeaponCount> kBarbetteWeapons{{
    {"beamLaser", "Beam Laser Barbette"},
    {"fusion", "Fusion Barbette"},
    {"ionCannon", "Ion Cannon"},
    {"missile", "Missile Barbette"},
    {"particle", "Particle Barbette"},
    {"plasma", "Plasma Barbette"},
    {"pulseLaser", "Pulse Laser Barbette"},
    {"railgun", "Railgun Barbette"},
    {"torpedo", "Torpedo"},
}};

// "missile", "ionCannon", "railgun" and "torpedo" are raw texts of barbette weapons too, so the
// mount type has to decide which parser is used.
constexpr std::array<CaseText, kBayWeaponTypeCount> kBayWeaponTypes{{
    {"fusionGun", "Fusion Gun Bay"},
    {"ionCannon", "Ion Cannon Bay"},
    {"massDriver", "Mass Driver Bay"},
    {"mesonGun", "Meson Gun Bay"},
    {"missile", "Missile Bay"},
    {"orbitalStrikeMassDriver", "Orbital Strike Mass Driver Bay"},
    {"orbitalStrikeMissile", "Orbital Strike Missile Bay"},
    {"particleBeam", "Particle Beam Bay"},
    {"railgun", "Railgun Bay"},
    {"repulsor", "Repulsor Bay"},
    {"torpedo", "Torpedo Bay"},
}};

constexpr std::array<CaseText, kCrewTypeCount> kCrewTypes{{
    {"commercial", "Commercial"},
    {"military", "Military"},
}};

}  // namespace

// Built from the type and the count alone, without the text table. The count therefore has to
// follow the enumeration: one too small leaves no room for the last case.
const std::array<HullConfiguration, kHullConfigurationCount>& allHullConfigurations() {
    return allEnumValues<HullConfiguration, kHullConfigurationCount>();
}
const std::array<HullArmour, kHullArmourCount>& allHullArmours() {
    return allEnumValues<HullArmour, kHullArmourCount>();
}
const std::array<StealthType, kStealthTypeCount>& allStealthTypes() {
    return allEnumValues<StealthType, kStealthTypeCount>();
}
const std::array<PowerPlantType, kPowerPlantTypeCount>& allPowerPlantTypes() {
    return allEnumValues<PowerPlantType, kPowerPlantTypeCount>();
}
const std::array<ComputerModel, kComputerModelCount>& allComputerModels() {
    return allEnumValues<ComputerModel, kComputerModelCount>();
}
const std::array<SensorSuite, kSensorSuiteCount>& allSensorSuites() {
    return allEnumValues<SensorSuite, kSensorSuiteCount>();
}
const std::array<WeaponMountType, kWeaponMountTypeCount>& allWeaponMountTypes() {
    return allEnumValues<WeaponMountType, kWeaponMountTypeCount>();
}
const std::array<TurretWeapon, kTurretWeaponCount>& allTurretWeapons() {
    return allEnumValues<TurretWeapon, kTurretWeaponCount>();
}
const std::array<BarbetteWeapon, kBarbetteWeaponCount>& allBarbetteWeapons() {
    return allEnumValues<BarbetteWeapon, kBarbetteWeaponCount>();
}
const std::array<BayWeaponType, kBayWeaponTypeCount>& allBayWeaponTypes() {
    return allEnumValues<BayWeaponType, kBayWeaponTypeCount>();
}
const std::array<CrewType, kCrewTypeCount>& allCrewTypes() {
    return allEnumValues<CrewType, kCrewTypeCount>();
}

std::string_view toString(HullConfiguration value) {
    return rawText(kHullConfigurations, value);
}
std::string_view toString(HullArmour value) {
    return rawText(kHullArmours, value);
}
std::string_view toString(StealthType value) {
    return rawText(kStealthTypes, value);
}
std::string_view toString(PowerPlantType value) {
    return rawText(kPowerPlantTypes, value);
}
std::string_view toString(SensorSuite value) {
    return rawText(kSensorSuites, value);
}
std::string_view toString(WeaponMountType value) {
    return rawText(kWeaponMountTypes, value);
}
std::string_view toString(TurretWeapon value) {
    return rawText(kTurretWeapons, value);
}
std::string_view toString(BarbetteWeapon value) {
    return rawText(kBarbetteWeapons, value);
}
std::string_view toString(BayWeaponType value) {
    return rawText(kBayWeaponTypes, value);
}
std::string_view toString(CrewType value) {
    return rawText(kCrewTypes, value);
}

// The enumeration is named explicitly because the table's type doesn't reveal it. readShipDesign
// passes these parsers by address, so they share one shape: text in, optional case out.
std::optional<HullConfiguration> parseHullConfiguration(std::string_view text) {
    return caseOfRawText<HullConfiguration>(kHullConfigurations, text);
}
std::optional<HullArmour> parseHullArmour(std::string_view text) {
    return caseOfRawText<HullArmour>(kHullArmours, text);
}
std::optional<StealthType> parseStealthType(std::string_view text) {
    return caseOfRawText<StealthType>(kStealthTypes, text);
}
std::optional<PowerPlantType> parsePowerPlantType(std::string_view text) {
    return caseOfRawText<PowerPlantType>(kPowerPlantTypes, text);
}
std::optional<SensorSuite> parseSensorSuite(std::string_view text) {
    return caseOfRawText<SensorSuite>(kSensorSuites, text);
}
std::optional<WeaponMountType> parseWeaponMountType(std::string_view text) {
    return caseOfRawText<WeaponMountType>(kWeaponMountTypes, text);
}
std::optional<TurretWeapon> parseTurretWeapon(std::string_view text) {
    return caseOfRawText<TurretWeapon>(kTurretWeapons, text);
}
std::optional<BarbetteWeapon> parseBarbetteWeapon(std::string_view text) {
    return caseOfRawText<BarbetteWeapon>(kBarbetteWeapons, text);
}
std::optional<BayWeaponType> parseBayWeaponType(std::string_view text) {
    return caseOfRawText<BayWeaponType>(kBayWeaponTypes, text);
}
std::optional<CrewType> parseCrewType(std::string_view text) {
    return caseOfRawText<CrewType>(kCrewTypes, text);
}

// Indexes the table directly, so the model must be a declared enumerator. For example, core40 has
// the integer value 7, and row 7 holds 40.
std::int64_t rawValue(ComputerModel model) {
    return kComputerModels[static_cast<std::size_t>(model)].raw;
}

// Searches the rows in order and turns the matching index back into the enumerator: 50 matches at
// index 8 and gives core50.
std::optional<ComputerModel> computerModelFromRawValue(std::int64_t raw) {
    for (std::size_t i = 0; i < kComputerModels.size(); ++i) {
        if (kComputerModels[i].raw == raw)
            return static_cast<ComputerModel>(i);
    }
    // There is no rounding to a neighbouring model: 45 passes every row and ends here.
    return std::nullopt;
}

std::string_view displayName(HullConfiguration value) {
    return displayText(kHullConfigurations, value);
}
std::string_view displayName(HullArmour value) {
    return displayText(kHullArmours, value);
}
std::string_view displayName(StealthType value) {
    return displayText(kStealthTypes, value);
}
std::string_view displayName(PowerPlantType value) {
    return displayText(kPowerPlantTypes, value);
}
// Reads the computer table directly, as displayText is used with CaseText tables.
std::string_view displayName(ComputerModel value) {
    return kComputerModels[static_cast<std::size_t>(value)].display;
}
std::string_view displayName(SensorSuite value) {
    return displayText(kSensorSuites, value);
}
std::string_view displayName(WeaponMountType value) {
    return displayText(kWeaponMountTypes, value);
}
std::string_view displayName(TurretWeapon value) {
    return displayText(kTurretWeapons, value);
}
std::string_view displayName(BarbetteWeapon value) {
    return displayText(kBarbetteWeapons, value);
}
std::string_view displayName(BayWeaponType value) {
    return displayText(kBayWeaponTypes, value);
}
std::string_view displayName(CrewType value) {
    return displayText(kCrewTypes, value);
}

}  // namespace orv
