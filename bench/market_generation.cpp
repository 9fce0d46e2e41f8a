// Generating one world's market in a universe of all the charted sectors (58,500 systems), with
// every category and step and a range of 6, and listing its destinations, beside the floor: a
// bare pass of HexLayout::distance from the origin over the same list of systems.

#include "core/model/HexLayout.h"
#include "core/trade/MarketGeneration.h"
#include "support/LargeUniverse.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

namespace {

const orv::VelmariUniverse& universe() {
    static const std::shared_ptr<orv::VelmariUniverse> u = orv::bench::largeUniverse();
    return *u;
}

// In the middle of a sector in the middle of the map.
const orv::GalacticCoordinates kOrigin{3, -2, 16, 20};

orv::MarketRequest request() {
    orv::MarketRequest r;
    r.origin = kOrigin;
    r.negotiator = {2, 1, 0, 1, 1, 9, 0, 2};
    r.steward = {-3, -3, -3, 2, -3, 7, 0, 0};
    r.label = "Outside / NPC";
    r.blackMarket = true;
    r.date.year = 1105;
    r.date.day = 1;
    r.categories = {orv::allTradeCategories().begin(), orv::allTradeCategories().end()};
    r.stepsToRoll = orv::marketSteps();
    r.maxRange = 6;
    return r;
}

void BM_BareDistancePass(benchmark::State& state) {
    // The least any search of the neighbourhood does: each system's distance from the origin,
    // and whether it is in range. (Written as a plain sum of the distances instead, the loop
    // measured several times slower on this machine, which would flatter the rows below.)
    const auto& hexes = universe().data();
    for (auto _ : state) {
        std::int64_t inRange = 0;
        for (const orv::HexData& hex : hexes) {
            if (hex.coordinates == kOrigin)
                continue;
            const std::int64_t parsecs = orv::HexLayout::distance(kOrigin, hex.coordinates);
            if (parsecs >= 1 && parsecs <= 6)
                ++inRange;
        }
        benchmark::DoNotOptimize(inRange);
    }
    state.counters["systems"] = static_cast<double>(hexes.size());
}
BENCHMARK(BM_BareDistancePass)->Unit(benchmark::kMicrosecond);

void BM_TradeDestinations(benchmark::State& state) {
    const auto& hexes = universe().data();
    std::size_t found = 0;
    for (auto _ : state) {
        auto destinations = orv::tradeDestinations(hexes, kOrigin, 6);
        found = destinations.size();
        benchmark::DoNotOptimize(destinations);
    }
    if (found == 0)
        state.SkipWithError("no destinations around the origin");
    state.counters["destinations"] = static_cast<double>(found);
}
BENCHMARK(BM_TradeDestinations)->Unit(benchmark::kMicrosecond);

void BM_GenerateMarket(benchmark::State& state) {
    const auto& hexes = universe().data();
    const orv::MarketRequest r = request();
    const orv::TradeDice dice = orv::TradeDice::standard();
    std::size_t offers = 0;
    for (auto _ : state) {
        auto market = orv::generateMarket(hexes, r, dice);
        if (!market)
            state.SkipWithError("no market at the origin");
        else
            offers = market->passengerOffers.size() + market->freightLots.size() + market->cargoOffers.size();
        benchmark::DoNotOptimize(market);
    }
    state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_GenerateMarket)->Unit(benchmark::kMicrosecond);

}  // namespace
