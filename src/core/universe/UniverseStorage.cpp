/*
 * Saves universes to files in a folder and keeps copies of the files it replaces. Without a
 * writer, the backup, the write and the outcome all happen before save() returns; with one, a
 * snapshot is queued, writeSnapshot() does the file work as a job of the writer, and the outcome
 * comes back through written(). Both paths share the set of ids already backed up, the header
 * cache and one rising request counter. An id leaves that set when its file proves to come from a
 * newer version, so the next save checks the file again.
 */
#include "core/universe/UniverseStorage.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseHeaderCache.h"
#include "core/universe/UniverseListing.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileIO.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace orv {

namespace fs = std::filesystem;

UniverseStorage::UniverseStorage(fs::path documents, Scheduler& scheduler, Log& log, Clock now)
    : documents_(std::move(documents)),
      scheduler_(&scheduler),
      log_(&log),
      now_(std::move(now)),
      headerCache_(std::make_shared<UniverseHeaderCache>()) {
    // copyToBackups() calls the clock without testing it, and an empty std::function would throw
    // there.
    if (!now_)
        now_ = [] { return std::chrono::system_clock::now(); };
}

UniverseStorage::~UniverseStorage() {
    // Disconnected before the wait, so no outcome reaches a storage that is being torn down:
    // callbacks of copies still waiting are dropped, though their writes are finished.
    writtenConnection_.disconnect();
    idleConnection_.disconnect();
    // Another store may keep the writer: this storage's writes, which use it, end here.
    if (writer_)
        writer_->waitUntilIdle();
    writer_.reset();
    // The headers of the files written since the last listing, so that the next start knows
    // the universe open now without reading it.
    headerCache_->save();
}

void UniverseStorage::setTaskRunner(TaskRunner* tasks) {
    setWriter(tasks ? std::make_shared<StoreWriter>(*tasks, *log_) : nullptr);
}

void UniverseStorage::setWriter(std::shared_ptr<StoreWriter> writer) {
    // Here the old writer is waited for while still connected, unlike in the destructor, so the
    // outcomes of its last writes still reach written() and the callbacks of copies.
    if (writer_)
        writer_->waitUntilIdle();
    writtenConnection_.disconnect();
    idleConnection_.disconnect();
    writer_ = std::move(writer);
    if (!writer_)
        return;
    writtenConnection_ = writer_->written.connect([this](const StoreWriter::Outcome& outcome) { written(outcome); });
    idleConnection_ = writer_->becameIdle.connect([this] { writesDone(); });
}

void UniverseStorage::waitForWrites() {
    if (writer_)
        writer_->waitUntilIdle();
}

std::vector<std::string> UniverseStorage::unwrittenNames() const {
    return writer_ ? writer_->unwrittenNames() : std::vector<std::string>{};
}

namespace {
// Several stores can share one writer, so the prefix tells their documents apart; written() leaves
// a key with neither prefix alone.
constexpr std::string_view kDocumentPrefix = "universe/";
constexpr std::string_view kCopyPrefix = "copy/";  // a copy the user asked for, one per request
}

std::string UniverseStorage::documentKey(const Uuid& id) {
    return std::string(kDocumentPrefix) + id.toString();
}

std::optional<Uuid> UniverseStorage::universeOfDocument(std::string_view document) {
    if (!document.starts_with(kDocumentPrefix))
        return std::nullopt;
    return Uuid::parse(document.substr(kDocumentPrefix.size()));
}

fs::path UniverseStorage::universesFolder() const {
    return documents_ / "Universes";
}

fs::path UniverseStorage::universeFileURL(const Uuid& id) const {
    return universeFileIn(universesFolder(), id);
}

fs::path UniverseStorage::backupsFolderURL() const {
    return universesFolder() / "Backups";
}

// The cache object itself is replaced: headers remembered so far are not carried over, and work
// that holds sharedHeaderCache() keeps the earlier object.
void UniverseStorage::setHeaderCacheFile(fs::path cacheFile) {
    headerCache_ = std::make_shared<UniverseHeaderCache>(std::move(cacheFile));
}

fs::path UniverseStorage::legacyUniverseFile() const {
    return documents_ / "VelmariUniverse.json";
}

namespace {

// Creates `folder` and its parents; the failure says which folder and why, so that a save that
// cannot write names the real cause rather than the missing folder.
Status createFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Success is judged by the error code, because create_directories returns false without an
    // error when the folder is already there.
    if (!ec)
        return {};
    return fail("Couldn't create the folder \"" + folder.string() + "\": " + ec.message() + ".");
}

}  // namespace

Status UniverseStorage::ensureUniversesFolder() const {
    return createFolder(universesFolder());
}

