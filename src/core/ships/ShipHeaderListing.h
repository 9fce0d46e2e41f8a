#pragma once
// The headers of every saved ship in a base folder, as the ship lists show them. The list is
// rebuilt from the folder each time, but each ship's header is kept as long as its design.json
// is unchanged (the same size, modification time, device and inode), so a listing after one save
// reads one file and looks at the others' status. Safe to use from several threads.

#include "core/ships/model/SavedShipDesign.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv {

class ShipHeaderListing {
public:
    using Header = SavedShipDesign::Header;

    explicit ShipHeaderListing(std::filesystem::path base);

    // One header per ship folder whose design.json reads as a header (a real folder and a
    // regular file, no link on the way), sorted by ship name in the order a file browser shows
    // names ("ship 2" before "Ship 10", letter case ignored), equal names by id. A folder named
    // otherwise than the id it holds lists under that id, unless the folder named by the id, or
    // another such folder before it in name order, holds it too: each id lists once. A base folder
    // that cannot be read lists nothing.
    std::vector<Header> list();

    // How many design.json files were read since the listing was made (for tests).
    std::size_t reads() const;

private:
    struct Identity {
        std::uintmax_t size = 0;
        std::int64_t modified = 0;  // nanoseconds since the epoch
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    struct Entry {
        Identity identity;
        Header header;
        std::string sortKey;  // of the ship name, in `locale`
        std::string locale;
    };

    std::filesystem::path base_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;  // by folder name
    std::size_t reads_ = 0;
};

}  // namespace orv
