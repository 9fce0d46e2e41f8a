#pragma once
// The one long-lived owner of the open universe: lists the universe files, opens, creates,
// renames, deletes and restores universes, and decides at start-up which universe is open.

#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/universe/WriteWait.h"
#include "core/util/Log.h"
#include "core/util/Result.h"
#include "core/util/Settings.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct AppPaths;

// Which field of the manager changed.
enum class ManagerField { current, headers, loadError, deleteError, saveError, opening, writeWait };

// Handed to the work that runs after a universe is opened. The universe is held weakly; the
// work must ask `openUniverse()` before every change and before saving, and give up when it
// returns null (the universe is no longer the open one).
struct PostLoadContext {
    std::weak_ptr<VelmariUniverse> universe;
    std::function<std::shared_ptr<VelmariUniverse>()> openUniverse;
};
using PostLoadTask = std::function<void(PostLoadContext)>;

class UniverseManager {
public:
    using Header = VelmariUniverse::Header;

    static constexpr std::string_view kLastUniverseIDKey = "lastUniverseID";
    static constexpr std::string_view kDidMigrateKey = "didMigrateToUniverses";
    static constexpr std::string_view kFallbackName = "My Universe";
    static constexpr std::string_view kCorruptFileText =
        "Couldn\u2019t open that universe \u2014 its file may be corrupt.";
    static constexpr std::string_view kDeleteFailedPrefix = "Couldn't delete that universe: ";
    static constexpr std::string_view kFileStillPresentText = "The universe file could not be removed.";
    // A file that holds the id of another universe file; opening it would overwrite that file.
    static std::string conflictingFileText(const std::filesystem::path& file,
                                           const std::filesystem::path& owner);

    // The universe being read while one opens. At start-up, before the universe list is read,
    // the id is nil when no universe was open last, and the name empty when the header cache
    // does not know the last one.
    struct Opening {
        Uuid id;
        std::string name;
    };

    // Runs the start-up sequence: ensures the folder, migrates the older layout once, then opens
    // the last universe, else the first by name, else a new "My Universe". `postLoad` is started
    // on the scheduler's main thread after each open (may be empty). Given `tasks`, the start-up
    // lists the universe files and reads the chosen one on a worker, as every open reads its file
    // there, and finishes later on the main thread; without, every open is done before the call
    // returns.
    UniverseManager(std::shared_ptr<UniverseStorage> storage, Settings& settings, PostLoadTask postLoad = {},
                    TaskRunner* tasks = nullptr);
    UniverseManager(const AppPaths& paths, Settings& settings, Scheduler& scheduler,
                    Log& log = standardOutputLog(), PostLoadTask postLoad = {}, TaskRunner* tasks = nullptr);
    ~UniverseManager();
    UniverseManager(const UniverseManager&) = delete;
    UniverseManager& operator=(const UniverseManager&) = delete;

    Signal<ManagerField> changed;

    // Never null once constructed. While the start-up open runs, an empty placeholder named
    // after the universe being read: it has no storage, so nothing done to it is ever saved, and
    // no tool is shown on it (the shell shows the opening screen). While a switch runs, the
    // universe that was open stays current, editable and saved, until the new one is read.
    // After the open universe is deleted it stays current, no longer saved, until the next
    // universe is read.
    const std::shared_ptr<VelmariUniverse>& current() const { return current_; }
    // Set while a universe file is being read (at start-up, on a switch, after the open
    // universe is deleted, and a backup chosen for a restore, which has the nil id and the file's
    // name), and while a switch waits for the writes under way; told on `opening`.
    const std::optional<Opening>& opening() const { return opening_; }
    // True while current() is the start-up placeholder.
    bool startingUp() const { return startingUp_; }
    // Carries out the old universe's waiting save first, gives the new one this manager's
    // storage if it has none, and notifies whenever the object is a different one.
    void setCurrent(std::shared_ptr<VelmariUniverse> universe);

    const std::vector<Header>& headers() const { return headers_; }
    void setHeaders(std::vector<Header> headers);
    void refreshHeaders() { setHeaders(listUniverseHeaders()); }

