/*
 * Works out which crew roles a roster can fill and the order in which its rows appear.
 * crewCoverage finds each entry's Traveller in the universe, matches the skills against a fixed
 * table and keeps the best rank per role and name; the missing-role texts are then built from that
 * result alone. rosterRowOrder is independent of coverage and returns positions, leaving the
 * roster unmoved.
 */
#include "core/campaign/screen/CrewCoverage.h"

#include "core/campaign/CampaignPlayer.h"
#include "core/travellers/Traveller.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace orv {

// The words must be lower case, because crewCoverage lowers only the Traveller's side before
// comparing; a capital here would never match.
const std::array<CrewRoleSkill, kCrewRoleCount>& crewRoleSkillTable() {
    static constexpr std::array<CrewRoleSkill, kCrewRoleCount> table = {{
        {CrewRole::pilot, "pilot", "starship"},
        {CrewRole::administrator, "admin", ""},
        {CrewRole::astrogator, "astrogation", ""},
        {CrewRole::engineer, "engineer", ""},
        {CrewRole::gunner, "gunner", ""},
        {CrewRole::steward, "steward", ""},
        {CrewRole::sensorOperator, "electronics", "sensors"},
        {CrewRole::medic, "medic", ""},
    }};
    return table;
}

CrewCoverage crewCoverage(const std::vector<CampaignPlayer>& roster, const VelmariUniverse& universe) {
    // Skill names are the rules' words, not the user's: the same lower case in every locale, so
    // "ADMIN" covers administrator in Turkish too.
    std::map<CrewRole, std::map<std::string, std::int64_t>> ranks;
    for (const CampaignPlayer& entry : roster) {
        const Traveller* traveller = universe.find<Traveller>(entry.travellerID);
        if (!traveller)
            continue;
        for (const Skill& skill : traveller->skills) {
            const std::string name = TextServices::rootLowercased(skill.name);
            // Runs on after a match, so a skill listed in several rows would fill each of those
            // roles.
            for (const CrewRoleSkill& row : crewRoleSkillTable()) {
                if (name != row.skill)
                    continue;
                // The speciality matters only where the row names one: electronics with a
                // speciality other than sensors fills no role, while engineer counts with any.
                if (!row.speciality.empty() && TextServices::rootLowercased(skill.speciality) != row.speciality)
                    continue;
                auto& byName = ranks[row.role];
                // try_emplace leaves an existing rank alone and returns its position, so only a
                // higher one replaces it: engineer skills of rank 1, 3 and 2 end at 3. Travellers
                // with the same name share one entry.
                const auto [at, inserted] = byName.try_emplace(traveller->name, skill.rank);
                if (!inserted && at->second < skill.rank)
                    at->second = skill.rank;
            }
        }
    }
    // A role enters `ranks` together with its first name, so roleAssignments is not handed an
    // empty map here.
    CrewCoverage coverage;
    for (const auto& [role, byName] : ranks)
        coverage.emplace(role, roleAssignments(byName));
    return coverage;
}

std::string missingCrewRolesText(const CrewCoverage& coverage) {
    std::vector<std::string_view> missing;
    for (const CrewRole role : allCrewRoles()) {
        const auto it = coverage.find(role);
        // An empty list counts as unfilled just like an absent role, so the text does not depend
        // on how the coverage was built.
        if (it == coverage.end() || it->second.empty())
            missing.push_back(displayName(role));
    }
    if (missing.empty())
        return {};
    // Sorts by the displayed words, not by the order allCrewRoles gives.
    std::sort(missing.begin(), missing.end());
    std::string text;
    for (const std::string_view role : missing) {
        if (!text.empty())
            text += ", ";
        text += role;
    }
    return text + ".";
}

std::string missingCrewRolesCaption(const CrewCoverage& coverage) {
    const std::string missing = missingCrewRolesText(coverage);
    return missing.empty() ? std::string() : "Missing crew role(s): " + missing;
}

std::vector<std::size_t> rosterRowOrder(const std::vector<CampaignPlayer>& roster) {
    std::vector<std::string> keys;
    keys.reserve(roster.size());
    for (const CampaignPlayer& entry : roster)
        keys.push_back(TextServices::lowercased(entry.playerName));
    // Sorts positions while `keys` stays in roster order, so a position always finds its own name.
    // Names "bo", "Al", "al" give 1, 2, 0: the two equal keys keep their roster order.
    std::vector<std::size_t> order(roster.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace orv
