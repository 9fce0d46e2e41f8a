/*
 * Checks the money and count texts of the market rows and the totals behind them. A total is an
 * optional: when a product, or the balance after crediting it, leaves the 64-bit range, it is
 * empty and rowTotalText shows a dash.
 */
#include "core/trade/screen/TradeMarketTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv::test {
namespace {

namespace texts = TradeMarketTexts;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(TradeMarketTexts, APassengerRowHasNoTotalWhenItOrTheCreditsItWouldBringLeaveTheRange) {
    const auto offer = [](std::int64_t count, std::int64_t fare) {
        return PassengerOffer{Uuid::random(), {}, TradeTables::PassageClass::high, count, fare};
    };
    // capacity limits what is added to credits, not the total shown. With three berths both fares
    // are booked, and kMax - 150 + 200 passes the top; the first overflow case fails earlier, as 3
    // × 2^62 is itself above 2^63 - 1.
    struct Case {
        const char* name;
        PassengerOffer offer;
        std::int64_t capacity;
        std::optional<std::int64_t> credits;
        const char* text;
    } cases[] = {
        {"fits", offer(5, 1000), 3, 1000, "Cr5000 total"},
        {"count × fare too large", offer(3, std::int64_t{1} << 62), 3, 0, "—"},
        {"the booked fares pass the credits' top", offer(2, 100), 3, kMax - 150, "—"},
        // Only the fares the berths allow are credited: one berth, Cr100, fits below the top.
        {"one berth of two fits", offer(2, 100), 1, kMax - 150, "Cr200 total"},
        // No campaign or no berth: nothing would be credited.
        {"no campaign", offer(2, 100), 3, std::nullopt, "Cr200 total"},
        {"no berth", offer(2, 100), 0, kMax, "Cr200 total"},
        {"a negative balance stays allowed", offer(2, 100), 3, -5000, "Cr200 total"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts::rowTotalText(texts::passengerRowTotal(c.offer, c.capacity, c.credits)), c.text);
    }
}

TEST(TradeMarketTexts, CellsAndCheckedTotals) {
    EXPECT_EQ(texts::countInParentheses(12), "(12)");
    EXPECT_EQ(texts::paxText(1), "1 pax");
    EXPECT_EQ(texts::creditsEachText(6500), "Cr6500 each");
    EXPECT_EQ(texts::creditsPerTonText(12500), "Cr12500/ton");
    EXPECT_EQ(texts::rowTotalText(std::int64_t{12000}), "Cr12000 total");
    EXPECT_TRUE(texts::mailFits(3));
    EXPECT_FALSE(texts::mailFits(kMax / 1000));
    // 80 tons × 2700 = 216000; the lot below multiplies 3 by half the maximum and so gets no
    // total.
    EXPECT_EQ(texts::cargoLotTotal({Uuid::random(), 11, 80, 2700, false}), 216000);
    EXPECT_FALSE(texts::cargoLotTotal({Uuid::random(), 11, 3, kMax / 2, false}));
}

}  // namespace
}  // namespace orv::test
