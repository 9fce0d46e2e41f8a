/*
 * Keeps the list of saved ships and carries out their writes, through a StoreWriter when one is
 * given and otherwise directly inside the call. Each change goes through submit, which numbers it,
 * notes it in waiting_ and builds a job that writes and, where asked, relists the folder. The
 * result comes back through written to land, which updates the headers and calls the callbacks.
 * Until a ship's write lands, unlanded_ holds its newest record or marks it as being deleted, and
 * readDesign answers from there before looking at the disk.
 */
#include "core/ships/SavedShipDesignsStore.h"

#include "core/util/DisplayText.h"
#include "core/util/FileNames.h"
#include "core/util/Log.h"
#include "core/util/RegularFile.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace fs = std::filesystem;

namespace {

// written uses this prefix to tell this store's outcomes from those of others sharing the writer.
// "ships/listing" does not begin with "ship/", so it is tested for separately.
constexpr std::string_view kShipPrefix = "ship/";
constexpr std::string_view kListingDocument = "ships/listing";

std::string saveFailure(const Status& status) {
    return std::string(SavedShipDesignsStore::kSaveFailedPrefix) + status.error();
}

// The sentence naming the images an import could not bring in; empty when it brought all.
std::string imagesLeftOutText(const SavedShipDesign& record, const std::vector<std::string>& leftOut) {
    if (leftOut.empty())
        return {};
    // Two missing images of a ship called Far Trader give "Far Trader" in quotes, then: was
    // imported without 2 of its images: a.png; b.png.
    std::string names;
    for (const std::string& name : leftOut)
        names += (names.empty() ? "" : "; ") + name;
    const std::string& shown = record.displayName();
    return "\"" + (shown.empty() ? std::string("Unnamed Ship") : displayText(shown, 100)) + "\" was imported without " +
           (leftOut.size() == 1 ? std::string("one of its images: ")
                                : std::to_string(leftOut.size()) + " of its images: ") +
           names + ".";
}

}  // namespace

SavedShipDesignsStore::SavedShipDesignsStore(const AppPaths& paths, Options options)
    : directoryOverride_(std::move(options.directoryOverride)),
      log_(options.log ? options.log : &standardOutputLog()),
      now_(std::move(options.now)),
      writer_(std::move(options.writer)) {
    if (!now_)
        now_ = [] { return nowInWholeSeconds(); };
    const fs::path base = directoryOverride_ ? *directoryOverride_ : paths.applicationData / kFolderName;
    shared_ = std::make_shared<Shared>(base, *log_, now_);
    // Connected before reloadHeaders submits the first job, so that the outcome of that first
    // listing is heard.
    if (writer_)
        writtenConnection_ =
            writer_->written.connect([this](const StoreWriter::Outcome& outcome) { written(outcome); });
    createDesignsDirectory();
    reloadHeaders();
}

SavedShipDesignsStore::SavedShipDesignsStore(const AppPaths& paths) : SavedShipDesignsStore(paths, Options{}) {}

SavedShipDesignsStore::~SavedShipDesignsStore() {
    // Nobody is told any more: the callers may be going too.
    writtenConnection_.disconnect();
    // Callbacks still waiting are dropped by the disconnect above, but the writes already
    // submitted are given time to finish.
    if (writer_)
        writer_->waitUntilIdle();
}

std::optional<fs::path> SavedShipDesignsStore::imageFileURL(const Uuid& id, std::string_view name) const {
    const auto file = shared_->folders.imageFile(id, name);
    if (!file)
        return std::nullopt;
    // imageFile only yields a path. Opening the file below the designs folder checks that it is
    // there, is a regular file and keeps to kMaxImageBytes, before the path is handed out.
    const RegularFile checked = RegularFile::openBelow(
        designsDirectory(), fs::path(id.toString()) / ShipDesignFolders::kImagesFolderName / std::string(name),
        ShipDesignFolders::kMaxImageBytes);
    if (!checked.isOpen())
        return std::nullopt;
    return file;
}

// The pointer leads into headers_ and is invalid once setHeaders replaces the list, so it must not
// be kept across a submit or a landing.
const SavedShipDesignsStore::Header* SavedShipDesignsStore::header(const Uuid& id) const {
    const auto found = std::find_if(headers_.begin(), headers_.end(), [&](const Header& h) { return h.id == id; });
    return found == headers_.end() ? nullptr : &*found;
}

void SavedShipDesignsStore::setLastError(std::optional<std::string> text) {
    // An unchanged text emits nothing. The member is set before the signal, so a listener that
    // reads it back sees the new text.
    if (lastError_ == text)
        return;
    lastError_ = std::move(text);
    changed.emit(Change::lastError);
}

