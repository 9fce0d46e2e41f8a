#pragma once
// The headers of every saved ship in a base folder, as the ship lists show them. The list is
// rebuilt from the folder each time (a ship added or removed by anyone is seen), but each ship's
// header is kept as long as its design.json is unchanged (the same size, modification time,
// device and inode), so a listing reads only the files that changed. Safe to use from several
// threads.

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv {

class ShipHeaderListing {
public:
    using Header = SavedShipDesign::Header;

    explicit ShipHeaderListing(std::filesystem::path base);

    // One header per ship folder whose design.json reads as a header (a real folder and a
    // regular file, no link followed), sorted by ship name in the order a file browser shows
    // names ("ship 2" before "Ship 10", letter case ignored), equal names by id. A folder named
    // otherwise than the id it holds lists under that id, unless the folder named by the id, or
    // another such folder before it in name order, holds it too: each id lists once. A base folder
    // that cannot be read lists nothing. Every file's status is looked at.
    std::vector<Header> list();
    // The same after this application wrote the ship folders named in `written` (their ids'
    // text): the folder is listed again, and those folders and any not listed before are looked
    // at, while the others keep what the last listing found without a look at their files. What
    // another program changed inside a known folder shows at the next list().
    std::vector<Header> listAfterWriting(std::span<const std::string> written);

    // How many design.json files were read since the listing was made (for tests).
    std::size_t reads() const;

private:
    struct Entry {
        FileStamp identity;
        Header header;
        std::string sortKey;  // of the ship name, in `locale`
        std::string locale;
        std::uint64_t listing = 0;  // the last listing that found it
        bool readable = false;      // the file read as a header
    };

    std::vector<Header> listing(bool lookAtAll, std::span<const std::string> written);
    // Reads the design.json of each folder named in `names` below the open folder `dir` into
    // `entries` (one each), on several threads when there are many.
    static void readEntries(int dir, const std::vector<std::string>& names, std::vector<Entry>& entries,
                            const std::string& locale);
    std::vector<Header> sortedHeaders() const;

    std::filesystem::path base_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;  // by folder name
    std::vector<Header> sorted_;  // what the last listing gave, while nothing it lists has changed
    std::uint64_t listings_ = 0;
    std::size_t reads_ = 0;
};

}  // namespace orv
