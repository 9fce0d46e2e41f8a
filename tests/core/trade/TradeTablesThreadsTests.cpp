// The goods table is built on its first use, which may come from several workers at once.

#include "core/trade/TradeGood.h"
#include "core/trade/TradeTables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace orv {
namespace {

// Runs in a fresh copy of the test program, so that nothing has touched the tables before.
void firstUseFromManyThreads() {
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> wrong{false};
    std::vector<const std::vector<TradeGood>*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < kThreads) {
            }
            const auto& all = TradeGood::all();
            seen[static_cast<std::size_t>(t)] = &all;
            if (all.size() != 36 || findTradeGood(66) != &all.back() || all[9].bannedAtLawLevel != 3 ||
                TradeTables::passagePrice(6, TradeTables::PassageClass::low) != 27000 ||
                TradeTables::modifiedPricePercents(9).purchase != 95)
                wrong = true;
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const auto* table : seen)
        if (table != seen.front())
            wrong = true;
    std::exit(wrong ? 1 : 0);
}

TEST(TradeTablesThreads, TheFirstUseFromSeveralThreadsBuildsOneCompleteTable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(firstUseFromManyThreads(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orv