void SavedShipDesignsStore::setHeaders(std::vector<Header> headers) {
    if (headers == headers_)
        return;
    headers_ = std::move(headers);
    changed.emit(Change::headers);
}

std::optional<SavedShipDesign> SavedShipDesignsStore::openDesign(const Uuid& id) {
    auto record = readDesign(id);
    if (!record) {
        // The detailed reason goes to the log, while the user is shown a fixed sentence.
        log_->write("Couldn't open the ship " + id.toString() + ": " + record.error());
        setLastError(std::string(kOpenFailedText));
        return std::nullopt;
    }
    return std::move(*record);
}

Result<SavedShipDesign> SavedShipDesignsStore::readDesign(const Uuid& id) const {
    // A write still under way wins over the disk, which may hold the older state. An entry without
    // a record means a deletion is pending, so the ship already counts as unreadable although its
    // folder may still exist.
    if (const auto found = unlanded_.find(id); found != unlanded_.end()) {
        if (!found->second.record)
            return fail("The ship is being deleted.");
        return *found->second.record;
    }
    return shared_->folders.read(id);
}

Result<std::string> SavedShipDesignsStore::readImage(const Uuid& id, std::string_view name) const {
    return shared_->folders.readImage(id, name);
}

void SavedShipDesignsStore::createDesignsDirectory(std::optional<Uuid> id) const {
    (void)shared_->folders.createFolders(id);
}

std::string SavedShipDesignsStore::recordDocument(const Uuid& id) const {
    // Saves in the same generation share this key, such as "ship/<id>#0", which is what lets them
    // collapse. Any other operation on the ship raises the generation, and the next save uses
    // "#1".
    const auto generation = generations_.find(id);
    return std::string(kShipPrefix) + id.toString() + "#" +
           std::to_string(generation == generations_.end() ? 0 : generation->second);
}

std::string SavedShipDesignsStore::operationDocument(const Uuid& id, std::string_view operation) {
    // Each such write is its own document: it never collapses, and a save asked for after it
    // takes a new key, so it cannot overtake it.
    ++generations_[id];
    // submit raises requests_ to this same number, so the key ends in its own request's number and
    // is unique. The key must therefore be passed to submit at once, with no other submit in
    // between.
    return std::string(kShipPrefix) + id.toString() + "/" + std::string(operation) + "#" +
           std::to_string(requests_ + 1);
}

std::string SavedShipDesignsStore::writeName(const SavedShipDesign& record) const {
    const std::string& shown = record.displayName();
    return shown.empty() ? "Unnamed Ship" : displayText(shown, 100);
}

SavedShipDesignsStore::Relisting SavedShipDesignsStore::afterWriting(std::optional<Uuid> ship) {
    Relisting relisting;
    if (ship)
        relisting.written.push_back(ship->toString());
    return relisting;
}

void SavedShipDesignsStore::submit(std::string document, std::string name, std::optional<Uuid> ship,
                                   Relisting relisting, Work work, Outcome outcome, Landed landed) {
    const std::uint64_t request = ++requests_;
    auto report = std::make_shared<Report>();
    // Callers that enter a ship in unlanded_ leave the request at 0; it gets its real number here,
    // and land compares against it.
    if (ship && unlanded_.contains(*ship))
        unlanded_[*ship].request = request;
    // Entered before the job runs, because without a writer land is called further down and must
    // find it. The report is shared: the job fills it and land reads it.
    waiting_.emplace(request, Waiting{document, name, ship, std::move(outcome), std::move(landed), report});
    // A write of a ship ends with a listing, so `headers` follows what is on disk once it lands.
    auto run = [shared = shared_, report, work = std::move(work), relisting = std::move(relisting)]() -> Status {
        Status status = work ? work(*shared, *report) : Status{};
        // Runs whether or not the write succeeded, so after a failure the headers still show what
        // the folder really holds.
        if (relisting.list)
            report->headers = relisting.lookAtAll ? shared->listing.list()
                                                  : shared->listing.listAfterWriting(relisting.written);
        return status;
    };
    // Without a writer the write, the new headers and both callbacks are all done before submit
    // returns, so callers must finish their own bookkeeping first.
    if (!writer_) {
        const Status status = run();
        land(request, status);
        return;
    }
    writer_->submit(StoreWriter::Job{std::move(document), std::move(name), request, false,
                                     [run = std::move(run)](const StoreWriter::Job&) { return run(); }});
}

