#pragma once
// The shipboard duties the campaign screen checks its crew against, and one member's standing in
// one of them. Neither is stored in a file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

enum class CrewRole { administrator, astrogator, engineer, gunner, medic, pilot, sensorOperator, steward };

inline constexpr std::size_t kCrewRoleCount = 8;

// The raw value: the case name in lower case, but "Sensor Operator" for sensorOperator.
std::string_view toString(CrewRole role);
// Only an exact raw value (case and space included) gives a role.
std::optional<CrewRole> parseCrewRole(std::string_view rawValue);
const std::array<CrewRole, kCrewRoleCount>& allCrewRoles();
// The raw value with each word capitalised: "Administrator", "Sensor Operator".
std::string_view displayName(CrewRole role);

struct RoleAssignment {
    std::string name;
    std::int64_t rank = 0;
    bool isHighest = false;  // no one listed for the role has a higher rank; several can be

    friend bool operator==(const RoleAssignment&, const RoleAssignment&) = default;
};

// One assignment per member of one role, in the map's order (by name), each marked highest
// when its level is the largest in the map.
std::vector<RoleAssignment> roleAssignments(const std::map<std::string, std::int64_t>& levelsByName);

}  // namespace orv

template <>
struct std::hash<orv::RoleAssignment> {
    std::size_t operator()(const orv::RoleAssignment& assignment) const noexcept;
};
