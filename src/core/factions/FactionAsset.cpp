/*
 * Maps asset categories and types to their text and back, and moves a whole asset to and from
 * JSON. Two constant tables at the top drive the text side: a value is turned into text by using
 * it as an index, and text is turned back by finding its row. The JSON reader and writer use the
 * same names, so a category or type that is written out can be parsed again. Reading starts from a
 * default asset and replaces what the JSON supplies.
 */
#include "core/factions/FactionAsset.h"

#include "core/util/EnumText.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <string>

namespace orv {

namespace {

// Rows must keep the order of AssetCategory, since the enum value is the index: cunning is 0,
// force 1, wealth 2. A swapped row would still compile but would mislabel assets.
constexpr std::array<std::string_view, 3> categoryNames{"cunning", "force", "wealth"};

// raw is the text stored in JSON and matched when parsing, so changing it would stop existing
// files from matching. display is used by displayName alone.
struct TypeEntry {
    std::string_view raw;
    std::string_view display;
};

// Same order rule as above, here for AssetType: tactics has value 3 and so takes the fourth row,
// "tactics" shown as "Tactic".
constexpr std::array<TypeEntry, 8> typeEntries{{
    {"starship", "Starship"},
    {"specialForces", "Special Forces"},
    {"logisticFacility", "Logistic Facility"},
    {"tactics", "Tactic"},
    {"militaryUnit", "Military Unit"},
    {"special", "Special"},
    {"facility", "Facility"},
    {"baseOfInfluence", "Base of Influence"},
}};

}  // namespace

const std::array<AssetCategory, 3>& allAssetCategories() {
    return allEnumValues<AssetCategory, 3>();
}

std::string_view toString(AssetCategory category) {
    return categoryNames[static_cast<std::size_t>(category)];
}

std::optional<AssetCategory> parseAssetCategory(std::string_view text) {
    return enumFromTable<AssetCategory>(categoryNames, text);
}

const std::array<AssetType, 8>& allAssetTypes() {
    return allEnumValues<AssetType, 8>();
}

std::string_view toString(AssetType type) {
    return typeEntries[static_cast<std::size_t>(type)].raw;
}

std::string_view displayName(AssetType type) {
    return typeEntries[static_cast<std::size_t>(type)].display;
}

// Matches the raw column, so "specialForces" is found and "Special Forces" is not.
std::optional<AssetType> parseAssetType(std::string_view text) {
    return enumFromTable<AssetType>(typeEntries, text, [](const auto& entry) { return entry.raw; });
}

FactionAsset readFactionAsset(const JsonValue& json) {
    const JsonObject o = json.asObject("asset");
    FactionAsset asset;
    asset.name = o.stringOr("name", "");
    asset.category = enumOr(o, "category", asset.category, &parseAssetCategory, "asset category");
    // Has to be read before maxHP, which falls back to it: an hp of 7 with no maxHP gives 7 of 7.
    asset.hp = o.intOr("hp", 0);
    // An asset written without a maximum starts at full hit points.
    asset.maxHP = o.optInt("maxHP").value_or(asset.hp);
    asset.cost = o.intOr("cost", 0);
    if (auto tl = o.get("tl"))
        asset.tl = readTechnologyLevel(*tl);
    asset.type = enumOr(o, "type", asset.type, &parseAssetType, "asset type");
    if (auto location = o.get("location"))
        asset.location = readGalacticCoordinates(*location);
    asset.attack = o.stringOr("attack", "");
    asset.counter = o.stringOr("counter", "");
    asset.note = o.stringOr("note", "");
    asset.maintenance = o.intOr("maintenance", 0);
    asset.stealthed = o.boolOr("stealthed", false);
    asset.requiresPermission = o.boolOr("requiresPermission", false);
    asset.ratingRequired = o.intOr("ratingRequired", 1);
    return asset;
}

// Writes maxHP even when it equals hp, so an asset damaged to 3 of 7 does not come back as 3 of 3.
void writeJson(JsonWriter& w, const FactionAsset& asset) {
    w.beginObject();
    w.field("name", asset.name);
    w.field("category", toString(asset.category));
    w.field("hp", asset.hp);
    w.field("maxHP", asset.maxHP);
    w.field("cost", asset.cost);
    w.key("tl");
    writeJson(w, asset.tl);
    w.field("type", toString(asset.type));
    w.key("location");
    writeJson(w, asset.location);
    w.field("attack", asset.attack);
    w.field("counter", asset.counter);
    w.field("note", asset.note);
    w.field("maintenance", asset.maintenance);
    w.field("stealthed", asset.stealthed);
    w.field("requiresPermission", asset.requiresPermission);
    w.field("ratingRequired", asset.ratingRequired);
    w.endObject();
}

}  // namespace orv
