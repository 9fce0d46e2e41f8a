/*
 * Maps faction categories and tags to text and back, derives a faction's hit points, income and
 * upkeep from its ratings and assets, and reads and writes it as JSON. Ratings come from a file
 * unchecked, so the calculations clamp, widen or saturate instead of trusting their range. Derived
 * values are computed on each call and are not saved.
 */
#include "core/factions/Faction.h"

#include "core/util/CheckedMath.h"
#include "core/util/EnumText.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Ordering.h"
#include "core/util/TextServices.h"

#include <limits>

namespace orv {

namespace {

struct CategoryEntry {
    std::string_view raw;
    std::string_view heading;
    std::string_view symbol;
};

// Indexed by the enumerator's value, so the rows must follow the order of FactionCategory. The raw
// text is what gets saved; changing it affects existing files, while heading and symbol can change
// freely.
constexpr std::array<CategoryEntry, 6> categoryEntries{{
    {"megacorporation", "Megacorps", "building.2.fill"},
    {"race", "Races", "figure.stand.and.figure.teen"},
    {"group", "Groups", "person.text.rectangle.fill"},
    {"political", "Polities", "cube.transparent.fill"},
    {"religious", "Religions", "scroll.fill"},
    {"other", "Others", "inset.filled.square.dashed.micro"},
}};

// Also indexed by enumerator value and used as saved text. A new tag needs its name at the
// matching position and a larger count here and in allFactionTags().
constexpr std::array<std::string_view, 25> tagNames{
    "colonists",
    "deepRooted",
    "eugenicsCult",
    "exchangeConsulate",
    "fanatical",
    "imperialists",
    "machiavellian",
    "perimeterAgency",
    "pirates",
    "planetaryGovernment",
    "plutocratic",
    "preceptorArchive",
    "psychicAcademy",
    "savage",
    "scavengers",
    "secretive",
    "technicalExpertise",
    "theocratic",
    "warlike",
    "sathar",
    "velmaris",
    "humans",
    "dralasites",
    "yazirians",
    "vrusks",
};

std::int64_t hitPointContribution(std::int64_t rating) {
    static constexpr std::array<std::int64_t, 8> table{1, 2, 4, 6, 9, 12, 16, 20};
    // Ratings outside 1 to 8 take the nearest end of the table, which also keeps the index below
    // in range.
    if (rating <= 1)
        return 1;
    if (rating >= 8)
        return 20;
    return table[static_cast<std::size_t>(rating - 1)];
}

// count − rating when positive, without overflowing for extreme ratings from a file.
std::int64_t surplus(std::int64_t count, std::int64_t rating) {
    auto difference = checkedSub(count, rating);
    if (!difference)
        return std::numeric_limits<std::int64_t>::max();  // rating far below zero
    // Five assets against a rating of 3 give 2; two against 3 give 0, not a credit.
    return *difference > 0 ? *difference : 0;
}

// Folds case and normalises the text, so that names differing only in those respects sort as
// equals.
std::string sortKey(const std::string& name) {
    return TextServices::normalized(TextServices::lowercased(name));
}

}  // namespace

const std::array<FactionCategory, 6>& allFactionCategories() {
    return allEnumValues<FactionCategory, 6>();
}

std::string_view toString(FactionCategory category) {
    return categoryEntries[static_cast<std::size_t>(category)].raw;
}

std::string_view heading(FactionCategory category) {
    return categoryEntries[static_cast<std::size_t>(category)].heading;
}

std::string_view symbol(FactionCategory category) {
    return categoryEntries[static_cast<std::size_t>(category)].symbol;
}

std::optional<FactionCategory> parseFactionCategory(std::string_view text) {
    return enumFromTable<FactionCategory>(categoryEntries, text, [](const auto& entry) { return entry.raw; });
}

const std::array<FactionTag, 25>& allFactionTags() {
    return allEnumValues<FactionTag, 25>();
}

std::string_view toString(FactionTag tag) {
    return tagNames[static_cast<std::size_t>(tag)];
}

std::optional<FactionTag> parseFactionTag(std::string_view text) {
    return enumFromTable<FactionTag>(tagNames, text);
}

std::int64_t Faction::maxHP() const {
    // Force 3, Cunning 1 and Wealth 5 give 4 + 4 + 1 + 9 = 18. The clamped ratings keep the result
    // between 7 and 64.
    return 4 + hitPointContribution(force) + hitPointContribution(cunning) + hitPointContribution(wealth);
}

std::int64_t Faction::income() const {
    // 128-bit so that sums of extreme ratings stay exact; C++ division truncates toward zero.
    __extension__ typedef __int128 Wide;
    // Force and Cunning are added before dividing, so their remainders combine: 3 and 2 give 5 / 4
    // = 1, where separate divisions would give 0. Adding 1 to Wealth rounds its half up, so Wealth
    // 5 yields 3.
    const Wide total = (Wide(force) + Wide(cunning)) / 4 + (Wide(wealth) + 1) / 2;
    if (total > std::numeric_limits<std::int64_t>::max())
        return std::numeric_limits<std::int64_t>::max();
    if (total < std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(total);
}

std::int64_t Faction::assetCountExcludingBases(AssetCategory which) const {
    std::int64_t count = 0;
    for (const FactionAsset& asset : assets) {
        if (asset.category == which && asset.type != AssetType::baseOfInfluence)
            ++count;
    }
    return count;
}

// Adds each asset's own maintenance and 1 for every asset above its category's rating. With Force
// 2, three Force assets besides a base, and maintenance of 2 in total, upkeep is 2 + 1 = 3. Bases
// are left out of the count, but their maintenance is still paid.
std::int64_t Faction::upkeep() const {
    std::int64_t total = 0;
    for (const FactionAsset& asset : assets)
        total = saturatingAdd(total, asset.maintenance);
    total = saturatingAdd(total, surplus(assetCountExcludingBases(AssetCategory::cunning), cunning));
    total = saturatingAdd(total, surplus(assetCountExcludingBases(AssetCategory::force), force));
    total = saturatingAdd(total, surplus(assetCountExcludingBases(AssetCategory::wealth), wealth));
    return total;
}

// The ordering is weak because two different factions can share a sort key; equivalent here does
// not mean equal.
std::weak_ordering operator<=>(const Faction& a, const Faction& b) {
    return weakOrderingOf(sortKey(a.name).compare(sortKey(b.name)));
}

Faction readFaction(const JsonValue& json) {
    const JsonObject o = json.asObject("faction");
    Faction f;
    // The id is the one field required here. Missing ratings become 1, and missing hit points
    // become 0 rather than maxHP().
    f.id = o.requireUuid("id");
    f.name = o.stringOr("name", "");
    f.short_ = o.stringOr("short", "");
    if (auto home = o.get("homeworld"))
        f.homeworld = readGalacticCoordinates(*home);
    f.category = enumOr(o, "category", FactionCategory::other, &parseFactionCategory, "faction category");
    f.color = enumOr(o, "color", FactionColor::black, &parseFactionColor, "colour");
    f.description = o.stringOr("description", "");
    f.hp = o.intOr("hp", 0);
    f.force = o.intOr("force", 1);
    f.cunning = o.intOr("cunning", 1);
    f.wealth = o.intOr("wealth", 1);
    f.credits = o.intOr("credits", 0);
    f.xp = o.intOr("xp", 0);
    if (auto tags = o.optArray("tags")) {
        // An unknown tag throws and so fails the whole faction. Repeated tags are kept as they
        // are.
        for (JsonValue tag : *tags)
            f.tags.push_back(parseEnumOrThrow(tag.asString("tag"), &parseFactionTag, "faction tag"));
    }
    if (auto assets = o.optArray("assets")) {
        for (JsonValue asset : *assets)
            f.assets.push_back(readFactionAsset(asset));
    }
    if (auto notes = o.optArray("notes")) {
        for (JsonValue note : *notes)
            f.notes.push_back(readFactionNote(note));
    }
    return f;
}

// The keys must match those in readFaction(). Empty lists and default values are written too, so
// each key is present in the output.
void writeJson(JsonWriter& w, const Faction& f) {
    w.beginObject();
    w.field("id", f.id);
    w.field("name", f.name);
    w.field("short", f.short_);
    w.key("homeworld");
    writeJson(w, f.homeworld);
    w.field("category", toString(f.category));
    w.field("color", toString(f.color));
    w.field("description", f.description);
    w.field("hp", f.hp);
    w.field("force", f.force);
    w.field("cunning", f.cunning);
    w.field("wealth", f.wealth);
    w.field("credits", f.credits);
    w.field("xp", f.xp);
    w.key("tags");
    w.beginArray();
    for (FactionTag tag : f.tags)
        w.value(toString(tag));
    w.endArray();
    w.key("assets");
    w.beginArray();
    for (const FactionAsset& asset : f.assets)
        writeJson(w, asset);
    w.endArray();
    w.key("notes");
    w.beginArray();
    for (const FactionNote& note : f.notes)
        writeJson(w, note);
    w.endArray();
    w.endObject();
}

}  // namespace orv
