#include "core/ships/ShipHeaderListing.h"

#include "core/ships/ShipDesignFolders.h"
#include "core/util/FileIO.h"
#include "core/util/RegularFile.h"
#include "core/util/TextServices.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace orv {

namespace fs = std::filesystem;

ShipHeaderListing::ShipHeaderListing(fs::path base) : base_(std::move(base)) {}

std::size_t ShipHeaderListing::reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
}

std::vector<ShipHeaderListing::Header> ShipHeaderListing::list() {
    std::lock_guard lock(mutex_);
    const int baseFd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = baseFd < 0 ? nullptr : ::fdopendir(baseFd);
    if (!dir) {
        if (baseFd >= 0)
            ::close(baseFd);
        entries_.clear();
        return {};
    }
    const std::string locale = TextServices::locale();
    std::unordered_map<std::string, Entry> seen;
    const std::string designFile = "/" + std::string(ShipDesignFolders::kDesignFileName);
    while (const dirent* item = ::readdir(dir)) {
        const std::string_view name = item->d_name;
        if (name == "." || name == ".." || ShipDesignFolders::isRemovedFolderName(name) || isTemporaryFileName(name))
            continue;
        struct stat status {};
        // Only a real folder: a link in the base folder is never followed.
        if (item->d_type == DT_UNKNOWN) {
            if (::fstatat(::dirfd(dir), item->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode))
                continue;
        } else if (item->d_type != DT_DIR) {
            continue;
        }
        const std::string file = std::string(name) + designFile;
        if (::fstatat(::dirfd(dir), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::uintmax_t>(status.st_size) > ShipDesignFolders::kMaxDesignFileBytes)
            continue;
        const Identity identity{static_cast<std::uintmax_t>(status.st_size),
                                static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                                    status.st_mtim.tv_nsec,
                                static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
        const std::string key(name);
        if (auto known = entries_.find(key);
            known != entries_.end() && known->second.identity == identity && known->second.locale == locale) {
            seen.emplace(key, std::move(known->second));
            continue;
        }
        // Read below the base folder, the same way a ship is opened: a header lists only what
        // opening could read.
        RegularFile opened =
            RegularFile::openBelow(base_, fs::path(key) / ShipDesignFolders::kDesignFileName,
                                   ShipDesignFolders::kMaxDesignFileBytes);
        auto text = opened.readAll();
        ++reads_;
        if (!text)
            continue;
        auto header = decodeSavedShipDesignHeader(*text);
        if (!header)
            continue;
        std::string sortKey = TextServices::fileBrowserKey(header->shipName);
        seen.emplace(key, Entry{identity, std::move(*header), std::move(sortKey), locale});
    }
    ::closedir(dir);
    entries_ = std::move(seen);

    // Each id once: the folder named by it, else the first folder by name.
    std::vector<std::pair<const std::string*, const Entry*>> listed;
    listed.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        listed.emplace_back(&name, &entry);
    const auto ownFolder = [](const std::pair<const std::string*, const Entry*>& item) {
        return *item.first == item.second->header.id.toString();
    };
    std::sort(listed.begin(), listed.end(), [&](const auto& a, const auto& b) {
        if (a.second->header.id != b.second->header.id)
            return a.second->header.id < b.second->header.id;
        if (ownFolder(a) != ownFolder(b))
            return ownFolder(a);
        return *a.first < *b.first;
    });
    listed.erase(std::unique(listed.begin(), listed.end(),
                             [](const auto& a, const auto& b) { return a.second->header.id == b.second->header.id; }),
                 listed.end());
    std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortKey != b.second->sortKey)
            return a.second->sortKey < b.second->sortKey;
        return a.second->header.id < b.second->header.id;
    });
    std::vector<Header> headers;
    headers.reserve(listed.size());
    for (const auto& item : listed)
        headers.push_back(item.second->header);
    return headers;
}

}  // namespace orv
