#pragma once
// One starship design: a plain value of 68 fields. Every figure of it (tons, price, power, fuel,
// crew, running costs, the power allocation in jump) is a const member computed from it on each
// call; nothing is cached. The record enforces no ranges.

#include "core/ships/model/HighGuardOptions.h"
#include "core/ships/model/ShipComponents.h"
#include "core/ships/model/SoftwareSuite.h"
#include "core/ships/model/WeaponMount.h"
#include "core/util/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct ShipDesign {
    std::int64_t tonnage = 0;                                       // hull displacement, tons
    std::int64_t techLevel = 0;                                     // technology level the ship is built at
    HullConfiguration configuration = HullConfiguration::standard;  // hull configuration
    HullArmour armour = HullArmour::none;                           // armour material; none: unarmoured
    std::int64_t armourProtection = 0;                              // armour protection points
    bool heatShielding = false;                                     // heat shielding
    bool radiationShielding = false;                                // radiation shielding
    bool reflec = false;                                            // reflec coating
    StealthType stealth = StealthType::none;                        // stealth coating grade
    std::int64_t manoeuvreDriveRating = 0;                          // manoeuvre drive thrust, 0 to 11
    bool hasReactionDrive = false;                                  // a reaction drive is fitted
    std::int64_t reactionDriveRating = 0;                           // reaction drive thrust, 0 to 16
    bool hasJumpDrive = false;                                      // a jump drive is fitted
    std::int64_t jumpDriveRating = 0;                               // jump rating, 1 to 9
    PowerPlantType powerPlantType = PowerPlantType::fission;        // power plant technology
    std::int64_t powerPlantTonnage = 0;                             // tons of power plant
    std::int64_t reactionDriveOperatingHours = 0;  // hours of reaction-drive burn carried as fuel
    std::int64_t jumpsCarried = 0;                 // jumps of the full rating carried as fuel
    std::int64_t powerPlantFuelWeeks = 0;          // weeks of power-plant operation carried as fuel
    bool useCockpit = false;                       // a cockpit instead of a bridge
    bool dualCockpit = false;                      // the cockpit is a dual cockpit
    bool cockpitEjectorSeat = false;               // the cockpit has ejector seats
    bool smallerBridge = false;                    // a bridge one size band smaller than standard
    bool commandBridge = false;                    // a command bridge in addition
    ComputerModel primaryComputer = ComputerModel::computer5;  // primary computer model
    bool primaryComputerJumpControlSpecialisation =
        false;                                    // primary computer has jump-control specialisation
    bool primaryComputerHardenedSystems = false;  // primary computer is hardened
    bool hasBackupComputer = false;               // a backup computer is fitted
    ComputerModel backupComputer = ComputerModel::computer5;  // backup computer model
    bool backupComputerJumpControlSpecialisation = false;  // backup computer has jump-control specialisation
    bool backupComputerHardenedSystems = false;            // backup computer is hardened
    SensorSuite sensorSuite = SensorSuite::basic;          // sensor suite grade
    std::optional<std::vector<WeaponMount>>
        weaponMounts;  // in the user's order; absent and empty both mean no mounts to every rule, but differ
    bool hasAerofins = false;                          // aerofins
    bool hasCargoCrane = false;                        // cargo crane
    std::int64_t cargoCraneCargoSpaceTons = 0;         // tons of cargo space the crane serves
    bool hasCargoScoop = false;                        // cargo scoop
    std::int64_t collapsibleFuelTankCapacityTons = 0;  // fuel capacity of collapsible tanks, tons
    std::int64_t concealedCompartmentTonnage = 0;      // tons of concealed compartments
    std::int64_t dockingSpaceTonnage = 0;              // tons of docking space for carried craft
    std::optional<std::string>
        carriedCraftName;  // the carried craft's name: display text only, never a path or markup
    std::optional<std::int64_t> carriedCraftTonnage;  // tonnage of the carried craft
    std::optional<double> carriedCraftPrice;          // price of the carried craft, credits
    std::int64_t miningDronesTonnage = 0;             // tons of mining drones
    std::int64_t probeDronesTonnage = 0;              // tons of probe drones
    std::int64_t repairDronesTonnage = 0;             // tons of repair drones
    std::int64_t fuelProcessorTonnage = 0;            // tons of fuel processor
    bool hasFuelScoop = false;                        // fuel scoops
    bool hasAirRaft = false;                          // an air/raft is carried
    std::int64_t highStateroomCount = 0;              // high staterooms
    bool hasHolographicControls = false;              // holographic controls
    bool hasHolographicHull = false;                  // holographic hull
    std::int64_t laboratoryTonnage = 0;               // tons of laboratory
    bool hasLibrary = false;                          // library
    std::int64_t luxuryStateroomCount = 0;            // luxury staterooms
    std::int64_t medicalBayCount = 0;                 // medical bays
    std::int64_t multiEnvironmentTonnage = 0;         // tons of multi-environment space
    CrewType crewType = CrewType::commercial;         // commercial or military crewing rules
    bool overrideActualCrewCount = false;             // the user states the crew size
    std::int64_t actualCrewCount = 0;         // the stated crew size (used only with overrideActualCrewCount)
    std::int64_t stateroomCount = 0;          // standard staterooms
    bool doubleOccupancy = false;             // every standard stateroom berths two
    std::int64_t commonAreaTonnage = 0;       // tons of common area
    std::int64_t lowBerthCount = 0;           // low berths
    std::int64_t emergencyLowBerthCount = 0;  // emergency low berths
    bool applyTenPercentDiscount = false;     // the designer shows the price less 10 % (no total reads it)
    HighGuardOptions highGuard;               // the High Guard options
    SoftwareSuite software;                   // the ship programs

    friend bool operator==(const ShipDesign&, const ShipDesign&) = default;
};

// Strict: the 64 keys besides weaponMounts, carriedCraftName, carriedCraftTonnage and
// carriedCraftPrice are required and of their type (an Int only as a JSON integer, an enumeration
// only by a raw value); those four may be missing or null, both reading as no value. Keys that are
// no field are ignored. The first failure names its key.
ShipDesign readShipDesign(const JsonValue& json);
// Every required key, the four optional ones only when they hold a value (never as null). A
// carried craft price that is not finite makes the writer fail (see checkWritable).
void writeJson(JsonWriter& w, const ShipDesign& design);
// Failure, with the user's sentence, when the design cannot be written: its carried craft's price
// is not a finite number. No reader or form produces one.
Status checkWritable(const ShipDesign& design);
// The design alone as pretty-printed JSON with sorted keys; nothing when checkWritable fails.
Result<std::string> encodeShipDesign(const ShipDesign& design);
// A design from JSON text; the failure is the parser's or the strict reader's sentence.
Result<ShipDesign> decodeShipDesign(std::string_view text);

}  // namespace orv

template <>
struct std::hash<orv::ShipDesign> {
    std::size_t operator()(const orv::ShipDesign& design) const noexcept;
};
