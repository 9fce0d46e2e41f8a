/*
 * Looks up the levels and modifiers of designer choices in constant tables indexed by enumeration
 * value.
 */
#include "core/ships/designer/DesignTechLevels.h"

namespace orv {

namespace {

template <class E, class T, std::size_t N>
T at(const std::array<T, N>& table, E value) {
    // The enumerator's number is the index, unchecked, so reordering or adding cases means
    // changing the tables in step.
    return table[static_cast<std::size_t>(value)];
}

// By case order; 0 where the case needs no level.
constexpr std::array<std::int64_t, kHullArmourCount> kArmour{0, 7, 10, 14, 16};
constexpr std::array<std::int64_t, kStealthTypeCount> kStealth{0, 8, 10, 12, 14};
// Runs parallel to kStealth: index 3 pairs level 12 with -4.
constexpr std::array<std::int64_t, kStealthTypeCount> kStealthDM{0, -2, -2, -4, -6};
constexpr std::array<std::int64_t, kPowerPlantTypeCount> kPowerPlant{6, 7, 8, 12, 15, 20};
// Levels repeat between the two lines: indexes 3 and 10 both hold 12, a tie that bestAllowedAt()
// settles by the order of its cases.
constexpr std::array<std::int64_t, kComputerModelCount> kComputer{7, 9,  11, 12, 13, 14, 15,
                                                                  9, 10, 11, 12, 13, 14, 15};
constexpr std::array<std::int64_t, kSensorSuiteCount> kSensor{8, 9, 10, 12, 15};

}  // namespace

std::optional<std::int64_t> minimumTechLevel(HullArmour armour) {
    // Without a level, DesignRowList::picker() leaves the option enabled at any technology level.
    if (armour == HullArmour::none)
        return std::nullopt;
    return at(kArmour, armour);
}

std::optional<std::int64_t> minimumTechLevel(StealthType stealth) {
    if (stealth == StealthType::none)
        return std::nullopt;
    return at(kStealth, stealth);
}

std::int64_t minimumTechLevel(PowerPlantType type) {
    return at(kPowerPlant, type);
}

std::int64_t minimumTechLevel(ComputerModel model) {
    return at(kComputer, model);
}

std::int64_t minimumTechLevel(SensorSuite suite) {
    return at(kSensor, suite);
}

std::int64_t stealthDiceModifier(StealthType stealth) {
    return at(kStealthDM, stealth);
}

}  // namespace orv
