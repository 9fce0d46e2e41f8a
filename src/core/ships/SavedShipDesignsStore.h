#pragma once
// The one store of saved ship designs: a folder per ship under "ShipDesigns" in the
// application-data folder (ShipDesignFolders gives the layout), the sorted list of their headers
// for the ship lists, and every write to them. Main thread only.
//
// Writes go through the writer every store shares (StoreWriter), one at a time on its worker,
// in the order asked, so that the wait at quit and at a switch covers them. An operation
// therefore returns before its files are written: it says what it will write, and its `landed`
// callback is told on the main thread, once, what the write came to; `lastError` and `headers`
// change then too. Without a writer (tests, tools) each write is done before the operation
// returns, `landed` included. Until a write lands, reading the ship (openDesign, readDesign)
// gives what that write holds, so a screen can show a ship it has just saved or copied.
//
// A `landed` callback may outlive its caller: capture a guard (a QPointer, a weak_ptr) and check
// it first. Callbacks still waiting when the store goes are dropped, never called.
//
// Failures: every save, delete, duplication and import read sets `lastError` to the user's
// sentence, or clears it when it succeeds; attaching an image tells its failure to the caller
// only; removing an image tells nobody. Opening a ship that cannot be read sets kOpenFailedText.

#include "core/ships/ShipDesignFolders.h"
#include "core/ships/ShipHeaderListing.h"
#include "core/ships/ShipImportFolder.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/util/AppPaths.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/StoreWriter.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {

class Log;

class SavedShipDesignsStore {
public:
    using Header = SavedShipDesign::Header;
    using PendingImport = PendingShipImport;
    using Clock = std::function<WholeSeconds()>;
    // Told once, on the main thread, when an operation's write is on disk (success) or failed.
    using Landed = std::function<void(const Status&)>;
    enum class Change { headers, lastError };

    static constexpr std::string_view kOpenFailedText = "Couldn't open that ship \u2014 its file may be corrupt.";
    static constexpr std::string_view kSaveFailedPrefix = "Couldn't save that ship: ";
    static constexpr std::string_view kDeleteFailedPrefix = "Couldn't delete that ship: ";
    static constexpr std::string_view kFolderName = "ShipDesigns";

    struct Options {
        // The folder holding the ships' folders; none: "ShipDesigns" in the application-data folder.
        std::optional<std::filesystem::path> directoryOverride;
        // The writer all stores share (UniverseManager::writer()); null: write before returning.
        std::shared_ptr<StoreWriter> writer;
        Log* log = nullptr;  // diagnostic lines; null: standard output
        Clock now;           // the dates it stamps; empty: the system clock
    };

    // Creates the base folder (a failure is left for the first write to report) and lists it:
    // at once without a writer, else as the writer's first job, `headers` empty until then.
    SavedShipDesignsStore(const AppPaths& paths, Options options);
    explicit SavedShipDesignsStore(const AppPaths& paths);
    // Waits for this store's writes; their callbacks are dropped.
    ~SavedShipDesignsStore();
    SavedShipDesignsStore(const SavedShipDesignsStore&) = delete;
    SavedShipDesignsStore& operator=(const SavedShipDesignsStore&) = delete;

    // --- Where things are (pure: no file is touched) ---
    const std::optional<std::filesystem::path>& directoryOverride() const { return directoryOverride_; }
    const std::filesystem::path& designsDirectory() const { return shared_->folders.base(); }
    std::filesystem::path designFileURL(const Uuid& id) const { return shared_->folders.designFile(id); }
    std::filesystem::path imagesDirectoryURL(const Uuid& id) const { return shared_->folders.imagesFolder(id); }
    // An image of the ship to show: base/ID/images/name while that is a regular file reached
    // without a link; nullopt for a name that is no plain file name, or a file that isn't so.
    std::optional<std::filesystem::path> imageFileURL(const Uuid& id, std::string_view name) const;
    const ShipDesignFolders& folders() const { return shared_->folders; }

    // --- What the lists show ---
    // Sorted by ship name as a file browser sorts; told on `changed` (Change::headers) only when
    // the list really changes.
    const std::vector<Header>& headers() const { return headers_; }
    // The listed header of `id`, or null: what an import matches against (by id only).
    const Header* header(const Uuid& id) const;
    const std::optional<std::string>& lastError() const { return lastError_; }
    // Views may set it too (a screen that cannot open a ship, a failed import read).
    void setLastError(std::optional<std::string> text);
    void clearLastError() { setLastError(std::nullopt); }
    // One of this store's writes is waiting or under way.
    bool writing() const { return !waiting_.empty(); }

    Signal<Change> changed;

    // --- Reading a ship (for every screen that opens one) ---
    // The whole record of `id`: what a write still to land holds, else base/ID/design.json
    // (never through a link, at most 64 MB). On failure `lastError` becomes kOpenFailedText.
    std::optional<SavedShipDesign> openDesign(const Uuid& id);
    // The same without touching `lastError`; the failure says why.
    Result<SavedShipDesign> readDesign(const Uuid& id) const;
    // The bytes of one of the ship's images (a plain name, a regular file, at most 256 MB).
    Result<std::string> readImage(const Uuid& id, std::string_view name) const;

