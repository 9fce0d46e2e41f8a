#pragma once
// Trade classes (trade codes): the two-letter labels that summarise a world, in seven categories.
// The planetary, population, economic and climate classes follow from the UWP; the secondary,
// political and special ones are only ever set by hand or by an import.

#include "core/model/ClimateBand.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;
struct UWP;

enum class TradeClassCategory { planetary, population, economic, climate, secondary, political, special };

inline constexpr std::array<TradeClassCategory, 7> kAllTradeClassCategories = {
    TradeClassCategory::planetary, TradeClassCategory::population, TradeClassCategory::economic,
    TradeClassCategory::climate,   TradeClassCategory::secondary,  TradeClassCategory::political,
    TradeClassCategory::special};

std::string_view displayText(TradeClassCategory category);  // "Planetary" …
// Whether deriveTradeClasses produces classes of this category.
bool isDerivedCategory(TradeClassCategory category);

// Case order is the order lists group and show classes in.
enum class TradeClass {
    asteroid,
    desert,
    fluidOceans,
    garden,
    hellworld,
    iceCapped,
    ocean,
    vacuum,
    water,
    barren,
    dieback,
    lowPopulation,
    nonIndustrial,
    preHighPopulation,
    highPopulation,
    preAgricultural,
    agricultural,
    nonAgricultural,
    preIndustrial,
    industrial,
    poor,
    preRich,
    rich,
    lowTechnology,
    highTechnology,
    frozen,
    hot,
    tropic,
    cold,
    tundra,
    twilightZone,
    locked,
    farming,
    mining,
    militaryRule,
    prisonCamp,
    penalColony,
    reserve,
    subsectorCapital,
    sectorCapital,
    capital,
    colony,
    satellite,
    forbidden,
    puzzle,
    danger,
    dataRepository,
    ancientSite,
    researchStation,
};

inline constexpr std::size_t kTradeClassCount = 49;

std::string_view toString(TradeClass tradeClass);                  // the two-letter code, e.g. "Ag"
std::optional<TradeClass> parseTradeClass(std::string_view code);  // exact, case-sensitive
const std::array<TradeClass, kTradeClassCount>& allTradeClasses();
std::string_view longName(TradeClass tradeClass);
TradeClassCategory category(TradeClass tradeClass);
std::string_view mapSymbol(TradeClass tradeClass);  // empty for most classes

// The classes that follow from a UWP, its climate band (none when unknown) and tide lock,
// in case order and without repeats.
std::vector<TradeClass> deriveTradeClasses(const UWP& uwp, std::optional<ClimateBand> climate,
                                           bool tideLocked);

// Derives a world's classes again without losing the hand-set ones: the classes of derived
// categories in `current` are replaced by `derived`, placed where the first of them stood (at the
// front when there was none); every class of another category keeps its place and order.
std::vector<TradeClass> replaceDerivedTradeClasses(const std::vector<TradeClass>& current,
                                                   const std::vector<TradeClass>& derived);
// replaceDerivedTradeClasses(current, deriveTradeClasses(uwp, climate, tideLocked)): what every
// "derive again" after an edit runs.
std::vector<TradeClass> rederiveTradeClasses(const std::vector<TradeClass>& current, const UWP& uwp,
                                             std::optional<ClimateBand> climate, bool tideLocked);

TradeClass readTradeClass(const JsonValue& json);  // throws JsonDecodeError
// A JSON array of codes; one unknown code fails the whole list.
std::vector<TradeClass> readTradeClassList(const JsonValue& json);
void writeJson(JsonWriter& w, TradeClass tradeClass);
void writeJson(JsonWriter& w, const std::vector<TradeClass>& tradeClasses);

}  // namespace orv
