#include "core/ships/ShipHeaderListing.h"

#include "core/ships/ShipDesignFolders.h"
#include "core/util/FileIO.h"
#include "core/util/TextServices.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace orv {

namespace fs = std::filesystem;

namespace {

// Reads the open file `fd` whole into `buffer`, in one call where it is as large as `size` says.
// The text's length, or nullopt when it cannot be read or grew past the limit.
std::optional<std::size_t> readOpenFile(int fd, std::size_t size, std::string& buffer) {
    std::size_t room = size + 1;  // one byte more: a read that fills it finds a file that grew
    std::size_t filled = 0;
    for (;;) {
        if (buffer.size() < room)
            buffer.resize(room);
        const std::size_t asked = room - filled;
        const ssize_t n = ::pread(fd, buffer.data() + filled, asked, static_cast<off_t>(filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        filled += static_cast<std::size_t>(n);
        if (n == 0 || static_cast<std::size_t>(n) < asked)  // a regular file reads short only at its end
            return filled;
        if (filled > ShipDesignFolders::kMaxDesignFileBytes)
            return std::nullopt;
        room *= 2;
    }
}

}  // namespace

ShipHeaderListing::ShipHeaderListing(fs::path base) : base_(std::move(base)) {}

std::size_t ShipHeaderListing::reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
}

std::vector<ShipHeaderListing::Header> ShipHeaderListing::list() {
    return listing(true, {});
}

std::vector<ShipHeaderListing::Header> ShipHeaderListing::listAfterWriting(std::span<const std::string> written) {
    return listing(false, written);
}

void ShipHeaderListing::readEntries(int dir, const std::vector<std::string>& names, std::vector<Entry>& entries,
                                    const std::string& locale) {
    const std::string designFile = "/" + std::string(ShipDesignFolders::kDesignFileName);
    // Files i, i + step, i + 2 step, … on one thread, each with a buffer of its own.
    const auto readEvery = [&](std::size_t first, std::size_t step) noexcept {
        std::string buffer;
        for (std::size_t i = first; i < names.size(); i += step) {
            Entry& entry = entries[i];
            int fd = -1;
            try {
                entry.locale = locale;
                // Not a link (O_NOFOLLOW), and not opened waiting on a pipe (O_NONBLOCK); anything
                // but a regular file is closed again unread.
                const std::string file = names[i] + designFile;
                fd = ::openat(dir, file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
                struct stat status {};
                if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                    static_cast<std::uintmax_t>(status.st_size) <= ShipDesignFolders::kMaxDesignFileBytes) {
                    entry.identity = fileStampOf(status);
                    if (const auto length = readOpenFile(fd, static_cast<std::size_t>(status.st_size), buffer)) {
                        if (auto header = decodeSavedShipDesignHeader(std::string_view(buffer.data(), *length))) {
                            entry.sortKey = TextServices::fileBrowserKey(header->shipName);
                            entry.header = std::move(*header);
                            entry.readable = true;
                        }
                    }
                }
            } catch (...) {
                // Out of memory: listed as unreadable now, and read again the next time.
                entry.readable = false;
                entry.identity = {};
            }
            if (fd >= 0)
                ::close(fd);
        }
    };
    // A cold listing of a large library reads on up to four threads; a few files on this one.
    constexpr std::size_t kFilesPerThread = 64;
    const std::size_t threads = std::clamp<std::size_t>(names.size() / kFilesPerThread, 1,
                                                        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(readEvery, t, threads);
        } catch (const std::system_error&) {
            // No thread to be had: this one reads those files as well.
            for (std::size_t i = t; i < threads; ++i)
                readEvery(i, threads);
            break;
        }
    }
    readEvery(0, threads);
    for (std::thread& helper : helpers)
        helper.join();
}

std::vector<ShipHeaderListing::Header> ShipHeaderListing::listing(bool lookAtAll, std::span<const std::string> written) {
    std::lock_guard lock(mutex_);
    const int baseFd = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = baseFd < 0 ? nullptr : ::fdopendir(baseFd);
    if (!dir) {
        if (baseFd >= 0)
            ::close(baseFd);
        entries_.clear();
        sorted_.clear();
        return {};
    }
    const std::uint64_t now = ++listings_;
    const std::string locale = TextServices::locale();
    const std::string designFile = "/" + std::string(ShipDesignFolders::kDesignFileName);
    std::vector<std::string> toRead;
    bool changed = false;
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
        std::string key(name);
        const auto known = entries_.find(key);
        if (known != entries_.end() && known->second.locale == locale) {
            const bool wasWritten = std::find(written.begin(), written.end(), key) != written.end();
            if (!lookAtAll && !wasWritten) {
                known->second.listing = now;
                continue;
            }
            // The file's status, without following a link, tells whether what was read holds.
            const std::string file = key + designFile;
            if (::fstatat(::dirfd(dir), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
                known->second.identity == fileStampOf(status)) {
                known->second.listing = now;
                continue;
            }
        }
        toRead.push_back(std::move(key));
    }
    std::vector<Entry> read(toRead.size());
    readEntries(::dirfd(dir), toRead, read, locale);
    ::closedir(dir);
    reads_ += toRead.size();
    for (std::size_t i = 0; i < toRead.size(); ++i) {
        Entry& entry = read[i];
        entry.listing = now;
        const auto old = entries_.find(toRead[i]);
        if (old == entries_.end() || old->second.readable != entry.readable ||
            (entry.readable && (old->second.header != entry.header || old->second.sortKey != entry.sortKey)))
            changed = true;
        // An unreadable file is kept too, so an unchanged one is not read again at each listing.
        entries_.insert_or_assign(std::move(toRead[i]), std::move(entry));
    }
    changed = std::erase_if(entries_, [now](const auto& item) { return item.second.listing != now; }) > 0 || changed;
    if (changed || listings_ == 1)
        sorted_ = sortedHeaders();
    return sorted_;
}

std::vector<ShipHeaderListing::Header> ShipHeaderListing::sortedHeaders() const {
    // Each id once: the folder named by it, else the first folder by name.
    std::vector<std::pair<const std::string*, const Entry*>> listed;
    listed.reserve(entries_.size());
    for (const auto& [name, entry] : entries_)
        if (entry.readable)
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
