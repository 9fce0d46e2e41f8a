/*
 * Converts a race between its value, its stored text and its shown name, all from one table of
 * built-in races. Reading goes through fromStoredText, which tries the built-in codes first and
 * otherwise yields a custom race. Writing goes through id, which marks custom names with a prefix,
 * so a custom race named like a built-in code comes back custom. The hash follows the same split
 * between built-in and custom as equality does.
 */
#include "core/model/Race.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/TextServices.h"

#include <array>
#include <unordered_map>

namespace orv {

namespace {

enum class Setting { both, second, traveller };

struct RaceInfo {
    std::string_view code;
    std::string_view shown;
    Setting setting;
};

// Rows must stand in enum order: info() indexes by enum value, and the code lookup and
// racesForScale cast the row number back to the enum. An extra row fails to compile, but swapped
// rows do not and would give races each other's codes.
constexpr std::array<RaceInfo, kBuiltInRaceCount> kRaces = {{
    {"corporation", "Corporation", Setting::both},
    {"human", "Human", Setting::both},
    {"mixed", "Mixed", Setting::both},
    {"none", "None", Setting::both},
    {"unknown", "Unknown", Setting::both},
    {"dralasite", "Dralasite", Setting::second},
    {"humma", "Humma", Setting::second},
    {"ifshnits", "Ifshnit", Setting::second},
    {"mechanon", "Mechanon", Setting::second},
    {"mhemne", "Mhemne", Setting::second},
    {"mixedRIM", "Mixed (RIM)", Setting::second},
    {"osakar", "Osakar", Setting::second},
    {"sathar", "Sathar", Setting::second},
    {"vrusk", "Vrusk", Setting::second},
    {"yazirian", "Yazirian", Setting::second},
    {"aslan", "Aslan", Setting::traveller},
    {"droyne", "Droyne", Setting::traveller},
    {"hiver", "Hiver", Setting::traveller},
    {"kkree", "K'kree", Setting::traveller},
    {"solomani", "Solomani", Setting::traveller},
    {"vargr", "Vargr", Setting::traveller},
    {"vilani", "Vilani", Setting::traveller},
    {"zhodani", "Zhodani", Setting::traveller},
}};

const RaceInfo& info(BuiltInRace race) {
    return kRaces[static_cast<std::size_t>(race)];
}

constexpr std::string_view kCustomPrefix = "custom:";

}  // namespace

std::string_view toString(BuiltInRace race) {
    return info(race).code;
}

Race Race::fromStoredText(std::string_view text) {
    // Built once, on the first call. The string_view keys point at the literals in kRaces, so they
    // stay valid for the whole run.
    static const std::unordered_map<std::string_view, BuiltInRace> byCode = [] {
        std::unordered_map<std::string_view, BuiltInRace> table;
        for (std::size_t i = 0; i < kRaces.size(); ++i)
            table.emplace(kRaces[i].code, static_cast<BuiltInRace>(i));
        return table;
    }();
    if (auto it = byCode.find(text); it != byCode.end())
        return Race(it->second);
    // Only one prefix is removed, the one id() adds: "custom:human" gives a custom race named
    // "human", and "custom:custom:x" gives "custom:x". Text without the prefix is kept whole, and
    // empty text becomes a custom race with an empty name.
    if (text.starts_with(kCustomPrefix))
        text.remove_prefix(kCustomPrefix.size());
    return custom(std::string(text));
}

std::optional<BuiltInRace> Race::builtIn() const {
    if (const auto* r = std::get_if<BuiltInRace>(&value_))
        return *r;
    return std::nullopt;
}

const std::string& Race::customName() const {
    // The function returns a reference, so the empty name needs static storage to outlive the
    // call.
    static const std::string empty;
    const auto* name = std::get_if<std::string>(&value_);
    return name ? *name : empty;
}

std::string Race::description() const {
    if (auto r = builtIn())
        return std::string(info(*r).shown);
    return customName();
}

std::optional<std::string_view> Race::builtInCode() const {
    if (auto r = builtIn())
        return info(*r).code;
    return std::nullopt;
}

std::string Race::id() const {
    if (auto r = builtIn())
        return std::string(info(*r).code);
    return std::string(kCustomPrefix) + customName();
}

std::vector<Race> Race::racesForScale(bool travellerScale) {
    // Rows marked both are offered on either scale, so the traveller list has 5 + 8 = 13 races and
    // the other one 5 + 10 = 15.
    const Setting wanted = travellerScale ? Setting::traveller : Setting::second;
    std::vector<Race> out;
    for (std::size_t i = 0; i < kRaces.size(); ++i) {
        if (kRaces[i].setting == Setting::both || kRaces[i].setting == wanted) {
            out.emplace_back(static_cast<BuiltInRace>(i));
        }
    }
    return out;
}

// Races whose shown names differ only in letter case tie, even a custom "Human" with the built-in
// one, though operator== tells them apart. A container that uses this as its key order would merge
// them.
bool Race::isOrderedBefore(const Race& a, const Race& b) {
    return TextServices::lowercased(a.description()) < TextServices::lowercased(b.description());
}

Race readRace(const JsonValue& json) {
    return Race::fromStoredText(json.asStringView("race"));
}

void writeJson(JsonWriter& w, const Race& race) {
    w.value(race.id());
}

}  // namespace orv

// Equal races hash alike because each kind is hashed from the value that equality compares: the
// enum number for a built-in race, the name for a custom one.
std::size_t std::hash<orv::Race>::operator()(const orv::Race& race) const noexcept {
    if (auto r = race.builtIn())
        return std::hash<std::size_t>{}(static_cast<std::size_t>(*r));
    std::size_t seed = 23;
    orv::hashField(seed, race.customName());
    return seed;
}
