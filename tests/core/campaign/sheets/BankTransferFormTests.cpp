/*
 * Exercises the form that moves money between a Traveller's cash and bank. Each table row builds a
 * fresh world, sets both balances, fills in direction and amount, then compares the shortfall
 * text, the enabling and the outcome of the transfer with the balances in memory. When the
 * transfer runs, the saved file is read back too. The second test keeps one form through two
 * transfers, a change of locale and the removal of its Traveller.
 */
#include "core/campaign/sheets/BankTransferForm.h"

#include "SheetWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::SheetWorld;
using Direction = BankTransferForm::Direction;

// Cash and bank of the Traveller; (0, 0) and a failure when it is gone.
std::pair<std::int64_t, std::int64_t> balances(const VelmariUniverse& universe, const Uuid& id) {
    const Traveller* t = universe.find<Traveller>(id);
    if (!t) {
        ADD_FAILURE() << "no Traveller";
        return {0, 0};
    }
    return {t->cash, t->bank};
}

TEST(BankTransferForm, Cases) {
    struct Case {
        const char* name;
        std::int64_t cash, bank;
        Direction direction;
        std::int64_t amount;
        bool runs;
        std::string shortfall;
        std::int64_t cashAfter, bankAfter;
    };
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // A shortfall text goes with an amount above the source balance: 1001 against 1000, but also 0
    // against -50. Zero or -5 against 10 is refused without a text. In the last row the cash
    // covers the 1, yet kMax + 1 does not fit into 64 bits, so that refusal is silent as well.
    const Case cases[] = {
        {"all the cash", 1000, 0, Direction::toBank, 1000, true, "", 0, 1000},
        {"one more than the cash", 1000, 0, Direction::toBank, 1001, false, "Only Cr1,000 available.", 1000, 0},
        {"from the bank instead", 1000, 5000, Direction::toCash, 1001, true, "", 2001, 3999},
        {"negative cash, nothing asked", -50, 0, Direction::toBank, 0, false, "Only Cr-50 available.", -50, 0},
        {"zero", 10, 0, Direction::toBank, 0, false, "", 10, 0},
        {"negative amount", 10, 0, Direction::toBank, -5, false, "", 10, 0},
        {"bank past the top", 10, kMax, Direction::toBank, 1, false, "", 10, kMax},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SheetWorld world;
        const Uuid id = world.traveller("Ysolde", k.cash);
        (void)world.universe().edit<Traveller>(id, [&](Traveller& t) { t.bank = k.bank; });
        // Finishes the setup's own saves before savesBefore is read, so that the count holds the
        // transfer's save alone.
        world.settle();
        BankTransferForm form(world.universe(), id);
        form.direction = k.direction;
        form.amount = k.amount;
        EXPECT_EQ(form.shortfallText(), k.shortfall);
        EXPECT_EQ(form.canTransfer(), k.runs);
        const int savesBefore = world.universeSaves;
        EXPECT_EQ(form.transfer(), k.runs);
        world.settle();
        EXPECT_EQ(balances(world.universe(), id), std::make_pair(k.cashAfter, k.bankAfter));
        // A refused amount stays as typed; one that went through is cleared, so a second press
        // moves nothing.
        EXPECT_EQ(form.amount, k.runs ? 0 : k.amount);
        EXPECT_EQ(world.universeSaves, savesBefore + (k.runs ? 1 : 0));  // one edit, saved once
        if (k.runs) {
            const auto disk = world.universeOnDisk(world.universe().id());
            ASSERT_TRUE(disk);
            EXPECT_EQ(balances(*disk, id), std::make_pair(k.cashAfter, k.bankAfter));
        }
    }
}

TEST(BankTransferForm, TwoTransfersInARowGroupedTextAndAGoneTraveller) {
    SheetWorld world;
    const Uuid id = world.traveller("Ysolde", 3000);
    BankTransferForm form(world.universe(), id);
    EXPECT_EQ(form.balancesText(), "Cash: Cr3,000    Bank: Cr0");
    form.amount = 1000;
    EXPECT_TRUE(form.transfer());
    form.amount = 500;
    EXPECT_TRUE(form.transfer());
    // The second transfer must start from what the first left: 3000 - 1000 - 500 = 1500.
    EXPECT_EQ(balances(world.universe(), id), std::make_pair(std::int64_t{1500}, std::int64_t{1500}));
    TextServices::setLocale("de_DE");
    form.direction = BankTransferForm::Direction::toCash;
    // One more than the 1500 now in the bank. Direction toCash makes the bank the source, and
    // German grouping writes it with a full stop.
    form.amount = 1501;
    EXPECT_EQ(form.shortfallText(), "Only Cr1.500 available.");
    TextServices::setLocale("en_US");
    world.universe().remove<Traveller>(id);
    world.settle();
    form.amount = 1;
    // Without the Traveller there is no balance to draw on or to name, hence a refusal with an
    // empty text.
    EXPECT_FALSE(form.transfer());
    EXPECT_EQ(form.shortfallText(), "");
}

}  // namespace
}  // namespace orv
