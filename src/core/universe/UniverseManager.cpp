#include "core/universe/UniverseManager.h"

#include "core/universe/TrimWhitespace.h"
#include "core/universe/UniverseDocument.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseHeaderCache.h"
#include "core/universe/UniverseListing.h"
#include "core/universe/UniverseStartUpRead.h"
#include "core/util/AppPaths.h"
#include "core/util/FileIO.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace orv {

namespace fs = std::filesystem;

namespace {

std::string nameOrDefault(std::string_view name) {
    std::string trimmed = trimWhitespaceAndNewlines(name);
    return trimmed.empty() ? std::string(VelmariUniverse::kDefaultName) : trimmed;
}

}  // namespace

UniverseManager::UniverseManager(std::shared_ptr<UniverseStorage> storage, Settings& settings,
                                 PostLoadTask postLoad, TaskRunner* tasks)
    : storage_(std::move(storage)),
      writeWait_(*storage_),
      settings_(&settings),
      postLoad_(std::move(postLoad)),
      tasks_(tasks),
      self_(std::make_shared<UniverseManager*>(this)) {
    if (tasks_)
        storage_->setTaskRunner(tasks_);
    writeWaitShown_ = writeWait_.shownChanged.connect([this] { changed(ManagerField::writeWait); });
    // An action waiting for the writes finds the open universe's last edits on disk; a universe
    // about to be deleted need not write them.
    writeWaitFlush_ = writeWait_.flushing.connect([this] {
        if (current_ && std::find(deletionsWaiting_.begin(), deletionsWaiting_.end(), current_->id()) ==
                            deletionsWaiting_.end())
            current_->flushPendingSave();
    });
    savedConnection_ = storage_->saved.connect([this](const UniverseSaveOutcome& outcome) {
        if (outcome.error) {
            saveErrorUniverse_ = outcome.universeID;
            if (saveError_ != outcome.error) {
                saveError_ = outcome.error;
                changed(ManagerField::saveError);
            }
        } else {
            if (saveErrorUniverse_ == outcome.universeID)
                clearSaveError();
            // A write done on a worker lands after the list was read: a new universe's file,
            // or a new name, shows once it is on disk.
            if (!isListedAs(outcome.universeID, outcome.name))
                refreshHeaders();
        }
    });
    startUp();
}

UniverseManager::UniverseManager(const AppPaths& paths, Settings& settings, Scheduler& scheduler, Log& log,
                                 PostLoadTask postLoad, TaskRunner* tasks)
    : UniverseManager(
          [&] {
              auto storage = std::make_shared<UniverseStorage>(paths.documents, scheduler, log);
              if (!paths.caches.empty())
                  storage->setHeaderCacheFile(paths.caches / "universe-headers.json");
              return storage;
          }(),
          settings, std::move(postLoad), tasks) {}

UniverseManager::~UniverseManager() = default;

void UniverseManager::setCurrent(std::shared_ptr<VelmariUniverse> universe) {
    if (!universe || universe == current_)
        return;
    // A change made just before the switch must still reach the old universe's file; after that
    // the old universe writes nothing more (a restored one may have its id, and its file).
    if (current_) {
        current_->flushPendingSave();
        current_->setStorage(nullptr);
    }
    if (!universe->storage())
        universe->setStorage(storage_);
    current_ = std::move(universe);
    currentDeleted_ = false;
    changed(ManagerField::current);
}

void UniverseManager::setHeaders(std::vector<Header> headers) {
    if (headers == headers_)
        return;
    headers_ = std::move(headers);
    changed(ManagerField::headers);
}

void UniverseManager::setLoadError(std::optional<std::string> text) {
    if (text == loadError_)
        return;
    loadError_ = std::move(text);
    changed(ManagerField::loadError);
}

void UniverseManager::setDeleteError(std::optional<std::string> text) {
    if (text == deleteError_)
        return;
    deleteError_ = std::move(text);
    changed(ManagerField::deleteError);
}

