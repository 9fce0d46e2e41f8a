#pragma once
// The weekly power-plant fuel control outside jumpspace: the weeks the main tanks still hold and
// the button that burns one week. Advancing the clock burns none.

#include "core/ships/ShipManifest.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

struct Campaign;
struct ShipDesign;

// Whole weeks of plant fuel in the main tanks, never more than the design carries.
std::int64_t powerPlantWeeksRemaining(const ShipManifest& manifest, const ShipDesign* ship);

enum class GaugeColour { red, orange, green };

struct PowerPlantGauge {
    GaugeColour colour = GaugeColour::red;
    double fill = 0;
    std::int64_t segments = 1;
    std::string help;  // "2 of 4 weeks of power plant fuel remaining."
};
PowerPlantGauge powerPlantGauge(const ShipManifest& manifest, const ShipDesign* ship);

// Burns one week from the main tanks, refined first, and gives the message; the not-enough
// message changes nothing. None, and no change, without a ship or plant fuel.
std::optional<std::string> burnPowerPlantWeek(Campaign& campaign, const ShipDesign* ship);

}  // namespace orv
