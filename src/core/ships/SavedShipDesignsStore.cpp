#include "core/ships/SavedShipDesignsStore.h"

#include <system_error>

namespace orv {

void SavedShipDesignsStore::createDesignsDirectory(std::optional<Uuid> design) {
    std::error_code ec;
    auto folder = designsDirectory();
    if (design) folder /= design->toString();
    std::filesystem::create_directories(folder, ec);
}

void SavedShipDesignsStore::reloadHeaders() {
    // The design record does not exist yet: nothing can be read, so the list stays empty.
    if (!headers_.empty()) {
        headers_.clear();
        changed.emit(Change::headers);
    }
}

}  // namespace orv