void UniverseManager::clearSaveError() {
    saveErrorUniverse_.reset();
    if (!saveError_)
        return;
    saveError_.reset();
    changed(ManagerField::saveError);
}

std::string UniverseManager::conflictingFileText(const fs::path& file, const fs::path& owner) {
    return "Couldn\u2019t open that universe \u2014 its file \u201c" + file.filename().string() +
           "\u201d carries the id of the universe in \u201c" + owner.filename().string() +
           "\u201d, and saving it would overwrite that file.";
}

std::vector<UniverseManager::Header> UniverseManager::listUniverseHeaders() {
    auto headers = universeHeadersByName(orv::listUniverseFiles(storage_->universesFolder(), storage_->headerCache()));
    saveHeaderCache();
    return headers;
}

void UniverseManager::saveHeaderCache() {
    if (!tasks_ || tasks_->isShutDown()) {
        storage_->headerCache().save();
        return;
    }
    if (headerCacheSave_.pending()) {
        headerCacheSaveAgain_ = true;
        return;
    }
    startHeaderCacheSave();
}

void UniverseManager::startHeaderCacheSave() {
    headerCacheSaveAgain_ = false;
    headerCacheSave_ = tasks_->run(
        [cache = storage_->sharedHeaderCache()](const CancelToken&) {
            cache->save();  // writes only when an entry changed
            return true;
        },
        [this](bool) {
            if (headerCacheSaveAgain_)
                startHeaderCacheSave();
        });
}

void UniverseManager::backUpCurrentUniverse(fs::path path, std::function<void(const Status&)> done) {
    auto outcome = std::make_shared<Status>();
    storage_->writeCopy(*current_, std::move(path), [outcome](const Status& status) { *outcome = status; });
    // The copy is one of the writes the wait waits for: "Saving…" shows while it is written.
    writeWait_.then([outcome, done = std::move(done)] {
        if (done)
            done(*outcome);
    });
}

std::optional<fs::path> UniverseManager::locateUniverseFile(const Uuid& id) const {
    const fs::path own = storage_->universeFileURL(id);
    std::error_code ec;
    if (fs::exists(own, ec))
        return own;
    for (auto& file : orv::listUniverseFiles(storage_->universesFolder(), storage_->headerCache()))
        if (file.header.id == id)
            return std::move(file.path);
    return std::nullopt;
}

void UniverseManager::setLastUniverseID(std::optional<Uuid> id) {
    if (id) {
        settings_->setString(kLastUniverseIDKey, id->toString());
    } else {
        settings_->remove(kLastUniverseIDKey);
    }
}

Result<std::shared_ptr<VelmariUniverse>> UniverseManager::adoptRead(const fs::path& file,
                                                                    Result<std::shared_ptr<VelmariUniverse>> result) {
    if (!result)
        return result;
    // Saves go to the file named by the id inside; that must be this very file.
    const fs::path own = storage_->universeFileURL((*result)->id());
    if (file.filename() == own.filename())
        return result;
    std::error_code ec;
    if (fs::exists(own, ec))
        return fail(conflictingFileText(file, own), FailureKind::conflict);
    // What the cache knows of the file holds under its new name: a rename changes no byte.
    UniverseHeaderCache& cache = storage_->headerCache();
    const auto identity = UniverseHeaderCache::identityOf(file);
    const auto known = cache.known(file);
    if (auto renamed = renameWithoutReplacing(file, own); !renamed) {
        // Still readable where it is; the next save writes the file under its own name.
        storage_->print("Couldn't give " + file.string() + " the name of its id: " + renamed.error());
    } else {
        storage_->print("Renamed " + file.filename().string() + " to " + own.filename().string() +
                        ", the id of the universe it holds");
        if (identity && known)
            cache.remember(own, *identity, *known);
    }
    return result;
}

