#pragma once
// What the universe list needs of each universe file (its id and name, and whether a newer
// version wrote it), kept per file as long as the file is unchanged: the same path, size,
// modification time, device and inode. Listing a folder of large universes then costs a look at
// each file's status instead of a pass over its bytes. Kept in memory and, when given a file, in
// the application's cache folder between runs. A miss reads only the top-level "id", "name" and
// "schemaVersion", skipping over everything else. Safe to use from several threads.

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace orv {

class UniverseHeaderCache {
public:
    using Header = VelmariUniverse::Header;

    // What must stay the same for an entry to hold.
    using Identity = FileStamp;
    // Nullopt when `file` is no regular file.
    static std::optional<Identity> identityOf(const std::filesystem::path& file);

    // `cacheFile` keeps the entries between runs; empty keeps them in memory only.
    explicit UniverseHeaderCache(std::filesystem::path cacheFile = {});

    // The header of `file`, or nullopt when it is not a universe file with an "id" and a "name"
    // (the list leaves it out).
    std::optional<Header> header(const std::filesystem::path& file);
    // Whether this version must leave `file` alone: its "schemaVersion" is newer, or no whole
    // number (see isNewerUniverseFile).
    bool isNewer(const std::filesystem::path& file);

    // What the cache holds of `file` as it is now, without reading it: nullopt when a look-up
    // would have to read the file.
    std::optional<UniverseFileSummary> known(const std::filesystem::path& file);

    // Records what this application has just written to `file`, so that the next listing need
    // not read it.
    void remember(const std::filesystem::path& file, const Header& header);
    // Records what a read of `file` found, the read having begun when the file was `before`;
    // dropped when the file has changed since.
    void remember(const std::filesystem::path& file, const Identity& before,
                  const UniverseFileSummary& summary);

    // Writes the entries to the cache file when they changed since the last write; entries of
    // files that are gone are left out. A failure only costs the next run a fresh read.
    void save();

    // How many entries were read from the files themselves since the cache was made (for tests).
    std::size_t misses() const;

private:
    struct Entry {
        Identity identity;
        std::optional<Header> header;
        bool newer = false;
    };

    // The entry of `file` as it is now, read from the file when the cache has none.
    std::optional<Entry> entry(const std::filesystem::path& file);
    void load();

    std::filesystem::path cacheFile_;
    mutable std::mutex mutex_;
    bool loaded_ = false;
    bool dirty_ = false;
    std::size_t misses_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace orv
