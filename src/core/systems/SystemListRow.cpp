/*
 * Builds a row's texts from a hex and, separately, counts its lines and sections without building
 * them. systemListRow() gathers the texts, while systemListRowShape() reads the hex with ids and
 * coordinates collected beforehand in a context. shapeOf() derives the same shape from finished
 * texts, so a change to what a row shows has to be made in both ways of counting.
 */
#include "core/systems/SystemListRow.h"

#include "core/model/HexData.h"
#include "core/systems/SystemTexts.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>

namespace orv {

SystemListRow systemListRow(const VelmariUniverse& universe, const HexData& hex) {
    const StarSystem& system = hex.starSystem;
    SystemListRow row;
    row.location = hexLocationText(universe, hex.coordinates) + " \u00b7";
    row.systemName = systemDisplayName(system);
    row.notes = hex.notes;
    row.mainWorldName = mainWorldNameText(system);
    // Without a main world the summary stays unset and its notes and factions stay empty.
    if (const auto index = system.mainWorldIndex()) {
        const WorldData& main = system.stars[index->star].worlds[index->world];
        row.mainWorldSummary = system.worldSummaryLine(main);
        row.mainWorldNotes = main.notes;
        row.factions = factionBadges(universe.factionsOfWorld(main));
    }
    for (const WorldData* world : namedOtherWorlds(system))
        row.otherWorlds.push_back({world->name, system.worldSummaryLine(*world), world->notes});
    row.tagNames = mainWorldTagNames(system);
    row.rutterTitle = rutterSectionTitle(universe);
    row.rutters = rutterDestinations(universe, hex.coordinates);
    return row;
}

// A trailing line break counts as a further line: "a\nb" and "a\n" both give 2.
int noteLineCount(const std::string& notes) {
    if (notes.empty())
        return 0;
    return 1 + static_cast<int>(std::count(notes.begin(), notes.end(), '\n'));
}

// The sets turn the checks per row into lookups instead of walks over all factions and rutters.
// The context is a copy, so it has to be gathered again when either changes.
SystemListRowShapeContext SystemListRowShapeContext::of(const VelmariUniverse& universe) {
    SystemListRowShapeContext context;
    for (const Faction& faction : universe.factions())
        context.factionIds.insert(faction.id);
    for (const Rutter& rutter : universe.rutters()) {
        context.rutterEnds.insert(rutter.start);
        context.rutterEnds.insert(rutter.end);
    }
    return context;
}

SystemListRowShape systemListRowShape(const HexData& hex, const SystemListRowShapeContext& context) {
    const StarSystem& system = hex.starSystem;
    SystemListRowShape shape;
    // The location line and the main-world line are counted even without a main world.
    shape.lines = 2;
    shape.noteLines = noteLineCount(hex.notes);
    if (const auto index = system.mainWorldIndex()) {
        const WorldData& main = system.stars[index->star].worlds[index->world];
        shape.noteLines += noteLineCount(main.notes);
        shape.tags = !main.worldTags.empty();
        // An id that belongs to no faction of the universe does not count.
        shape.factions = std::any_of(main.factionIDs.begin(), main.factionIDs.end(),
                                     [&](const Uuid& id) { return context.factionIds.contains(id); });
    }
    // Has to choose the same worlds as namedOtherWorlds(), which fills the row's texts. One such
    // world with notes of two lines adds 1 to lines and 2 to noteLines.
    for (const auto& star : system.stars)
        for (const auto& world : star.worlds)
            if (!world.mainWorld && hasOwnName(world)) {
                shape.lines += 1;
                shape.noteLines += noteLineCount(world.notes);
            }
    // Both ends of a rutter are in the set, so its direction does not matter.
    shape.rutters = context.rutterEnds.contains(hex.coordinates);
    return shape;
}

SystemListRowShape shapeOf(const SystemListRow& row) {
    SystemListRowShape shape;
    shape.lines = 2 + static_cast<int>(row.otherWorlds.size());
    shape.noteLines = noteLineCount(row.notes) + noteLineCount(row.mainWorldNotes);
    for (const auto& world : row.otherWorlds)
        shape.noteLines += noteLineCount(world.notes);
    shape.tags = !row.tagNames.empty();
    shape.factions = !row.factions.empty();
    shape.rutters = !row.rutters.empty();
    return shape;
}

}  // namespace orv
