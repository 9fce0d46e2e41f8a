/*
 * Names a subsector by its sector numbers and letter, and collects the distinct ones among a set
 * of hexes. of and contains both take the letter from subsectorLetter(), so a key contains the
 * coordinates it was made from.
 */
#include "core/systems/SubsectorKey.h"

#include "core/model/HexData.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace orv {

SubsectorKey SubsectorKey::of(const GalacticCoordinates& c) {
    return SubsectorKey{c.sectorX, c.sectorY, c.subsectorLetter()};
}

std::string SubsectorKey::id() const {
    return std::to_string(sectorX) + "," + std::to_string(sectorY) + "," + letter;
}

std::string SubsectorKey::label() const {
    return GalacticCoordinates::sectorXLabel(sectorX) + GalacticCoordinates::sectorYLabel(sectorY) +
           " \u00b7 " + letter;
}

bool SubsectorKey::contains(const GalacticCoordinates& c) const {
    return c.sectorX == sectorX && c.sectorY == sectorY && c.subsectorLetter() == letter;
}

// Compares the same three fields as the equality operator, so two keys are equivalent in a sort
// exactly when they are equal.
bool operator<(const SubsectorKey& a, const SubsectorKey& b) {
    return std::tie(a.sectorX, a.sectorY, a.letter) < std::tie(b.sectorX, b.sectorY, b.letter);
}

std::vector<SubsectorKey> subsectorOptions(RecordSpan<HexData> hexes) {
    std::unordered_set<SubsectorKey> seen;
    for (const HexData& hex : hexes)
        seen.insert(SubsectorKey::of(hex.coordinates));
    // The set drops duplicates but has no order, hence the sort: hexes in 0,0,A twice and 0,-1,C
    // once give 0,-1,C and then 0,0,A.
    std::vector<SubsectorKey> keys(seen.begin(), seen.end());
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace orv