void UniverseManager::readFiles(std::vector<fs::path> files, std::function<void(FileRead)> done) {
    auto work = [files = std::move(files)](const CancelToken& token) {
        FileRead read{0, fail("There is no universe file to read.")};
        for (std::size_t i = 0; i < files.size() && !token.cancelled(); ++i) {
            read = FileRead{i, loadUniverseFile(files[i])};
            if (read.result.ok())
                break;
        }
        return read;
    };
    if (!tasks_ || tasks_->isShutDown()) {
        done(work(CancelToken{}));
        return;
    }
    std::weak_ptr<UniverseManager*> weakSelf = self_;
    // A read that throws (short of memory for a large file) ends the opening as a failed read.
    auto failed = [done](const std::string& sentence) {
        done(FileRead{0, fail(openFailedText(sentence)), true});
    };
    openTask_ = tasks_->run(std::move(work), std::move(done), [weakSelf] { return !weakSelf.expired(); },
                            std::move(failed));
}

std::string UniverseManager::openFailedText(std::string_view sentence) {
    return "Couldn\u2019t open that universe. " + std::string(sentence);
}

void UniverseManager::setOpening(std::optional<Opening> opening, bool notify) {
    const bool same = opening.has_value() == opening_.has_value() && (!opening || opening->id == opening_->id);
    opening_ = std::move(opening);
    if (!same && notify)
        changed(ManagerField::opening);
}

bool UniverseManager::isListedAs(const Uuid& id, const std::string& name) const {
    return std::any_of(headers_.begin(), headers_.end(), [&](const Header& h) { return h.id == id && h.name == name; });
}

std::string UniverseManager::listedName(const Uuid& id) const {
    for (const Header& header : headers_)
        if (header.id == id)
            return header.name;
    return std::string(VelmariUniverse::kDefaultName);
}

void UniverseManager::failedToLoad(const Uuid& id, const FileRead& read) {
    const Result<std::shared_ptr<VelmariUniverse>>& result = read.result;
    if (read.thrown) {
        setLoadError(result.error());
        storage_->print("Failed to load universe " + id.toString() + ": " + result.error());
        return;
    }
    switch (result.failureKind()) {
        case FailureKind::newerVersion:
            setLoadError(UniverseLoadError::newerSchemaDescription());
            break;
        case FailureKind::conflict:
            setLoadError(result.error());
            break;
        case FailureKind::general:
            setLoadError(std::string(kCorruptFileText));
            break;
    }
    storage_->print("Failed to load universe " + id.toString() + ": " + result.error());
}

