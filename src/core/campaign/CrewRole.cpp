/*
 * Gives each crew role its stored and its shown text from one table, and ranks the members listed
 * for a role. The conversions to text index the table by the role's enum value, while parsing
 * searches its raw texts.
 */
#include "core/campaign/CrewRole.h"

#include "core/util/EnumText.h"
#include "core/util/HashCombine.h"

#include <algorithm>

namespace orv {
namespace {

struct CrewRoleInfo {
    std::string_view raw;
    std::string_view shown;
};

// Entries must stand in the order of the enum's cases; swapping two would give both roles the
// wrong text.
constexpr std::array<CrewRoleInfo, kCrewRoleCount> kRoles = {{
    {"administrator", "Administrator"},
    {"astrogator", "Astrogator"},
    {"engineer", "Engineer"},
    {"gunner", "Gunner"},
    {"medic", "Medic"},
    {"pilot", "Pilot"},
    {"Sensor Operator", "Sensor Operator"},
    {"steward", "Steward"},
}};

}  // namespace

std::string_view toString(CrewRole role) {
    return kRoles[static_cast<std::size_t>(role)].raw;
}

std::optional<CrewRole> parseCrewRole(std::string_view rawValue) {
    return enumFromTable<CrewRole>(kRoles, rawValue, [](const auto& entry) { return entry.raw; });
}

const std::array<CrewRole, kCrewRoleCount>& allCrewRoles() {
    return allEnumValues<CrewRole, kCrewRoleCount>();
}

std::string_view displayName(CrewRole role) {
    return kRoles[static_cast<std::size_t>(role)].shown;
}

std::vector<RoleAssignment> roleAssignments(const std::map<std::string, std::int64_t>& levelsByName) {
    std::vector<RoleAssignment> assignments;
    // max_element returns end() for an empty map, and that must not be dereferenced.
    if (levelsByName.empty())
        return assignments;
    const std::int64_t highest =
        std::max_element(levelsByName.begin(), levelsByName.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->second;
    assignments.reserve(levelsByName.size());
    // Marking by equality lets ties share the top: levels 2, 3 and 3 mark the last two, and a
    // single member is marked whatever the level, even 0.
    for (const auto& [name, level] : levelsByName)
        assignments.push_back({name, level, level == highest});
    return assignments;
}

}  // namespace orv

std::size_t std::hash<orv::RoleAssignment>::operator()(const orv::RoleAssignment& a) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, a.name);
    orv::hashField(seed, a.rank);
    orv::hashField(seed, a.isHighest);
    return seed;
}
