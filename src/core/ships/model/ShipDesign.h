#pragma once
// One starship design: a plain value of 68 fields. Every figure of it (tons, price, power, fuel,
// crew, running costs, the power allocation in jump) is a const member computed from it on each
// call; nothing is cached. The record enforces no ranges.

#include "core/ships/model/HighGuardOptions.h"
#include "core/ships/model/PowerAllocationEntry.h"
#include "core/ships/model/ShipComponents.h"
#include "core/ships/model/SoftwareSuite.h"
#include "core/ships/model/WeaponMount.h"
#include "core/util/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

    // Every figure below is computed from the fields on each call, in the order and grouping of
    // the rules, so that the designer, the summary panel, the route planner and the trade and
    // campaign screens all show the same numbers. Tons, credits and power are doubles (credits
    // are truncated to whole credits only where they are shown, see wholeCredits); counts are Ints
    // and saturate rather than overflow. "Raw" tonnage is `tonnage`; the effective tonnage rounds
    // a dispersed structure up to a multiple of 100.

    // --- Hull, armour, drives, power plant and fuel (ShipHullAndDrives.cpp) ---

    // What the drive, drive-power, fuel and hull-point rules take their shares of: `tonnage`,
    // rounded up to a multiple of 100 for a dispersed structure (250 counts as 300).
    double effectiveHullTonnage() const;
    // Effective tonnage / 2.5, rounded down.
    std::int64_t hullPoints() const;
    // Size factor × 1.2 when streamlined × (tons per point × raw tonnage × protection); 0 on a
    // dispersed structure, without armour or below protection 1.
    double armourTonnage() const;
    // The armour's limit at the design's technology level; 0 on a dispersed structure.
    std::int64_t maximumArmourProtection() const;
    // Heat and radiation shielding, reflec and the stealth coating, priced per raw hull ton.
    double hullOptionsCost() const;
    // Raw tonnage × 50,000 × the configuration's factor (standard 1, streamlined 1.2, dispersed 0.5).
    double hullCost() const;
    // Armour tonnage × the armour's price per ton.
    double armourCost() const;

    // Effective hull × the thrust's fraction (0 outside 0 to 11), × 1.25 for a concealed drive.
    double manoeuvreDriveTonnage() const;
    // With a reaction drive, effective hull × the thrust's fraction (0 outside 0 to 16); else 0.
    double reactionDriveTonnage() const;
    // With a jump drive, the rating's fraction × effective hull + 5 (the 5 tons also outside the
    // table); else 0.
    double jumpDriveTonnage() const;
    // Drive tonnage × 2,000,000, × 200,000 and × 1,500,000.
    double manoeuvreDriveCost() const;
    double reactionDriveCost() const;
    double jumpDriveCost() const;
    // Manoeuvre thrust, plus the reaction thrust with a reaction drive.
    std::int64_t combinedThrust() const;

    // Effective hull × 0.1 × thrust, with 0.25 in place of a thrust of 0.
    double manoeuvreDrivePower() const;
    // With a jump drive, effective hull × 0.1 × rating; else 0.
    double jumpDrivePower() const;
    // 0.2 × raw tonnage.
    double basicSystemsPower() const;
    // The suite's power, × 3 with any sensor array enhancement.
    double sensorPower() const;
    // Low berths / 10 rounded up (0 without low berths) + emergency low berths.
    double lowBerthsPower() const;
    // Holographic hull (0.5 × raw tonnage) + fuel processor tons + medical bays + 0.05 ×
    // multi-environment tons: the allocation's "Optional Systems" line.
    double optionalSystemsPower() const;
    // Day to day, the jump drive idle: basic systems, manoeuvre drive, sensors, weapons,
    // holographic hull, fuel processor, medical bays, multi-environment space, low berths,
    // emergency low berths and the High Guard options, added in that order.
    double totalPowerRequired() const;
    // The day-to-day power and the jump drive's together: what jumping asks of the plant.
    double totalPowerRequiredWithJump() const;
    // Output per ton of the plant type × plant tons.
    double powerPlantOutput() const;
    // Plant tons × the type's price per ton.
    double powerPlantCost() const;
    // With a jump drive, when the plant covers the day-to-day power but not that and the jump
    // drive together; false when it covers both or not even the day-to-day power.
    bool needsPowerDownForJump() const;

    // With a jump drive of rating 1 or more: effective hull × 0.1 × rating × jumps carried.
    double jumpFuelTons() const;
    // 0 below 1 plant ton or 1 week. Chemical: tons × 10 × (weeks × 0.5); the others: the larger
    // of 1 and plant tons × 0.1 rounded up, × weeks × 0.25.
    double powerPlantFuelTons() const;
    // With a reaction drive: 0.25 × hours at thrust 0, else effective hull × 0.025 × thrust ×
    // hours (a negative thrust from a file takes this branch too); 0 without one.
    double reactionFuelTons() const;
    // Power-plant fuel + (reaction fuel + jump fuel).
    double totalFuelTons() const;
    // The fuel one jump of `parsecs` burns: with a jump drive and 1 parsec or more, effective
    // hull × 0.1 × parsecs, whatever the rating and the jumps carried; else 0.
    double jumpFuelForDistance(std::int64_t parsecs) const;

    // --- Bridge, computers, sensors and weapons (ShipCommandAndWeapons.cpp) ---

    // A cockpit's 1.5 (dual 2.5) tons; otherwise the smaller bridge (from 51 tons) or the standard
    // bridge for the raw tonnage, + 40 for a command bridge.
    double bridgeTonnage() const;
    // A cockpit's 10,000 (dual 15,000) + 5,000 for ejector seats; otherwise 500,000 per started
    // hundred raw tons, halved for a smaller bridge, + 30,000,000 for a command bridge.
    double bridgeCost() const;
    // -1 for a smaller bridge, 0 for any other bridge and for a cockpit.
    std::int64_t bridgeDM() const;
    // The model's price × 1.5 with specialisation or hardening, × 2 with both.
    double primaryComputerCost() const;
    // 0 without a backup computer.
    double backupComputerCost() const;
    double computersCost() const;
    // The computer's processing, + 5 with jump-control specialisation.
    std::int64_t primaryJumpProcessing() const;
    std::int64_t backupJumpProcessing() const;
    // Jump Control fits the primary's processing (+ 5 with specialisation) and everything else
    // the processing alone; the backup is not considered.
    bool softwareFitsComputer() const;
    // The suite's tons, × 3 with any sensor array enhancement.
    double sensorTonnage() const;
    // The suite's price, × 3 with a distributed or extended array, × 5 with a rapid-deployment one.
    double sensorCost() const;

    // Hardpoints `mount` takes on this hull: 3 for a barbette under 100 raw tons, 5 for a large
    // bay, 0 for none, else 1.
    std::int64_t mountHardpoints(const WeaponMount& mount) const;
    // What the raw tonnage offers (see the free function).
    std::int64_t hardpointsAvailable() const;
    // Sums over the mounts in order; an absent list counts as empty.
    std::int64_t hardpointsUsed() const;
    double weaponMountsTonnage() const;
    double weaponsCost() const;
    double weaponsPower() const;

    // --- Optional systems and extra staterooms (ShipOptionalSystems.cpp) ---

    // The Step 9 systems and the high and luxury staterooms; the carried craft takes no tons here.
    double optionalSystemsTonnage() const;
    // The same rows' credits; the carried craft's price is counted by totalCost.
    double optionalSystemsCost() const;
    // The most concealed compartment the hull takes: 5 % of the raw tonnage, truncated; 0 for a
    // hull under 20 tons or a negative tonnage.
    std::int64_t maximumConcealedCompartmentTonnage() const;
    // 0.25 × the bridge or cockpit price, with holographic controls.
    double holographicControlsCost() const;
    // One line per fitted item in a fixed order ("Aerofins", "Docking Space (20 tons)", the
    // carried craft with its price in the current locale's grouping, "Medical Bay x2" ...).
    std::vector<std::string> optionalSystemsSummary() const;

    // --- Crew, salaries, life support and berths (ShipCrew.cpp) ---

    // By raw tonnage: 1 up to 5,000, 0.75 to 19,999, 0.67 below 50,000, 0.5 to 99,999, then 0.33.
    double crewSizeFactor() const;
    // Reduced by the size factor (× factor, rounded up): engineers, maintenance, gunners,
    // administrators, sensor operators.
    std::int64_t engineerCount() const;
    std::int64_t maintenanceCrewCount() const;
    std::int64_t gunnerCount() const;
    std::int64_t administratorCount() const;
    std::int64_t sensorOperatorCount() const;
    // Not reduced: stewards, medics (both count passengers) and officers (truncated).
    std::int64_t stewardCount() const;
    std::int64_t medicCount() const;
    std::int64_t officerCount() const;
    // Command crew (2, military 4, + 1 with a jump drive) + engineers, maintenance, gunners,
    // administrators and sensor operators.
    std::int64_t coreCrewCount() const;
    // Core crew + stewards.
    std::int64_t baseCrewCount() const;
    // Base crew + medics + officers: the full required crew; the override never replaces it.
    std::int64_t totalCrewCount() const;
    // The crew aboard: the stated crew with the override, else totalCrewCount().
    std::int64_t crewAboard() const;
    // Standard staterooms, doubled with double occupancy.
    std::int64_t berths() const;
    // The headcount that takes berths: the stated crew with the override, else the core crew.
    std::int64_t crewHeadcount() const;
    // Berths less the headcount, 0 when none are left.
    std::int64_t middlePassengers() const;
    // The larger of crewAboard() and the berths.
    std::int64_t peopleAboard() const;
    // Base salary (+ 5,000 with a jump drive) + each computed count × its salary; never the
    // stated crew.
    double monthlySalaries() const;
    // The parts of the monthly life support, and their sum in the rule's order.
    struct LifeSupportParts {
        double staterooms;     // 1,000 per standard stateroom
        double peopleAboard;   // 1,000 per person aboard
        double lowBerths;      // 100 per low berth
        double otherQuarters;  // High Guard barracks, brig, cabin space, stables; high and luxury staterooms
    };
    LifeSupportParts monthlyLifeSupportParts() const;
    double monthlyLifeSupportCost() const;
    // (Staterooms × 4 + high × 6 + luxury × 10) × 0.25 tons.
    double recommendedCommonAreaTonnage() const;
    // Four sleepers per emergency low berth.
    std::int64_t emergencyLowBerthCapacity() const;

    // --- Totals, price and the power allocation in jump (ShipTotals.cpp) ---

    // Every component's tons, item by item (computers, software and the carried craft take none).
    double totalTonnageUsed() const;
    // The hull's tons left for cargo: raw tonnage less totalTonnageUsed(), 0 when nothing is left.
    double cargoSpace() const;
    // Every component's price item by item, undiscounted.
    double totalCost() const;
    // totalCost() × 0.9 with the purchase discount on, else totalCost().
    double discountedPrice() const;
    // discountedPrice() / 13,000; truncate only to show it.
    double monthlyMaintenance() const;
    // Raw tonnage / 100, truncated.
    std::int64_t freeAirlocks() const;
    // The plant's output shared out while jumping: "Jump Drive", "Basic Ship Systems" (full, half
    // or off), "Manoeuvre Drive" (off), then "Low Berths", "Sensors", "High Guard Options",
    // "Optional Systems" and "Weapons" where they draw power, each full when it fits what is
    // left (a tie is powered). Empty without a jump drive.
    std::vector<PowerAllocationEntry> powerAllocationEntries() const;
    // The "Basic Ship Systems" line of the allocation is off; false without a jump drive.
    bool basicSystemsOffDuringJump() const;

    friend bool operator==(const ShipDesign&, const ShipDesign&) = default;
};

