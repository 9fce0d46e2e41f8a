/*
 * Holds the campaign list and the selected code in memory and turns each action on them into one
 * notification and at most one write. The constructor starts the read and adopt() takes its
 * result. After that an operation opens an Edit scope and notes what it did in pending_; closing
 * the outermost scope runs finishPending, emits changed and calls submitWrite. landed() receives
 * the end of each write, and the request counters tell it and the save methods which state is
 * already on its way to disk.
 */
#include "core/campaign/Gamemastering.h"

#include <algorithm>
#include <utility>

namespace orv {

Gamemastering::Edit::Edit(Gamemastering& store) : store_(&store) {
    store_->openScope();
}

// The moved-from scope is left with a null store, so its destructor doesn't count the same scope
// down a second time.
Gamemastering::Edit::Edit(Edit&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}

void Gamemastering::Edit::close() {
    // The pointer is cleared before the call, so an explicit close() followed by the destructor
    // closes the scope once.
    if (auto* store = std::exchange(store_, nullptr))
        store->closeScope();
}

Gamemastering::Gamemastering(Uuid id, std::vector<Campaign> campaigns, AppPaths paths, Log& log, Threads threads,
                             Clock now)
    : id_(id), paths_(std::move(paths)), log_(&log), now_(std::move(now)), writer_(std::move(threads.writer)) {
    if (!now_)
        now_ = [] { return std::chrono::system_clock::now(); };
    for (Campaign& campaign : campaigns)
        zeroNonFiniteNumbers(campaign);
    campaigns_ = SharedRecords<Campaign>(std::move(campaigns));
    if (writer_) {
        // The writer also serves other documents, so outcomes are filtered by the document key.
        writtenConnection_ = writer_->written.connect([this](const StoreWriter::Outcome& outcome) {
            if (outcome.document == kDocument)
                landed(outcome.request, outcome.status);
        });
    }
    const std::filesystem::path folder = paths_.applicationData;
    const auto when = now_();
    // On this path changed is emitted inside the constructor, before anyone can connect to it;
    // callers learn of the finished read from loaded().
    if (!threads.tasks || threads.tasks->isShutDown()) {
        adopt(readCampaignFiles(folder, when, *log_));
        return;
    }
    // The worker's function captures copies and the log pointer, not this; the store is touched
    // only in the callbacks.
    readTask_ = threads.tasks->run(
        [folder, when, log = log_](const CancelToken&) { return readCampaignFiles(folder, when, *log); },
        [this](CampaignFilesRead read) { adopt(std::move(read)); }, {},
        [this](const std::string& sentence) {
            // The read never throws; should it, nothing it may have half done is written over.
            CampaignFilesRead read;
            // With a refusal set, submitWrite turns down every write.
            read.refusal = "The campaigns couldn't be read, so they aren't saved until Orvandel starts again. " +
                           sentence;
            read.problem = read.refusal;
            adopt(std::move(read));
        });
}

Gamemastering::~Gamemastering() {
    if (writer_)
        writer_->waitUntilIdle();
}

void Gamemastering::adopt(CampaignFilesRead read) {
    if (read.list) {
        campaigns_ = std::move(read.list->campaigns);
        if (!read.list->unread.empty())
            unread_ = std::make_shared<const std::vector<UnreadCampaign>>(std::move(read.list->unread));
    }
    refusal_ = std::move(read.refusal);
    setAsidePath_ = std::move(read.setAside);
    // This must come after the list and the unread elements are in place, because hasCode searches
    // both.
    if (read.selectedCode) {
        if (hasCode(*read.selectedCode))
            selectedCode_ = std::move(read.selectedCode);
        else
            log_->write("Warning: Selected campaign code '" + *read.selectedCode +
                        "' not found in campaigns array, ignoring");
    }
    loaded_ = true;
    lastError_ = std::move(read.problem);
    // Marks the message as not from a write, so that a later successful write leaves it standing.
    lastErrorFromWrite_ = false;

    CampaignChange change;
    change.campaigns.wholeList = true;
    change.loaded = true;
    change.selection = selectedCode_.has_value();
    change.lastError = lastError_.has_value();
    changed.emit(change);
}

std::filesystem::path Gamemastering::fileURL(std::string_view key) const {
    return campaignFileURL(paths_.applicationData, key);
}

// --- reading ---

std::optional<std::size_t> Gamemastering::indexOf(const Uuid& id) const {
    for (std::size_t i = 0; i < campaigns_.size(); ++i)
        if (campaigns_[i].id == id)
            return i;
    return std::nullopt;
}

const Campaign* Gamemastering::find(const Uuid& id) const {
    const auto i = indexOf(id);
    return i ? &campaigns_[*i] : nullptr;
}

// Searches only the campaigns that were read: a selected code belonging to an unread one gives
// null, although hasCode accepts it.
const Campaign* Gamemastering::selectedCampaign() const {
    if (!selectedCode_)
        return nullptr;
    for (const Campaign& campaign : campaigns_)
        if (campaign.code == *selectedCode_)
            return &campaign;
    return nullptr;
}

std::optional<GalacticCoordinates> Gamemastering::selectedLocation(const Uuid& universeID) const {
    const Campaign* campaign = selectedCampaign();
    if (!campaign || campaign->universeID != universeID || !campaign->hex)
        return std::nullopt;
    return campaign->hex->coordinates;
}

bool Gamemastering::hasCode(std::string_view code) const {
    for (const Campaign& campaign : campaigns_)
        if (campaign.code == code)
            return true;
    for (const UnreadCampaign& unread : unreadCampaigns())
        if (unread.code == code)
            return true;
    return false;
}

const std::vector<UnreadCampaign>& Gamemastering::unreadCampaigns() const {
    static const std::vector<UnreadCampaign> none;
    return unread_ ? *unread_ : none;
}

bool Gamemastering::idTaken(const Uuid& id) const {
    if (find(id))
        return true;
    const auto& unread = unreadCampaigns();
    return std::any_of(unread.begin(), unread.end(), [&](const UnreadCampaign& u) { return u.id == id; });
}

// --- operations ---

void Gamemastering::openScope() {
    // Only the outermost scope records the code; a nested one would overwrite the starting value
    // that finishPending compares with.
    if (scopes_++ == 0)
        pending_.codeBefore = selectedCode_;
}

void Gamemastering::closeScope() {
    if (--scopes_ > 0)
        return;
    // pending_ is emptied before changed is emitted, so a listener that edits the store starts a
    // fresh action with its own notification. The write below comes after the listeners and its
    // snapshot includes their changes.
    Pending pending = std::exchange(pending_, Pending{});
    bool listChanged = false;
    CampaignChange change = finishPending(pending, listChanged);
    const bool writeList = listChanged || pending.saveList;
    const bool write = writeList || change.selection || pending.saveCode;
    if (!change.empty())
        changed.emit(change);
    if (write)
        (void)submitWrite(writeList);  // a refusal is lastError() already
}

CampaignChange Gamemastering::finishPending(Pending& pending, bool& listChanged) const {
    CampaignChange change;
    change.campaigns.inserted = std::move(pending.inserted);
    change.campaigns.removed = std::move(pending.removed);
    for (Touched& touched : pending.touched) {
        const Campaign* now = find(touched.id);
        if (!now)
            continue;
        // Several edits of one campaign may undo each other: what counts is the whole action.
        const CampaignFields fields = touched.edits == 1 ? touched.fields : campaignDifferences(*touched.before, *now);
        // If commonCredits goes from 100 to 200 and back in one action, the comparison can find no
        // difference; the campaign is then not reported and causes no write by itself.
        if (fields.empty())
            continue;
        CampaignEdits edits{touched.id, fields, {}};
        if (fields.contains(CampaignField::notes))
            edits.notes = noteChanges(*touched.before, *now);
        change.campaigns.changed.push_back(touched.id);
        change.edits.push_back(std::move(edits));
    }
    // Compares the ends of the action: selecting B and then A again, starting from A, is no
    // change.
    change.selection = pending.codeBefore != selectedCode_;
    listChanged = !change.campaigns.empty();
    return change;
}

// Both refusals come before the scope opens, so they neither notify nor write. An empty Status
// means the campaign is in the list, not that it is saved: a refused or failed write shows in
// lastError().
Status Gamemastering::insert(Campaign campaign) {
    if (!loaded_)
        return fail(std::string(kNotLoadedText));
    if (idTaken(campaign.id))
        return fail(std::string(kTakenIdText));
    zeroNonFiniteNumbers(campaign);
    Edit scope = beginEdit();
    pending_.inserted.push_back(campaign.id);
    campaigns_.push_back(std::move(campaign));
    return {};
}

bool Gamemastering::edit(const Uuid& idAsGiven, const std::function<void(Campaign&)>& change) {
    const Uuid id = idAsGiven;  // the caller's may be a field of the campaign it replaces
    if (!loaded_)
        return false;
    const auto i = indexOf(id);
    if (!i)
        return false;
    // Holds on to the old campaign after set() replaces it, for the comparison in finishPending.
    const SharedRecords<Campaign>::Slot before = campaigns_.slots()[*i];
    Campaign edited = *before;
    change(edited);
    edited.id = before->id;
    const CampaignFields fields = settleEdit(edited, *before);
    if (fields.empty())
        return false;
    Edit scope = beginEdit();
    campaigns_.set(*i, std::move(edited));
    if (std::find(pending_.inserted.begin(), pending_.inserted.end(), id) != pending_.inserted.end())
        return true;  // new in this action: told as inserted
    auto touched = std::find_if(pending_.touched.begin(), pending_.touched.end(),
                                [&](const Touched& t) { return t.id == id; });
    // The first edit stores the campaign as it was; later ones leave before alone, so the
    // comparison spans the whole action.
    if (touched == pending_.touched.end()) {
        pending_.touched.push_back(Touched{id, before, fields, 1});
    } else {
        for (CampaignField field : fields.fields())
            touched->fields.add(field);
        ++touched->edits;
    }
    return true;
}

bool Gamemastering::remove(const Uuid& idAsGiven) {
    const Uuid id = idAsGiven;  // the caller's may be a field of the campaign it removes
    if (!loaded_)
        return false;
    const auto i = indexOf(id);
    if (!i)
        return false;
    Edit scope = beginEdit();
    const std::string code = campaigns_[*i].code;
    campaigns_.erase(campaigns_.begin() + static_cast<std::ptrdiff_t>(*i));
    if (unread_) {
        // The elements after it keep their places among the others.
        auto unread = std::make_shared<std::vector<UnreadCampaign>>(*unread_);
        // Removing index 1 turns position 3 into 2 and leaves position 1 as it is. The work is
        // done on a copy because a waiting snapshot may share the old vector.
        for (UnreadCampaign& element : *unread)
            if (element.position > *i)
                --element.position;
        unread_ = std::move(unread);
    }
    std::erase_if(pending_.touched, [&](const Touched& t) { return t.id == id; });
    // A campaign inserted and removed in the same action is reported as neither.
    if (auto inserted = std::find(pending_.inserted.begin(), pending_.inserted.end(), id);
        inserted != pending_.inserted.end())
        pending_.inserted.erase(inserted);
    else
        pending_.removed.push_back(id);
    if (selectedCode_ && *selectedCode_ == code) {
        if (campaigns_.empty())
            selectedCode_.reset();
        else
            selectedCode_ = campaigns_.front().code;
    }
    return true;
}

// The code isn't checked against the list; with one that no read campaign has, selectedCampaign()
// returns null.
void Gamemastering::setSelectedCampaignCode(std::optional<std::string> code) {
    if (!loaded_ || selectedCode_ == code)
        return;
    Edit scope = beginEdit();
    selectedCode_ = std::move(code);
}

Status Gamemastering::saveCampaigns() {
    if (!loaded_)
        return fail(std::string(kNotLoadedText));
    // The write waits for closeScope, but a standing refusal is already known and is returned now.
    if (scopes_ > 0) {
        pending_.saveList = true;
        return refusal_ ? Status(fail(*refusal_)) : Status{};
    }
    // Every change asks for a write, so one that has not ended holds the current state.
    if (requests_ > written_ && listRequest_ == requests_)
        return {};
    return submitWrite(true);
}

Status Gamemastering::saveSelectedCampaignCode() {
    if (!loaded_)
        return fail(std::string(kNotLoadedText));
    if (scopes_ > 0) {
        pending_.saveCode = true;
        return refusal_ ? Status(fail(*refusal_)) : Status{};
    }
    // Every snapshot carries the selected code, so any write that hasn't ended will do, whether or
    // not it includes the list.
    if (requests_ > written_)
        return {};
    return submitWrite(false);
}

// --- writes ---

Status Gamemastering::submitWrite(bool list) {
    if (refusal_) {
        log_->write("Not saving campaigns over the unreadable file at " + campaignsPath().string());
        setLastError(*refusal_, false);
        return fail(*refusal_);
    }
    // A list written by a write that was replaced while it waited, or that failed, goes with
    // the next write, whatever that one is for.
    const bool writeList = list || listUnwritten_;
    // If request 4 wrote the list and failed, listUnwritten_ is still set, so request 5 carries
    // the list even when only the code was to be saved, and listRequest_ becomes 5.
    const std::uint64_t request = ++requests_;
    if (writeList) {
        listUnwritten_ = true;
        listRequest_ = request;
    }
    // Held once: the writer copies its job, and a copy of the job is then one pointer.
    auto snapshot = std::make_shared<const CampaignFilesSnapshot>(
        CampaignFilesSnapshot{campaigns_.slots(), unread_, selectedCode_, writeList});
    // Without a writer, landed() runs before this returns. A failed write is told through saved
    // and lastError(), not the returned Status.
    if (!writer_) {
        landed(request, writeCampaignFiles(paths_.applicationData, *snapshot, *log_));
        return {};
    }
    writer_->submit(StoreWriter::Job{
        std::string(kDocument), "Campaigns", request, false,
        [folder = paths_.applicationData, snapshot = std::move(snapshot), log = log_](const StoreWriter::Job&) {
            return writeCampaignFiles(folder, *snapshot, *log);
        }});
    return {};
}

void Gamemastering::landed(std::uint64_t request, const Status& status) {
    written_ = std::max(written_, request);
    if (status) {
        // An older success proves nothing about newer changes: with listRequest_ at 6, the end of
        // request 4 leaves the list marked unwritten and the end of 6 clears it.
        if (request >= listRequest_)
            listUnwritten_ = false;
        if (lastErrorFromWrite_)
            setLastError(std::nullopt, false);
    } else {
        setLastError(status.error(), true);
    }
    // Emitted last, so listeners see the updated counters and lastError().
    saved.emit(CampaignSaveOutcome{request, status});
}

void Gamemastering::setLastError(std::optional<std::string> text, bool fromWrite) {
    // Set before the early return, because the same text may now come from a different source.
    lastErrorFromWrite_ = fromWrite && text.has_value();
    if (lastError_ == text)
        return;
    lastError_ = std::move(text);
    CampaignChange change;
    change.lastError = true;
    changed.emit(change);
}

void Gamemastering::clearLastError() {
    setLastError(std::nullopt, false);
}

}  // namespace orv
