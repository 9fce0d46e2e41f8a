#pragma once
// The profile rows of the world editor: what each row shows, the options its menu offers for
// the world as it is now, and what choosing one does to the world. Choosing a code clamps the
// codes that depend on it and derives the trade classes again, keeping the hand-set ones.

#include "core/model/Starport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct WorldData;

enum class ProfileRow {
    starport,
    size,
    gravity,
    atmosphere,
    hydrographics,
    population,
    populationMultiplier,
    government,
    lawLevel,
    techLevel,
};

inline constexpr std::array<ProfileRow, 10> kAllProfileRows = {ProfileRow::starport,
                                                               ProfileRow::size,
                                                               ProfileRow::gravity,
                                                               ProfileRow::atmosphere,
                                                               ProfileRow::hydrographics,
                                                               ProfileRow::population,
                                                               ProfileRow::populationMultiplier,
                                                               ProfileRow::government,
                                                               ProfileRow::lawLevel,
                                                               ProfileRow::techLevel};

// One entry of a row's menu. `value` is what chooseProfileOption takes back: the code itself,
// the case of a starport or technology level, or for gravity the position in the density list.
struct ProfileOption {
    std::int64_t value = 0;
    std::string label;
    friend bool operator==(const ProfileOption&, const ProfileOption&) = default;
};

struct ProfileMenu {
    ProfileRow row = ProfileRow::starport;
    std::string name;       // "Starport": the bold label and the menu's title
    std::string valueText;  // "Excellent"
    std::vector<ProfileOption> options;
    // The option holding the world's value; none when the value is not offered.
    std::optional<std::size_t> selected;
};

// The row's name, value and options, built from the world as it is now.
ProfileMenu profileMenu(const WorldData& world, ProfileRow row);

// Gravity is a menu only for sizes 1 to 16; other sizes show it as a read-out.
bool hasGravityMenu(const WorldData& world);

// Stores the option's value in the row's field. For every row but gravity the dependent codes
// are then clamped and the trade classes derived again (even when the value did not change);
// gravity stores the density of the chosen entry, exactly as the density table gives it, and
// nothing else. False, and the world unchanged, for a value the row does not offer now.
bool chooseProfileOption(WorldData& world, ProfileRow row, std::int64_t value);

// The read-outs between the rows.
// The density figure, "0.8"; shown with the Earth-density symbol and ρ after it.
std::string densityFigure(const WorldData& world);
inline constexpr std::string_view kDensitySymbol = "e.circle";
inline constexpr std::string_view kDensityUnit = "\u03c1";
std::string gravityReadout(const WorldData& world);  // "Negligible G", "Varies G", "0.60 G"
std::string yearLengthText(const WorldData& world);
std::string tradeClassesText(const WorldData& world);  // long names joined by ", "

// The bases menu: every kind of base in code order, marked when the world has it.
struct BaseMenuEntry {
    Base base = Base::corsairBase;
    std::string label;  // "S: Scout Base"
    bool checked = false;
    friend bool operator==(const BaseMenuEntry&, const BaseMenuEntry&) = default;
};
std::vector<BaseMenuEntry> baseMenu(const WorldData& world);
// Adds the base when the world lacks it, else removes it; nothing else changes.
void toggleBase(WorldData& world, Base base);

}  // namespace orv
