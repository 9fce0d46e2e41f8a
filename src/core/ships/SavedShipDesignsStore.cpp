#include "core/ships/SavedShipDesignsStore.h"

#include <system_error>

namespace orv {

void SavedShipDesignsStore::createDesignsDirectory(std::optional<Uuid> design) {
    std::error_code ec;
    auto folder = designsDirectory();
    if (design) folder /= design->toString();
    std::filesystem::create_directories(folder, ec);
    if (ec)
        setLastError("The ship designs folder couldn't be created: " + ec.message() + ".");
}

void SavedShipDesignsStore::clearLastError() {
    setLastError(std::nullopt);
}

void SavedShipDesignsStore::setLastError(std::optional<std::string> text) {
    if (lastError_ == text)
        return;
    lastError_ = std::move(text);
    changed.emit(Change::lastError);
}

void SavedShipDesignsStore::reloadHeaders() {
    // The design record does not exist yet: nothing can be read, so the list stays empty.
    if (!headers_.empty()) {
        headers_.clear();
        changed.emit(Change::headers);
    }
}

}  // namespace orv