    const std::optional<std::string>& loadError() const { return loadError_; }
    void setLoadError(std::optional<std::string> text);
    const std::optional<std::string>& deleteError() const { return deleteError_; }
    void setDeleteError(std::optional<std::string> text);
    // The last failed save, kept until a later save of that same universe succeeds.
    const std::optional<std::string>& saveError() const { return saveError_; }
    void clearSaveError();

    const std::shared_ptr<UniverseStorage>& storage() const { return storage_; }
    // Where the universe's diagnostic lines go (the storage's log).
    Log& log() const { return storage_->log(); }

    // Headers of every readable universe file, sorted by name as a file browser sorts. A file
    // named otherwise than the id it holds is listed under that id only while no file has the
    // id's name (and only once).
    std::vector<Header> listUniverseHeaders();
    // The file the universe of `id` is read from: the file named by the id, else the file listed
    // under the id. Nullopt when there is neither.
    std::optional<std::filesystem::path> locateUniverseFile(const Uuid& id) const;
    void setLastUniverseID(std::optional<Uuid> id);

    // Switching, deleting, restoring and quitting each touch a file whose write may still be to
    // come: they are carried out once no write is under way (at once when none is), and the
    // window goes on meanwhile. The wait is shown once it has lasted half a second.
    const WriteWait& writeWait() const { return writeWait_; }
    WriteWait& writeWait() { return writeWait_; }
    // The writer the universe storage writes through, for the other stores to share (so that
    // the wait above sees their writes too); null without a task runner, when every save is
    // written before it returns.
    const std::shared_ptr<StoreWriter>& writer() const { return storage_->writer(); }

    // Opens the universe of `id` once the writes are done; a later request replaces one that
    // still waits or reads.
    void loadUniverse(const Uuid& id);
    void openUniverse(std::optional<Uuid> id);  // only a listed id that is not open
    void createUniverse(std::string_view name);
    void renameCurrentUniverse(std::string_view name);
    // Removes the file of `id` once the writes are done; the deleted universe's own writes
    // are done first, so none puts the file back. The open universe's deletion opens the first
    // remaining universe (read as a switch is), else a new one. A failure is in deleteError.
    void deleteUniverse(const Uuid& id);

    // A restore over a listed universe asks the user first.
    bool isListed(const Uuid& id) const;
    // Reads a backup chosen for a restore, off the main thread when there is a task runner (an
    // opening under the file's name meanwhile); `done` gets the universe it holds or the reason
    // it cannot be read, on the main thread, unless another universe is opened first.
    void readBackup(const std::filesystem::path& file,
                    std::function<void(Result<std::shared_ptr<VelmariUniverse>>)> done);
    // Saves a decoded backup as its universe's file and opens it, once the writes are done
    // (with the open universe's last edits). The file it replaces is copied into the backups
    // first; when that copy fails, or that file was written by a newer version, nothing changes
    // and `done` is told the failure. `done` is told the outcome, at once or after the wait.
    void restoreUniverse(std::shared_ptr<VelmariUniverse> universe, std::function<void(Status)> done = {});

    // Writes the open universe, as it is now, to `path` on the writer's worker while the window
    // goes on; the write is waited for as a save is (the "Saving…" wait). `done` is told the
    // outcome once it is on disk.
    void backUpCurrentUniverse(std::filesystem::path path, std::function<void(const Status&)> done);

    // True, on the main thread, while `universe` is the open one and this manager lives. Hand it
    // to TaskRunner::run with work for that universe, so a result computed for a universe that
    // has been closed or replaced is dropped instead of applied to the one open now.
    std::function<bool()> whileOpen(const std::shared_ptr<VelmariUniverse>& universe) const;

