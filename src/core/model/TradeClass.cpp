/*
 * Derives a world's trade classes from its UWP, climate band and tide lock, and merges them into a
 * list that may also hold classes set in other ways. The table gives each class its code, name,
 * category and symbol, and the category decides whether a class is replaced on a new derivation or
 * kept. rederiveTradeClasses joins the two steps: deriveTradeClasses builds the new set, then
 * replaceDerivedTradeClasses puts it in the place of the old one. Classes are stored by their
 * two-letter codes.
 */
#include "core/model/TradeClass.h"

#include "core/model/UWP.h"
#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace orv {

namespace {

struct TradeClassInfo {
    std::string_view code;
    std::string_view longName;
    TradeClassCategory category;
    std::string_view symbol;
};

// A row's position is its enum value, so rows and cases must be moved together. The category is
// more than a label: a class moved into one of the first four categories would be dropped from a
// world's list at the next derivation unless the rules there add it.
constexpr std::array<TradeClassInfo, kTradeClassCount> kTradeClasses = {{
    {"As", "Asteroid Belt", TradeClassCategory::planetary, ""},
    {"De", "Desert", TradeClassCategory::planetary, ""},
    {"Fl", "Fluid Oceans", TradeClassCategory::planetary, ""},
    {"Ga", "Garden World", TradeClassCategory::planetary, ""},
    {"He", "Hellworld", TradeClassCategory::planetary, ""},
    {"Ic", "Ice-Capped", TradeClassCategory::planetary, ""},
    {"Oc", "Ocean", TradeClassCategory::planetary, ""},
    {"Va", "Vacuum", TradeClassCategory::planetary, ""},
    {"Wa", "Water World", TradeClassCategory::planetary, ""},
    {"Ba", "Barren", TradeClassCategory::population, ""},
    {"Di", "Dieback", TradeClassCategory::population, ""},
    {"Lo", "Low Population", TradeClassCategory::population, ""},
    {"Ni", "Non-Industrial", TradeClassCategory::population, ""},
    {"Ph", "Pre-High Population", TradeClassCategory::population, ""},
    {"Hi", "High Population", TradeClassCategory::population, ""},
    {"Pa", "Pre-Agricultural", TradeClassCategory::economic, ""},
    {"Ag", "Agricultural", TradeClassCategory::economic, ""},
    {"Na", "Non-Agricultural", TradeClassCategory::economic, ""},
    {"Pi", "Pre-Industrial", TradeClassCategory::economic, ""},
    {"In", "Industrial", TradeClassCategory::economic, ""},
    {"Po", "Poor", TradeClassCategory::economic, ""},
    {"Pr", "Pre-Rich", TradeClassCategory::economic, ""},
    {"Ri", "Rich", TradeClassCategory::economic, ""},
    {"Lt", "Low Technology", TradeClassCategory::economic, ""},
    {"Ht", "High Technology", TradeClassCategory::economic, ""},
    {"Fr", "Frozen", TradeClassCategory::climate, ""},
    {"Ho", "Hot", TradeClassCategory::climate, ""},
    {"Tr", "Tropic", TradeClassCategory::climate, ""},
    {"Co", "Cold", TradeClassCategory::climate, ""},
    {"Tu", "Tundra", TradeClassCategory::climate, ""},
    {"Tz", "Twilight Zone", TradeClassCategory::climate, ""},
    {"Lk", "Locked", TradeClassCategory::climate, ""},
    {"Fa", "Farming", TradeClassCategory::secondary, ""},
    {"Mi", "Mining", TradeClassCategory::secondary, ""},
    {"Mr", "Military Rule", TradeClassCategory::secondary, ""},
    {"Px", "Prison/Exile Camp", TradeClassCategory::secondary, "X"},
    {"Pe", "Penal Colony", TradeClassCategory::secondary, ""},
    {"Re", "Reserve", TradeClassCategory::secondary, "R"},
    {"Cp", "Subsector Capital", TradeClassCategory::political, ""},
    {"Cs", "Sector Capital", TradeClassCategory::political, ""},
    {"Cx", "Capital", TradeClassCategory::political, ""},
    {"Cy", "Colony", TradeClassCategory::political, ""},
    {"Sa", "Satellite", TradeClassCategory::special, ""},
    {"Fo", "Forbidden", TradeClassCategory::special, ""},
    {"Pz", "Puzzle", TradeClassCategory::special, ""},
    {"Da", "Danger", TradeClassCategory::special, ""},
    {"Ab", "Data Repository", TradeClassCategory::special, ""},
    {"An", "Ancient Site", TradeClassCategory::special, ""},
    {"Rs", "Research Station", TradeClassCategory::special, "Γ red"},
}};

const TradeClassInfo& info(TradeClass c) {
    return kTradeClasses[static_cast<std::size_t>(c)];
}

bool oneOf(std::int64_t v, std::initializer_list<std::int64_t> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

// Both ends are included, which the rules below count on: between(p, 1, 3) and between(p, 4, 6)
// meet without a gap.
bool between(std::int64_t v, std::int64_t low, std::int64_t high) {
    return v >= low && v <= high;
}

}  // namespace

std::string_view displayText(TradeClassCategory category) {
    switch (category) {
        case TradeClassCategory::planetary:
            return "Planetary";
        case TradeClassCategory::population:
            return "Population";
        case TradeClassCategory::economic:
            return "Economic";
        case TradeClassCategory::climate:
            return "Climate";
        case TradeClassCategory::secondary:
            return "Secondary";
        case TradeClassCategory::political:
            return "Political";
        case TradeClassCategory::special:
            return "Special";
    }
    // Reached only by a value outside the named cases, since each of them returns above.
    return "";
}

// These are the categories deriveTradeClasses draws from. A class it adds must belong to one of
// them, or the old entry would survive and each new derivation would add another.
bool isDerivedCategory(TradeClassCategory category) {
    return category == TradeClassCategory::planetary || category == TradeClassCategory::population ||
           category == TradeClassCategory::economic || category == TradeClassCategory::climate;
}

std::string_view toString(TradeClass tradeClass) {
    return info(tradeClass).code;
}

std::optional<TradeClass> parseTradeClass(std::string_view code) {
    return enumFromTable<TradeClass>(kTradeClasses, code, [](const auto& entry) { return entry.code; });
}

const std::array<TradeClass, kTradeClassCount>& allTradeClasses() {
    return allEnumValues<TradeClass, kTradeClassCount>();
}

std::string_view longName(TradeClass tradeClass) {
    return info(tradeClass).longName;
}
TradeClassCategory category(TradeClass tradeClass) {
    return info(tradeClass).category;
}
std::string_view mapSymbol(TradeClass tradeClass) {
    return info(tradeClass).symbol;
}

// Classes come out in rule order: planetary, population, economic, climate. Nothing sorts them,
// and no class is added twice. For example, size 7, atmosphere 6, hydrographics 6, population 7,
// government 5 and TL12 give Ga, Ag, Ri and Ht, before any climate class.
std::vector<TradeClass> deriveTradeClasses(const UWP& uwp, std::optional<ClimateBand> climate,
                                           bool tideLocked) {
    const std::int64_t s = uwp.size;
    const std::int64_t a = uwp.atmosphere;
    const std::int64_t h = uwp.hydrographics;
    const std::int64_t p = uwp.population;
    const std::int64_t g = uwp.government;
    const std::int64_t n = numericTechLevel(uwp.techLevel);
    const bool traveller = isTravellerScale(uwp.techLevel);

    std::vector<TradeClass> out;
    auto add = [&out](TradeClass c) { out.push_back(c); };

    if (s == 0)
        add(TradeClass::asteroid);
    // The two atmosphere ranges do not overlap, so a world is never both desert and fluid oceans.
    if (between(a, 2, 9) && h == 0) {
        add(TradeClass::desert);
    } else if (between(a, 10, 12) && h >= 1) {
        add(TradeClass::fluidOceans);
    }
    if (between(s, 6, 8) && oneOf(a, {5, 6, 8}) && between(h, 5, 7))
        add(TradeClass::garden);
    // Size 8, atmosphere 4 and hydrographics 2 make a hellworld. This shuts out the four classes
    // in the else branch but not desert above: with hydrographics 0 the same world is both De and
    // He.
    const bool hell = s >= 3 && oneOf(a, {2, 4, 7, 9, 10, 11, 12}) && between(h, 0, 2);
    if (hell) {
        add(TradeClass::hellworld);
    } else {
        // These tests are not exclusive: atmosphere 0 with some hydrographics is both ice-capped
        // and vacuum. Ocean and water world cannot meet, as one needs size 10 or more and the
        // other at most 9.
        if (oneOf(a, {0, 1}) && h >= 1)
            add(TradeClass::iceCapped);
        if (s >= 10 && h == 10)
            add(TradeClass::ocean);
        if (a == 0) {
            add(TradeClass::vacuum);
        } else if (between(s, 3, 9) && between(a, 3, 9) && h == 10) {
            add(TradeClass::water);
        }
    }

    // With nobody left, a technology level of 1 or more makes the world a dieback, and level 0
    // makes it barren. Population 7 matches no branch and so gets no population class.
    if (p == 0) {
        add(n >= 1 ? TradeClass::dieback : TradeClass::barren);
    } else if (between(p, 1, 3)) {
        add(TradeClass::lowPopulation);
    } else if (between(p, 4, 6)) {
        add(TradeClass::nonIndustrial);
    } else if (p == 8) {
        add(TradeClass::preHighPopulation);
    } else if (p >= 9) {
        add(TradeClass::highPopulation);
    }

    // Populations 4 and 8 lie just outside the agricultural range of 5 to 7 and give the "pre"
    // class instead.
    if (between(a, 4, 9) && between(h, 4, 8)) {
        if (p == 4 || p == 8) {
            add(TradeClass::preAgricultural);
        } else if (between(p, 5, 7)) {
            add(TradeClass::agricultural);
        }
    }
    // This is independent of the industrial rules below: an airless, dry world is Na and Pi at
    // population 8, Na and In at 9.
    if (a <= 3 && h <= 3 && p >= 6)
        add(TradeClass::nonAgricultural);
    if (oneOf(a, {0, 1, 2, 4, 7, 9}) && (p == 7 || p == 8))
        add(TradeClass::preIndustrial);
    // Atmospheres 10 to 12 count here but not for pre-industrial, so a world with atmosphere 11
    // gets nothing at population 8 and In at 9.
    if (oneOf(a, {0, 1, 2, 4, 7, 9, 10, 11, 12}) && p >= 9)
        add(TradeClass::industrial);
    // Poor needs atmosphere 2 to 5 and the rich classes need 6 or 8, so they never meet.
    // Government matters for rich alone: population 7 with government 3 gives neither rich nor
    // pre-rich.
    if (between(a, 2, 5) && h <= 3) {
        add(TradeClass::poor);
    } else if (a == 6 || a == 8) {
        if (p == 5 || p == 9)
            add(TradeClass::preRich);
        if (between(p, 6, 8) && between(g, 4, 9))
            add(TradeClass::rich);
    }
    // The number limits hold for the Traveller scale only. On the short scale just the lowest
    // level, tl0, is low and just the highest, tl6, is high; without the scale test, tl5 would
    // pass n <= 5 and count as low.
    if ((traveller && n <= 5) || uwp.techLevel == TechnologyLevel::tl0)
        add(TradeClass::lowTechnology);
    if ((traveller && n >= 12) || uwp.techLevel == TechnologyLevel::tl6)
        add(TradeClass::highTechnology);

    // With no known band no climate class is added.
    if (climate) {
        switch (*climate) {
            case ClimateBand::twilightZone:
                add(TradeClass::twilightZone);
                break;
            case ClimateBand::hot:
                add(TradeClass::hot);
                break;
            case ClimateBand::tropic:
                add(TradeClass::tropic);
                break;
            // Temperate has no class of its own, so the band adds nothing.
            case ClimateBand::temperate:
                break;
            case ClimateBand::tundra:
                add(TradeClass::tundra);
                break;
            case ClimateBand::cold:
                add(TradeClass::cold);
                break;
            case ClimateBand::frozen:
                // A frozen band is not enough: size 1, size 10 or a world without hydrographics
                // gets no climate class from it.
                if (between(s, 2, 9) && h >= 1)
                    add(TradeClass::frozen);
                break;
        }
    }
    // Tested apart from the band, so a tide-locked world can carry Lk beside Tz or another climate
    // class.
    if (tideLocked)
        add(TradeClass::locked);
    return out;
}

// The new block goes where the first derived class stood, and the other derived ones are dropped,
// while the rest keep their order. Current Px, Ga, Ri, Cp with derived De, Po gives Px, De, Po,
// Cp. An empty `derived` just removes the old ones.
std::vector<TradeClass> replaceDerivedTradeClasses(const std::vector<TradeClass>& current,
                                                   const std::vector<TradeClass>& derived) {
    std::vector<TradeClass> out;
    out.reserve(current.size() + derived.size());
    bool placed = false;
    for (TradeClass c : current) {
        if (!isDerivedCategory(category(c))) {
            out.push_back(c);
        } else if (!placed) {
            out.insert(out.end(), derived.begin(), derived.end());
            placed = true;
        }
    }
    // With no derived class to mark the place, the new ones go to the front, ahead of all kept
    // classes; an empty `current` gives just `derived`.
    if (!placed)
        out.insert(out.begin(), derived.begin(), derived.end());
    return out;
}

std::vector<TradeClass> rederiveTradeClasses(const std::vector<TradeClass>& current, const UWP& uwp,
                                             std::optional<ClimateBand> climate, bool tideLocked) {
    return replaceDerivedTradeClasses(current, deriveTradeClasses(uwp, climate, tideLocked));
}

TradeClass readTradeClass(const JsonValue& json) {
    auto text = json.asStringView("trade class");
    if (auto c = parseTradeClass(text))
        return *c;
    throw JsonDecodeError("Unknown TradeClass raw value: " + std::string(text));
}

// One unknown code throws and the whole list is lost, not just that entry. Order and duplicates
// are kept as stored.
std::vector<TradeClass> readTradeClassList(const JsonValue& json) {
    std::vector<TradeClass> out;
    for (JsonValue element : json.asArray("trade classes"))
        out.push_back(readTradeClass(element));
    return out;
}

void writeJson(JsonWriter& w, TradeClass tradeClass) {
    w.value(toString(tradeClass));
}

// Writes the codes in list order, so readTradeClassList gives back the same sequence; an empty
// list becomes an empty array.
void writeJson(JsonWriter& w, const std::vector<TradeClass>& tradeClasses) {
    w.beginArray();
    for (TradeClass c : tradeClasses)
        writeJson(w, c);
    w.endArray();
}

}  // namespace orv
