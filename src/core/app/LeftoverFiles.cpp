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
    UniverseStorage(paths.documents, scheduler, log).removeLeftoverTemporaryFiles();
    if (const std::size_t removed = removeLeftoverTemporaryFiles(paths.applicationData); removed > 0)
        log.write("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " of interrupted saves from " + paths.applicationData.string());
    const auto ships = paths.applicationData / SavedShipDesignsStore::kFolderName;
    if (const std::size_t removed = ShipDesignFolders::removeLeftovers(ships); removed > 0)
        log.write("Removed " + std::to_string(removed) + " leftover" + (removed == 1 ? "" : "s") +
                  " of interrupted saves and deletions from " + ships.string());
}

}  // namespace orv
