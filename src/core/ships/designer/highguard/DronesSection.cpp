#include "core/ships/designer/highguard/DronesSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/CheckedMath.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// Five drones a ton at Cr750,000 a ton. A huge typed tonnage reads the largest count rather
// than a wrapped one; the price clamps in DesignNumbers.
std::string probeDronesText(const ShipDesign& d) {
    const std::int64_t tons = d.highGuard.advancedProbeDronesTonnage;
    return DesignNumbers::plain(saturatingMul(5, tons)) + " drones / " +
           DesignNumbers::credits(static_cast<double>(tons) * 750'000);
}

constexpr std::array kRows{
    Row::number("probeDrones", "Advanced Probe Drones", &HighGuardOptions::advancedProbeDronesTonnage, 0,
                100),
    Row::readout("probeDronesCount", "Advanced Probe Drones", probeDronesText,
                 [](const ShipDesign& d) { return d.highGuard.advancedProbeDronesTonnage >= 1; }),
};

constexpr HighGuardSection kSection{"drones", "Drones", kRows};

}  // namespace

const HighGuardSection& dronesSection() {
    return kSection;
}

}  // namespace orv
