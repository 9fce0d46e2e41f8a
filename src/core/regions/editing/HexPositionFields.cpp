/*
 * Builds the texts shown beside a hex picker: the hex's own code, the name of the system stored
 * there, and the two sector labels; caption joins the first two.
 */
#include "core/regions/editing/HexPositionFields.h"

#include "core/universe/VelmariUniverse.h"

namespace orv {

std::string HexPositionFields::systemNameAtHex(const VelmariUniverse& universe,
                                               const GalacticCoordinates& hex) {
    // Null means there is no entry for this hex, which has to be ruled out before the name is read
    // and is reported differently from an entry with an empty name.
    const HexData* found = universe.hexDataAt(hex);
    if (!found)
        return "Unknown";
    if (found->starSystem.name.empty())
        return "Unnamed System";
    return found->starSystem.name;
}

std::string HexPositionFields::hexText(const GalacticCoordinates& hex) {
    return hex.description();
}

std::string HexPositionFields::caption(const VelmariUniverse& universe, const GalacticCoordinates& hex) {
    return hexText(hex) + " \u00B7 " + systemNameAtHex(universe, hex);
}

std::string HexPositionFields::sectorXLabel(std::int64_t sectorX) {
    return "Sector X: " + GalacticCoordinates::sectorXLabel(sectorX);
}

std::string HexPositionFields::sectorYLabel(std::int64_t sectorY) {
    return "Sector Y: " + GalacticCoordinates::sectorYLabel(sectorY);
}

}  // namespace orv
