/*
 * Shows the chosen sensor suite and its properties. What a suite carries and its Electronics DM
 * come from a table in this file, indexed by the enumeration's value, while power, tonnage, cost
 * and technology level come from functions of the model. The two lookups are public, so other code
 * can read the same table.
 */
#include "core/ships/designer/SensorsStep.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/DesignTechLevels.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace orv {

namespace {

// The texts are views of string literals, which live as long as the program, so sensorsCarried can
// hand them out without copying.
struct SensorSuiteEntry {
    std::string_view carried;
    std::int64_t electronicsDM;
};
// By SensorSuite, in declaration order.
constexpr std::array<SensorSuiteEntry, kSensorSuiteCount> kSuites{{
    {"Lidar, Radar", -4},
    {"Lidar, Radar", -2},
    {"Jammers, Lidar, Radar", 0},
    {"Densitometer, Jammers, Lidar, Radar", 1},
    {"Densitometer, Jammers, Lidar, Neural Activity Sensor, Radar", 2},
}};

// The order of the table must follow the enumeration, since the value is the index. A value past
// the end makes at() throw instead of reading outside the array.
const SensorSuiteEntry& entry(SensorSuite suite) {
    return kSuites.at(static_cast<std::size_t>(suite));
}

// Gives the picker one plain function to point to: minimumTechLevel also accepts other component
// types, so its bare name would not say which one is meant.
std::optional<std::int64_t> suiteLevel(SensorSuite suite) {
    return minimumTechLevel(suite);
}

}  // namespace

std::string_view sensorsCarried(SensorSuite suite) {
    return entry(suite).carried;
}

std::int64_t electronicsDM(SensorSuite suite) {
    return entry(suite).electronicsDM;
}

void appendSensorsStep(DesignRowList& rows) {
    const SensorSuite suite = rows.design().sensorSuite;
    rows.stepHeading("sensors.heading", "Step 7: Install Sensors");
    rows.picker("sensors.suite", "Sensors", bindField<&ShipDesign::sensorSuite>(), allSensorSuites(),
                &suiteLevel);
    rows.caption("sensors.carried", std::string(sensorsCarried(suite)));
    // The suites from military grade on read "+0", "+1", "+2"; the weaker ones carry their minus.
    const std::int64_t dm = electronicsDM(suite);
    rows.statCell("sensors.dm", "Electronics DM",
                  dm >= 0 ? "+" + DesignNumbers::plain(dm) : DesignNumbers::plain(dm));
    rows.statCell("sensors.power", "Sensor Power", DesignNumbers::decimal(sensorSuitePower(suite)));
    rows.statCell("sensors.tons", "Sensor Tonnage", DesignNumbers::tons(sensorSuiteTonnage(suite)));
    rows.statCell("sensors.cost", "Sensor Cost", DesignNumbers::credits(sensorSuiteCost(suite)));
}

}  // namespace orv
