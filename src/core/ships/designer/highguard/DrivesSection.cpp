/*
 * Offers the concealed-drive check box and, while it is ticked, a readout of the halved thrust.
 * The readout works from the design's drive rating and stores nothing back.
 */
#include "core/ships/designer/highguard/DrivesSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// Half the manoeuvre rating, the remainder dropped.
std::string effectiveThrustText(const ShipDesign& d) {
    // A rating of 5 reads 2, and a rating of 1 reads 0.
    return DesignNumbers::plain(d.manoeuvreDriveRating / 2);
}

// The check box and the readout's condition name the same option, so ticking the box is what
// brings up the thrust.
constexpr std::array kRows{
    Row::checkbox("concealed", "Concealed Manoeuvre Drive (+25% tonnage/cost, half Thrust)",
                  &HighGuardOptions::hasConcealedManoeuvreDrive),
    Row::readout("effectiveThrust", "Effective Manoeuvre Thrust", effectiveThrustText,
                 [](const ShipDesign& d) { return d.highGuard.hasConcealedManoeuvreDrive; }),
};

constexpr HighGuardSection kSection{"drives", "Drives", kRows};

}  // namespace

const HighGuardSection& drivesSection() {
    return kSection;
}

}  // namespace orv
