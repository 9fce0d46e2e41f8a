#pragma once
// The campaign store: every campaign of every universe and the code of the selected one, kept in
// two files of the application-data folder (CampaignFiles.h).
//
// Views read through const access; every change goes through an operation (insert, edit,
// remove, the selection setter), which notifies once on `changed` and saves once, both files
// in one write, after the outermost edit scope closes:
//
//     store.edit(campaign.id, [](Campaign& c) { c.commonCredits += 100; });
//     {
//         auto scope = store.beginEdit();          // one action: one notification, one write
//         store.insert(std::move(imported));
//         store.setSelectedCampaignCode(code);
//     }
//
// An operation that changes nothing neither notifies nor saves. Writes go through the shared
// StoreWriter: a snapshot (the campaigns shared, never copied) is taken on the main thread, a
// worker encodes and writes it; later saves collapse into the one waiting, and the manager's
// WriteWait and quit wait for it. A failed write is lastError() until a write succeeds; a
// CampaignSaveWatch tells one action's caller how its write ended.
//
// The files are read once, on a worker, while the universe opens: until loaded() nothing is
// changed or written, and the views and the shell's reconciliation wait for it.

#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignChange.h"
#include "core/campaign/CampaignFiles.h"
#include "core/campaign/CampaignList.h"
#include "core/model/GalacticCoordinates.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/StoreWriter.h"
#include "core/util/TaskRunner.h"
#include "core/util/Uuid.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// How one write of the campaign files ended; `request` is the latest save it holds.
struct CampaignSaveOutcome {
    std::uint64_t request = 0;
    Status status;
};

// Where the campaign store reads and writes.
struct GamemasteringThreads {
    // Runs the start-up read; without one (or once it is shut down) the files are read in the
    // constructor.
    TaskRunner* tasks = nullptr;
    // Writes the files (the universe manager's writer); without one each save is written before
    // the operation returns.
    std::shared_ptr<StoreWriter> writer;
};

class Gamemastering {
public:
    static constexpr const char* kCampaignsFile = "OV_campaigns.json";
    static constexpr const char* kSelectedCodeFile = "OV_selectedCampaignCode.txt";
    // The document's key in the store writer.
    static constexpr std::string_view kDocument = "campaigns";
    static constexpr std::string_view kNotLoadedText = "The campaigns are still being read.";
    static constexpr std::string_view kTakenIdText = "A campaign with this id is already in the list.";

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    using Threads = GamemasteringThreads;

    // Starts with `campaigns` (zeroed where a number is not finite) and reads the two files of
    // `paths.applicationData`, which replace that list unless the list file is missing or
    // unreadable. `now` stamps a set-aside file and a campaign read without "created".
    Gamemastering(Uuid id, std::vector<Campaign> campaigns, AppPaths paths, Log& log = standardOutputLog(),
                  Threads threads = {}, Clock now = {});
    // Waits for the writes under way (they hold only snapshots, but the log must outlive them).
    ~Gamemastering();
    Gamemastering(const Gamemastering&) = delete;
    Gamemastering& operator=(const Gamemastering&) = delete;

    // --- reading ---
    const Uuid& id() const { return id_; }
    // The start-up read is in (told on `changed` with CampaignChange::loaded).
    bool loaded() const { return loaded_; }
    bool isInitializing() const { return !loaded_; }
    // In the order of the file; a new campaign comes last.
    const SharedRecords<Campaign>& campaigns() const { return campaigns_; }
    const Campaign* find(const Uuid& id) const;
    std::optional<std::size_t> indexOf(const Uuid& id) const;
    const std::optional<std::string>& selectedCampaignCode() const { return selectedCode_; }
    // The first campaign whose code is the selected code, byte for byte; null when none.
    const Campaign* selectedCampaign() const;
    // The location of the selected campaign, when that campaign is set in the universe `universeID`.
    std::optional<GalacticCoordinates> selectedLocation(const Uuid& universeID) const;
    // Whether some campaign has this code exactly, one that did not read included: what the
    // checks for a new or imported campaign's code ask.
    bool hasCode(std::string_view code) const;
    // The elements of the list that did not read, kept as they were; shown nowhere.
    const std::vector<UnreadCampaign>& unreadCampaigns() const;

