/*
 * Checks how an old player record, which mixes person and character, is split into a Traveller and
 * a CampaignPlayer roster entry. Scores, skills, money and ranks go to the Traveller; the player's
 * own name and the four accrual markers go to the roster entry. The Traveller has to be made
 * first, because the roster entry stores its id.
 */
#include "core/campaign/screen/LegacyPlayers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Reduces each skill to name and rank in stored order, so a comparison ignores the rest of a Skill
// but still catches a changed order.
std::vector<std::pair<std::string, std::int64_t>> skillsOf(const Traveller& t) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const Skill& s : t.skills)
        out.emplace_back(s.name, s.rank);
    return out;
}

TEST(LegacyPlayersTest, ThePlayerBecomesATravellerAndARosterEntry) {
    PlayerInfo p;
    p.id = Uuid::random();
    p.name = "Ann";
    p.characterName = "Jax";
    p.role = "Pilot";
    p.training = "Gun Combat";
    p.trainingSkillLevel = 1;
    p.weeks = 3;
    p.period = 2;
    p.pendingEDUCheck = true;
    p.cash = 100, p.bank = 200, p.pension = 300, p.debt = 400, p.monthlyPayment = 500, p.livingExpenses = 600;
    p.jtas = true;
    p.notes = "scar";
    p.broker = 0, p.streetwise = 2, p.carouse = 1, p.steward = 0, p.admin = -1;
    p.socialStanding = 10;
    p.navalRank = 3, p.scoutRank = 1;
    p.isNPC = true;
    p.salary = 1200;
    p.pensionAccruedMonth = 1, p.monthlyPaymentAccruedMonth = 2, p.livingExpensesAccruedMonth = 3,
    p.salaryAccruedMonth = 4;

    const Traveller t = travellerFromLegacyPlayer(p);
    EXPECT_NE(t.id, p.id);
    EXPECT_EQ(t.name, "Jax");
    EXPECT_EQ(t.title, "Pilot");
    EXPECT_EQ(t.species, "Human");
    EXPECT_EQ(t.age, 18);
    for (std::int64_t v : {t.str, t.dex, t.end, t.int_, t.edu, t.currentSTR, t.currentDEX, t.currentEND,
                           t.currentINT, t.currentEDU})
        EXPECT_EQ(v, 7);
    EXPECT_EQ(t.soc, 10);
    EXPECT_EQ(t.currentSOC, 10);
    EXPECT_EQ(t.psi, 0);
    // Broker and Steward had level 0 and yield no skill, while Admin at -1 is kept: the filter is
    // "not zero", not "above zero".
    EXPECT_EQ(skillsOf(t), (std::vector<std::pair<std::string, std::int64_t>>{
                               {"Streetwise", 2}, {"Carouse", 1}, {"Admin", -1}}));
    EXPECT_EQ(t.training.name, "Gun Combat");
    EXPECT_EQ(t.training.rank, 1);
    EXPECT_EQ(t.weeks, 3);
    EXPECT_EQ(t.studyPeriod, 2);
    // The old record had this flag set, but it is not carried over, although the weeks and the
    // period are.
    EXPECT_FALSE(t.pendingEDUCheck);
    EXPECT_EQ((std::vector<std::int64_t>{t.cash, t.bank, t.pension, t.debt, t.monthlyPayment, t.livingExpenses}),
              (std::vector<std::int64_t>{100, 200, 300, 400, 500, 600}));
    EXPECT_TRUE(t.tasMembership);
    EXPECT_TRUE(t.npc);
    EXPECT_EQ(t.notes, "scar");
    EXPECT_EQ(t.navalRank, 3);
    EXPECT_EQ(t.scoutRank, 1);
    EXPECT_EQ(t.salary, 1200);
    EXPECT_TRUE(t.gender.empty() && t.pictureName.empty() && t.equipment.empty());

    const CampaignPlayer entry = rosterEntryFromLegacyPlayer(p, t.id);
    // The numbers are the markers for pension, monthly payment, living expenses and salary, in
    // that order. They all differ, so a swapped pair would fail.
    EXPECT_EQ(entry, (CampaignPlayer{"Ann", t.id, 1, 2, 3, 4}));
}

TEST(LegacyPlayersTest, WithoutACharacterNameTheTravellerIsNamedAfterThePlayer) {
    PlayerInfo p;
    p.name = "Ann";
    const Traveller t = travellerFromLegacyPlayer(p);
    EXPECT_EQ(t.name, "Ann");
    EXPECT_TRUE(t.skills.empty());
    // Two Travellers of one player are two people, each with fresh ids.
    const Traveller again = travellerFromLegacyPlayer(p);
    EXPECT_NE(again.id, t.id);
    EXPECT_NE(again.training.id, t.training.id);
}

}  // namespace
}  // namespace orv
