/*
 * Presents the last failures of several stores as one list, without storing the texts. Each
 * failuresOf wraps a store in closures that read, clear and watch it; lines asks the stores afresh
 * on every call, and the watch closures turn a store's own signal into the shared one. The
 * closures hold the store by reference, so it must outlive their use.
 */
#include "core/app/StoreFailures.h"

#include "core/campaign/Gamemastering.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"

#include <utility>

namespace orv {

void StoreFailures::add(Source source) {
    // The callback captures this, so the object must stay at its address; the deleted copy
    // operations rule out moving it too.
    if (source.watch)
        connections_.emplace_back(source.watch([this] { changed.emit(); }));
    sources_.push_back(std::move(source));
    // Emitted even without a failure, so listeners pick up one that arose before the store was
    // added.
    changed.emit();
}

std::vector<std::string> StoreFailures::lines() const {
    std::vector<std::string> lines;
    for (const Source& source : sources_)
        if (auto error = source.lastError(); error && !error->empty())
            lines.push_back(std::move(*error));
    return lines;
}

std::string StoreFailures::text() const {
    std::string text;
    for (const std::string& line : lines()) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

// Emits nothing itself: listeners hear of the clearing through the watch callbacks, if the store
// signals it.
void StoreFailures::dismissAll() {
    for (const Source& source : sources_)
        if (source.dismiss)
            source.dismiss();
}

StoreFailures::Source failuresOf(UniverseManager& manager) {
    return {[&manager] { return manager.saveError(); }, [&manager] { manager.clearSaveError(); },
            [&manager](std::function<void()> refresh) {
                // Only changes of the save error pass, so other edits to the universe don't
                // refresh the listeners.
                return manager.changed.connect([refresh = std::move(refresh)](ManagerField field) {
                    if (field == ManagerField::saveError)
                        refresh();
                });
            }};
}

StoreFailures::Source failuresOf(Gamemastering& gamemastering) {
    return {[&gamemastering] { return gamemastering.lastError(); },
            [&gamemastering] { gamemastering.clearLastError(); },
            [&gamemastering](std::function<void()> refresh) {
                return gamemastering.changed.connect([refresh = std::move(refresh)](const CampaignChange& change) {
                    if (change.lastError)
                        refresh();
                });
            }};
}

StoreFailures::Source failuresOf(SavedShipDesignsStore& designs) {
    return {[&designs] { return designs.lastError(); }, [&designs] { designs.clearLastError(); },
            [&designs](std::function<void()> refresh) {
                return designs.changed.connect(
                    [refresh = std::move(refresh)](SavedShipDesignsStore::Change change) {
                        if (change == SavedShipDesignsStore::Change::lastError)
                            refresh();
                    });
            }};
}

}  // namespace orv
