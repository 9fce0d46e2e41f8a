#pragma once
// One subsector that holds systems: the Systems list's filter choice.

#include "core/model/GalacticCoordinates.h"
#include "core/universe/RecordSpan.h"
#include "core/util/HashCombine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

struct HexData;

struct SubsectorKey {
    std::int64_t sectorX = 0;
    std::int64_t sectorY = 0;
    std::string letter;  // "A" to "P", or "?" off the sector grid

    static SubsectorKey of(const GalacticCoordinates& coordinates);

    // "0,-1,C": plain decimal numbers, for identity in lists.
    std::string id() const;
    // "00 · A", "A2 · C": the sector labels, a middle dot and the letter.
    std::string label() const;
    bool contains(const GalacticCoordinates& coordinates) const;

    friend bool operator==(const SubsectorKey&, const SubsectorKey&) = default;
};

// Sector X, sector Y, then the letter in plain text order ("?" before "A").
bool operator<(const SubsectorKey& a, const SubsectorKey& b);

// Every distinct subsector of the hexes, sorted.
std::vector<SubsectorKey> subsectorOptions(RecordSpan<HexData> hexes);

}  // namespace orv

template <>
struct std::hash<orv::SubsectorKey> {
    std::size_t operator()(const orv::SubsectorKey& key) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, key.sectorX);
        orv::hashField(seed, key.sectorY);
        orv::hashField(seed, key.letter);
        return seed;
    }
};