bool UniverseManager::newerFileInFolder() const {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(storage_->universesFolder(), ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return std::any_of(files.begin(), files.end(),
                       [this](const fs::path& file) { return storage_->headerCache().isNewer(file); });
}

std::shared_ptr<VelmariUniverse> UniverseManager::makeSavedUniverse(std::string_view name) {
    auto universe = VelmariUniverse::make();
    universe->setName(std::string(name));
    universe->setStorage(storage_);
    (void)universe->save();  // a failure is printed and kept in saveError
    return universe;
}

void UniverseManager::loadUniverse(const Uuid& id) {
    // The start-up sequence decides the first universe; nothing else opens one meanwhile.
    if (startingUp_)
        return;
    if (current_ && id == current_->id()) {
        // The deleted universe is not to be had again: the one after it is on its way.
        if (currentDeleted_)
            return;
        // Back to the open universe while another was waited for or read: no longer wanted.
        ++openRequest_;
        openTask_.cancel();
        setOpening(std::nullopt);
        return;
    }
    if (opening_ && opening_->id == id)
        return;
    openTask_.cancel();  // a read of another universe is no longer wanted
    const std::uint64_t request = ++openRequest_;
    setOpening(Opening{id, listedName(id)});
    // The file to read may have a write still to come (it was open before).
    writeWait_.then([this, id, request] {
        if (request == openRequest_)
            readSwitchedUniverse(id);
    });
}

void UniverseManager::readSwitchedUniverse(const Uuid& id) {
    // An action before it (a restore) opened that universe meanwhile: its file is no newer than
    // what is open, and reading it would replace the open universe's later edits.
    if (current_ && current_->id() == id && !currentDeleted_) {
        setOpening(std::nullopt);
        return;
    }
    const fs::path file = locateUniverseFile(id).value_or(storage_->universeFileURL(id));
    readFiles({file}, [this, id, file](FileRead read) {
        read.result = adoptRead(file, std::move(read.result));
        const auto& result = read.result;
        setOpening(std::nullopt, false);
        if (!result.ok()) {
            failedToLoad(id, read);
            changed(ManagerField::opening);
            // The deleted universe is no place to stay.
            if (currentDeleted_)
                openAfterDeletion();
            return;
        }
        auto universe = *result;
        setCurrent(universe);
        setLastUniverseID(universe->id());
        setLoadError(std::nullopt);
        changed(ManagerField::opening);
        startPostLoadTask(universe);
    });
}

void UniverseManager::openUniverse(std::optional<Uuid> id) {
    if (!id)
        return;
    if (current_ && *id == current_->id())
        return;
    if (isListed(*id))
        loadUniverse(*id);
}

void UniverseManager::abandonOpening() {
    ++openRequest_;
    openTask_.cancel();
    startingUp_ = false;
    setOpening(std::nullopt);
}

void UniverseManager::createUniverse(std::string_view name) {
    abandonOpening();  // the new universe is the one wanted now
    auto universe = makeSavedUniverse(nameOrDefault(name));
    setCurrent(universe);
    setLastUniverseID(universe->id());
    refreshHeaders();
}

void UniverseManager::renameCurrentUniverse(std::string_view name) {
    current_->setName(nameOrDefault(name));  // saved at once
    refreshHeaders();
}

void UniverseManager::deleteUniverse(const Uuid& id) {
    setDeleteError(std::nullopt);
    deletionsWaiting_.push_back(id);
    // A write still to come would put the file back. Each request keeps its place among the
    // actions: asked again after a restore of the universe, it deletes the restored file.
    writeWait_.then([this, id] {
        deletionsWaiting_.erase(std::find(deletionsWaiting_.begin(), deletionsWaiting_.end(), id));
        removeUniverseFile(id);
    });
}

void UniverseManager::removeUniverseFile(const Uuid& id) {
    const std::optional<fs::path> located = locateUniverseFile(id);
    if (!located && removed_.count(id) > 0)
        return;  // asked again: an earlier request removed it, and nothing wrote it since
    const fs::path file = located.value_or(storage_->universeFileURL(id));
    std::error_code ec;
    const bool removed = fs::remove(file, ec);
    if (ec || !removed) {
        const std::error_code reason = ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory);
        setDeleteError(std::string(kDeleteFailedPrefix) + reason.message());
        return;
    }
    std::error_code existsError;
    if (fs::exists(file, existsError)) {
        setDeleteError(std::string(kFileStillPresentText));
        return;
    }
    removed_.insert(id);
    // A switch to the deleted universe has nothing left to read.
    if (opening_ && opening_->id == id && !startingUp_)
        abandonOpening();
    if (current_ && id == current_->id()) {
        // Its waiting save, or any later edit of it, would write the deleted file back.
        current_->cancelPendingSave();
        current_->setStorage(nullptr);
        currentDeleted_ = true;
        refreshHeaders();
        // A switch asked for meanwhile goes on; else the first remaining universe opens.
        if (!opening_ || opening_->id == Uuid{})
            openAfterDeletion();
        return;
    }
    refreshHeaders();
}