    // Writes the debounced saves that are still waiting (every store's: WriteWait::flushing) and
    // returns once every write is on disk, blocking; for the end of the application, once no
    // event loop runs, and for the session manager's request to save.
    void flushPendingSaves();
    // The application quits: drops an open still to come, writes a debounced save that is still
    // waiting, and calls `quit` once every write is on disk, without blocking.
    void saveThenQuit(std::function<void()> quit);

private:
    void startUp();
    void readStartUpCandidates(std::vector<Uuid> candidates, std::size_t from);
    struct FileRead;
    // Adopts a start-up read of candidates[from + read.index] or reads the next candidate.
    void startUpFileRead(std::vector<Uuid> candidates, std::size_t from, std::vector<std::filesystem::path> files,
                         FileRead read);
    void finishStartUp(std::shared_ptr<VelmariUniverse> chosen);
    // Imports the older single-file layout once; the universe it saved, or null.
    std::shared_ptr<VelmariUniverse> migrateLegacyUniverse();
    void setOpening(std::optional<Opening> opening, bool notify = true);
    // Drops a read under way: another universe is being made the open one.
    void abandonOpening();
    std::string listedName(const Uuid& id) const;
    // Writes the header cache on a worker: its two fsyncs would freeze the window while a save
    // streams to the same disk. One write at a time; changes meanwhile get one more.
    void saveHeaderCache();
    void startHeaderCacheSave();
    bool isListedAs(const Uuid& id, const std::string& name) const;
    struct FileRead {
        std::size_t index = 0;  // of the file that read
        Result<std::shared_ptr<VelmariUniverse>> result;
        bool thrown = false;  // the read let an exception out: `result` holds openFailedText
    };
    static std::string openFailedText(std::string_view sentence);
    // The start-up read let an exception out.
    void failStartUp(const std::string& text);
    // Reads the files in order until one decodes, off the main thread when there is a task
    // runner; `done` runs on the main thread (at once without a runner).
    void readFiles(std::vector<std::filesystem::path> files, std::function<void(FileRead)> done);
    // Takes in a universe read from `file`. One read from a file named otherwise than the id
    // inside it is refused when a file has that id's name; otherwise the file takes its id's
    // name, so that saves, backups and deleting all find it there.
    Result<std::shared_ptr<VelmariUniverse>> adoptRead(const std::filesystem::path& file,
                                                       Result<std::shared_ptr<VelmariUniverse>> read);
    // The switch to `id`, once no write is under way.
    void readSwitchedUniverse(const Uuid& id);
    // The deletion of `id`, once no write is under way.
    void removeUniverseFile(const Uuid& id);
    // Opens what follows the deleted open universe: the first listed, else a new one.
    void openAfterDeletion();
    void openFallbackUniverse();
    Status replaceWithRestored(const std::shared_ptr<VelmariUniverse>& universe);
    void failedToLoad(const Uuid& id, const FileRead& read);
    bool newerFileInFolder() const;
    std::shared_ptr<VelmariUniverse> makeSavedUniverse(std::string_view name);
    void startPostLoadTask(const std::shared_ptr<VelmariUniverse>& universe);

    std::shared_ptr<UniverseStorage> storage_;
    WriteWait writeWait_;
    ScopedConnection writeWaitShown_;
    ScopedConnection writeWaitFlush_;
    std::uint64_t openRequest_ = 0;  // counts switch requests: a waiting one runs only if still the last
    bool currentDeleted_ = false;    // current() is the deleted universe, until the next is read
    std::vector<Uuid> deletionsWaiting_;  // asked for, waiting for the writes; once per request
    std::set<Uuid> removed_;              // files deleted since, not written again
    Settings* settings_;
    PostLoadTask postLoad_;
    TaskRunner* tasks_ = nullptr;
    TaskHandle openTask_;
    TaskHandle headerCacheSave_;
    bool headerCacheSaveAgain_ = false;  // entries changed while the save under way was written
    std::optional<Opening> opening_;
    bool startingUp_ = false;
    std::shared_ptr<UniverseManager*> self_;  // lets posted work notice that the manager is gone

    std::shared_ptr<VelmariUniverse> current_;
    std::vector<Header> headers_;
    std::optional<std::string> loadError_;
    std::optional<std::string> deleteError_;
    std::optional<std::string> saveError_;
    std::optional<Uuid> saveErrorUniverse_;
    ScopedConnection savedConnection_;
};

}  // namespace orv
