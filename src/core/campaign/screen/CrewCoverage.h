#pragma once
// Which shipboard roles the roster can fill, from its Travellers' skills, and the order the
// roster's rows are shown in. Computed once per change of the roster or of its Travellers and
// handed to every row.

#include "core/campaign/CrewRole.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;
struct CampaignPlayer;

using CrewCoverage = std::map<CrewRole, std::vector<RoleAssignment>>;

// The skill (and for two roles the speciality) that fills a role, in lower case.
struct CrewRoleSkill {
    CrewRole role;
    std::string_view skill;
    std::string_view speciality;  // empty: any speciality, or none
};
const std::array<CrewRoleSkill, kCrewRoleCount>& crewRoleSkillTable();

// Each role someone on the roster fills, with every Traveller (told apart by name) at the best
// rank found for it; a role nobody fills is absent. Entries whose Traveller is not in `universe`
// count for nothing. Names and specialities match after lower-casing, nothing else.
CrewCoverage crewCoverage(const std::vector<CampaignPlayer>& roster, const VelmariUniverse& universe);

// The roles nobody fills, capitalised, sorted and joined by ", " with a final "."; empty when
// every role is filled.
std::string missingCrewRolesText(const CrewCoverage& coverage);
// "Missing crew role(s): " and that text; empty when nothing is missing.
std::string missingCrewRolesCaption(const CrewCoverage& coverage);

// The positions of `roster` in the order its rows show: by the player's name in the user's lower
// case, equal names in roster order. Each name is lowered once.
std::vector<std::size_t> rosterRowOrder(const std::vector<CampaignPlayer>& roster);

}  // namespace orv