void UniverseManager::openAfterDeletion() {
    if (headers_.empty())
        return openFallbackUniverse();
    const Header next = headers_.front();
    const fs::path file = locateUniverseFile(next.id).value_or(storage_->universeFileURL(next.id));
    setOpening(Opening{next.id, next.name});
    readFiles({file}, [this, file](FileRead read) {
        auto result = adoptRead(file, std::move(read.result));
        setOpening(std::nullopt, false);
        if (!result.ok()) {
            if (read.thrown)
                setLoadError(result.error());
            openFallbackUniverse();
        } else {
            auto universe = *result;
            setCurrent(universe);
            setLastUniverseID(universe->id());
            startPostLoadTask(universe);
        }
        refreshHeaders();
        changed(ManagerField::opening);
    });
}

void UniverseManager::openFallbackUniverse() {
    auto fallback = makeSavedUniverse(kFallbackName);
    setCurrent(fallback);
    setLastUniverseID(fallback->id());
    refreshHeaders();
}

bool UniverseManager::isListed(const Uuid& id) const {
    return std::any_of(headers_.begin(), headers_.end(), [&](const Header& h) { return h.id == id; });
}

void UniverseManager::readBackup(const fs::path& file,
                                 std::function<void(Result<std::shared_ptr<VelmariUniverse>>)> done) {
    auto work = [file](const CancelToken&) -> Result<std::shared_ptr<VelmariUniverse>> {
        auto document = UniverseDocument::readUniverse(file);
        if (!document)
            return fail(document.error(), document.failureKind());
        return std::move(document->universe);
    };
    // The start-up read is not to be replaced.
    if (!tasks_ || tasks_->isShutDown() || startingUp_)
        return done(work(CancelToken{}));
    ++openRequest_;  // a switch that waits for the writes gives way
    setOpening(Opening{Uuid{}, file.filename().string()});
    std::weak_ptr<UniverseManager*> weakSelf = self_;
    auto tell = std::make_shared<std::function<void(Result<std::shared_ptr<VelmariUniverse>>)>>(std::move(done));
    openTask_ = tasks_->run(
        std::move(work),
        [this, tell](Result<std::shared_ptr<VelmariUniverse>> read) {
            setOpening(std::nullopt);
            (*tell)(std::move(read));
        },
        [weakSelf] { return !weakSelf.expired(); },
        [this, tell](const std::string& sentence) {
            setOpening(std::nullopt);
            (*tell)(fail(sentence));
        });
}

void UniverseManager::restoreUniverse(std::shared_ptr<VelmariUniverse> universe, std::function<void(Status)> done) {
    const auto tell = [done = std::move(done)](Status outcome) {
        if (done)
            done(std::move(outcome));
    };
    if (!universe)
        return tell(fail("There is no universe to restore."));
    // A file from a newer version holds data this version would erase.
    if (storage_->headerCache().isNewer(storage_->universeFileURL(universe->id())))
        return tell(fail(UniverseLoadError::newerSchemaDescription()));
    abandonOpening();
    // The open universe's last edits, made before the restore or during its wait, belong in the
    // file that may be about to be replaced, and in the backup made of it: the wait writes them
    // first (its `flushing`).
    writeWait_.then([this, universe = std::move(universe), tell] {
        // A read started by an action before it (what follows a deleted universe) would replace
        // the restored universe when it lands. A switch asked for after it waits its turn.
        if (openTask_.pending()) {
            openTask_.cancel();
            setOpening(std::nullopt);
        }
        tell(replaceWithRestored(universe));
    });
}

Status UniverseManager::replaceWithRestored(const std::shared_ptr<VelmariUniverse>& universe) {
    if (auto kept = storage_->backupBeforeReplacing(universe->id()); !kept) {
        // The restore replaced the opening of what follows a deleted universe: that goes on.
        if (currentDeleted_)
            openAfterDeletion();
        return fail(
            "The backup wasn't restored because the universe it replaces couldn't be backed up first: " +
            kept.error());
    }
    universe->setStorage(storage_);
    (void)universe->save();
    removed_.erase(universe->id());
    setCurrent(universe);
    setLastUniverseID(universe->id());
    refreshHeaders();
    return {};
}

