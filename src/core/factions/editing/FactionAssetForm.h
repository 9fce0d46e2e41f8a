#pragma once
// The faction editor's "Add Asset" form: one asset typed in or filled from the standard
// catalogue, then added to the faction being edited. Its values outlive the group being closed.

#include "core/factions/AssetCatalogue.h"
#include "core/factions/FactionAsset.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/TechnologyLevel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;
struct Faction;

class FactionAssetForm {
public:
    // The steppers' ranges, step 1.
    static constexpr std::int64_t kMaxHPMaximum = 999;
    static constexpr std::int64_t kMaintenanceMaximum = 99;
    static constexpr std::int64_t kRatingMinimum = 1;
    static constexpr std::int64_t kRatingMaximum = 8;
    static constexpr const char* kBaseOfInfluenceCaption =
        "Base of influence: cost equals its max HP (up to the faction's max HP), one per world, and "
        "damage to it also hits the faction's HP.";

    // One submenu of the "Standard Asset…" menu.
    struct TemplateSection {
        AssetCategory category;
        std::string title;  // "Cunning"
        std::vector<const AssetTemplate*> templates;
    };

    std::string name;
    AssetCategory category = AssetCategory::force;
    AssetType type = AssetType::starship;
    std::int64_t hp = 0;  // the Max HP stepper
    std::int64_t cost = 0;
    TechnologyLevel tl = TechnologyLevel::tl0;
    std::string attack;
    std::string counter;
    std::string note;
    std::int64_t maintenance = 0;
    bool stealthed = false;
    bool requiresPermission = false;
    std::int64_t ratingRequired = 1;

    // Not while the name is empty (a name of spaces is a name).
    bool canAdd() const { return !name.empty(); }
    // The caption is shown only while a base of influence is being made.
    bool showsBaseOfInfluenceCaption() const { return type == AssetType::baseOfInfluence; }
    // A base of influence costs its hit points; the Cost field is then ignored.
    std::int64_t effectiveCost() const { return type == AssetType::baseOfInfluence ? hp : cost; }

    // The asset the form describes, at `location`, starting at full hit points.
    FactionAsset asset(const GalacticCoordinates& location) const;
    // Copies the template's values; the technology level only on the short scale, whose levels
    // the catalogue uses. Adds nothing.
    void applyTemplate(const AssetTemplate& assetTemplate, const VelmariUniverse& universe);
    // A level of the other scale becomes the first level of the universe's scale.
    void alignTLToScale(const VelmariUniverse& universe);
    // Start values, with the first level of the universe's scale.
    void reset(const VelmariUniverse& universe);

    // The Tech Level picker's options: the levels of the universe's scale.
    static std::vector<TechnologyLevel> techLevelOptions(const VelmariUniverse& universe);
    // Cunning, Force, Wealth, each with its templates in catalogue order.
    static std::vector<TemplateSection> standardAssetMenu();
    // "Hitmen (Force 1, 2 FC)", ending in " — rating too low" while the faction's rating of that
    // category (as the editor shows it) is below the template's.
    static std::string templateMenuLabel(const AssetTemplate& assetTemplate, const Faction& draft);
};

// "Cunning", "Force", "Wealth".
std::string categoryText(AssetCategory category);
// The faction's rating of the category's name.
std::int64_t ratingOf(const Faction& faction, AssetCategory category);

}  // namespace orv
