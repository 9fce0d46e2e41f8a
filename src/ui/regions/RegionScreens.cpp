/*
 * Builds the three overlay list screens, which share one recipe. A Source bundles the texts, a
 * callback that reads the rows, a callback that deletes by id and one that makes the editor;
 * RecordListScreen gets it whole. listening() then ties the screen to the universe's change
 * signal, so a deletion or a save comes back as a row refresh rather than through a direct call.
 * Registration stores factories that run when a screen is asked for.
 */
#include "ui/regions/RegionScreens.h"

#include "core/regions/editing/OverlayEdits.h"
#include "core/regions/editing/OverlayLists.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/RecordListScreen.h"
#include "ui/app/SignalBridge.h"
#include "ui/regions/NebulaEditingView.h"
#include "ui/regions/RegionEditingView.h"
#include "ui/regions/StarmapLabelEditingView.h"

#include <algorithm>

namespace orv {

namespace {

// The stored record with this id, looked up when its editor is built.
template <class Record>
std::optional<Record> recordWithId(const std::vector<Record>& records, const std::optional<Uuid>& id) {
    // No id gives an empty optional, which the editor receives in place of a record.
    if (!id)
        return std::nullopt;
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.id == *id; });
    // An id whose record has gone from the array ends the same way as no id at all.
    if (it == records.end())
        return std::nullopt;
    // The record is copied out, so the editor holds nothing that points into the universe's
    // vector, which may be reallocated or shortened while the editor is open.
    return *it;
}

// The screen follows its own array; other changes leave the rows as they are.
RecordListScreen* listening(RecordListScreen* screen, VelmariUniverse& universe, UniverseField shown) {
    connectSignal(screen, universe.changed, [screen, shown](const UniverseChange& change) {
        if (change.contains(shown))
            screen->refreshRows();
    });
    return screen;
}

}  // namespace

QWidget* RegionScreens::regions(const std::shared_ptr<VelmariUniverse>& universe) {
    // The row and delete callbacks hold a plain pointer. It stays valid because the editor
    // callback in the same Source captures the shared_ptr and so keeps the universe alive.
    RecordListScreen::Source source{
        OverlayLists::regionTexts(),
        [u = universe.get()] { return OverlayLists::regionRows(*u); },
        [u = universe.get()](const std::vector<Uuid>& ids) { return OverlayEdits::deleteRegions(*u, ids); },
        [universe](const std::optional<Uuid>& id) -> QWidget* {
            return new RegionEditingView(universe, recordWithId(universe->regions(), id));
        },
    };
    return listening(new RecordListScreen(std::move(source)), *universe, UniverseField::regions);
}

QWidget* RegionScreens::labels(const std::shared_ptr<VelmariUniverse>& universe) {
    RecordListScreen::Source source{
        OverlayLists::labelTexts(),
        [u = universe.get()] { return OverlayLists::labelRows(*u); },
        [u = universe.get()](const std::vector<Uuid>& ids) { return OverlayEdits::deleteLabels(*u, ids); },
        [universe](const std::optional<Uuid>& id) -> QWidget* {
            return new StarmapLabelEditingView(universe, recordWithId(universe->starmapLabels(), id));
        },
    };
    return listening(new RecordListScreen(std::move(source)), *universe, UniverseField::starmapLabels);
}

QWidget* RegionScreens::nebulae(const std::shared_ptr<VelmariUniverse>& universe) {
    RecordListScreen::Source source{
        OverlayLists::nebulaTexts(),
        [u = universe.get()] { return OverlayLists::nebulaRows(*u); },
        [u = universe.get()](const std::vector<Uuid>& ids) { return OverlayEdits::deleteNebulae(*u, ids); },
        [universe](const std::optional<Uuid>& id) -> QWidget* {
            return new NebulaEditingView(universe, recordWithId(universe->nebulae(), id));
        },
    };
    return listening(new RecordListScreen(std::move(source)), *universe, UniverseField::nebulae);
}

void registerRegionScreens(AppRegistry& registry) {
    // Each factory captures the manager and calls current() when it runs. Capturing the universe
    // here would tie the screens to the one open at registration.
    UniverseManager* manager = registry.context().manager;
    registry.addScreen(Destination::Kind::regions,
                       [manager](const Destination&) { return RegionScreens::regions(manager->current()); });
    registry.addScreen(Destination::Kind::labels,
                       [manager](const Destination&) { return RegionScreens::labels(manager->current()); });
    registry.addScreen(Destination::Kind::nebulae,
                       [manager](const Destination&) { return RegionScreens::nebulae(manager->current()); });
}

}  // namespace orv
