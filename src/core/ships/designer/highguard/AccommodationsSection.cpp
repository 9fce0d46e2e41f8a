/*
 * Describes the accommodation rows as a constant table of labels, option members and entry limits,
 * which the accessor hands out by reference. No design is held here: the readout's two functions,
 * one for the text and one for whether it shows, are given the design when they are called.
 */
#include "core/ships/designer/highguard/AccommodationsSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/CheckedMath.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// Two creatures a ton; a huge typed tonnage reads the largest count rather than a wrapped one.
std::string stableCapacityText(const ShipDesign& d) {
    // 3 tons read "6 creatures". The product must saturate because the field's limit of 200 is not
    // applied here.
    return DesignNumbers::plain(saturatingMul(2, d.highGuard.stableTons)) + " creatures";
}

constexpr std::array kRows{
    Row::number("benches", "Acceleration Benches", &HighGuardOptions::accelerationBenchCount, 0, 50),
    Row::number("seats", "Acceleration Seats", &HighGuardOptions::accelerationSeatCount, 0, 50),
    Row::number("barracks", "Barracks Passengers", &HighGuardOptions::barracksPassengerCount, 0, 500),
    Row::number("brig", "Brig Units (4t/6 prisoners each)", &HighGuardOptions::brigUnitCount, 0, 20),
    Row::number("cabinSpace", "Cabin Space", &HighGuardOptions::cabinSpaceTons, 0, 500),
    Row::number("stable", "Stable", &HighGuardOptions::stableTons, 0, 200),
    Row::readout("stableCapacity", "Stable Capacity", stableCapacityText,
                 [](const ShipDesign& d) { return d.highGuard.stableTons >= 1; }),
};

// Tables of different lengths share this section type, so kRows needs to be a constant that lives
// as long as the section.
constexpr HighGuardSection kSection{"accommodations", "Accommodations", kRows};

}  // namespace

const HighGuardSection& accommodationsSection() {
    return kSection;
}

}  // namespace orv
