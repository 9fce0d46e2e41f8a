// The player rolls panel and the checks list: which rows show, the modifiers and statuses, the
// typed entries, and that a typed roll's status is the check the generation then records.

#include "TradeScreenFixture.h"
#include "core/trade/screen/TradeChecksList.h"
#include "core/trade/screen/TradePlayerRolls.h"
#include "core/util/RandomSource.h"

namespace orv::test {
namespace {

using namespace TradePlayerRolls;
using Step = TradeCheck::Step;
using Cat = TradeCategory;

// Flattens the groups into one list, each group name followed by its row labels, so a single
// comparison covers which rows show and in what order.
std::vector<std::string_view> shown(const std::vector<RollGroup>& groups) {
    std::vector<std::string_view> names;
    for (const RollGroup& g : groups) {
        names.push_back(g.name);
        for (const RollRow& row : g.rows)
            names.push_back(row.label);
    }
    return names;
}

// Searches with the four categories and the black market on, because a row exists only inside a
// visible group. A step with no row fails the test but still returns an empty row, so the caller
// runs on.
RollRow rowOf(Step step) {
    for (const RollGroup& g : visibleGroups({Cat::passengers, Cat::freight, Cat::mail, Cat::cargo}, true))
        for (const RollRow& row : g.rows)
            if (row.step == step)
                return row;
    ADD_FAILURE() << "no row";
    return {};
}

TEST(TradePlayerRolls, GroupsFollowTheCategoriesAndTheBlackMarketSwitch) {
    using V = std::vector<std::string_view>;
    // The black market switch adds a row to the cargo group, so without categories it shows
    // nothing.
    EXPECT_TRUE(visibleGroups({}, true).empty());
    EXPECT_EQ(shown(visibleGroups({Cat::mail}, true)), (V{"Mail", "Mail"}));
    EXPECT_EQ(shown(visibleGroups({Cat::cargo}, false)), (V{"Speculative Cargo", "Supplier"}));
    EXPECT_EQ(shown(visibleGroups({Cat::cargo, Cat::passengers, Cat::freight, Cat::mail}, true)),
              (V{"Passengers", "High", "Middle", "Basic", "Low", "Freight", "Major", "Minor", "Incidental", "Mail",
                 "Mail", "Speculative Cargo", "Supplier", "Black Market"}));
    EXPECT_EQ(visibleGroups({Cat::mail}, false)[0].rule, "Roll 2D. If result with DMs is 12+ there is mail. Page 241.");
}

TEST(TradePlayerRolls, StatusShowsTheTypedCheckOrTheDMOrTheKeptResult) {
    // A typed value comes first, then the switch, then the modifier. With a target the effect is
    // the sum minus the target, so 5 + 3 = 8 against 12 gives -4, and exactly 12 succeeds with +0.
    // Passenger and freight rows have no target here and stay neutral. In the last case the sum
    // stops at the maximum and 8 is taken from that.
    struct Case {
        Step step;
        std::optional<std::int64_t> value;
        bool checked;
        std::int64_t modifier;
        RollStatus expected;
    } cases[] = {
        {Step::supplier, 8, true, 2, {"2D 8 +2 = 10 vs 8+ \u2192 success, Effect +2", StatusTone::success}},
        {Step::mail, 5, true, 3, {"2D 5 +3 = 8 vs 12+ \u2192 failure, Effect -4", StatusTone::failure}},
        {Step::mail, 9, true, 3, {"2D 9 +3 = 12 vs 12+ \u2192 success, Effect +0", StatusTone::success}},
        {Step::passengersHigh, 9, true, -2, {"2D 9 -2 = 7", StatusTone::primary}},
        // A value shows its check even while the row is off.
        {Step::freightMajor, 7, false, 0, {"2D 7 +0 = 7", StatusTone::primary}},
        {Step::mail, std::nullopt, false, 3, {"won't reroll \u2014 keeping its previous result", StatusTone::secondary}},
        {Step::mail, std::nullopt, true, 3, {"DM +3", StatusTone::secondary}},
        {Step::mail, std::nullopt, true, 0, {"DM +0", StatusTone::secondary}},
        {Step::mail, std::nullopt, true, -2, {"DM -2", StatusTone::secondary}},
        // Typed rolls are unbounded; the sum saturates.
        {Step::supplier, std::numeric_limits<std::int64_t>::max(), true, 5,
         {"2D 9223372036854775807 +5 = 9223372036854775807 vs 8+ \u2192 success, Effect +9223372036854775799",
          StatusTone::success}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.text);
        EXPECT_EQ(rollStatus(rowOf(c.step), c.value, c.checked, c.modifier, "Ann"), c.expected);
    }
}

TEST(TradePlayerRolls, EntriesReadAsWholeNumbersOrNothing) {
    // The whole text has to be one optional sign and digits: spaces aren't trimmed, and a number
    // outside the 64-bit range reads as nothing instead of being clamped. The smallest value is
    // still accepted.
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"+7", 7}, {"15", 15}, {"-5", -5}, {"0", 0}, {"7a", std::nullopt}, {" 7", std::nullopt},
        {"7 ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"", std::nullopt},
        {"+-5", std::nullopt}, {"--5", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseRollEntry(c.text), c.value);
    }
    EXPECT_EQ(rollEntryText(-1), "-1");
    EXPECT_EQ(rollEntryText(std::nullopt), "");
}

TEST(TradePlayerRolls, SupplierModifierCountsAdminOnlyFromTechLevel8) {
    ModifierInputs inputs;
    inputs.negotiator.admin = 1;  // broker, streetwise and carouse untrained
    inputs.origin = TradeWorldProfile{};
    inputs.origin->starport = Starport::typeX;
    // Admin 1 is ignored at 7 and counted at 8, one step either side of the limit.
    for (auto [tl, expected] : {std::pair{7, 0}, std::pair{8, 1}}) {
        inputs.origin->techLevel = tl;
        EXPECT_EQ(rollModifier(Step::supplier, inputs), expected) << tl;
    }
    // The tech level is still 8 from the loop's last pass, so the modifier is 1 - 1 = 0.
    inputs.supplierFailures = 1;
    EXPECT_EQ(rollModifier(Step::supplier, inputs), 0);
    // Without an origin world the modifier is 0 for each market step, even with the skill and the
    // failure still set.
    inputs.origin.reset();
    for (Step step : marketSteps())
        EXPECT_EQ(rollModifier(step, inputs), 0);
}

TEST(TradeChecksList, NotesOnlyUnderAFailedSupplierSearch) {
    using TradeChecksList::notFoundNote;
    // 5 + 2 = 7 misses 8 and gets the note; 6 + 2 = 8 just reaches it and doesn't. Failed mail and
    // buyer checks get none, nor does a check without a target.
    EXPECT_TRUE(notFoundNote(check(Step::supplier, 5, 2, 8)));
    EXPECT_FALSE(notFoundNote(check(Step::supplier, 6, 2, 8)));
    EXPECT_TRUE(notFoundNote(check(Step::blackMarketSupplier, 1, 0, 8))->starts_with("No black-market contact"));
    EXPECT_FALSE(notFoundNote(check(Step::mail, 2, 0, 12)));
    EXPECT_FALSE(notFoundNote(check(Step::buyer, 2, 0, 8)));
    EXPECT_FALSE(notFoundNote(check(Step::passengersHigh, 2, 0, std::nullopt)));
    EXPECT_EQ(TradeChecksList::stepLabel(Step::blackMarketSupplier), "Black Market");
    EXPECT_EQ(TradeChecksList::stepLabel(Step::freight), "Freight");
    EXPECT_EQ(TradeChecksList::sourceLabel(TradeCheck::Source::entered), "Player");
    EXPECT_EQ(TradeChecksList::sourceLabel(TradeCheck::Source::rolled), "Rolled");
}

TEST_F(TradeScreenTest, FailedSupplierAttemptsOfTheCampaignsMonthLowerTheModifier) {
    useCampaigns({campaignAt(kRegina, 120)});
    TradeMarket market = storedMarket(kRegina);
    market.supplierAttempts = 1;
    market.supplierAttemptsMonth = tradeMonthIndex(campaignAt(kRegina, 120).date);
    // Stored before show(), so the session opens with the failed attempt already in its market.
    universe().upsertTradeMarket(market);
    TradeSession& s = show();
    ASSERT_TRUE(s.market());
    const std::int64_t lowered = rollModifier(Step::supplier, modifierInputs(s));
    // An attempt counts only in the month it was recorded for. Moved one month back it drops out,
    // and the modifier rises by 1.
    market.supplierAttemptsMonth -= 1;
    s.storeMarket(market);
    EXPECT_EQ(rollModifier(Step::supplier, modifierInputs(s)), lowered + 1);
}

TEST_F(TradeScreenTest, RollForMeStoresTwoDiceAndLeavesTheSwitch) {
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    // Switched off first, to show that rolling stores a value without turning the row on again.
    s.setStepChecked(Step::mail, false);
    ScriptedRandom dice;
    dice.ints({6, 6});
    rollForMe(s, &TradeManualRolls::mail);
    EXPECT_EQ(s.manualRolls().mail, 12);
    EXPECT_FALSE(s.checkedRows().contains(Step::mail));
    // An unreadable entry clears the 12 instead of leaving the old roll in place.
    setRollEntry(s, &TradeManualRolls::mail, "x");
    EXPECT_FALSE(s.manualRolls().mail);
}

TEST_F(TradeScreenTest, ATypedRollsStatusIsTheCheckTheGenerationRecords) {
    useCampaigns({campaignAt(kRegina, 120)});
    TradeSession& s = show();
    ASSERT_EQ(s.coordinates(), kRegina);
    setRollEntry(s, &TradeManualRolls::supplier, "2");
    setRollEntry(s, &TradeManualRolls::mail, "+9");
    setRollEntry(s, &TradeManualRolls::passengerHigh, "7");
    SeededRandom random{55};

    // Computes the status first and generates afterwards, since a failed supplier search changes
    // the modifier for the next try; computed later, the text would be a point lower than the
    // recorded check. Returns the recorded modifier so two runs can be compared.
    auto expectRecorded = [&](Step step, std::optional<std::int64_t> value) -> std::int64_t {
        const RollRow row = rowOf(step);
        const RollStatus status =
            rollStatus(row, value, true, rollModifier(step, modifierInputs(s)), s.negotiatorLabel());
        s.startMarketGeneration();
        // The generation's result has to be delivered before the market is read.
        deliver();
        const TradeCheck* recorded = s.market() ? firstCheckOf(*s.market(), step) : nullptr;
        // ASSERT macros need a function returning void, so the missing check is reported by hand.
        if (!recorded) {
            ADD_FAILURE() << "no check recorded";
            return 0;
        }
        EXPECT_EQ(recorded->source, TradeCheck::Source::entered);
        EXPECT_EQ(recorded->summary(), status.text);
        EXPECT_EQ(recorded->label, s.negotiatorLabel());
        return recorded->modifier;
    };
    const std::int64_t first = expectRecorded(Step::supplier, 2);
    // The failed search stays on with its typed roll, and the next one is a point lower.
    EXPECT_TRUE(s.checkedRows().contains(Step::supplier));
    EXPECT_EQ(s.manualRolls().supplier, 2);
    const std::int64_t second = expectRecorded(Step::supplier, 2);
    EXPECT_EQ(second, first - 1);
    EXPECT_TRUE(TradeChecksList::notFoundNote(*firstCheckOf(*s.market(), Step::supplier)));

    // A generation leaves at most a failed supplier search switched on, so the rows are switched
    // on again before the mail roll is used.
    s.setCheckedRows(TradeSteps(marketSteps()));
    expectRecorded(Step::mail, 9);
    s.setCheckedRows(TradeSteps(marketSteps()));
    expectRecorded(Step::passengersHigh, 7);
}

TEST_F(TradeScreenTest, ChecksKeepTheGenerationsOrderAndARegeneratedSupplierComesLast) {
    useCampaigns({campaignAt(kRegina, 120)});
    TradeSession& s = show();
    s.setBlackMarket(true);
    setRollEntry(s, &TradeManualRolls::supplier, "2");  // fails at Regina for an outside negotiator
    // 12 makes this search succeed, so only the ordinary supplier search stays on afterwards.
    setRollEntry(s, &TradeManualRolls::blackMarketSupplier, "12");
    setRollEntry(s, &TradeManualRolls::mail, "12");
    SeededRandom random{7};
    s.startMarketGeneration();
    deliver();
    auto labels = [&s] {
        std::vector<std::string_view> out;
        for (const TradeCheck& c : s.market()->checks)
            out.push_back(TradeChecksList::stepLabel(c.step));
        return out;
    };
    using V = std::vector<std::string_view>;
    ASSERT_TRUE(s.market());
    EXPECT_EQ(labels(), (V{"High", "Middle", "Basic", "Low", "Major", "Minor", "Incidental", "Mail", "Black Market",
                           "Supplier"}));
    ASSERT_EQ(s.checkedRows(), TradeSteps{Step::supplier});
    s.setCheckedRows(TradeSteps{Step::supplier});
    // Move the supplier elsewhere first, to see the regenerated check go to the end.
    TradeMarket moved = *s.market();
    // Brings the last check, Supplier, to the front; end() - 1 needs the list to be non-empty.
    std::rotate(moved.checks.begin(), moved.checks.end() - 1, moved.checks.end());
    s.storeMarket(moved);
    s.startMarketGeneration();
    deliver();
    EXPECT_EQ(labels().back(), "Supplier");
    // High in front again shows that the old supplier check was removed, not just followed by a
    // second one.
    EXPECT_EQ(labels().front(), "High");
}

}  // namespace
}  // namespace orv::test