void UniverseManager::flushPendingSaves() {
    if (current_)
        current_->flushPendingSave();
    writeWait_.flushing();  // the other stores' debounced saves
    storage_->waitForWrites();
}

void UniverseManager::saveThenQuit(std::function<void()> quit) {
    abandonOpening();  // nothing is opened only to be closed
    if (current_)
        current_->flushPendingSave();
    writeWait_.then(std::move(quit));
}

std::function<bool()> UniverseManager::whileOpen(const std::shared_ptr<VelmariUniverse>& universe) const {
    std::weak_ptr<VelmariUniverse> weakUniverse = universe;
    std::weak_ptr<UniverseManager*> weakSelf = self_;
    return [weakUniverse, weakSelf] {
        auto self = weakSelf.lock();
        auto u = weakUniverse.lock();
        return self && u && (*self)->current_ == u;
    };
}

void UniverseManager::startPostLoadTask(const std::shared_ptr<VelmariUniverse>& universe) {
    if (!postLoad_)
        return;
    std::weak_ptr<VelmariUniverse> weakUniverse = universe;
    std::weak_ptr<UniverseManager*> weakSelf = self_;
    PostLoadContext context{
        weakUniverse, [weakUniverse, isOpen = whileOpen(universe)]() -> std::shared_ptr<VelmariUniverse> {
            return isOpen() ? weakUniverse.lock() : nullptr;
        }};
    storage_->scheduler().post([weakSelf, context = std::move(context)] {
        auto self = weakSelf.lock();
        if (!self || !context.openUniverse())
            return;
        (*self)->postLoad_(context);
    });
}

void UniverseManager::startUp() {
    headers_.clear();
    loadError_.reset();
    deleteError_.reset();
    (void)storage_->ensureUniversesFolder();  // a save reports the folder it could not make
    // The migrated universe is the one to open. Its file may still be on its way to the disk
    // (saves go to a worker), so it is opened as decoded rather than read back from the folder.
    if (auto migrated = migrateLegacyUniverse()) {
        finishStartUp(std::move(migrated));
        return;
    }

    // The last universe, then the first by name; either is silently skipped when it cannot be
    // opened. Listing the files and reading the chosen one grow with the files: both are done by
    // the worker, while the window shows the opening screen.
    std::optional<Uuid> last;
    if (auto text = settings_->string(kLastUniverseIDKey))
        last = Uuid::parse(*text);
    const fs::path folder = storage_->universesFolder();
    if (!holdsUniverseFiles(folder)) {
        finishStartUp(nullptr);
        return;
    }
    // Until the read is done the open universe is an empty placeholder that nothing saves,
    // named as the cache knows the last universe; unnamed while that is not known.
    startingUp_ = true;
    std::string name;
    if (last) {
        if (auto known = storage_->headerCache().known(universeFileIn(folder, *last)); known && known->header)
            name = known->header->name;
    }
    auto placeholder = VelmariUniverse::make();
    placeholder->setName(name);
    current_ = std::move(placeholder);
    opening_ = Opening{last.value_or(Uuid{}), std::move(name)};

    auto work = [folder, cache = storage_->sharedHeaderCache(), last](const CancelToken& token) {
        return readUniverseStartUp(folder, *cache, last, token);
    };
    auto done = [this](UniverseStartUpRead read) {
        setHeaders(std::move(read.headers));
        if (read.candidates.empty())
            return finishStartUp(nullptr);
        startUpFileRead(std::move(read.candidates), 0, std::move(read.files),
                        FileRead{read.index, std::move(read.result)});
    };
    if (!tasks_ || tasks_->isShutDown()) {
        done(work(CancelToken{}));
        return;
    }
    std::weak_ptr<UniverseManager*> weakSelf = self_;
    openTask_ = tasks_->run(std::move(work), std::move(done), [weakSelf] { return !weakSelf.expired(); },
                            [this](const std::string& sentence) { failStartUp(openFailedText(sentence)); });
}

