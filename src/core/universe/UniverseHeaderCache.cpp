/*
 * Answers what a universe file's header says from a map keyed by path, where an entry counts only
 * while its stored stamp equals the file's current one. `entry` does the look-up for `header` and
 * `isNewer` and reads the file on a miss, while `known` and both `remember` overloads look at no
 * more than the stamp. Entries of an earlier run are loaded on first use, under the same mutex
 * that guards the map, and `save` writes them back once something has changed.
 */
#include "core/universe/UniverseHeaderCache.h"

#include "core/universe/UniverseFile.h"
#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <array>
#include <system_error>
#include <utility>
#include <vector>

namespace orv {

namespace fs = std::filesystem;

namespace {

// A newer layout of the cache file is simply not read: the cache fills again.
constexpr std::int64_t kCacheVersion = 1;

}  // namespace

UniverseHeaderCache::UniverseHeaderCache(fs::path cacheFile) : cacheFile_(std::move(cacheFile)) {}

std::optional<UniverseHeaderCache::Identity> UniverseHeaderCache::identityOf(const fs::path& file) {
    return regularFileStamp(file);
}

std::optional<UniverseHeaderCache::Entry> UniverseHeaderCache::entry(const fs::path& file) {
    const auto identity = identityOf(file);
    if (!identity)
        return std::nullopt;
    // The path is used as given, so two spellings of one file make two entries.
    const std::string key = file.string();
    {
        std::lock_guard lock(mutex_);
        load();
        if (const auto found = entries_.find(key);
            found != entries_.end() && found->second.identity == *identity)
            return found->second;
    }
    // Read without the lock, so a long read holds up no other thread. Two threads that miss on the
    // same file both read it, and the later store wins.
    const auto summary = summarizeUniverseFile(file);
    if (!summary)
        return std::nullopt;  // unreadable now; perhaps not later
    // The file may have changed while it was read; the entry is then simply missed next time.
    Entry fresh{*identity, summary->header, summary->newer};
    std::lock_guard lock(mutex_);
    ++misses_;
    entries_[key] = fresh;
    dirty_ = true;
    return fresh;
}

std::optional<UniverseHeaderCache::Header> UniverseHeaderCache::header(const fs::path& file) {
    auto found = entry(file);
    return found ? found->header : std::nullopt;
}

bool UniverseHeaderCache::isNewer(const fs::path& file) {
    auto found = entry(file);
    // A file that can't be read counts as not newer.
    return found && found->newer;
}

std::optional<UniverseFileSummary> UniverseHeaderCache::known(const fs::path& file) {
    const auto identity = identityOf(file);
    if (!identity)
        return std::nullopt;
    std::lock_guard lock(mutex_);
    load();
    const auto found = entries_.find(file.string());
    if (found == entries_.end() || found->second.identity != *identity)
        return std::nullopt;
    return UniverseFileSummary{found->second.header, found->second.newer};
}

void UniverseHeaderCache::remember(const fs::path& file, const Identity& before,
                                   const UniverseFileSummary& summary) {
    // A file that has vanished has no stamp, which also differs from `before`.
    if (identityOf(file) != before)
        return;  // changed while it was read; read again when it is next listed
    std::lock_guard lock(mutex_);
    load();
    entries_[file.string()] = Entry{before, summary.header, summary.newer};
    dirty_ = true;
}

void UniverseHeaderCache::remember(const fs::path& file, const Header& header) {
    // The stamp is taken after the write, so it describes the new content.
    const auto identity = identityOf(file);
    std::lock_guard lock(mutex_);
    load();
    if (!identity) {
        entries_.erase(file.string());
        return;
    }
    entries_[file.string()] = Entry{*identity, header, false};
    dirty_ = true;
}

std::size_t UniverseHeaderCache::misses() const {
    std::lock_guard lock(mutex_);
    return misses_;
}

// The caller must hold `mutex_`, and must call this before it stores an entry.
void UniverseHeaderCache::load() {
    if (loaded_)
        return;
    // Set before the read, so a missing or broken cache file is tried only once.
    loaded_ = true;
    if (cacheFile_.empty())
        return;
    auto document = JsonDocument::load(cacheFile_);
    if (!document)
        return;  // none yet, or unreadable: the cache fills again
    try {
        const JsonObject root = document->root().asObject("cache");
        // A missing version reads as 0 and is turned away like any other mismatch.
        if (root.intOr("version", 0) != kCacheVersion)
            return;
        for (const JsonValue file : root.requireArray("files")) {
            const JsonObject o = file.asObject("file");
            Entry entry;
            entry.identity.size = static_cast<std::uintmax_t>(o.requireInt("size"));
            entry.identity.modified = o.requireInt("modified");
            entry.identity.device = static_cast<std::uint64_t>(o.requireInt("device"));
            entry.identity.inode = static_cast<std::uint64_t>(o.requireInt("inode"));
            entry.newer = o.boolOr("newer", false);
            // An entry without an id is kept with no header, so a file known to have none isn't
            // read again at each listing.
            if (auto id = o.optUuid("id"))
                entry.header = Header{*id, o.requireString("name")};
            entries_[o.requireString("path")] = std::move(entry);
        }
    } catch (const JsonDecodeError&) {
        // One bad entry drops them all: if the third of five fails, the two already stored go too.
        entries_.clear();
    }
}

void UniverseHeaderCache::save() {
    std::vector<std::pair<std::string, Entry>> kept;
    {
        std::lock_guard lock(mutex_);
        // `dirty_` is only set after `load` has run, so what is written includes the entries of
        // earlier runs.
        if (!dirty_ || cacheFile_.empty())
            return;
        // Cleared under the lock that covers the copy: a change made after it sets the flag again
        // for the next save.
        dirty_ = false;
        for (const auto& [path, entry] : entries_)
            kept.emplace_back(path, entry);
    }
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    w.beginObject();
    w.field("version", kCacheVersion);
    w.key("files");
    w.beginArray();
    for (const auto& [path, entry] : kept) {
        std::error_code ec;
        // A path whose check fails with an error is left out as well.
        if (!fs::exists(path, ec))
            continue;
        w.beginObject();
        w.field("path", path);
        // Sizes, times and inodes fit in 63 bits on every file system this runs on.
        w.field("size", static_cast<std::int64_t>(entry.identity.size));
        w.field("modified", entry.identity.modified);
        w.field("device", static_cast<std::int64_t>(entry.identity.device));
        w.field("inode", static_cast<std::int64_t>(entry.identity.inode));
        // Written as a pair, since `load` requires a name wherever there is an id.
        if (entry.header) {
            w.field("id", entry.header->id);
            w.field("name", entry.header->name);
        }
        if (entry.newer)
            w.field("newer", true);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    auto text = w.finish();
    if (!text)
        return;
    std::error_code ec;
    fs::create_directories(cacheFile_.parent_path(), ec);
    (void)writeFileAtomically(cacheFile_, *text);
}

}  // namespace orv