    // --- Writing ---
    // Writes `record` with `modifiedDate` set to now and returns it as written (also when the
    // write then fails). A design.json there that does not read as a record is set aside first.
    SavedShipDesign save(SavedShipDesign record, Landed landed = {});
    // Re-reads the ship of `opened.id` (as openDesign would, quietly), applies `change` to it and
    // saves that, so that what others changed meanwhile (an image attached) stays. When the ship
    // cannot be read, `change` is applied to `opened` instead, which is written (an unreadable
    // file set aside). The designer's Save passes a change of the design alone; Edit Name… the
    // design and the four texts; a screen attaching an image, the image list.
    SavedShipDesign updateDesign(const SavedShipDesign& opened, const std::function<void(SavedShipDesign&)>& change,
                                 Landed landed = {});
    // A copy of the ship under a new id, its name followed by " Copy", created now, with copies
    // of its image files. None, with kOpenFailedText, when the ship cannot be read; none too,
    // without a writer, when the copy could not be written (its folder is removed again). With a
    // writer the copy is returned at once: select it once `landed` tells success.
    std::optional<SavedShipDesign> duplicateDesign(const Uuid& source, Landed landed = {});
    // Removes the ship's folder with its images: moved to a hidden name first, so a crash never
    // leaves half a ship. A ship that has no folder is a failure ("Couldn't delete that ship: …").
    void deleteDesign(const Uuid& id, Landed landed = {});

    // Reads a folder the user chose for import; writes nothing. Sets `lastError` to the failure's
    // sentence (kNoShipExportText, kCorruptShipExportText) or clears it. It reads whole images:
    // a screen runs readShipImportFolder on a worker instead, then sets `lastError` itself.
    std::optional<PendingImport> readImportFolder(const std::filesystem::path& folder);
    // Writes an import: its images, then its design (keeping its id and createdDate, modifiedDate
    // now). Replacing a ship removes nothing first. Returns the record as written. When the
    // record cannot be written a folder the import made is removed again; when images were left
    // out or could not be written, `lastError` names them.
    SavedShipDesign completeImport(const PendingImport& pending, Landed landed = {});

    // Copies the image file the user chose into the ship's images folder under a new name
    // (ShipDesignFolders::attachedImageName). `done` gets that name, or the failure; the record
    // is not changed (the caller adds the name through updateDesign). `lastError` is untouched.
    void attachImage(const std::filesystem::path& chosen, const Uuid& id,
                     std::function<void(const Result<std::string>&)> done);
    // Deletes one image file of the ship; a failure is dropped. The record is not changed.
    void removeImage(std::string_view name, const Uuid& id);

    // --- As the store does them itself ---
    // Creates the base folder, and with an id the ship's folder and images folder; a failure is
    // ignored (the following write reports its own).
    void createDesignsDirectory(std::optional<Uuid> id = std::nullopt) const;
    // Lists the base folder again (after changes made outside the application).
    void reloadHeaders();

private:
    struct Shared {
        Shared(const std::filesystem::path& base, Log& log, Clock now)
            : folders(base, log, std::move(now)), listing(base) {}
        ShipDesignFolders folders;
        ShipHeaderListing listing;
    };
    // What a write found, filled on the writer's thread and read once its outcome is told.
    struct Report {
        std::optional<std::vector<Header>> headers;
        std::vector<std::string> imagesNotWritten;
    };
    using Work = std::function<Status(const Shared&, Report&)>;
    // Told first when a write lands: sets `lastError` (the one place an operation's outcome
    // becomes the user's sentence).
    using Outcome = std::function<void(const Status&, const Report&)>;
    struct Waiting {
        std::string document;
        std::string name;
        std::optional<Uuid> ship;
        Outcome outcome;
        Landed landed;
        std::shared_ptr<Report> report;
    };
    // A write not landed yet: what reading the ship gives meanwhile (none: being removed).
    struct Unlanded {
        std::optional<SavedShipDesign> record;
        std::uint64_t request = 0;
    };

    // What a write lists afterwards: nothing (images only), the whole folder looked at, or the
    // folder after writing the ships it names.
    struct Relisting {
        bool list = true;
        bool lookAtAll = false;
        std::vector<std::string> written;
    };
    static Relisting afterWriting(std::optional<Uuid> ship);
    void submit(std::string document, std::string name, std::optional<Uuid> ship, Relisting relisting, Work work,
                Outcome outcome, Landed landed);
    void written(const StoreWriter::Outcome& outcome);
    void land(std::uint64_t request, const Status& status);
    // The writer's key of the record of `id`: saves of it collapse, but never past another
    // operation on the ship asked for in between.
    std::string recordDocument(const Uuid& id) const;
    std::string operationDocument(const Uuid& id, std::string_view operation);
    void setHeaders(std::vector<Header> headers);
    std::string writeName(const SavedShipDesign& record) const;

    std::optional<std::filesystem::path> directoryOverride_;
    Log* log_;
    Clock now_;
    std::shared_ptr<Shared> shared_;
    std::vector<Header> headers_;
    std::optional<std::string> lastError_;
    std::uint64_t requests_ = 0;
    std::map<std::uint64_t, Waiting> waiting_;
    std::unordered_map<Uuid, Unlanded> unlanded_;
    std::unordered_map<Uuid, std::uint64_t> generations_;
    // Last: the first to go, after waiting for the writes that use the members above.
    std::shared_ptr<StoreWriter> writer_;
    ScopedConnection writtenConnection_;
};

}  // namespace orv
