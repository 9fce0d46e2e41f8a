/*
 * Checks the path from a stored dice roll to a paid berthing fee: the roll is read from a system's
 * notes, multiplied by the rate of the starport class, shown on a button and taken from the common
 * credits. Missing or overflowing values travel along this path as an empty optional, so the
 * payment at the end is refused instead of using a wrong number. The texts that name a world or
 * its system are checked as well.
 */
#include "core/campaign/screen/BerthingFees.h"

#include "core/model/HexData.h"
#include "core/model/WorldData.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

TEST(BerthingFees, RatesAndPayablePortsByClass) {
    struct Row {
        Starport port;
        std::int64_t rate;
        bool payable;
    };
    // A port is payable exactly where its rate is above zero. F is charged like B and G like D,
    // while E, X, H and Y cost nothing.
    const Row rows[] = {{Starport::typeA, 1000, true}, {Starport::typeB, 500, true}, {Starport::typeC, 100, true},
                        {Starport::typeD, 10, true},   {Starport::typeE, 0, false},  {Starport::typeX, 0, false},
                        {Starport::typeF, 500, true},  {Starport::typeG, 10, true},  {Starport::typeH, 0, false},
                        {Starport::typeY, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(code(row.port));
        EXPECT_EQ(berthingRate(row.port), row.rate);
        EXPECT_EQ(berthingPayable(row.port), row.payable);
    }
}

TEST(BerthingFees, TheFirstRollLineOfTheNotesIsTheRoll) {
    struct Row {
        std::string_view notes;
        std::optional<std::int64_t> roll;
    };
    // The prefix must open the line in this exact case. Spaces and tabs around the number are
    // trimmed but a carriage return is not, and one sign is allowed. A number one past either end
    // of the 64-bit range would not fit and gives no roll.
    const Row rows[] = {
        {"Berthing roll: 4", 4},
        {"Highport\n\nBerthing roll: 3\nBerthing roll: 6", 3},
        {"Berthing roll:  +5 \t", 5},
        {"Berthing roll: \u00a06\u3000", 6},  // other space separators trim too
        {"Berthing roll: -2", -2},
        {"Berthing roll: 0", 0},
        {"berthing roll: 4", std::nullopt},
        {" Berthing roll: 4", std::nullopt},
        {"Berthing roll: 4x\nBerthing roll: 5", std::nullopt},  // a bad first line hides the later ones
        {"Berthing roll: ", std::nullopt},
        {"Berthing roll: +-3", std::nullopt},
        {"Berthing roll: 4 5", std::nullopt},
        {"Berthing roll: 4\r", std::nullopt},
        {"Berthing roll: 9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"Berthing roll: -9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"Berthing roll: 9223372036854775808", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.notes);
        EXPECT_EQ(storedBerthingRoll(row.notes), row.roll);
    }
    // Empty notes get no leading line break. Otherwise the roll goes on a line of its own at the
    // end.
    EXPECT_EQ(notesWithBerthingRoll("", 4), "Berthing roll: 4");
    EXPECT_EQ(notesWithBerthingRoll("Highport", 4), "Highport\nBerthing roll: 4");
    // The new line lands behind the unreadable one, and the first roll line decides, so there is
    // still no roll.
    EXPECT_EQ(storedBerthingRoll(notesWithBerthingRoll("Berthing roll: 4x", 2)), std::nullopt);
}

TEST(BerthingFees, TheRollOfTheSystemComesFromTheUniverseBeforeTheCampaignCopy) {
    HexData copy;
    copy.notes = "Berthing roll: 2";
    HexData record = copy;
    record.notes = "Berthing roll: 5";
    // Both places hold a roll, and the record's 5 wins over the copy's 2. The copy is used only
    // when there is no record at all.
    EXPECT_EQ(berthingRollOf(&record, copy), 5);
    record.notes = "";
    EXPECT_EQ(berthingRollOf(&record, copy), std::nullopt);  // the referee removed it
    EXPECT_EQ(berthingRollOf(nullptr, copy), 2);
}

WorldData port(Starport starport) {
    WorldData world;
    world.uwp.starport = starport;
    return world;
}

TEST(BerthingFees, FeesLabelsAndWhenTheyArePayable) {
    // The fee is roll times rate, here 4 * 500.
    EXPECT_EQ(berthingFee(4, Starport::typeB), 2000);
    EXPECT_EQ(berthingFee(4, Starport::typeF), 2000);
    EXPECT_EQ(berthingFee(4, Starport::typeG), 40);
    // A free port gives a fee of 0, which is a known amount. An empty result is kept for products
    // that do not fit, as in the A port case below.
    EXPECT_EQ(berthingFee(4, Starport::typeE), 0);
    EXPECT_EQ(berthingFee(-3, Starport::typeA), -3000);
    EXPECT_EQ(berthingFee(std::numeric_limits<std::int64_t>::max(), Starport::typeA), std::nullopt);
    // A fee of 0 is still shown as an amount; only an unknown fee drops the brackets.
    EXPECT_EQ(berthingButtonLabel(2000), "Berthing Fees (Cr2000)");
    EXPECT_EQ(berthingButtonLabel(0), "Berthing Fees (Cr0)");
    EXPECT_EQ(berthingButtonLabel(std::nullopt), "Berthing Fees");

    const WorldData b = port(Starport::typeB);
    const WorldData e = port(Starport::typeE);
    EXPECT_TRUE(canPayBerthingFee(TravelState::docked, &b));
    EXPECT_TRUE(canPayBerthingFee(TravelState::landed, &b));
    for (TravelState away : {TravelState::orbit, TravelState::transit, TravelState::hyperspace})
        EXPECT_FALSE(canPayBerthingFee(away, &b));
    // Being docked is not enough: the port must also charge, and there must be a world.
    EXPECT_FALSE(canPayBerthingFee(TravelState::docked, &e));
    EXPECT_FALSE(canPayBerthingFee(TravelState::docked, nullptr));
}

TEST(BerthingFees, PaymentsOutsideTheRangeAreRefused) {
    const BerthingPayment paid = payBerthingFee(1500, 2000);
    EXPECT_EQ(paid.commonCredits, -500);  // nothing compares the balance with the fee
    EXPECT_EQ(paid.message, "Paid Cr2000 in berthing fees.");
    // A negative roll makes a negative fee, and paying it adds to the balance: 100 + 3000.
    EXPECT_EQ(payBerthingFee(100, -3000).commonCredits, 3100);

    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // An unknown fee, then differences that leave the 64-bit range by one. In the last pair -2 -
    // max is one below min, whereas -1 - max would just fit.
    for (const auto& [credits, fee] : {std::pair<std::int64_t, std::optional<std::int64_t>>{0, std::nullopt},
                                       {min, 1}, {max, -1}, {-2, max}}) {
        SCOPED_TRACE(credits);
        const BerthingPayment refused = payBerthingFee(credits, fee);
        // A refusal hands back no balance, so a caller has nothing to store by mistake.
        EXPECT_FALSE(refused.commonCredits);
        EXPECT_EQ(refused.message, "Nothing was paid: the amount is out of range.");
    }
    // "Berthing roll: 9223372036854775807" at an A starport.
    EXPECT_FALSE(payBerthingFee(0, berthingFee(*storedBerthingRoll("Berthing roll: 9223372036854775807"),
                                               Starport::typeA)).commonCredits);
}

TEST(BerthingFees, WikiAndWorldInfoNameTheBody) {
    HexData hex;
    hex.starSystem.name = "Regina";
    WorldData world;
    world.name = "Ruie";
    EXPECT_EQ(wikiLookUpHelp(hex, world), "Look up Ruie in the Traveller Wiki.");
    EXPECT_EQ(worldInfoHelp(world), "Opens the full world info for Ruie.");
    // Without a name of its own the body is looked up under its system's name, but the world info
    // text says "this body" instead.
    world.name.clear();
    EXPECT_EQ(wikiLookUpName(hex, world), "Regina");
    EXPECT_EQ(worldInfoHelp(world), "Opens the full world info for this body.");
}

}  // namespace
}  // namespace orv
