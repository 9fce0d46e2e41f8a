// The skill source panel: its menu and label, the levels it shows or edits, and the crew
// overview of the roster for the role.

#include "core/trade/screen/TradeSkillSourceForm.h"
#include "core/travellers/Traveller.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Level = TradeSkillSourceForm::Level;

// A skill left out of the list is absent from the Traveller, which is not the same as rank 0: the
// checks below count an absent skill as -3 and a listed rank 0 as +0.
Traveller traveller(std::string name, std::vector<std::pair<std::string, std::int64_t>> skills, std::int64_t soc = 7,
                    std::int64_t naval = 0, std::int64_t scout = 0) {
    Traveller t;
    t.name = std::move(name);
    for (auto& [skillName, rank] : skills) {
        Skill skill;
        skill.name = skillName;
        skill.rank = rank;
        t.skills.push_back(skill);
    }
    t.soc = soc;
    t.navalRank = naval;
    t.scoutRank = scout;
    return t;
}

// The link to the Traveller is its id alone. The roster vectors in the tests hold copies of the
// Travellers, and a copy keeps the id, so a player made from the original still finds it there.
CampaignPlayer playing(const Traveller& t) {
    return CampaignPlayer{"player", t.id};
}

// The form reads the role from this title. Its opening word marks the negotiator, which brings
// three skill columns and the two mail columns into the crew overview.
constexpr const char* kNegotiator = "Negotiator (Broker / Streetwise / Carouse)";

