/*
 * Splits one old player record into a Traveller, which takes the character's data, and a roster
 * entry, which takes the person's name and the accrual markers. The Traveller has to be made
 * first, because the entry needs its id. Both functions only read the old record, so a migration
 * that fails can start again from it.
 */
#include "core/campaign/screen/LegacyPlayers.h"

#include <array>
#include <string_view>
#include <utility>

namespace orv {

namespace {

Skill newSkill(std::string name, std::int64_t rank) {
    Skill skill;  // a fresh id
    skill.name = std::move(name);
    skill.rank = rank;
    return skill;
}

}  // namespace

Traveller travellerFromLegacyPlayer(const PlayerInfo& player) {
    Traveller t;  // a fresh id; "Human", 18, 7 in every characteristic, PSI 0
    t.name = player.characterName.empty() ? player.name : player.characterName;
    t.title = player.role;
    // Both values are set, otherwise the current one would keep its default and differ from the
    // base.
    t.soc = player.socialStanding;
    t.currentSOC = player.socialStanding;
    const std::array<std::pair<std::int64_t, std::string_view>, 5> trade = {{{player.broker, "Broker"},
                                                                             {player.streetwise, "Streetwise"},
                                                                             {player.carouse, "Carouse"},
                                                                             {player.steward, "Steward"},
                                                                             {player.admin, "Admin"}}};
    for (const auto& [level, name] : trade) {
        // Tests for unequal to 0, so a negative level is kept as a skill too. Broker 2 and Admin 0
        // give a Broker skill of rank 2 and no Admin skill.
        if (level != 0)
            t.skills.push_back(newSkill(std::string(name), level));
    }
    t.cash = player.cash;
    t.pension = player.pension;
    t.monthlyPayment = player.monthlyPayment;
    t.bank = player.bank;
    t.debt = player.debt;
    t.livingExpenses = player.livingExpenses;
    // Unlike the trade skills, this is set even when the level is 0.
    t.training = newSkill(player.training, player.trainingSkillLevel);
    t.weeks = player.weeks;
    t.studyPeriod = player.period;
    t.pendingEDUCheck = false;
    t.notes = player.notes;
    t.tasMembership = player.jtas;
    t.npc = player.isNPC;
    t.navalRank = player.navalRank;
    t.scoutRank = player.scoutRank;
    t.salary = player.salary;
    return t;
}

CampaignPlayer rosterEntryFromLegacyPlayer(const PlayerInfo& player, const Uuid& traveller) {
    CampaignPlayer entry;
    entry.playerName = player.name;
    entry.travellerID = traveller;
    // These four markers stay with the campaign's roster, while the amounts they belong to
    // (pension, monthly payment, living expenses, salary) are on the Traveller.
    entry.pensionAccruedMonth = player.pensionAccruedMonth;
    entry.monthlyPaymentAccruedMonth = player.monthlyPaymentAccruedMonth;
    entry.livingExpensesAccruedMonth = player.livingExpensesAccruedMonth;
    entry.salaryAccruedMonth = player.salaryAccruedMonth;
    return entry;
}

}  // namespace orv