void UniverseManager::failStartUp(const std::string& text) {
    // Nothing is known of the files: an unsaved universe stays open, so that nothing is written
    // over them, and the next start reads them again.
    startingUp_ = false;
    setOpening(std::nullopt, false);
    auto placeholder = VelmariUniverse::make();
    placeholder->setName(std::string(kFallbackName));
    setCurrent(placeholder);
    setLoadError(text);
    storage_->print("Failed to open a universe at start-up: " + text);
    changed(ManagerField::opening);
}

void UniverseManager::readStartUpCandidates(std::vector<Uuid> candidates, std::size_t from) {
    std::vector<fs::path> files;
    for (std::size_t i = from; i < candidates.size(); ++i)
        files.push_back(locateUniverseFile(candidates[i]).value_or(storage_->universeFileURL(candidates[i])));
    // The placeholder and the opening screen name the universe now being read.
    const std::string name = listedName(candidates[from]);
    current_->setName(name);
    setOpening(Opening{candidates[from], name});
    readFiles(files, [this, candidates = std::move(candidates), from, files](FileRead read) mutable {
        startUpFileRead(std::move(candidates), from, std::move(files), std::move(read));
    });
}

void UniverseManager::startUpFileRead(std::vector<Uuid> candidates, std::size_t from,
                                      std::vector<fs::path> files, FileRead read) {
    if (read.thrown)
        return failStartUp(read.result.error());
    if (!read.result.ok())
        return finishStartUp(nullptr);
    auto adopted = adoptRead(files[read.index], std::move(read.result));
    if (adopted.ok())
        return finishStartUp(*adopted);
    const std::size_t next = from + read.index + 1;
    if (next >= candidates.size())
        return finishStartUp(nullptr);
    readStartUpCandidates(std::move(candidates), next);
}

void UniverseManager::finishStartUp(std::shared_ptr<VelmariUniverse> chosen) {
    startingUp_ = false;
    setOpening(std::nullopt, false);
    const bool placeholderShown = current_ != nullptr;
    if (!chosen) {
        // A file from a newer version must not be overwritten: leave an unsaved universe open.
        // Every file counts, by its own name, whatever id it holds.
        if (newerFileInFolder()) {
            auto placeholder = VelmariUniverse::make();
            placeholder->setName(std::string(kFallbackName));
            setCurrent(placeholder);
            setLoadError(UniverseLoadError::newerSchemaDescription());
            refreshHeaders();
            if (placeholderShown)
                changed(ManagerField::opening);
            return;
        }
        chosen = makeSavedUniverse(kFallbackName);
    }
    setCurrent(chosen);
    setLastUniverseID(chosen->id());
    refreshHeaders();
    if (placeholderShown)
        changed(ManagerField::opening);
    startPostLoadTask(chosen);
}

std::shared_ptr<VelmariUniverse> UniverseManager::migrateLegacyUniverse() {
    if (settings_->boolean(kDidMigrateKey).value_or(false))
        return nullptr;
    std::shared_ptr<VelmariUniverse> migrated;
    const fs::path legacy = storage_->legacyUniverseFile();
    std::error_code ec;
    if (fs::exists(legacy, ec) && listUniverseHeaders().empty()) {
        auto result = loadUniverseFile(legacy);
        if (result.ok()) {
            migrated = *result;
            if (migrated->name().empty() || migrated->name() == VelmariUniverse::kDefaultName)
                migrated->setName(std::string(kFallbackName));
            migrated->setStorage(storage_);
            (void)migrated->save();
            setLastUniverseID(migrated->id());
        }
    }
    settings_->setBool(kDidMigrateKey, true);
    return migrated;
}

}  // namespace orv
