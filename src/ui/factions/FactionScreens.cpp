/*
 * Builds the faction screens and registers the functions that make them. registerFactions() gives
 * the registry one function for each destination and one for the info window; the screen functions
 * ask the manager for its current universe only when they run, so a screen belongs to the universe
 * open at that moment. The widgets are returned without a parent, which leaves their ownership to
 * the caller.
 */
#include "ui/factions/FactionScreens.h"

#include "core/app/WindowCatalog.h"
#include "core/factions/editing/FactionEdits.h"
#include "core/factions/editing/FactionListRows.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/RecordListScreen.h"
#include "ui/app/SignalBridge.h"
#include "ui/factions/FactionEditingView.h"
#include "ui/factions/FactionInfoWindow.h"
#include "ui/factions/FactionListEditingView.h"

namespace orv {

QWidget* FactionScreens::factionEditor(const std::shared_ptr<VelmariUniverse>& universe,
                                       const std::optional<Uuid>& factionID) {
    // No id means a new faction, whereas an id that matches nothing gives the placeholder, so a
    // deleted faction is not mistaken for a new one.
    if (!factionID)
        return new FactionEditingView(universe, std::nullopt);
    const Faction* faction = universe->find<Faction>(*factionID);
    if (!faction)
        return new ContentUnavailableView(QObject::tr("No Faction"), "questionmark.circle",
                                          QObject::tr("This faction is no longer in the universe."));
    return new FactionEditingView(universe, *faction);
}

QWidget* FactionScreens::factionLists(const std::shared_ptr<VelmariUniverse>& universe) {
    // The first functions hold a raw pointer to the universe. The editor function in the same
    // Source holds the shared_ptr, which keeps that universe alive for them as long as the Source
    // is kept whole.
    RecordListScreen::Source source{
        FactionListRows::texts(),
        [u = universe.get()] { return FactionListRows::rows(*u); },
        [u = universe.get()](const std::vector<Uuid>& ids) {
            return FactionEdits::deleteFactionLists(*u, ids);
        },
        [universe](const std::optional<Uuid>& id) -> QWidget* {
            // An id that matches no list is treated like no id: the editor opens as for a new
            // list.
            const FactionList* list = id ? universe->find<FactionList>(*id) : nullptr;
            return new FactionListEditingView(universe,
                                              list ? std::optional<FactionList>(*list) : std::nullopt);
        },
    };
    auto* screen = new RecordListScreen(std::move(source));
    connectSignal(screen, universe->changed, [screen](const UniverseChange& change) {
        if (change.contains(UniverseField::factionLists))
            screen->refreshRows();
    });
    return screen;
}

void registerFactions(AppRegistry& registry) {
    // The functions below keep the manager's pointer or a reference to this context, so both must
    // outlive them.
    AppContext& context = registry.context();
    UniverseManager* manager = context.manager;
    registry.addScreen(Destination::Kind::faction, [manager](const Destination& destination) {
        return FactionScreens::factionEditor(manager->current(), destination.faction);
    });
    registry.addScreen(Destination::Kind::newFaction, [manager](const Destination&) {
        return FactionScreens::factionEditor(manager->current(), std::nullopt);
    });
    registry.addScreen(Destination::Kind::factionLists, [manager](const Destination&) {
        return FactionScreens::factionLists(manager->current());
    });
    registry.addWindow(windows::factionSummary, [&context](const Uuid* factionID) {
        return new FactionInfoWindow(context, factionID);
    });
}

}  // namespace orv