void SavedShipDesignsStore::written(const StoreWriter::Outcome& outcome) {
    if (!outcome.document.starts_with(kShipPrefix) && outcome.document != kListingDocument)
        return;  // another store's
    // Saves of one record collapse: the write told holds the earlier ones of its document too.
    std::vector<std::uint64_t> settled;
    // If requests 3 and 5 are saves under one key and the outcome is for 5, both are settled,
    // while a later request 6 keeps waiting. The numbers are collected first because land erases
    // from waiting_, and its callbacks may submit more work, which would upset this loop.
    for (const auto& [request, waiting] : waiting_)
        if (request <= outcome.request && waiting.document == outcome.document)
            settled.push_back(request);
    for (std::uint64_t request : settled)
        land(request, outcome.status);
}

void SavedShipDesignsStore::land(std::uint64_t request, const Status& status) {
    const auto found = waiting_.find(request);
    if (found == waiting_.end())
        return;
    // Taken out of the map before any callback runs, so that a callback can submit again and the
    // same request cannot land twice.
    Waiting waiting = std::move(found->second);
    waiting_.erase(found);
    if (!status)
        log_->write("Couldn't write \"" + waiting.name + "\" (" + waiting.document + ") in the saved ships: " +
                    status.error());
    if (waiting.ship) {
        // With saves 5 and 6 of one ship pending, unlanded_ holds 6. Landing 5 leaves it in place,
        // as the disk does not have the newest record yet; landing 6 removes it. A failed write
        // removes it too, and reading then falls back to the disk.
        const auto unlanded = unlanded_.find(*waiting.ship);
        if (unlanded != unlanded_.end() && unlanded->second.request <= request)
            unlanded_.erase(unlanded);
    }
    // The headers come before the callbacks, so these already see the list as it is after the
    // write. The store's own outcome step, which sets the last error, precedes the caller's
    // landed.
    if (waiting.report->headers)
        setHeaders(std::move(*waiting.report->headers));
    if (waiting.outcome)
        waiting.outcome(status, *waiting.report);
    if (waiting.landed)
        waiting.landed(status);
}

void SavedShipDesignsStore::reloadHeaders() {
    // Looks at the whole folder and not just at the ships a write named; there is no ship and no
    // callback here.
    Relisting everything;
    everything.lookAtAll = true;
    submit(std::string(kListingDocument), "Saved ships", std::nullopt, std::move(everything), {}, {}, {});
}

SavedShipDesign SavedShipDesignsStore::save(SavedShipDesign record, Landed landed) {
    record.modifiedDate = now_();
    // Entered before submitting, so a readDesign straight after save returns this record even
    // while the write is queued.
    unlanded_[record.id] = Unlanded{record, 0};
    std::string document = recordDocument(record.id);
    submit(std::move(document), writeName(record), record.id, afterWriting(record.id),
           [record](const Shared& shared, Report&) { return shared.folders.write(record); },
           [this](const Status& status, const Report&) {
               setLastError(status ? std::nullopt : std::optional<std::string>(saveFailure(status)));
           },
           std::move(landed));
    return record;
}

SavedShipDesign SavedShipDesignsStore::updateDesign(const SavedShipDesign& opened,
                                                    const std::function<void(SavedShipDesign&)>& change,
                                                    Landed landed) {
    // Applies the change to the newest state, including a save that has not landed, so that edits
    // made since the ship was opened survive. The opened copy serves only when the ship cannot be
    // read.
    auto current = readDesign(opened.id);
    SavedShipDesign record = current ? std::move(*current) : opened;
    if (change)
        change(record);
    record.id = opened.id;  // the ship updated is the one opened, whatever `change` did
    return save(std::move(record), std::move(landed));
}

std::optional<SavedShipDesign> SavedShipDesignsStore::duplicateDesign(const Uuid& source, Landed landed) {
    auto original = readDesign(source);
    if (!original) {
        log_->write("Couldn't copy the ship " + source.toString() + ": " + original.error());
        setLastError(std::string(kOpenFailedText));
        // Nothing was submitted, so no landing will follow; the caller is told of the failure
        // directly.
        if (landed)
            landed(fail(std::string(kOpenFailedText)));
        return std::nullopt;
    }
    SavedShipDesign copy = std::move(*original);
    copy.id = Uuid::random();
    copy.shipName += " Copy";
    copy.createdDate = now_();
    copy.modifiedDate = copy.createdDate;
    // The copy can be opened at once under its new id, before its folder has been written.
    unlanded_[copy.id] = Unlanded{copy, 0};
    // Without a writer the outcome is known before submit returns.
    auto failed = std::make_shared<bool>(false);
    submit(operationDocument(copy.id, "duplicate"), writeName(copy), copy.id, afterWriting(copy.id),
           [source, copy](const Shared& shared, Report&) { return shared.folders.duplicate(source, copy); },
           [this, failed](const Status& status, const Report&) {
               *failed = !status.ok();
               setLastError(status ? std::nullopt : std::optional<std::string>(saveFailure(status)));
           },
           std::move(landed));
    // With a writer the result is still open here, so the copy is returned and a failure arrives
    // later through landed and the last error. The flag is shared because the callback outlives
    // this call in that case.
    if (!writer_ && *failed)
        return std::nullopt;
    return copy;
}

