#pragma once
// The High Guard construction options of a ship design: counts, tonnages, flags and tiers. Zero,
// false or none means not fitted; nothing here enforces a range.

#include "core/ships/model/HighGuardTiers.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct HighGuardOptions {
    std::int64_t armouredBulkheadProtectedTonnage = 0;  // tons of equipment protected by armoured bulkheads
    AdjustableHullTier adjustableHullTier = AdjustableHullTier::none;  // adjustable hull
    bool hasPressureHull = false;                                      // pressure hull
    std::int64_t modularHullPercentage = 0;             // percentage of the hull built as a modular hull
    std::int64_t moduleTonnage = 0;                     // tons of hull modules
    bool hasEmergencyPowerSystem = false;               // emergency power system
    BatteryTier batteryTier = BatteryTier::none;        // battery technology; none: no battery
    std::int64_t batteryTonnage = 0;                    // tons of batteries
    SolarSystemTier solarTier = SolarSystemTier::none;  // grade of the solar power system
    bool solarIsPanel = false;                          // panels, which take space; else a coating
    std::int64_t solarUnits = 0;                        // solar units (tons of panels when panels)
    bool hasConcealedManoeuvreDrive = false;            // concealed manoeuvre drive
    bool hasSolarSail = false;                          // solar sail
    std::int64_t dropTankCapacityTons = 0;              // fuel capacity of drop tanks, tons
    std::int64_t fuelCargoContainerCapacityTons = 0;    // capacity of fuel/cargo containers, tons
    std::int64_t fuelTankCompartmentTons = 0;           // tons of fuel tank compartments
    bool hasMetalHydrideStorage = false;                // metal hydride fuel storage
    std::int64_t mountableTankTons = 0;                 // tons of mountable tanks
    bool hasRamscoops = false;                          // ramscoops
    std::int64_t accelerationBenchCount = 0;            // acceleration benches
    std::int64_t accelerationSeatCount = 0;             // acceleration seats
    std::int64_t barracksPassengerCount = 0;            // people housed in barracks
    std::int64_t brigUnitCount = 0;                     // brig units
    std::int64_t cabinSpaceTons = 0;                    // tons of cabin space
    std::int64_t stableTons = 0;                        // tons of stables
    std::int64_t cargoNetCount = 0;                     // cargo nets
    std::int64_t externalCargoMountTons = 0;            // tons of external cargo mount
    JumpNetTier jumpNetTier = JumpNetTier::none;        // jump net; none: no jump net
    std::int64_t jumpNetCargoTons = 0;                  // tons of cargo the jump net carries
    LoadingBeltTier loadingBeltTier = LoadingBeltTier::none;  // loading belt
    std::int64_t advancedProbeDronesTonnage = 0;   // tons of advanced probe drones (five drones a ton)
    bool hasCountermeasuresSuite = false;          // countermeasures suite
    bool hasMilitaryCountermeasuresSuite = false;  // military countermeasures suite
    std::int64_t deepPenetrationScannerTons = 0;   // tons of deep penetration scanner
    SensorArrayEnhancement sensorArrayEnhancement =
        SensorArrayEnhancement::none;          // enhancement of the sensor array
    std::int64_t extensionNetTons = 0;         // tons of extension net
    bool hasLifeScanner = false;               // life scanner
    bool hasLifeScannerAnalysisSuite = false;  // life scanner analysis suite
    MailDistributionArrayTier mailDistributionArrayTier =
        MailDistributionArrayTier::none;                                     // mail distribution array
    bool hasMineralDetectionSuite = false;                                   // mineral detection suite
    bool hasShallowPenetrationSuite = false;                                 // shallow penetration suite
    SignalProcessingTier signalProcessingTier = SignalProcessingTier::none;  // signal processing
    bool hasSensorStation = false;                                           // sensor station
    bool hasBreachingTube = false;                                           // breaching tube
    DockingClampTier dockingClampTier = DockingClampTier::none;              // grade of the docking clamps
    std::int64_t dockingClampCount = 0;                                      // docking clamps
    std::int64_t grapplingArmCount = 0;                                      // grappling arms
    std::int64_t heavyGrapplingArmCount = 0;                                 // heavy grappling arms
    bool hasTowCable = false;                                                // tow cable
    std::int64_t additionalAirlockTons = 0;                                  // tons of additional airlocks
    std::int64_t armouryTons = 0;                                            // tons of armoury
    std::int64_t biosphereTons = 0;                                          // tons of biosphere
    BoobyTrappedAirlockTier boobyTrappedAirlockTier = BoobyTrappedAirlockTier::none;  // booby-trapped airlock
    std::int64_t briefingRoomCount = 0;                                               // briefing rooms
    std::int64_t constructionDeckTons = 0;              // tons of construction deck
    std::int64_t fullHangarCraftTons = 0;               // tons of the craft a full hangar holds
    std::int64_t gravScreenTons = 0;                    // tons of grav screen
    std::int64_t launchTubeCraftTons = 0;               // tons of the craft a launch tube launches
    EscapePodType escapePodType = EscapePodType::none;  // kind of escape pod
    std::int64_t escapePodCount = 0;                    // escape pods
    std::int64_t recoveryDeckCraftTons = 0;             // tons of the craft a recovery deck takes in
    std::int64_t studioTons = 0;                        // tons of studio
    std::int64_t trainingFacilitiesTrainees = 0;        // trainees the training facilities hold
    std::int64_t unrepSystemTons = 0;                   // tons of underway replenishment system
    std::int64_t vaultTons = 0;                         // tons of vault
    std::int64_t workshopCount = 0;                     // workshops
    std::int64_t advancedEntertainmentSystemCost = 0;   // credits spent on an advanced entertainment system
    std::int64_t breweryDistilleryUnits = 0;            // brewery/distillery units
    std::int64_t gourmetKitchenDiners = 0;              // diners the gourmet kitchen serves
    std::int64_t hotTubCapacity = 0;                    // people the hot tub holds
    SwimmingPoolType swimmingPoolType = SwimmingPoolType::none;  // swimming pool; none: no pool
    std::int64_t swimmingPoolTons = 0;                           // tons of swimming pool
    TheatreTier theatreTier = TheatreTier::none;                 // theatre; none: no theatre
    std::int64_t theatreTons = 0;                                // tons of theatre
    bool hasWetBar = false;                                      // wet bar
    bool hasZeroGRoomControls = false;                           // zero-G room controls

    // What the options that do not follow the hull add to a design (HighGuardStatistics.cpp): ten
    // options sized or priced by the hull or another component (adjustable and pressure hulls,
    // modular hull, emergency power, concealed manoeuvre drive, solar sail, metal hydride storage,
    // ramscoops, sensor array enhancement, tow cable) are counted by the design's own totals
    // instead. Tonnage fields count their tons whatever their tier, so a battery, pool, theatre,
    // jump net or docking clamps of tier none still take room but cost nothing.
    double totalTonnage() const;
    double totalCost() const;
    double totalPower() const;
    // The passengers a biosphere offsets life support for: 2 per ton.
    std::int64_t biospherePassengerCount() const;
    // One line per fitted option, in a fixed order ("Acceleration Seat x2", "Countermeasures
    // Suite", "Swimming Pool (Standard, 4 tons)" ...).
    std::vector<std::string> summaryLines() const;

    friend bool operator==(const HighGuardOptions&, const HighGuardOptions&) = default;
};

// All 76 keys required and of their type, each tier by its raw value; other keys are ignored.
HighGuardOptions readHighGuardOptions(const JsonValue& json);
// All 76 keys, also those at 0, false or none.
void writeJson(JsonWriter& w, const HighGuardOptions& options);

}  // namespace orv

template <>
struct std::hash<orv::HighGuardOptions> {
    std::size_t operator()(const orv::HighGuardOptions& options) const noexcept;
};
