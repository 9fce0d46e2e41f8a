#pragma once
// The lowest technology level of each designer choice, shared by the pickers' gates and the
// change rules, and the fallback to the best choice a level still allows.

#include "core/ships/model/ShipComponents.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orv {

inline constexpr std::int64_t kHeatShieldingTechLevel = 6;
inline constexpr std::int64_t kRadiationShieldingTechLevel = 7;
inline constexpr std::int64_t kReflecTechLevel = 10;
inline constexpr std::int64_t kHolographicControlsTechLevel = 9;
inline constexpr std::int64_t kHolographicHullTechLevel = 10;
inline constexpr std::int64_t kLibraryTechLevel = 8;
inline constexpr std::int64_t kReactionDriveTechLevel = 7;
inline constexpr std::int64_t kJumpDriveTechLevel = 9;
// The smallest hull a jump drive may be fitted to, tons.
inline constexpr std::int64_t kJumpDriveMinimumTonnage = 100;

// None for the choices that need no level (no armour, no stealth).
std::optional<std::int64_t> minimumTechLevel(HullArmour armour);
std::optional<std::int64_t> minimumTechLevel(StealthType stealth);
std::int64_t minimumTechLevel(PowerPlantType type);
std::int64_t minimumTechLevel(ComputerModel model);
std::int64_t minimumTechLevel(SensorSuite suite);

// The dice modifier of a stealth coating: 0, -2, -2, -4, -6.
std::int64_t stealthDiceModifier(StealthType stealth);

// Among `cases`, the one with the highest minimum level at or below `techLevel`; the first in
// declaration order among equals (a Core/90 at level 12 falls back to Computer/20, not Core/70).
// None when no case is allowed.
template <class E, std::size_t N>
std::optional<E> bestAllowedAt(const std::array<E, N>& cases, std::int64_t techLevel) {
    std::optional<E> best;
    std::int64_t bestLevel = 0;
    for (E value : cases) {
        const std::int64_t level = minimumTechLevel(value);
        if (level <= techLevel && (!best || level > bestLevel)) {
            best = value;
            bestLevel = level;
        }
    }
    return best;
}

}  // namespace orv
