/*
 * Turns a world's profile codes into menus and writes a chosen option back. profileMenu builds the
 * options from the codes the world has now, so several rows offer ranges that depend on other
 * rows. chooseProfileOption builds the same menu again to check the value, stores it and, for rows
 * other than gravity, clamps the codes and derives the trade classes anew. The remaining functions
 * format read-outs and handle the bases. No state is kept between calls.
 */
#include "core/systems/editing/WorldProfileMenus.h"

#include "core/model/TechnologyLevel.h"
#include "core/model/TradeClass.h"
#include "core/model/UWP.h"
#include "core/model/UWPReference.h"
#include "core/model/WorldData.h"
#include "core/model/WorldType.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orv {

namespace {

// The gravity menu and the choice made from it both build the density list with this step. They
// must agree on it, or a chosen position would pick another density than the one shown.
constexpr double kDensityStep = 0.05;

std::string numbered(std::int64_t value, std::string_view text) {
    return std::to_string(value) + ": " + std::string(text);
}

// Both ends of the range are offered, so {0, 9} gives ten options; a range whose highest lies
// below its lowest gives none.
template <class Describe>
std::vector<ProfileOption> codeOptions(CodeRange range, Describe describe) {
    std::vector<ProfileOption> options;
    for (std::int64_t v = range.lowest; v <= range.highest; ++v)
        options.push_back({v, describe(v)});
    return options;
}

// Gives the position in the list, which is not the value itself when a range starts above 0: in
// options 2 to 5, the value 4 sits at position 2.
std::optional<std::size_t> positionOf(const std::vector<ProfileOption>& options, std::int64_t value) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].value == value)
            return i;
    return std::nullopt;
}

// One eighth of a G for each size step at density 1: size 8 at density 1 gives 1.0, size 4 at
// density 0.8 gives 0.4.
double gravityOf(std::int64_t size, double density) {
    return static_cast<double>(size) * 0.125 * density;
}

// The density entry nearest to the stored density; the earlier one on a tie.
std::size_t nearestDensity(const std::vector<double>& densities, double stored) {
    // An empty list also gives 0; profileMenu then selects nothing, because no option holds that
    // value.
    std::size_t best = 0;
    for (std::size_t i = 1; i < densities.size(); ++i)
        if (std::abs(densities[i] - stored) < std::abs(densities[best] - stored))
            best = i;
    return best;
}

void rederive(WorldData& world) {
    // The clamp comes first because the trade classes are derived from the codes; in the other
    // order they could describe codes that the clamp then changes.
    clampUWPForEditing(world.uwp);
    world.tradeClasses =
        rederiveTradeClasses(world.tradeClasses, world.uwp, world.climate(), world.tideLocked);
}

}  // namespace

bool hasGravityMenu(const WorldData& world) {
    return world.uwp.size >= 1 && world.uwp.size <= 16;
}

// Each case fills in the name, the text and the options and leaves the world's own value in
// `current`; one search after the switch then finds the selected option for them all. A stored
// code outside the offered range still shows its text but selects nothing.
ProfileMenu profileMenu(const WorldData& world, ProfileRow row) {
    const UWP& uwp = world.uwp;
    ProfileMenu menu;
    menu.row = row;
    std::int64_t current = 0;
    switch (row) {
        case ProfileRow::starport:
            menu.name = "Starport";
            menu.valueText = starportQuality(uwp);
            for (Starport s : kAllStarports)
                menu.options.push_back(
                    {static_cast<std::int64_t>(s), std::string(code(s)) + ": " + std::string(toString(s))});
            current = static_cast<std::int64_t>(uwp.starport);
            break;
        case ProfileRow::size:
            menu.name = "Size";
            menu.valueText = sizeDescription(uwp.size);
            menu.options =
                codeOptions({0, 16}, [](std::int64_t v) { return numbered(v, sizeDescription(v)); });
            current = uwp.size;
            break;
        case ProfileRow::gravity: {
            menu.name = "Gravity";
            menu.valueText = gravityReadout(world);
            // Leaves the options empty, so chooseProfileOption refuses every gravity value for
            // such a world.
            if (!hasGravityMenu(world))
                return menu;
            const std::vector<double> densities = densityOptions(world.type, kDensityStep);
            for (std::size_t i = 0; i < densities.size(); ++i)
                menu.options.push_back(
                    {static_cast<std::int64_t>(i),
                     TextServices::formatDecimal(gravityOf(uwp.size, densities[i]), 2) + " G"});
            // The stored density need not be in the list, so the nearest entry is marked: between
            // entries 0.80 and 0.85, a stored 0.82 marks 0.80.
            current = static_cast<std::int64_t>(nearestDensity(densities, uwp.density));
            break;
        }
        case ProfileRow::atmosphere:
            menu.name = "Atmosphere";
            menu.valueText = atmosphereDescription(uwp.atmosphere);
            menu.options = codeOptions(atmosphereRange(uwp.size),
                                       [](std::int64_t v) { return numbered(v, atmosphereDescription(v)); });
            current = uwp.atmosphere;
            break;
        case ProfileRow::hydrographics:
            menu.name = "Hydrographics";
            menu.valueText = hydrographicsDescription(uwp.hydrographics);
            // Depends on two other codes, so choosing a new size or atmosphere can change what
            // this row offers.
            menu.options = codeOptions(hydrographicsRange(uwp.size, uwp.atmosphere), [](std::int64_t v) {
                return numbered(v, hydrographicsDescription(v));
            });
            current = uwp.hydrographics;
            break;
        case ProfileRow::population:
            menu.name = "Population";
            menu.valueText = populationText(uwp);
            menu.options =
                codeOptions({0, 15}, [](std::int64_t v) { return numbered(v, populationWords(v)); });
            current = uwp.population;
            break;
        case ProfileRow::populationMultiplier:
            menu.name = "Pop. Multiplier";
            menu.valueText = std::to_string(uwp.populationMultiplier);
            menu.options = codeOptions({0, 9}, [](std::int64_t v) { return std::to_string(v); });
            current = uwp.populationMultiplier;
            break;
        case ProfileRow::government:
            menu.name = "Government";
            menu.valueText = governmentDescription(uwp);
            // Beyond the rules' codes the range narrows to its nearest allowed value (UWP.h).
            menu.options = codeOptions(governmentRange(uwp.population),
                                       [](std::int64_t v) { return numbered(v, governmentName(v)); });
            current = uwp.government;
            break;
        case ProfileRow::lawLevel:
            menu.name = "Law Level";
            menu.valueText = lawLevelDescription(uwp.lawLevel);
            menu.options = codeOptions(lawLevelRange(uwp.government),
                                       [](std::int64_t v) { return numbered(v, lawLevelDescription(v)); });
            current = uwp.lawLevel;
            break;
        case ProfileRow::techLevel:
            menu.name = "Tech Level";
            menu.valueText = eraName(uwp.techLevel);
            // The world's own scale, whatever the universe's is.
            for (TechnologyLevel level : levelsOfSystem(systemOf(uwp.techLevel)))
                menu.options.push_back({static_cast<std::int64_t>(level),
                                        std::string(toString(level)) + ": " + std::string(eraName(level))});
            current = static_cast<std::int64_t>(uwp.techLevel);
            break;
    }
    menu.selected = positionOf(menu.options, current);
    return menu;
}

