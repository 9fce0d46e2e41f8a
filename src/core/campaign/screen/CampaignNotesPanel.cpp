/*
 * Turns a campaign's notes into the list of positions the panel shows, and carries one unsaved
 * note from addNote to its commit, cancel or loss. visibleNotes filters by the folded search text,
 * then sorts. The pending note lives only in pending_ and is tied to the edited id in the shared
 * SharedNoteIDs: once that id differs, editingChanged drops the note. So the order in which
 * pending_ and the ids are written matters in addNote, cancelPendingNote and reset.
 * campaignChanged must see the store's changes, or the cached search keys no longer match the
 * notes by position.
 */
#include "core/campaign/screen/CampaignNotesPanel.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignChange.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "core/trade/screen/TradeTransactionLog.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace orv {

// Reversing swaps the operands instead of negating the result. Two notes with equal keys then
// precede each other in neither direction, which the standard sorts require of a comparison.
bool noteDateOrder(const CampaignNote& a, const CampaignNote& b, bool reversed) {
    const auto ka = std::tie(a.date.year, a.date.day, a.date.hour, a.date.minute, a.number);
    const auto kb = std::tie(b.date.year, b.date.day, b.date.hour, b.date.minute, b.number);
    return reversed ? kb < ka : ka < kb;
}

namespace {

// A note's sort fields copied beside its position, so the sort walks one small array.
struct SortItem {
    std::int64_t year, day, hour, minute, number;
    std::size_t position;
};

}  // namespace

std::vector<std::size_t> visibleNotePositions(const Campaign& campaign, const std::vector<NoteSearchIndex::Keys>* keys,
                                              const std::string& searchKey, NoteSortOrder order, bool reversed) {
    const auto& notes = campaign.notes;
    std::vector<SortItem> items;
    items.reserve(notes.size());
    // Without keys a non-empty search filters nothing, and every note is listed.
    const bool searching = !searchKey.empty() && keys;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (searching) {
            // Keys are matched to notes by position alone, so the vector must hold an entry for
            // each note of this campaign.
            const NoteSearchIndex::Keys& k = (*keys)[i];
            if (k.title.find(searchKey) == std::string::npos && k.content.find(searchKey) == std::string::npos)
                continue;
        }
        const CampaignNote& note = notes[i];
        items.push_back({note.date.year, note.date.day, note.date.hour, note.date.minute, note.number, i});
    }
    if (order == NoteSortOrder::byNumber) {
        // The reversed sort swaps the comparison rather than flipping the finished list, so notes
        // with equal numbers keep their campaign order both ways. Numbers 1, 2, 2 at positions 0,
        // 1, 2 give 0, 1, 2 forwards and 1, 2, 0 reversed.
        if (reversed)
            std::stable_sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) { return b.number < a.number; });
        else
            std::stable_sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) { return a.number < b.number; });
    } else {
        const auto key = [](const SortItem& s) { return std::tie(s.year, s.day, s.hour, s.minute, s.number); };
        if (reversed)
            std::stable_sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) { return key(b) < key(a); });
        else
            std::stable_sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) { return key(a) < key(b); });
    }
    std::vector<std::size_t> positions;
    positions.reserve(items.size());
    for (const SortItem& item : items)
        positions.push_back(item.position);
    return positions;
}

CampaignNotesPanel::CampaignNotesPanel(SharedNoteIDs& ids) : ids_(&ids) {
    idsConnection_ = ids.changed.connect([this] { editingChanged(); });
}

void CampaignNotesPanel::setSearchText(std::string text) {
    if (text == searchText_)
        return;
    searchText_ = std::move(text);
    changed();
}

void CampaignNotesPanel::setSortOrder(NoteSortOrder order) {
    if (order == sortOrder_)
        return;
    sortOrder_ = order;
    changed();
}

void CampaignNotesPanel::toggleReversed() {
    reversed_ = !reversed_;
    changed();
}

std::vector<std::size_t> CampaignNotesPanel::visibleNotes(const Campaign& campaign) {
    // An empty search needs no keys, so the index is not asked for them.
    if (searchText_.empty())
        return visibleNotePositions(campaign, nullptr, {}, sortOrder_, reversed_);
    // The search text is folded as it stands: blanks around it are part of what is sought.
    const std::string query = TextServices::searchKey(searchText_);
    return visibleNotePositions(campaign, &index_.keysOf(campaign), query, sortOrder_, reversed_);
}

std::string CampaignNotesPanel::emptyText(const Campaign* campaign, bool anyVisible) const {
    if (pending_ || anyVisible)
        return {};
    if (!campaign || campaign->notes.empty())
        return "No notes yet";
    return "No notes match your search";
}

bool CampaignNotesPanel::addNote(const Campaign* selected) {
    if (!selected)
        return false;
    searchText_.clear();
    CampaignNote note;
    note.campaignCode = selected->code;
    note.number = nextNoteNumber(*selected);
    note.date = selected->date;
    // The copied date brings the campaign date's id with it; a fresh one keeps the two records
    // apart.
    note.date.id = Uuid::random();
    const Uuid id = note.id;
    pending_ = std::move(note);  // an earlier pending note goes without a trace
    // pending_ already holds the new note here, so when this change reaches editingChanged the ids
    // agree and the note stays.
    ids_->set(id, id);
    changed();
    return true;
}

bool CampaignNotesPanel::commitPendingNote(Gamemastering& store, const CampaignNote& note) {
    const Campaign* campaign = store.selectedCampaign();
    // Dropped before the edit, so the panel holds no pending note whether the edit succeeds, fails
    // or has no campaign to go to.
    pending_.reset();
    if (!campaign) {
        changed();
        return false;
    }
    const bool added = store.edit(campaign->id, [&note](Campaign& c) { c.notes.push_back(note); });
    changed();
    return added;
}

void CampaignNotesPanel::cancelPendingNote() {
    // Cleared before the ids, so editingChanged finds nothing pending and does not send a second
    // changed.
    pending_.reset();
    ids_->set(std::nullopt, std::nullopt);
    changed();
}

void CampaignNotesPanel::reset() {
    // Remembered before the clearing, because changed is sent only if a pending note was really
    // lost. The search text and sort settings survive a reset.
    const bool hadPending = pending_.has_value();
    pending_.reset();
    index_.clear();
    ids_->set(std::nullopt, std::nullopt);
    if (hadPending)
        changed();
}

void CampaignNotesPanel::editingChanged() {
    // Editing moved to another note, or ended without a commit: the new note is lost.
    if (pending_ && ids_->editing() != pending_->id) {
        pending_.reset();
        changed();
    }
}

void CampaignNotesPanel::campaignChanged(const CampaignChange& change) {
    // All keys go at once, so the single edits and removals need no look.
    if (change.campaigns.wholeList) {
        index_.clear();
        return;
    }
    for (const CampaignEdits& edits : change.edits)
        if (edits.fields.contains(CampaignField::notes))
            index_.notesChanged(edits.id, edits.notes);
    for (const Uuid& id : change.campaigns.removed)
        index_.notesChanged(id, RecordChanges{true, {}, {}, {}});
}

}  // namespace orv
