#pragma once
// A small map for the generator tests: an origin and worlds at known distances, each with
// neutral traffic (starport C, population 4, TL8, no zone: every traffic DM 0) unless a test
// says otherwise, and a request that builds nothing.

#include "TradeFixtures.h"
#include "core/model/HexLayout.h"
#include "core/trade/MarketGeneration.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::test {

inline const GalacticCoordinates kOrigin{0, 0, 10, 10};

// The hex `parsecs` rows below the origin, in its column: that many parsecs away.
inline GalacticCoordinates parsecsAway(std::int64_t parsecs) {
    return {0, 0, 10, 10 + parsecs};
}

inline TradeWorld neutralWorld(GalacticCoordinates at) {
    TradeWorld w;
    w.at = at;
    w.systemName = "System " + at.hexCode();
    w.worldName = "World " + at.hexCode();
    w.starport = Starport::typeC;
    w.population = 4;
    w.techLevel = TechnologyLevel::ttl8;
    return w;
}

// A negotiator and steward whose every DM is 0.
inline TradeSkillSet neutralSkills() {
    return {0, -3, -3, 0, -3, 7, 0, 0};
}

inline MarketRequest emptyRequest() {
    MarketRequest request;
    request.origin = kOrigin;
    request.negotiator = neutralSkills();
    request.steward = neutralSkills();
    request.label = "Referee";
    request.date.year = 1105;
    request.date.day = 100;
    request.maxRange = 6;
    return request;
}

inline std::vector<HexData> hexesOf(const std::vector<TradeWorld>& worlds) {
    std::vector<HexData> hexes;
    for (const TradeWorld& w : worlds)
        hexes.push_back(tradeHex(w));
    return hexes;
}

}  // namespace orv::test
