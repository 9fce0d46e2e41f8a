/*
 * Turns starports and bases into their stored texts, letters, names and symbols, and back again,
 * from one constant table per enum. Both info functions use the enum's numeric value as the row
 * index, so the rows must stay in the order in which the cases are declared. A starport is stored
 * by its quality word, a base by its letter. Reading throws JsonDecodeError for text that matches
 * no row.
 */
#include "core/model/Starport.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <cstddef>
#include <string>

namespace orv {

namespace {

struct StarportInfo {
    std::string_view stored;
    std::string_view code;
};

// typeX is declared before typeF, so the "X" row stands sixth, ahead of "F", "G" and "H"; sorting
// the rows by letter would give those starports each other's texts.
constexpr std::array<StarportInfo, 10> kStarportInfo = {{
    {"Excellent", "A"},
    {"Good", "B"},
    {"Routine", "C"},
    {"Poor", "D"},
    {"Frontier", "E"},
    {"None", "X"},
    {"Good (Sp)", "F"},
    {"Poor (Sp)", "G"},
    {"Basic (Sp)", "H"},
    {"None (Sp)", "Y"},
}};

struct BaseInfo {
    std::string_view code;
    std::string_view name;
    std::string_view symbol;
};

constexpr std::array<BaseInfo, 11> kBaseInfo = {{
    {"C", "Corsair Base", "▽"},
    {"D", "Naval Depot", "■"},
    {"E", "Embassy", "□"},
    {"K", "Naval Base", "☆"},
    {"M", "Military Base", "◆"},
    {"N", "Imperial Naval Base", "★"},
    {"R", "Clan Base", "⬡"},
    {"S", "Scout Base", "▲"},
    {"T", "Tlaukhu Base", "⬠"},
    {"V", "Exploration Base", "△"},
    {"W", "Way Station", "▲ red"},
}};

const StarportInfo& info(Starport s) {
    return kStarportInfo[static_cast<std::size_t>(s)];
}
const BaseInfo& info(Base b) {
    return kBaseInfo[static_cast<std::size_t>(b)];
}

}  // namespace

std::string_view toString(Starport starport) {
    return info(starport).stored;
}

std::optional<Starport> parseStarport(std::string_view storedText) {
    return enumFromTable<Starport>(kStarportInfo, storedText,
                                   [](const StarportInfo& entry) { return entry.stored; });
}

std::string_view code(Starport starport) {
    return info(starport).code;
}

// The comparison is exact, so a lower-case "a" gives none.
std::optional<Starport> starportFromCode(std::string_view letter) {
    for (Starport s : kAllStarports) {
        if (info(s).code == letter)
            return s;
    }
    return std::nullopt;
}

Starport readStarport(const JsonValue& json) {
    auto text = json.asStringView("starport");
    if (auto s = parseStarport(text))
        return *s;
    throw JsonDecodeError("Unknown Starport raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, Starport starport) {
    w.value(toString(starport));
}

std::string_view toString(Base base) {
    return info(base).code;
}

std::optional<Base> parseBase(std::string_view letter) {
    for (Base b : kAllBases) {
        if (info(b).code == letter)
            return b;
    }
    return std::nullopt;
}

std::string_view displayName(Base base) {
    return info(base).name;
}
std::string_view mapSymbol(Base base) {
    return info(base).symbol;
}

// BaseSet is ordered by enum value, so the order of insertion does not matter: scoutBase added
// before corsairBase still gives "CS".
std::string codesString(const BaseSet& bases) {
    std::string out;
    for (Base b : bases)
        out += toString(b);
    return out;
}

Base readBase(const JsonValue& json) {
    auto text = json.asStringView("base");
    if (auto b = parseBase(text))
        return *b;
    throw JsonDecodeError("Unknown Base raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, Base base) {
    w.value(toString(base));
}

}  // namespace orv