void SavedShipDesignsStore::deleteDesign(const Uuid& id, Landed landed) {
    // An entry without a record makes readDesign refuse the ship from now on. If the removal
    // fails, landing clears the mark and the ship can be read again.
    unlanded_[id] = Unlanded{std::nullopt, 0};
    const Header* listed = header(id);
    // Copied into a string before submit, since `listed` points into headers_, which a landing may
    // replace.
    const std::string name =
        listed && !listed->shipName.empty() ? displayText(listed->shipName, 100) : std::string("Unnamed Ship");
    submit(operationDocument(id, "delete"), name, id, afterWriting(std::nullopt),
           [id](const Shared& shared, Report&) { return shared.folders.remove(id); },
           [this](const Status& status, const Report&) {
               setLastError(status ? std::nullopt
                                   : std::optional<std::string>(std::string(kDeleteFailedPrefix) + status.error()));
           },
           std::move(landed));
}

// The first of two steps: it reads the folder into a pending import and writes nothing to the
// store. completeImport does the writing.
std::optional<SavedShipDesignsStore::PendingImport> SavedShipDesignsStore::readImportFolder(const fs::path& folder) {
    auto pending = readShipImportFolder(folder);
    if (!pending) {
        log_->write("Couldn't import the ship folder " + folder.string() + ": " + pending.error());
        setLastError(pending.error());
        return std::nullopt;
    }
    clearLastError();
    return std::move(*pending);
}

SavedShipDesign SavedShipDesignsStore::completeImport(const PendingImport& pending, Landed landed) {
    SavedShipDesign record = pending.design;
    record.modifiedDate = now_();
    unlanded_[record.id] = Unlanded{record, 0};
    // Held by a shared pointer, so that copying the job's closure does not copy the whole import
    // again.
    auto images = std::make_shared<PendingImport>(pending);
    submit(operationDocument(record.id, "import"), writeName(record), record.id, afterWriting(record.id),
           [images, record](const Shared& shared, Report& report) {
               ShipImportWritten written = writeShipImport(shared.folders, *images, record);
               report.imagesNotWritten = std::move(written.imagesNotWritten);
               return written.record;
           },
           [this, record, leftOut = pending.leftOut](const Status& status, const Report& report) {
               if (!status) {
                   setLastError(saveFailure(status));
                   return;
               }
               // Images can be missing from either step: left out while reading the folder or not
               // written now. The import still counts as done, and the last error then carries the
               // sentence naming them.
               std::vector<std::string> missing = leftOut;
               missing.insert(missing.end(), report.imagesNotWritten.begin(), report.imagesNotWritten.end());
               const std::string text = imagesLeftOutText(record, missing);
               setLastError(text.empty() ? std::nullopt : std::optional<std::string>(text));
           },
           std::move(landed));
    return record;
}

void SavedShipDesignsStore::attachImage(const fs::path& chosen, const Uuid& id,
                                        std::function<void(const Result<std::string>&)> done) {
    // The name is chosen before the job starts, so `done` can report it once the file is written.
    // The ship's record is not changed here, no relisting follows, and a failure goes to the log
    // and to `done` but not to the last error.
    const std::string name = ShipDesignFolders::attachedImageName(chosen);
    submit(operationDocument(id, "attach"), "Ship image", std::nullopt, Relisting{false, false, {}},
           [chosen, id, name](const Shared& shared, Report&) { return shared.folders.attachImage(chosen, id, name); },
           {},
           [name, done = std::move(done)](const Status& status) {
               if (!done)
                   return;
               if (status)
                   done(name);
               else
                   done(fail(status.error()));
           });
}

void SavedShipDesignsStore::removeImage(std::string_view name, const Uuid& id) {
    // The name becomes part of a path below the ship's folder, so one that is not a plain file
    // name is ignored without a job.
    if (!isPlainFileName(name))
        return;
    submit(operationDocument(id, "remove-image"), "Ship image", std::nullopt, Relisting{false, false, {}},
           [id, name = std::string(name)](const Shared& shared, Report&) {
               // Dropped here: the caller removes the name from the record all the same.
               (void)shared.folders.removeImage(id, name);
               // Reporting success also keeps land from logging a failure for an image that could
               // not be removed.
               return Status{};
           },
           {}, {});
}

}  // namespace orv
