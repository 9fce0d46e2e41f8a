/*
 * Records trade transactions on the selected campaign and checks the note, the credits and the
 * save request that come of each. A recorded transaction appends one note, moves the common
 * credits by the amount and asks for one save. A refused one must leave all three as they were, so
 * the tests read the save counter after the campaigns are set up and compare it after the call.
 * The status returned tells a missing campaign from credits that would leave the 64-bit range.
 */
#include "TradeScreenFixture.h"
#include "core/trade/screen/TradeTransactionLog.h"

#include <limits>

namespace orv::test {
namespace {

CampaignNote noteNumbered(std::int64_t number) {
    CampaignNote note;
    note.number = number;
    note.title = "Earlier";
    return note;
}

// The new number is the largest present plus one, not the count plus one: notes 1, 2 and 7 give 8,
// in whatever order they are stored. When the largest is already the 64-bit maximum, the number
// stays there and is used twice instead of wrapping to a negative one.
TEST_F(TradeScreenTest, TransactionsAreNumberedAfterTheLargestNoteAndMoveTheCredits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::vector<std::int64_t> numbers;
        std::int64_t credits;
        std::int64_t amount;
        std::int64_t number;    // of the new note
        std::int64_t balance;
    } cases[] = {
        {"the first note", {}, 100, 50, 1, 150},
        {"gaps stay", {1, 2, 7}, 100, -300, 8, -200},  // a negative balance is allowed
        {"out of order", {7, 2, 1}, 0, 0, 8, 0},        // amount 0 still writes a note
        {"a hand-edited largest number", {kMax}, 0, 5, kMax, 5},
        {"the balance reaches the largest", {}, kMax - 5, 5, 1, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign campaign = campaignAt(kRegina);
        campaign.commonCredits = c.credits;
        for (std::int64_t n : c.numbers)
            campaign.notes.push_back(noteNumbered(n));
        useCampaigns({campaign});
        // Read after useCampaigns, so that a save asked for during the setup is not counted as the
        // transaction's.
        const std::uint64_t saves = campaigns->latestSaveRequest();

        EXPECT_EQ(recordTradeTransaction(*campaigns, "Title", "**Cr1 total**.", c.amount),
                  TradeTransactionStatus::recorded);
        const Campaign& now = *campaigns->selectedCampaign();
        ASSERT_EQ(now.notes.size(), c.numbers.size() + 1);
        // The new note is appended, so it is the last one even where the earlier numbers are out
        // of order.
        const CampaignNote& note = *(now.notes.end() - 1);
        EXPECT_EQ(note.number, c.number);
        EXPECT_EQ(note.campaignCode, "C1");
        EXPECT_EQ(note.date, campaign.date);
        EXPECT_FALSE(note.showOnCalendar);
        EXPECT_EQ(note.title, "Title");
        EXPECT_EQ(note.content, "**Cr1 total**.");
        EXPECT_EQ(now.commonCredits, c.balance);
        EXPECT_EQ(campaigns->latestSaveRequest(), saves + 1);
    }
}

// The second call must see the note written by the first, or both would be number 1. The date is
// the campaign's own, which a transaction does not advance, while the ids still differ.
TEST_F(TradeScreenTest, TwoTransactionsInARowGetConsecutiveNumbersAndOneDate) {
    useCampaigns({campaignAt(kRegina)});
    recordTradeTransaction(*campaigns, "A", "a", 1);
    recordTradeTransaction(*campaigns, "B", "b", 2);
    const Campaign& now = *campaigns->selectedCampaign();
    ASSERT_EQ(now.notes.size(), 2u);
    const CampaignNote& first = *now.notes.begin();
    const CampaignNote& second = *(now.notes.begin() + 1);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(first.date, second.date);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(now.commonCredits, 3);
}

TEST_F(TradeScreenTest, ATransactionIsRefusedWithoutACampaignOrPastTheCreditRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    useCampaigns({});
    std::uint64_t saves = campaigns->latestSaveRequest();
    EXPECT_EQ(recordTradeTransaction(*campaigns, "T", "c", 10), TradeTransactionStatus::noCampaign);
    EXPECT_EQ(campaigns->latestSaveRequest(), saves);

    // A campaign is there but another code is selected.
    useCampaigns({campaignAt(kRegina)}, "OTHER");
    saves = campaigns->latestSaveRequest();
    EXPECT_EQ(recordTradeTransaction(*campaigns, "T", "c", 10), TradeTransactionStatus::noCampaign);
    EXPECT_EQ(campaigns->latestSaveRequest(), saves);
    // The campaign that exists but is not selected must not receive the note in place of the
    // missing one.
    EXPECT_TRUE(campaigns->campaigns().begin()->notes.empty());

    // One step past either end: max - 4 + 5 is max + 1, and min + 4 - 5 is min - 1. The sum has to
    // be checked before it is made, since signed overflow is undefined.
    struct Case {
        std::int64_t credits;
        std::int64_t amount;
    } cases[] = {{kMax - 4, 5}, {kMin + 4, -5}, {kMax, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credits);
        Campaign campaign = campaignAt(kRegina);
        campaign.commonCredits = c.credits;
        useCampaigns({campaign});
        saves = campaigns->latestSaveRequest();
        EXPECT_EQ(recordTradeTransaction(*campaigns, "T", "c", c.amount), TradeTransactionStatus::creditsOutOfRange);
        EXPECT_EQ(campaigns->latestSaveRequest(), saves);
        // A refusal is complete: neither half of the transaction, credits or note, may be kept
        // without the other.
        EXPECT_EQ(campaigns->selectedCampaign()->commonCredits, c.credits);
        EXPECT_TRUE(campaigns->selectedCampaign()->notes.empty());
    }
}

}  // namespace
}  // namespace orv::test
