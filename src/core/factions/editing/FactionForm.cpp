/*
 * Keeps a faction's editable values as loose fields and rebuilds a Faction from them whenever a
 * rule number is needed, so limits, income and upkeep follow unsaved changes. take() copies a
 * record into the fields and draftFaction() copies them back out, so a field added to one belongs
 * in the other too. Saving goes through faction(), which sets the id and notes, then FactionEdits,
 * then the save rule, whose answer decides whether the form is cleared. editing_ holds the record
 * as last opened, saved or reloaded, and storedRecord() compares the universe against it.
 */
#include "core/factions/editing/FactionForm.h"

#include "core/factions/editing/FactionEdits.h"
#include "core/regions/editing/HexPositionFields.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>

namespace orv {

namespace {

constexpr std::string_view kSeparator = " \u00B7 ";

}  // namespace

FactionForm::FactionForm(const std::optional<Faction>& faction) {
    if (faction) {
        take(*faction);
        editing_ = faction;
    }
}

// Id and notes are left out on purpose: the form has no fields for them, and faction() supplies
// both when saving.
void FactionForm::take(const Faction& f) {
    name = f.name;
    short_ = f.short_;
    category = f.category;
    color = f.color;
    description = f.description;
    hp = f.hp;
    force = f.force;
    cunning = f.cunning;
    wealth = f.wealth;
    credits = f.credits;
    xp = f.xp;
    tags = f.tags;
    assets = f.assets;
    homeworld = f.homeworld;
}

Faction FactionForm::draftFaction() const {
    Faction draft;
    draft.id = editing_ ? editing_->id : Uuid();
    draft.name = name;
    draft.short_ = short_;
    draft.homeworld = homeworld;
    draft.category = category;
    draft.color = color;
    draft.description = description;
    draft.hp = hp;
    draft.force = force;
    draft.cunning = cunning;
    draft.wealth = wealth;
    draft.credits = credits;
    draft.xp = xp;
    draft.tags = tags;
    draft.assets = assets;
    return draft;
}

std::string FactionForm::ratingLabel(AssetCategory rating) const {
    return categoryText(rating) + ": " + std::to_string(ratingOf(draftFaction(), rating));
}

std::string FactionForm::hpLabel() const {
    return "HP: " + std::to_string(hp) + " / " + std::to_string(maxHP());
}

std::string FactionForm::incomeText() const {
    return "Income: " + std::to_string(draftFaction().income()) + " FacCreds/turn";
}

std::string FactionForm::maintenanceText() const {
    return "Maintenance: " + std::to_string(draftFaction().upkeep()) + " FacCreds/turn";
}

std::vector<AssetCategory> FactionForm::overLimitCategories() const {
    const Faction draft = draftFaction();
    std::vector<AssetCategory> over;
    // A count equal to the rating is still within the limit: with Force 3, three non-base Force
    // assets pass and a fourth puts the category on the list.
    for (AssetCategory c : allAssetCategories())
        if (draft.assetCountExcludingBases(c) > ratingOf(draft, c))
            over.push_back(c);
    return over;
}

std::vector<std::string> FactionForm::categoryWarnings() const {
    const Faction draft = draftFaction();
    std::vector<std::string> warnings;
    for (AssetCategory c : overLimitCategories()) {
        // Above zero here, since overLimitCategories() lets through only counts over the rating.
        // Five assets against a rating of 3 give 2, which the text uses both as the excess and as
        // the added maintenance.
        const std::string surplus = std::to_string(draft.assetCountExcludingBases(c) - ratingOf(draft, c));
        warnings.push_back(categoryText(c) + " assets exceed the rating by " + surplus + " \u2014 +" +
                           surplus + " FacCred/turn maintenance");
    }
    return warnings;
}

std::string FactionForm::tagText(FactionTag tag) {
    return TextServices::capitalized(toString(tag));
}

std::vector<FactionForm::TagItem> FactionForm::tagMenu() const {
    std::vector<TagItem> items;
    for (FactionTag tag : allFactionTags())
        items.push_back({tag, tagText(tag), std::find(tags.begin(), tags.end(), tag) != tags.end()});
    return items;
}

void FactionForm::toggleTag(FactionTag tag) {
    const auto it = std::find(tags.begin(), tags.end(), tag);
    if (it != tags.end())
        tags.erase(it);
    else
        tags.push_back(tag);
}

std::string FactionForm::tagsSummary() const {
    if (tags.empty())
        return "None";
    std::string summary;
    // Caps the names at three; the rest become a number. Five tags give three names and " +2",
    // while exactly three leave nothing over and get no suffix.
    const std::size_t listed = std::min<std::size_t>(tags.size(), 3);
    for (std::size_t i = 0; i < listed; ++i) {
        if (i > 0)
            summary += ", ";
        summary += tagText(tags[i]);
    }
    if (tags.size() > listed)
        summary += " +" + std::to_string(tags.size() - listed);
    return summary;
}

std::string FactionForm::homeworldLine(const VelmariUniverse& universe) const {
    return "Homeworld: " + universe.locationLabel(homeworld);
}

std::string FactionForm::homeworldMenuTitle(const VelmariUniverse& universe) const {
    const HexData* hex = universe.hexDataAt(homeworld);
    if (!hex)
        return "Select a system";
    const std::string& systemName = hex->starSystem.name;
    return (systemName.empty() ? std::string("Unnamed System") : systemName) + " (" +
           HexPositionFields::hexText(homeworld) + ")";
}

FactionForm::AssetRow FactionForm::assetRow(const FactionAsset& asset) {
    AssetRow row;
    row.name = asset.name;
    row.stealthed = asset.stealthed;
    row.requiresPermission = asset.requiresPermission;
    row.detail = categoryText(asset.category);
    row.detail += kSeparator;
    row.detail += displayName(asset.type);
    row.detail += kSeparator;
    row.detail += "HP " + std::to_string(asset.hp) + "/" + std::to_string(asset.maxHP);
    // The separator is added inside the branch, so an asset without upkeep does not end in a
    // dangling dot.
    if (asset.maintenance >= 1) {
        row.detail += kSeparator;
        row.detail += "Upkeep " + std::to_string(asset.maintenance);
    }
    return row;
}

std::vector<FactionForm::AssetRow> FactionForm::assetRows() const {
    std::vector<AssetRow> rows;
    rows.reserve(assets.size());
    for (const FactionAsset& asset : assets)
        rows.push_back(assetRow(asset));
    return rows;
}

void FactionForm::removeAsset(std::size_t position) {
    // A position at or past the end leaves the list as it is; erasing there would be undefined
    // behaviour.
    if (position < assets.size())
        assets.erase(assets.begin() + static_cast<std::ptrdiff_t>(position));
}

void FactionForm::addAsset(const VelmariUniverse& universe) {
    if (!assetForm.canAdd())
        return;
    // Has to come before the reset, which wipes the values the asset is built from. The asset
    // takes the homeworld of this moment; picking another homeworld later does not move assets
    // already in the list.
    assets.push_back(assetForm.asset(homeworld));
    assetForm.reset(universe);
}

Faction FactionForm::faction(const Uuid& id, const VelmariUniverse& universe) const {
    Faction made = draftFaction();
    made.id = id;
    // The stored notes win over the ones the editor opened with. If the faction was deleted
    // meanwhile, the notes in editing_ are used instead, so that saving it again does not lose
    // them. A new faction finds neither and keeps the empty default.
    if (const Faction* stored = universe.find<Faction>(id))
        made.notes = stored->notes;
    else if (editing_)
        made.notes = editing_->notes;
    return made;
}

// Saves under one id, fixed at the start and used for the record and the save rule alike. For an
// edit, editing_ is renewed even when the write failed, because the universe already holds the new
// values; otherwise storedRecord() would report the form's own save as a change made elsewhere.
Status FactionForm::save(VelmariUniverse& universe) {
    const Uuid id = saveRule_.idFor(editing_ ? std::optional<Uuid>(editing_->id) : std::nullopt);
    const Faction saved = faction(id, universe);
    RecordSaveOutcome outcome = FactionEdits::saveFaction(universe, saved);
    // The universe holds the saved faction now, written or not.
    if (isEditing())
        editing_ = saved;
    // settle() stands first in the condition so that it runs for edits too; the rule has to hear
    // of each outcome, even where no reset can follow.
    if (saveRule_.settle(isEditing(), id, outcome) == FormSaveRule::Then::resetForm && !isEditing())
        resetForm(universe);
    // A member of a local is not moved by a plain return, so the move is written out; outcome is
    // not read afterwards.
    return std::move(outcome.written);
}

void FactionForm::resetForm(const VelmariUniverse& universe) {
    // Blank values come from a default Faction here, but from the header's initialisers in a newly
    // made form. The two have to agree for a cleared form to match a fresh one.
    take(Faction{});
    assetForm.reset(universe);
}

// Compares the stored record with editing_, not with the fields, so the user's own unsaved typing
// never counts as a change made elsewhere.
FactionForm::StoredRecord FactionForm::storedRecord(const VelmariUniverse& universe) const {
    if (!editing_)
        return StoredRecord::unchanged;
    const Faction* stored = universe.find<Faction>(editing_->id);
    if (!stored)
        return StoredRecord::removedElsewhere;
    return *stored == *editing_ ? StoredRecord::unchanged : StoredRecord::changedElsewhere;
}

std::string FactionForm::storedRecordNotice(StoredRecord state) {
    switch (state) {
        case StoredRecord::unchanged:
            return {};
        case StoredRecord::changedElsewhere:
            return "This faction was changed elsewhere. Reload it to see that version; saving here replaces "
                   "it.";
        case StoredRecord::removedElsewhere:
            return "This faction was deleted elsewhere. Saving here adds it again.";
    }
    // Reached only by a value outside the enumeration; the switch returns for each named state.
    return {};
}

bool FactionForm::reload(const VelmariUniverse& universe) {
    if (!editing_)
        return false;
    const Faction* stored = universe.find<Faction>(editing_->id);
    if (!stored)
        return false;
    // editing_ and the fields are renewed together. With the fields alone, storedRecord() would go
    // on reporting the change just taken over.
    editing_ = *stored;
    take(*stored);
    return true;
}

}  // namespace orv
