/*
 * Turns a faction into ready-made display texts, so that a view has only to lay them out. of()
 * fills the header, ratings and credits itself, and calls assetRow() for each asset; both use
 * hexDescription() for places, so the homeworld and asset locations read alike. Nothing is cached:
 * the result is a snapshot and has to be built again after the faction or a system name changes.
 */
#include "core/factions/editing/FactionSummary.h"

#include "core/factions/editing/FactionAssetForm.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

constexpr std::string_view kSeparator = " \u00B7 ";

std::string number(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

std::string FactionSummary::windowTitle(const Faction* faction) {
    // The pointer is tested before the name is read, so null and an empty name both end at the
    // fixed title.
    return faction && !faction->name.empty() ? faction->name : std::string(kNoFactionTitle);
}

std::string FactionSummary::hexDescription(const VelmariUniverse& universe, const GalacticCoordinates& hex) {
    const std::string label = universe.locationLabel(hex);
    const HexData* saved = universe.hexDataAt(hex);
    if (!saved)
        return label;
    // A saved system always shows a name, real or substituted, with the label in brackets; the
    // bare label is kept for hexes with no saved data.
    const std::string& systemName = saved->starSystem.name;
    return (systemName.empty() ? std::string("Unnamed System") : systemName) + " (" + label + ")";
}

std::string FactionSummary::techLevelText(TechnologyLevel level) {
    const std::string_view raw = toString(level);
    // Without the prefix test a level already written "TL12" would come out as "TLTL12".
    return raw.starts_with("TL") ? std::string(raw) : "TL" + std::string(raw);
}

FactionSummary::AssetRow FactionSummary::assetRow(const VelmariUniverse& universe,
                                                  const FactionAsset& asset) {
    AssetRow row;
    row.name = asset.name;
    row.stealthed = asset.stealthed;
    row.requiresPermission = asset.requiresPermission;
    row.hp = "HP " + number(asset.hp) + "/" + number(asset.maxHP);
    row.detail = categoryText(asset.category) + " " + number(asset.ratingRequired);
    row.detail += kSeparator;
    row.detail += displayName(asset.type);
    row.detail += kSeparator;
    row.detail += techLevelText(asset.tl);
    row.detail += kSeparator;
    row.detail += "Cost " + number(asset.cost);
    // Upkeep below 1 is left out together with its separator, so the line then ends at the cost.
    if (asset.maintenance >= 1) {
        row.detail += kSeparator;
        row.detail += "Upkeep " + number(asset.maintenance) + "/turn";
    }
    row.location = "Location: " + hexDescription(universe, asset.location);
    // One filled side is enough for the line, and the other gets a placeholder: attack "1d8"
    // without a counter reads "Attack: 1d8 · Counter: none". With both empty, combat stays empty.
    if (!asset.attack.empty() || !asset.counter.empty()) {
        row.combat = asset.attack.empty() ? std::string("No attack") : "Attack: " + asset.attack;
        row.combat += kSeparator;
        row.combat += "Counter: " + (asset.counter.empty() ? std::string("none") : asset.counter);
    }
    row.note = asset.note;
    return row;
}

FactionSummary FactionSummary::of(const VelmariUniverse& universe, const Faction& faction) {
    FactionSummary s;
    s.name = faction.name;
    s.showsWikiButton = !faction.name.empty();
    s.wikiHelp = "Look up \u201C" + faction.name + "\u201D in the Traveller Wiki.";
    // The brackets are added only around a real short name; an empty one would otherwise show as
    // "()".
    s.shortName = faction.short_.empty() ? std::string() : "(" + faction.short_ + ")";
    s.categoryHeading = std::string(heading(faction.category));
    s.colorName = TextServices::capitalized(toString(faction.color));
    s.color = faction.color;
    s.homeworld = hexDescription(universe, faction.homeworld);
    s.ratings = {
        {"HP", number(faction.hp) + "/" + number(faction.maxHP())},
        {"FORCE", number(faction.force)},
        {"CUNNING", number(faction.cunning)},
        {"WEALTH", number(faction.wealth)},
        {"XP", number(faction.xp)},
    };
    // The signs are plain text put before the numbers: income 4 reads "+4" and upkeep 1 reads
    // "−1", using the minus character U+2212 and not a hyphen.
    s.credits = {
        {"FACCREDS", number(faction.credits)},
        {"INCOME/TURN", "+" + number(faction.income())},
        {"UPKEEP/TURN", "\u2212" + number(faction.upkeep())},
    };
    for (FactionTag tag : faction.tags)
        s.tags.push_back(TextServices::capitalized(toString(tag)));
    s.description = faction.description;
    for (const FactionAsset& asset : faction.assets)
        s.assets.push_back(assetRow(universe, asset));
    // Notes keep their stored order, and each row carries the note's id beside its texts.
    for (const FactionNote& note : faction.notes)
        s.notes.push_back({note.id, note.title, note.date.displayString(), note.content});
    return s;
}

}  // namespace orv
