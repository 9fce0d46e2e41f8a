/*
 * Builds the rows for the sensor options and works out what an enhancement makes of the ship's
 * sensor suite. Most rows simply bind a HighGuardOptions field to a checkbox, picker or number.
 * The one computed row combines two parts of the design: the suite itself, which is held outside
 * the High Guard options, and the enhancement chosen among them. sensorsSection() gives access to
 * the finished constant table.
 */
#include "core/ships/designer/highguard/SensorsSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardReadouts.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// By enhancement, in case order: every enhancement triples the suite's tons and power, the
// rapid-deployment array quintuples its price.
constexpr std::array<double, kSensorArrayEnhancementCount> kEnhancedTons{1, 3, 3, 3};
// These are factors, not amounts, so the first entry is 1 and leaves a suite as it is; a 0 there
// would wipe out its figures.
constexpr std::array<double, kSensorArrayEnhancementCount> kEnhancedPrice{1, 3, 3, 5};
constexpr std::array<double, kSensorArrayEnhancementCount> kEnhancedPower{1, 3, 3, 3};

// Shows the whole suite after enhancement, not the surcharge. A suite of 2 tons, 3,000,000 credits
// and 2 power becomes 6 tons, 15,000,000 credits and 6 power in the last case, so 4 of those tons
// are extra.
std::string effectiveSuiteText(const ShipDesign& d) {
    const SensorArrayEnhancement enhancement = d.highGuard.sensorArrayEnhancement;
    // The enhancement indexes all three factor tables, so a new case needs an entry at the same
    // position in each of them.
    const double tons = sensorSuiteTonnage(d.sensorSuite) * byTier(kEnhancedTons, enhancement);
    const double price = sensorSuiteCost(d.sensorSuite) * byTier(kEnhancedPrice, enhancement);
    const double power = sensorSuitePower(d.sensorSuite) * byTier(kEnhancedPower, enhancement);
    return tonsThenCredits(tons, "t / ", price) + " / " + DesignNumbers::decimal(power);
}

// The two countermeasures suites are separate flags, and ticking one leaves the other alone. Tech
// levels and the ship size appear here as label text; the only condition in the table is the one
// on the effective suite.
constexpr std::array kRows{
    Row::checkbox("countermeasures", "Countermeasures Suite (TL13)",
                  &HighGuardOptions::hasCountermeasuresSuite),
    Row::checkbox("militaryCountermeasures", "Military Countermeasures Suite (TL15)",
                  &HighGuardOptions::hasMilitaryCountermeasuresSuite),
    Row::number("deepPenetration", "Deep Penetration Scanners", &HighGuardOptions::deepPenetrationScannerTons,
                0, 50),
    Row::tierPicker("arrayEnhancement", "Sensor Array Enhancement",
                    &HighGuardOptions::sensorArrayEnhancement),
    Row::readout("effectiveSuite", "Effective Sensor Suite", effectiveSuiteText,
                 [](const ShipDesign& d) {
                     // Without an enhancement the factors are all 1 and the row would only repeat
                     // the plain suite.
                     return d.highGuard.sensorArrayEnhancement != SensorArrayEnhancement::none;
                 }),
    Row::number("extensionNet", "Extension Net", &HighGuardOptions::extensionNetTons, 0, 50),
    Row::checkbox("lifeScanner", "Life Scanner (TL12)", &HighGuardOptions::hasLifeScanner),
    // Ticked with or without the scanner itself.
    Row::checkbox("lifeScannerAnalysis", "Life Scanner Analysis Suite (TL14)",
                  &HighGuardOptions::hasLifeScannerAnalysisSuite),
    Row::tierPicker("mailArray", "Mail Distribution Array", &HighGuardOptions::mailDistributionArrayTier),
    Row::checkbox("mineralDetection", "Mineral Detection Suite (TL12)",
                  &HighGuardOptions::hasMineralDetectionSuite),
    Row::checkbox("shallowPenetration", "Shallow Penetration Suite (TL10)",
                  &HighGuardOptions::hasShallowPenetrationSuite),
    Row::tierPicker("signalProcessing", "Signal Processing", &HighGuardOptions::signalProcessingTier),
    Row::checkbox("sensorStation", "Sensor Station (ships \u22647,500 tons)",
                  &HighGuardOptions::hasSensorStation),
};

constexpr HighGuardSection kSection{"sensors", "Sensors", kRows};

}  // namespace

// The reference is to a constant with static storage, so it stays valid for the whole run and
// callers need not copy it.
const HighGuardSection& sensorsSection() {
    return kSection;
}

}  // namespace orv
