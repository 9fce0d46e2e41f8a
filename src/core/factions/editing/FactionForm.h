#pragma once
// The faction editor's state: a working copy of every editable field of one faction (or blank
// values for a new one), the faction-rule numbers of that copy, and the asset form. Set once
// from the faction it is given; it touches the universe only in save().

#include "core/factions/Faction.h"
#include "core/factions/editing/FactionAssetForm.h"
#include "core/universe/FormSaveRule.h"
#include "core/util/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class FactionForm {
public:
    static constexpr std::int64_t kRatingMinimum = 1;
    static constexpr std::int64_t kRatingMaximum = 8;

    // Where the stored faction stands against the one the editor opened or last saved.
    enum class StoredRecord { unchanged, changedElsewhere, removedElsewhere };

    // One row of the asset list.
    struct AssetRow {
        std::string name;
        bool stealthed = false;
        bool requiresPermission = false;
        std::string detail;  // "Force · Military Unit · HP 4/6 · Upkeep 1"
    };

    // One entry of the Tags menu.
    struct TagItem {
        FactionTag tag;
        std::string text;  // "Deeprooted"
        bool chosen = false;
    };

    explicit FactionForm(const std::optional<Faction>& faction = std::nullopt);

    // The form's fields, bound to its controls.
    std::string name;
    std::string short_;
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
    GalacticCoordinates homeworld;
    FactionAssetForm assetForm;

    bool isEditing() const { return editing_.has_value(); }
    // The faction as the editor opened it or last saved it.
    const std::optional<Faction>& editingFaction() const { return editing_; }
    std::string title() const { return isEditing() ? "Edit Faction" : "Faction Creation"; }
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create Faction"; }
    // Only the name is checked: a name of spaces is a name.
    bool canSave() const { return !name.empty(); }

    // The form as a faction (no notes), for the rules of the faction record.
    Faction draftFaction() const;

    // --- stats ---
    std::int64_t maxHP() const { return draftFaction().maxHP(); }
    // "Force: 4"
    std::string ratingLabel(AssetCategory rating) const;
    // "HP: 64 / 45": the hit points are never brought under the maximum by the form itself.
    std::string hpLabel() const;
    void setFullHP() { hp = maxHP(); }
    // "Income: 4 FacCreds/turn", "Maintenance: 1 FacCreds/turn"
    std::string incomeText() const;
    std::string maintenanceText() const;
    // Cunning, Force, Wealth: those with more non-base assets than their rating.
    std::vector<AssetCategory> overLimitCategories() const;
    // "Force assets exceed the rating by 1 — +1 FacCred/turn maintenance", one per category above.
    std::vector<std::string> categoryWarnings() const;

    // --- tags ---
    static std::string tagText(FactionTag tag);
    std::vector<TagItem> tagMenu() const;
    // Removes a chosen tag, or appends it: tags keep the order they were chosen in.
    void toggleTag(FactionTag tag);
    // "None", up to three names, or three names and " +2".
    std::string tagsSummary() const;

    // --- homeworld ---
    // "Homeworld: 00-0000"
    std::string homeworldLine(const VelmariUniverse& universe) const;
    // "Select a system" with no system at the hex, else "Alpha (A2-0512)".
    std::string homeworldMenuTitle(const VelmariUniverse& universe) const;

    // --- assets ---
    static AssetRow assetRow(const FactionAsset& asset);
    std::vector<AssetRow> assetRows() const;
    void removeAsset(std::size_t position);
    // Appends the asset form's asset at the homeworld as it stands now, then clears that form.
    void addAsset(const VelmariUniverse& universe);
    // The "Standard Asset…" labels follow the ratings as the form shows them.
    std::string templateMenuLabel(const AssetTemplate& assetTemplate) const {
        return FactionAssetForm::templateMenuLabel(assetTemplate, draftFaction());
    }

    // --- saving ---
    // The faction the form describes, under `id`, with the notes of the stored faction of that
    // id (the editor never changes notes, and one added elsewhere meanwhile is kept).
    Faction faction(const Uuid& id, const VelmariUniverse& universe) const;
    // Replaces the stored faction with the edited id, or appends; writes the file at once. An
    // edit keeps the form's values; a creation clears the form for the next faction once it is
    // written. A failed write keeps everything and the store's sentence (saveMessage).
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    // Where the editor learns that a write still to land has landed.
    FormSaveRule& saveRule() { return saveRule_; }
    // Blank values and a cleared asset form; the edited faction stays.
    void resetForm(const VelmariUniverse& universe);

    // --- the stored faction, changed elsewhere while the editor is open ---
    StoredRecord storedRecord(const VelmariUniverse& universe) const;
    // The notice the editor shows for it; empty while unchanged.
    static std::string storedRecordNotice(StoredRecord state);
    // Takes the stored faction's values again (the asset form keeps its own); false when there is
    // no stored faction to take them from.
    bool reload(const VelmariUniverse& universe);

private:
    void take(const Faction& faction);

    std::optional<Faction> editing_;
    FormSaveRule saveRule_;
};

}  // namespace orv