bool chooseProfileOption(WorldData& world, ProfileRow row, std::int64_t value) {
    // Rebuilding the menu checks the value against the world of this moment: a value taken from an
    // older menu is refused if a change to another code has since removed it from the range.
    const ProfileMenu menu = profileMenu(world, row);
    if (!positionOf(menu.options, value))
        return false;
    UWP& uwp = world.uwp;
    switch (row) {
        // Returns before rederive, so the codes and trade classes stay untouched. The value is a
        // position in the density list and is within bounds, since it has just matched an option
        // made from the same list.
        case ProfileRow::gravity:
            // The table's own value, not gravity × 8 / size, so no rounding noise is stored.
            uwp.density = densityOptions(world.type, kDensityStep)[static_cast<std::size_t>(value)];
            return true;
        case ProfileRow::starport:
            // The value matched an option made from kAllStarports, so the cast gives one of the
            // listed cases.
            uwp.starport = static_cast<Starport>(value);
            break;
        case ProfileRow::size:
            uwp.size = value;
            break;
        case ProfileRow::atmosphere:
            uwp.atmosphere = value;
            break;
        case ProfileRow::hydrographics:
            uwp.hydrographics = value;
            break;
        case ProfileRow::population:
            uwp.population = value;
            break;
        case ProfileRow::populationMultiplier:
            uwp.populationMultiplier = value;
            break;
        case ProfileRow::government:
            uwp.government = value;
            break;
        case ProfileRow::lawLevel:
            uwp.lawLevel = value;
            break;
        case ProfileRow::techLevel:
            uwp.techLevel = static_cast<TechnologyLevel>(value);
            break;
    }
    rederive(world);
    return true;
}

std::string densityFigure(const WorldData& world) {
    return TextServices::formatDecimal(world.uwp.density, 0, 3);
}

std::string gravityReadout(const WorldData& world) {
    return gravityText(world.uwp) + " G";
}

std::string yearLengthText(const WorldData& world) {
    return standardDurationText(world.yearLength);
}

std::string tradeClassesText(const WorldData& world) {
    std::string text;
    // Follows the order in which the world holds its classes; a world with none gives an empty
    // text.
    for (TradeClass tradeClass : world.tradeClasses) {
        if (!text.empty())
            text += ", ";
        text += longName(tradeClass);
    }
    return text;
}

std::vector<BaseMenuEntry> baseMenu(const WorldData& world) {
    std::vector<BaseMenuEntry> entries;
    for (Base base : kAllBases)
        entries.push_back({base, std::string(toString(base)) + ": " + std::string(displayName(base)),
                           world.uwp.bases.contains(base)});
    return entries;
}

void toggleBase(WorldData& world, Base base) {
    // The result of erase tells whether the base was there, so it is inserted only when nothing
    // was removed.
    if (!world.uwp.bases.erase(base))
        world.uwp.bases.insert(base);
}

}  // namespace orv
