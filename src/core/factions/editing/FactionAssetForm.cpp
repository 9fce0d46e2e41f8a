/*
 * Backs the form for adding an asset to a faction. The fields can be filled from a standard
 * template, kept on the technology scale the universe uses, and finally turned into a FactionAsset
 * at a given location. The menu functions group the templates by category and label each with its
 * cost and required rating, compared with the faction being edited.
 */
#include "core/factions/editing/FactionAssetForm.h"

#include "core/factions/Faction.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

TechnologyLevelSystem scaleOf(const VelmariUniverse& universe) {
    return universe.usesTravellerTechLevels() ? TechnologyLevelSystem::traveller : TechnologyLevelSystem::swn;
}

TechnologyLevel firstLevel(const VelmariUniverse& universe) {
    return universe.usesTravellerTechLevels() ? TechnologyLevel::ttl0 : TechnologyLevel::tl0;
}

}  // namespace

std::string categoryText(AssetCategory category) {
    return TextServices::capitalized(toString(category));
}

std::int64_t ratingOf(const Faction& faction, AssetCategory category) {
    switch (category) {
        case AssetCategory::cunning:
            return faction.cunning;
        case AssetCategory::force:
            return faction.force;
        case AssetCategory::wealth:
            return faction.wealth;
    }
    // Reached only by a value outside the three cases; it gives the function a result on every
    // path.
    return faction.force;
}

FactionAsset FactionAssetForm::asset(const GalacticCoordinates& location) const {
    FactionAsset made;
    made.name = name;
    made.category = category;
    made.hp = hp;
    // A new asset starts undamaged, so the form's single hp value fills both fields.
    made.maxHP = hp;
    made.cost = effectiveCost();
    made.tl = tl;
    made.type = type;
    made.location = location;
    made.attack = attack;
    made.counter = counter;
    made.note = note;
    made.maintenance = maintenance;
    made.stealthed = stealthed;
    made.requiresPermission = requiresPermission;
    made.ratingRequired = ratingRequired;
    return made;
}

// Overwrites the form's fields with the template's values, so anything typed into them before is
// lost.
void FactionAssetForm::applyTemplate(const AssetTemplate& t, const VelmariUniverse& universe) {
    name = t.name;
    category = t.category;
    type = t.type;
    hp = t.hp;
    cost = t.cost;
    // In a Traveller universe the template's level is not taken and the form keeps the one it has.
    if (!universe.usesTravellerTechLevels())
        tl = t.tl;
    attack = t.attack;
    counter = t.counter;
    note = t.note;
    maintenance = t.maintenance;
    stealthed = t.startsStealthed;
    requiresPermission = t.requiresPermission;
    ratingRequired = t.ratingRequired;
}

// Changes the level only when it is on the wrong scale, so a valid choice survives. With Traveller
// levels in use, tl0 becomes ttl0.
void FactionAssetForm::alignTLToScale(const VelmariUniverse& universe) {
    if (isTravellerScale(tl) != universe.usesTravellerTechLevels())
        tl = firstLevel(universe);
}

void FactionAssetForm::reset(const VelmariUniverse& universe) {
    *this = FactionAssetForm{};
    // Must follow the assignment above, which puts back the default level whatever the universe's
    // scale.
    tl = firstLevel(universe);
}

std::vector<TechnologyLevel> FactionAssetForm::techLevelOptions(const VelmariUniverse& universe) {
    return levelsOfSystem(scaleOf(universe));
}

// Returns a section for each category in enum order, even one without templates. The sections hold
// pointers to the standard templates, not copies, so those templates must outlive the menu.
std::vector<FactionAssetForm::TemplateSection> FactionAssetForm::standardAssetMenu() {
    std::vector<TemplateSection> sections;
    for (AssetCategory category : allAssetCategories()) {
        TemplateSection section{category, categoryText(category), {}};
        for (const AssetTemplate& t : AssetTemplate::standardAssets())
            if (t.category == category)
                section.templates.push_back(&t);
        sections.push_back(std::move(section));
    }
    return sections;
}

std::string FactionAssetForm::templateMenuLabel(const AssetTemplate& t, const Faction& draft) {
    std::string label = t.name + " (" + categoryText(t.category) + " " + std::to_string(t.ratingRequired) +
                        ", " + std::to_string(t.cost) + " FC)";
    // Only marks the label: a rating of 2 against a required 3 adds the warning, while an equal
    // rating does not.
    if (ratingOf(draft, t.category) < t.ratingRequired)
        label += " \u2014 rating too low";
    return label;
}

}  // namespace orv