// Four sources are tried against one roster. The menu is built from the roster and not from the
// chosen source, so its two items must be the same in each case, even when the source points at
// nobody.
TEST(TradeSkillSourceForm, TheMenuListsRosterTravellersAndTheLabelNamesTheSource) {
    const Traveller ann = traveller("Ann", {});
    const Traveller blank = traveller("", {});
    const std::vector<Traveller> travellers{ann, blank};
    // The unnamed Traveller comes first here but second in `travellers`, so the item order checked
    // below can come only from the players. The random id of the middle player matches no
    // Traveller.
    const std::vector<CampaignPlayer> players{playing(blank), CampaignPlayer{"gone", Uuid::random()}, playing(ann)};
    struct Case {
        const char* name;
        TradeSkillSource source;
        const char* label;
        TradeSkillSourceForm::Body body;
    } cases[] = {
        {"outside", TradeSkillSource{}, "Outside / NPC", TradeSkillSourceForm::Body::levelEditor},
        {"Ann", TradeSkillSource::player(ann.id), "Ann", TradeSkillSourceForm::Body::levelSummary},
        {"an empty name", TradeSkillSource::player(blank.id), "Unknown", TradeSkillSourceForm::Body::levelSummary},
        {"a Traveller gone", TradeSkillSource::player(Uuid::random()), "Unknown", TradeSkillSourceForm::Body::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TradeSkillSourceForm form(kNegotiator, c.source, players, travellers);
        EXPECT_EQ(form.sourceLabel(), c.label);
        EXPECT_EQ(form.body(), c.body);
        const auto items = form.menuItems();
        ASSERT_EQ(items.size(), 2u);  // the player without a Traveller is left out
        // An empty name reads differently in two places: "Unnamed Traveller" in the menu and
        // "Unknown" as the source label. A missing Traveller is also labelled "Unknown", so it is
        // the body that tells them apart: a summary for the first, nothing for the second.
        EXPECT_EQ(items[0].title, "Unnamed Traveller");
        EXPECT_EQ(items[0].travellerID, blank.id);
        EXPECT_EQ(items[1].title, "Ann");
    }
    EXPECT_EQ(TradeSkillSourceForm::chosenPlayer(ann.id), TradeSkillSource::player(ann.id));
}

TEST(TradeSkillSourceForm, OutsideLevelsAreTypedWithoutBoundsAndChoosingOutsideAgainResetsThem) {
    const TradeSkillSourceForm fresh("Steward", TradeSkillSource::outside(TradeSkillSet::untrained()), {}, {});
    // withLevel returns a new source and leaves its form as it was. The next edit therefore needs
    // a form built on this result; called on `fresh` again, it would lose the -5.
    TradeSkillSource typed = fresh.withLevel(Level::broker, -5);
    typed = TradeSkillSourceForm("Steward", typed, {}, {}).withLevel(Level::scoutRank, 9'000'000'000'000);
    const TradeSkillSourceForm form("Steward", typed, {}, {});
    EXPECT_EQ(form.level(Level::broker), -5);
    EXPECT_EQ(form.level(Level::scoutRank), 9'000'000'000'000);
    // A level nobody typed keeps the value of the untrained set, here 7 for social standing.
    EXPECT_EQ(form.level(Level::socialStanding), 7);
    // Outside / NPC… gives the defaults, whatever was typed.
    const TradeSkillSource again = TradeSkillSourceForm::chosenOutside();
    EXPECT_EQ(again, TradeSkillSource::outside(TradeSkillSet::untrained()));
    EXPECT_EQ(TradeSkillSourceForm::chosenOutside(), again);
    // A player source reads the defaults in the editor's fields, and typing makes it outside.
    const TradeSkillSourceForm player("Steward", TradeSkillSource::player(Uuid::random()), {}, {});
    // The id belongs to no Traveller, so there are no real levels to read and the field falls back
    // to the untrained -3.
    EXPECT_EQ(player.level(Level::carouse), -3);
    // A default set with one level changed: the comparison below also proves that typing Admin
    // leaves the other levels at their defaults and carries nothing over from the player.
    TradeSkillSet expected;
    expected.admin = 2;
    EXPECT_EQ(player.withLevel(Level::admin, 2), TradeSkillSource::outside(expected));
}

TEST(TradeSkillSourceForm, AChosenTravellersLevelsAreItsSkillsSocialStandingAndRanks) {
    const Traveller ann = traveller("Ann", {{"Broker", 2}, {"Admin", 1}}, 12, 3, 1);
    const std::vector<Traveller> travellers{ann};
    // No players are given, yet the levels are found: the summary looks the id up among the
    // Travellers and does not ask whether that Traveller is in the roster.
    const TradeSkillSourceForm form("Steward", TradeSkillSource::player(ann.id), {}, travellers);
    // In the order of levels(): Broker 2, three absent skills at -3, Admin 1, social standing 12,
    // naval rank 3 and scout rank 1.
    const std::vector<std::int64_t> expected{2, -3, -3, -3, 1, 12, 3, 1};
    std::vector<std::int64_t> shown;
    for (Level level : TradeSkillSourceForm::levels())
        shown.push_back(form.summaryLevel(level));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(TradeSkillSourceForm::levelLabel(Level::socialStanding), "Social Standing");
}

// The same five players serve the three titles, so a change in order or columns comes from the
// title. The player without a Traveller drops out, which leaves four suggestions.
TEST(TradeSkillSourceForm, TheCrewOverviewRanksTheRosterForTheRole) {
    const Traveller a = traveller("A", {{"Broker", 2}, {"Carouse", 0}}, 12, 3, 1);  // no Streetwise
    const Traveller b = traveller("B", {{"Broker", 1}, {"Streetwise", 1}, {"Carouse", 1}, {"Steward", 2}}, 6);
    const Traveller c = traveller("C", {{"Streetwise", 3}, {"Carouse", 0}, {"Steward", 2}}, 2);
    const Traveller d = traveller("", {{"Steward", 1}}, 0);
    const std::vector<Traveller> travellers{a, b, c, d};
    const std::vector<CampaignPlayer> players{playing(a), playing(b), CampaignPlayer{"gone", Uuid::random()},
                                              playing(c), playing(d)};

    const TradeSkillSourceForm negotiator(kNegotiator, TradeSkillSource{}, players, travellers);
    const auto ranked = negotiator.crewSuggestions();
    ASSERT_EQ(ranked.size(), 4u);
    // Sums: A −1, B 3, C 0, D −9; B and then C, A, the unnamed one.
    EXPECT_EQ(ranked[0].name, "B");
    EXPECT_EQ(ranked[1].name, "C");
    EXPECT_EQ(ranked[3].name, "Unnamed Traveller");
    EXPECT_EQ(negotiator.overviewHeader(),
              (std::vector<std::string>{"", "Broker", "Streetwise", "Carouse", "Best DM", "Rank (Mail)", "SOC (Mail)"}));
    // Traced for A: Broker +2, Streetwise absent and so -3, Carouse +0. The best of the three is
    // +2, the rank is the larger of naval 3 and scout 1, and social standing 12 gives +2. The sum
    // of -1 sets the order but has no column of its own.
    EXPECT_EQ(negotiator.overviewRow(ranked[2]),
              (std::vector<std::string>{"A", "+2", "-3", "+0", "+2", "+3", "+2"}));
    EXPECT_EQ(negotiator.overviewRow(ranked[1]).back(), "-2");  // SOC 2
    EXPECT_EQ(negotiator.overviewRow(ranked[0]).back(), "+0");  // SOC 6
    EXPECT_EQ(negotiator.overviewRow(ranked[3]).back(), "-3");  // SOC 0
    EXPECT_EQ(ranked[2].sum, -1);
    // B leads alone, with 3 against 0 for C, so its row may stand out.
    EXPECT_TRUE(TradeSkillSourceForm::emphasizesFirst(ranked));
    EXPECT_EQ(negotiator.overviewMaximumWidth(), 500);

    // The steward role: one skill, no Best DM, no mail columns; B and C share the top sum.
    const TradeSkillSourceForm steward("Steward", TradeSkillSource{}, players, travellers);
    const auto stewards = steward.crewSuggestions();
    EXPECT_EQ(steward.overviewHeader(), (std::vector<std::string>{"", "Steward"}));
    ASSERT_EQ(stewards.size(), 4u);
    // B and C both have Steward 2, and B comes first as it does in the roster. The unnamed one
    // follows with 1 and A is last, since without the skill it counts as -3.
    EXPECT_EQ(stewards[0].name, "B");
    EXPECT_EQ(stewards[1].name, "C");
    EXPECT_EQ(steward.overviewRow(stewards[0]), (std::vector<std::string>{"B", "+2"}));
    // With 2 against 2 there is no single best candidate, so the first row must not be singled
    // out.
    EXPECT_FALSE(TradeSkillSourceForm::emphasizesFirst(stewards));
    EXPECT_EQ(steward.overviewMaximumWidth(), 400);

    // Another title without the negotiator's prefix still shows Best DM.
    const TradeSkillSourceForm other("Purser", TradeSkillSource{}, players, travellers);
    // The title is neither of the two known roles: it is judged by Steward alone and gets no mail
    // columns.
    EXPECT_EQ(other.overviewHeader(), (std::vector<std::string>{"", "Steward", "Best DM"}));

    // Candidates come from the players, so four Travellers without a player give an empty list.
    // The next check passes such a list on, which must be accepted although it has no first entry.
    EXPECT_TRUE(TradeSkillSourceForm(kNegotiator, TradeSkillSource{}, {}, travellers).crewSuggestions().empty());
    EXPECT_FALSE(TradeSkillSourceForm::emphasizesFirst({}));
}

// Zero takes a plus sign. The smallest 64-bit value has no positive counterpart, so writing the
// sign apart and negating the rest would overflow; its digits must come out whole.
TEST(TradeSkillSourceForm, ModifiersAreWrittenWithTheirSign) {
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "+0"}, {2, "+2"}, {-3, "-3"}, {INT64_MIN, "-9223372036854775808"}};
    for (const Case& c : cases)
        EXPECT_EQ(signedModifierText(c.value), c.text);
}

}  // namespace
}  // namespace orv
