#pragma once
// A faction of the faction-turn rules: ratings, hit points, FacCreds, tags, assets and notes,
// with the derived numbers of those rules. Worlds, lists and rutters refer to it by id.

#include "core/factions/FactionAsset.h"
#include "core/factions/FactionColor.h"
#include "core/factions/FactionNote.h"
#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

enum class FactionCategory { megacorporation, race, group, political, religious, other };

const std::array<FactionCategory, 6>& allFactionCategories();
std::string_view toString(FactionCategory category);
std::optional<FactionCategory> parseFactionCategory(std::string_view text);
// The plural heading of the sidebar groups: "Megacorps", "Races", … "Others".
std::string_view heading(FactionCategory category);
// The symbol name of the category's chips and sidebar rows ("building.2.fill" …).
std::string_view symbol(FactionCategory category);

enum class FactionTag {
    colonists,
    deepRooted,
    eugenicsCult,
    exchangeConsulate,
    fanatical,
    imperialists,
    machiavellian,
    perimeterAgency,
    pirates,
    planetaryGovernment,
    plutocratic,
    preceptorArchive,
    psychicAcademy,
    savage,
    scavengers,
    secretive,
    technicalExpertise,
    theocratic,
    warlike,
    sathar,
    velmaris,
    humans,
    dralasites,
    yazirians,
    vrusks,
};

const std::array<FactionTag, 25>& allFactionTags();
std::string_view toString(FactionTag tag);
std::optional<FactionTag> parseFactionTag(std::string_view text);

struct Faction {
    Uuid id = Uuid::random();
    std::string name;
    std::string short_;  // JSON "short" (a C++ keyword)
    GalacticCoordinates homeworld;
    FactionCategory category = FactionCategory::other;
    FactionColor color = FactionColor::black;
    std::string description;
    std::int64_t hp = 0;
    std::int64_t force = 1;
    std::int64_t cunning = 1;
    std::int64_t wealth = 1;
    std::int64_t credits = 0;
    std::int64_t xp = 0;
    std::vector<FactionTag> tags;
    std::vector<FactionAsset> assets;
    std::vector<FactionNote> notes;

    // 4 plus each rating's contribution (1 at rating 1 or less … 20 at 8 or more).
    std::int64_t maxHP() const;
    // (force + cunning) / 4 + (wealth + 1) / 2, each division truncating toward zero.
    std::int64_t income() const;
    // Every asset's maintenance plus, per rating, the non-base assets beyond the rating.
    std::int64_t upkeep() const;
    // Assets of the category whose type is not a base of influence.
    std::int64_t assetCountExcludingBases(AssetCategory category) const;

    friend bool operator==(const Faction&, const Faction&) = default;
    // By name lower-cased in the user's locale (then normalised); equal names are equivalent.
    friend std::weak_ordering operator<=>(const Faction& a, const Faction& b);
};

// Only "id" is required; every other key absent or null takes its default.
Faction readFaction(const JsonValue& json);
void writeJson(JsonWriter& w, const Faction& faction);

}  // namespace orv
