/*
 * Sweeps the folders the application saves into, handing each to the helper that knows its
 * leftovers, and logs what the general sweep and the ship design sweep removed. It keeps no state
 * of its own.
 */
#include "core/app/LeftoverFiles.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/ShipDesignFolders.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/AppPaths.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"

#include <string>

namespace orv {

void removeLeftoverSaveFiles(const AppPaths& paths, Scheduler& scheduler, Log& log) {
    // This storage object lives only for this one call.
    UniverseStorage(paths.documents, scheduler, log).removeLeftoverTemporaryFiles();
    // The caches folder holds the universe header cache, written whole like any save.
    for (const auto& folder : {paths.applicationData, paths.caches}) {
        // An empty path names no folder to clean, so it is skipped.
        if (folder.empty())
            continue;
        // Logs only when something was removed; a count of 1 gives "file", 3 gives "files".
        if (const std::size_t removed = removeLeftoverTemporaryFiles(folder); removed > 0)
            log.write("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                      " of interrupted saves from " + folder.string());
    }
    const auto ships = paths.applicationData / SavedShipDesignsStore::kFolderName;
    if (const std::size_t removed = ShipDesignFolders::removeLeftovers(ships); removed > 0)
        log.write("Removed " + std::to_string(removed) + " leftover" + (removed == 1 ? "" : "s") +
                  " of interrupted saves and deletions from " + ships.string());
}

}  // namespace orv