void UniverseStorage::removeLeftoverTemporaryFiles() const {
    for (const fs::path& folder : {universesFolder(), backupsFolderURL()}) {
        // The qualified name reaches the free function; without it the call would find this
        // member, which takes no argument.
        if (const std::size_t removed = orv::removeLeftoverTemporaryFiles(folder); removed > 0)
            print("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " of interrupted saves from " + folder.string());
    }
}

void UniverseStorage::print(std::string_view line) const {
    log_->write(line);
}

// Zero is free to mean "none", as save() raises the counter before using it. writeCopy() draws on
// the same counter, so a universe's numbers can have gaps: a save, a copy and a save get 1, 2 and
// 3.
std::uint64_t UniverseStorage::latestSaveRequest(const Uuid& id) const {
    const auto it = latestRequests_.find(id);
    return it == latestRequests_.end() ? 0 : it->second;
}

Status UniverseStorage::save(const VelmariUniverse& universe) {
    const Uuid id = universe.id();
    const std::uint64_t request = ++saveRequests_;
    // Recorded before either path starts, so a listener told during this call already finds the
    // number.
    latestRequests_[id] = request;
    if (writer_) {
        // Whether this save is the first of the run is decided here, in the order of the saves.
        const bool backUp = backedUpUniverseIDs_.insert(id).second;
        // The snapshot is taken now, so later edits are not in this write. The job captures this
        // storage, which therefore has to wait for the writer before letting it go.
        writer_->submit(StoreWriter::Job{
            documentKey(id), universe.name(), request, backUp,
            [this, snapshot = universe.snapshot()](const StoreWriter::Job& job) {
                return writeSnapshot(snapshot, job.backUp);
            }});
        return {};
    }
    const fs::path file = universeFileURL(id);

    // The first failure skips the remaining steps: a file that must not be written over stops at
    // the backup, before the write. The header is remembered last, so a failed write puts no new
    // name in the cache.
    Status written = [&]() -> Status {
        if (auto folder = ensureUniversesFolder(); !folder)
            return folder;
        if (auto backedUp = backupUniverseFile(id); !backedUp)
            return backedUp;
        if (auto stored = writeUniverseFile(file, universe); !stored)
            return stored;
        headerCache_->remember(file, VelmariUniverse::Header{id, universe.name()});
        return Status{};
    }();
    if (!written) {
        print("Failed to save VelmariUniverse to " + file.string() + ": " + written.error());
        const std::string sentence =
            "Couldn't save the universe \"" + universe.name() + "\": " + written.error();
        saved(UniverseSaveOutcome{id, sentence, universe.name(), request});
        return fail(sentence);
    }
    saved(UniverseSaveOutcome{id, std::nullopt, universe.name(), request});
    return {};
}

// On the writer's thread: touches only the files and the members that never change after
// construction (the folder, the clock, the log, the header cache, which locks itself).
Status UniverseStorage::writeSnapshot(const UniverseSnapshot& snapshot, bool backUp) {
    const Uuid id = snapshot.id();
    const fs::path file = universeFileURL(id);
    Status status = [&]() -> Status {
        if (auto folder = ensureUniversesFolder(); !folder)
            return folder;
        std::error_code ec;
        // The check for a newer version belongs to the write that backs up; once that has passed,
        // the universe's later writes in this run go straight to the file.
        if (backUp && fs::exists(file, ec)) {
            if (headerCache_->isNewer(file))
                return fail(std::string(kNewerFileText), FailureKind::newerVersion);
            // Trouble in the backups folder is printed and does not stop the save. Old backups are
            // pruned only after a new one was made.
            if (auto copied = copyToBackups(id, false); !copied)
                print("Failed to back up " + file.string() + ": " + copied.error());
            else
                pruneBackups(id);
        }
        if (auto stored = writeSnapshotFile(file, snapshot); !stored)
            return stored;
        headerCache_->remember(file, VelmariUniverse::Header{id, snapshot.name()});
        return Status{};
    }();
    // This may run on a worker, so it only prints; telling `saved` is left to written().
    if (!status)
        print("Failed to save VelmariUniverse to " + file.string() + ": " + status.error());
    return status;
}

void UniverseStorage::writeCopy(const VelmariUniverse& universe, fs::path path, std::function<void(const Status&)> done) {
    if (!writer_) {
        const Status status = writeUniverseFile(path, universe);
        if (done)
            done(status);
        return;
    }
    const std::uint64_t request = ++saveRequests_;
    // Stored before the submit, so the callback is in place whenever the outcome arrives. The
    // request number in the key gives each copy its own document, so copies do not collapse as
    // saves of one universe do.
    copiesWaiting_[request] = std::move(done);
    writer_->submit(StoreWriter::Job{std::string(kCopyPrefix) + std::to_string(request), universe.name(), request,
                                     false, [path = std::move(path), snapshot = universe.snapshot()](
                                                const StoreWriter::Job&) { return writeSnapshotFile(path, snapshot); }});
}

void UniverseStorage::written(const StoreWriter::Outcome& outcome) {
    if (outcome.document.starts_with(kCopyPrefix)) {
        const auto waiting = copiesWaiting_.find(outcome.request);
        if (waiting == copiesWaiting_.end())
            return;
        // Moved out and erased before the call, so the callback may ask for another copy, which
        // changes this map, and is itself told only once.
        const auto done = std::move(waiting->second);
        copiesWaiting_.erase(waiting);
        if (done)
            done(outcome.status);
        return;
    }
    const std::optional<Uuid> id = universeOfDocument(outcome.document);
    if (!id)
        return;  // another store's
    // If the id stayed in the set, the next save would be submitted without a backup and so
    // without the check that refused this one.
    if (outcome.status.failureKind() == FailureKind::newerVersion)
        backedUpUniverseIDs_.erase(*id);  // every later save looks again
    if (!outcome.status) {
        saved(UniverseSaveOutcome{*id,
                                  "Couldn't save the universe \"" + outcome.name + "\": " + outcome.status.error(),
                                  outcome.name, outcome.request});
        return;
    }
    saved(UniverseSaveOutcome{*id, std::nullopt, outcome.name, outcome.request});
}

Status UniverseStorage::backupUniverseFile(const Uuid& id) {
    // Marked before the result is known: a copy that fails is not tried again in this run, and a
    // file first created in this run is not backed up by the next save.
    if (!backedUpUniverseIDs_.insert(id).second)
        return {};
    const fs::path file = universeFileURL(id);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return {};  // made this run: nothing to keep
    if (headerCache_->isNewer(file)) {
        backedUpUniverseIDs_.erase(id);  // every later save looks again
        return fail(std::string(kNewerFileText));
    }
    if (auto copied = copyToBackups(id, false); !copied) {
        print("Failed to back up " + file.string() + ": " + copied.error());
        return {};
    }
    pruneBackups(id);
    return {};
}

Status UniverseStorage::backupBeforeReplacing(const Uuid& id) {
    std::error_code ec;
    if (!fs::exists(universeFileURL(id), ec))
        return {};
    // Unlike in an ordinary save, a failed copy is returned, so the caller can leave the file in
    // place. This call then does not mark the id either.
    if (auto copied = copyToBackups(id, true); !copied) {
        print("Failed to back up " + universeFileURL(id).string() + ": " + copied.error());
        return copied;
    }
    // The file being replaced is kept now; the save that follows need not copy it again.
    backedUpUniverseIDs_.insert(id);
    pruneBackups(id);
    return {};
}

Status UniverseStorage::copyToBackups(const Uuid& id, bool uniqueName) {
    if (auto folder = createFolder(backupsFolderURL()); !folder)
        return folder;
    std::error_code ec;
    const std::string stem = id.toString() + "-" + backupTimestamp(now_());
    // Later names get a suffix from _02 to _99; the zero keeps _09 ahead of _10 in the name order
    // pruneBackups() goes by.
    fs::path target = backupsFolderURL() / (stem + ".json");
    // "_" sorts after ".", so a second backup within the same second still sorts as the newer.
    for (int n = 2; uniqueName && fs::exists(target, ec) && n < 100; ++n)
        target = backupsFolderURL() / (stem + "_" + (n < 10 ? "0" : "") + std::to_string(n) + ".json");
    // The name is still taken when no unique one was asked for, or when every suffix is in use.
    // Failing here keeps the existing backup from being replaced.
    if (fs::exists(target, ec))
        return fail("A backup named " + target.filename().string() + " already exists.");
    // A copy in the kernel under a temporary name that pruning and Restore never list: a crash
    // leaves no cut-off backup.
    const fs::path source = universeFileURL(id);
    const auto known = headerCache_->known(source);
    if (auto copied = copyFileAtomically(source, target); !copied)
        return copied;
    // The copy says what its source says: pruning it later need not read it.
    if (const auto identity = UniverseHeaderCache::identityOf(target); identity && known)
        headerCache_->remember(target, *identity, *known);
    return {};
}

void UniverseStorage::pruneBackups(const Uuid& id) {
    const std::string prefix = id.toString();
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(backupsFolderURL(), ec);
    if (ec)
        return;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && !isTemporaryFileName(name))
            names.push_back(std::move(name));
    }
    if (names.size() <= static_cast<std::size_t>(kBackupsKept))
        return;
    // After the shared id comes the time stamp, so name order is oldest first. Seven names with
    // five kept give an excess of 2, and the first two are tried. One from a newer version stays
    // and no other goes in its place, so more than five can remain.
    std::sort(names.begin(), names.end());
    const std::size_t excess = names.size() - kBackupsKept;
    for (std::size_t i = 0; i < excess; ++i) {
        const fs::path backup = backupsFolderURL() / names[i];
        if (headerCache_->isNewer(backup))
            continue;  // a newer version's backup holds what this version cannot know
        std::error_code removeError;
        // A backup that cannot be removed is left for the next pruning to try again.
        fs::remove(backup, removeError);
    }
}

std::string UniverseStorage::backupTimestamp(std::chrono::system_clock::time_point when) {
    // UTC keeps the names in time order across time zone and daylight saving changes. gmtime_r
    // fills a local struct, not a shared buffer, which matters because the writer's jobs come
    // through here too.
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    const auto n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    return std::string(text, n);
}

}  // namespace orv