    // --- operations (main thread; refused before loaded()) ---
    // Groups the operations of one action: one notification and one write when the outermost
    // scope closes. An explicit save inside a scope is made when it closes.
    class [[nodiscard]] Edit {
    public:
        Edit(Edit&& other) noexcept;
        Edit& operator=(Edit&&) = delete;
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;
        ~Edit() { close(); }
        void close();

    private:
        friend class Gamemastering;
        explicit Edit(Gamemastering& store);
        Gamemastering* store_;
    };
    Edit beginEdit() { return Edit(*this); }

    // Appends `campaign`; refused (kTakenIdText) when a campaign, read or not, has its id.
    Status insert(Campaign campaign);
    // Changes the campaign `id` through `change`, which gets a copy that shares the notes
    // (edit one with `notes.mutableAt(i)`) and must not call the store. The id cannot change.
    // Then settleEdit; true when a field changed by its rule (and so notified and saved).
    bool edit(const Uuid& id, const std::function<void(Campaign&)>& change);
    // Deletes the campaign `id`. When its code was selected, the first remaining campaign's code
    // is selected, or none. False, and nothing written, when no campaign has the id.
    bool remove(const Uuid& id);
    // Selects by code, and saves the code file; nothing when the code is the same.
    void setSelectedCampaignCode(std::optional<std::string> code);

    // Writes the list, then the code file, even when nothing changed since the last write (a
    // write that is waiting or under way already holds the current state: nothing more is
    // asked). The failure is a refusal made before anything is asked (before loaded(), or an
    // unreadable list that could not be set aside); how the write ends comes on `saved`.
    Status saveCampaigns();
    // The same for the code file alone.
    Status saveSelectedCampaignCode();

    // --- writes ---
    // The number of the latest save asked for; 0 before the first.
    std::uint64_t latestSaveRequest() const { return requests_; }
    // The latest save whose write has ended (told on `saved`).
    std::uint64_t latestWrittenRequest() const { return written_; }
    // Told on the main thread whenever a write ends.
    Signal<const CampaignSaveOutcome&> saved;

    // --- failures ---
    // The user's sentence: the last failed write (until a write succeeds), or what the start-up
    // read found (an unreadable list set aside, campaigns kept unread), until dismissed.
    const std::optional<std::string>& lastError() const { return lastError_; }
    void clearLastError();
    // Where the unreadable list, or a copy of a list with campaigns that did not read, was put.
    const std::optional<std::filesystem::path>& setAsidePath() const { return setAsidePath_; }

    std::filesystem::path fileURL(std::string_view key) const;
    std::filesystem::path campaignsPath() const { return fileURL(kCampaignsKey); }
    std::filesystem::path selectedCodePath() const { return fileURL(kSelectedCampaignCodeKey); }

    Signal<const CampaignChange&> changed;

private:
    struct Touched {
        Uuid id;
        SharedRecords<Campaign>::Slot before;  // as it was when the action first changed it
        CampaignFields fields;
        int edits = 0;
    };
    struct Pending {
        std::vector<Uuid> inserted;
        std::vector<Uuid> removed;
        std::vector<Touched> touched;
        std::optional<std::string> codeBefore;
        bool saveList = false;  // asked for explicitly
        bool saveCode = false;
    };

    void adopt(CampaignFilesRead read);
    void openScope();
    void closeScope();
    CampaignChange finishPending(Pending& pending, bool& listChanged) const;
    Status submitWrite(bool list);
    void landed(std::uint64_t request, const Status& status);
    void setLastError(std::optional<std::string> text, bool fromWrite);
    bool idTaken(const Uuid& id) const;

    Uuid id_;
    AppPaths paths_;
    Log* log_;
    Clock now_;
    std::shared_ptr<StoreWriter> writer_;
    TaskHandle readTask_;
    ScopedConnection writtenConnection_;

    bool loaded_ = false;
    SharedRecords<Campaign> campaigns_;
    std::shared_ptr<const std::vector<UnreadCampaign>> unread_;  // null: none
    std::optional<std::string> selectedCode_;

    int scopes_ = 0;
    Pending pending_;

    std::optional<std::string> refusal_;  // nothing is written in this run
    std::uint64_t requests_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t listRequest_ = 0;  // the latest request that writes the list
    bool listUnwritten_ = false;     // a change of the list is not known to be on disk

    std::optional<std::string> lastError_;
    bool lastErrorFromWrite_ = false;
    std::optional<std::filesystem::path> setAsidePath_;
};

}  // namespace orv
