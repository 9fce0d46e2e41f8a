#pragma once
// The store of saved ship designs, one folder per design under "ShipDesigns" in the
// application-data folder.
//
// Stand-in until the ship library exists: it creates the designs folder and publishes an empty
// header list; the ship-library work reads the designs' headers here.

#include "core/util/AppPaths.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class SavedShipDesignsStore {
public:
    // The descriptive header of one saved design.
    struct Header {
        Uuid id;
        std::string shipName;
        friend bool operator==(const Header&, const Header&) = default;
    };
    enum class Change { headers, lastError };

    explicit SavedShipDesignsStore(AppPaths paths) : paths_(std::move(paths)) {}

    const std::vector<Header>& headers() const { return headers_; }
    const std::optional<std::string>& lastError() const { return lastError_; }
    const std::optional<std::filesystem::path>& directoryOverride() const { return directoryOverride_; }

    std::filesystem::path designsDirectory() const {
        return directoryOverride_ ? *directoryOverride_ : paths_.applicationData / "ShipDesigns";
    }
    // Creates the folder of `design`, or the designs folder itself, with its parents; a failure
    // becomes the last error.
    void createDesignsDirectory(std::optional<Uuid> design = std::nullopt);
    void clearLastError();
    // Reads the header of every saved design and publishes them sorted by ship name.
    void reloadHeaders();

    Signal<Change> changed;

private:
    void setLastError(std::optional<std::string> text);

    AppPaths paths_;
    std::vector<Header> headers_;
    std::optional<std::string> lastError_;
    std::optional<std::filesystem::path> directoryOverride_;
};

}  // namespace orv