// Hull fractions of the drives: manoeuvre thrust 0 to 11 (0.005, then 0.01 × thrust), reaction
// thrust 0 to 16 (0.01, then 0.02 × thrust), jump rating 1 to 9 (0.025 × rating); none outside.
std::optional<double> manoeuvreDriveHullFraction(std::int64_t thrust);
std::optional<double> reactionDriveHullFraction(std::int64_t thrust);
std::optional<double> jumpDriveHullFraction(std::int64_t rating);
// The best drive at a technology level, the upper bound of the designer's pickers; 0 when none.
std::int64_t maximumManoeuvreThrust(std::int64_t techLevel);
std::int64_t maximumReactionThrust(std::int64_t techLevel);
std::int64_t maximumJumpRating(std::int64_t techLevel);
// The lowest technology level of a thrust or rating; none outside the tables.
std::optional<std::int64_t> manoeuvreThrustMinimumTechLevel(std::int64_t thrust);
std::optional<std::int64_t> reactionThrustMinimumTechLevel(std::int64_t thrust);
std::optional<std::int64_t> jumpRatingMinimumTechLevel(std::int64_t rating);

// The standard bridge of a hull of `tonnage` tons: 3 up to 50, 6, 10, 20, 40, 60 up to 100,000,
// then 20 more per started 100,000 tons.
double bridgeTonnage(std::int64_t tonnage);
// One band lower; none under 51 tons, 60 above 100,000.
std::optional<double> smallerBridgeTonnage(std::int64_t tonnage);
// Hardpoints a hull offers: tonnage / 100 from 100 tons, 3 from 70, 2 from 35, else 1 (so 99
// tons offer 3 and 100 tons 1).
std::int64_t hardpointsAvailable(std::int64_t tonnage);
// A computer's processing, + 5 with jump-control specialisation.
std::int64_t jumpProcessing(ComputerModel model, bool jumpControlSpecialisation);
// A sensor suite as the suite table gives it, without any enhancement.
double sensorSuitePower(SensorSuite suite);
double sensorSuiteTonnage(SensorSuite suite);
double sensorSuiteCost(SensorSuite suite);

// A cargo crane for `servicedCargoTons` of cargo space: 2.5 tons + 0.5 per started 150 tons, and
// Cr1,000,000 per ton of crane.
double cargoCraneTonnage(std::int64_t servicedCargoTons);
double cargoCraneCost(std::int64_t servicedCargoTons);
// The air/raft's price, credits.
inline constexpr double kAirRaftPrice = 250'000;

// Credits as shown: truncated toward zero to whole credits, within the 64-bit range (NaN gives 0).
std::int64_t wholeCredits(double credits);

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
