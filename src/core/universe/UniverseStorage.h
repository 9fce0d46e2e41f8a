#pragma once
// Where universes live on disk and how they are written: one file per universe in the
// "Universes" folder, a once-per-run backup of the file a save replaces, five backups kept.

#include "core/universe/UniverseSnapshot.h"
#include "core/util/Log.h"
#include "core/util/Result.h"
#include "core/util/Scheduler.h"
#include "core/util/Signal.h"
#include "core/util/StoreWriter.h"
#include "core/util/Uuid.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orv {

class TaskRunner;
class UniverseHeaderCache;
class VelmariUniverse;

// What one save of one universe came to; `error` is the user's sentence when it failed.
struct UniverseSaveOutcome {
    Uuid universeID;
    std::optional<std::string> error;
    std::string name;  // the universe's name in what was written
    // The latest save asked for that the write holds (saves collapse): every save of the
    // universe numbered up to it is on disk when the write succeeded.
    std::uint64_t request = 0;
};

class UniverseStorage {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr int kBackupsKept = 5;
    static constexpr std::string_view kNewerFileText =
        "Its file was saved by a newer version of the app, so this version won\u2019t write over it.";

    // `log` receives the diagnostic lines and must outlive the storage; `now` stamps backups.
    UniverseStorage(std::filesystem::path documents, Scheduler& scheduler, Log& log = standardOutputLog(),
                    Clock now = {});
    // Waits for the writes that were asked for, then writes the header cache's file.
    ~UniverseStorage();
    UniverseStorage(const UniverseStorage&) = delete;
    UniverseStorage& operator=(const UniverseStorage&) = delete;

    // From now on a save takes a snapshot on the main thread and a worker of `tasks` (which must
    // outlive the storage) encodes and writes it; failures arrive later on `saved`. Without a
    // runner, saves write before they return. The writer made here is the one the other stores
    // share (writer()).
    void setTaskRunner(TaskRunner* tasks);
    // The same with a writer made elsewhere (null: saves write before they return).
    void setWriter(std::shared_ptr<StoreWriter> writer);
    // The writer every store's writes go through, so that one wait sees them all; null while
    // saves are written before they return.
    const std::shared_ptr<StoreWriter>& writer() const { return writer_; }
    // A write asked for, of any store sharing the writer, is waiting or under way.
    bool writing() const { return writer_ && !writer_->idle(); }
    // Returns once every write asked for is on disk or has failed, their outcomes told on `saved`.
    // Switching, deleting, restoring and quitting call it first: each may read, replace or
    // remove a file whose write is still to come.
    void waitForWrites();
    // Told on the main thread when the last write under way is done.
    Signal<> writesDone;
    // The names of the documents whose writes are still to land (StoreWriter::unwrittenNames):
    // what a wait for the writes says it waits for.
    std::vector<std::string> unwrittenNames() const;
    // The writer's key of the universe file of `id`, and the id back from a key (null for
    // another store's document).
    static std::string documentKey(const Uuid& id);
    static std::optional<Uuid> universeOfDocument(std::string_view document);

    Scheduler& scheduler() const { return *scheduler_; }
    Log& log() const { return *log_; }

    std::filesystem::path universesFolder() const;
    std::filesystem::path universeFileURL(const Uuid& id) const;
    std::filesystem::path backupsFolderURL() const;
    std::filesystem::path legacyUniverseFile() const;  // the older single-file layout

    // The headers of the files it reads and writes; in memory unless given a cache file.
    UniverseHeaderCache& headerCache() const { return *headerCache_; }
    // The same, for work on a worker that may outlive the storage.
    std::shared_ptr<UniverseHeaderCache> sharedHeaderCache() const { return headerCache_; }
    void setHeaderCacheFile(std::filesystem::path cacheFile);

    // Creates the universes folder with its parents. The failure names the folder and the
    // reason it could not be made; start-up ignores it, a save reports it.
    Status ensureUniversesFolder() const;

    // Writes the universe's file atomically, after the once-per-run backup. A failure prints
    // "Failed to save VelmariUniverse to …" and is returned; the old file stays as it was. A
    // file written by a newer version is never written over. With a task runner the write is
    // only asked for here: the result is success, and the outcome comes on `saved`.
    Status save(const VelmariUniverse& universe);

    // The first time in this run that `id` is saved over an existing file, copies that file
    // into the backups folder and keeps the five newest backups of the universe. A failed copy is
    // printed and the save goes on; this fails only when the file must not be written over.
    Status backupUniverseFile(const Uuid& id);

    // Copies the existing file of `id` into the backups folder now, whether or not it was backed
    // up in this run, under a name no other backup has. Succeeds when there is no file.
    Status backupBeforeReplacing(const Uuid& id);

    // Removes the temporary files of interrupted saves from the universes and backups folders.
    // Call only while no other copy of the application can be saving (it holds the instance lock).
    void removeLeftoverTemporaryFiles() const;

    // Told after every save attempt.
    Signal<UniverseSaveOutcome> saved;
    // The number of the latest save of `id` asked for (0 for none); numbers grow with every save
    // asked for, so a watch knows which outcome on `saved` holds the edits it waits for.
    std::uint64_t latestSaveRequest(const Uuid& id) const;

    // Writes `universe` as it is now to `path` (a backup the user chose), as its own file is
    // written; its own file and backups are untouched. With a writer the encoding and the write
    // happen there, after the writes asked for before, from a snapshot taken here. `done` is told
    // on the main thread (at once without a writer), unless the storage ends first.
    void writeCopy(const VelmariUniverse& universe, std::filesystem::path path,
                   std::function<void(const Status&)> done);

    // Basic ISO 8601 UTC time stamp, such as 20250203T090507.
    static std::string backupTimestamp(std::chrono::system_clock::time_point when);

    void print(std::string_view line) const;

private:
    // The worker's part of a save: the backup, the encoding and the write. A file written by a
    // newer version fails it with FailureKind::newerVersion.
    Status writeSnapshot(const UniverseSnapshot& snapshot, bool backUp);
    void written(const StoreWriter::Outcome& outcome);
    Status copyToBackups(const Uuid& id, bool uniqueName);
    void pruneBackups(const Uuid& id);

    std::filesystem::path documents_;
    Scheduler* scheduler_;
    Log* log_;
    Clock now_;
    std::unordered_set<Uuid> backedUpUniverseIDs_;
    std::uint64_t saveRequests_ = 0;
    std::unordered_map<Uuid, std::uint64_t> latestRequests_;
    std::unordered_map<std::uint64_t, std::function<void(const Status&)>> copiesWaiting_;  // by request
    std::shared_ptr<UniverseHeaderCache> headerCache_;
    // Last: it is the first to go, after waiting for the writes that use the members above.
    std::shared_ptr<StoreWriter> writer_;
    ScopedConnection writtenConnection_;
    ScopedConnection idleConnection_;
};

}  // namespace orv
