/*
 * Keeps case-folded note texts in the same order as the campaign's notes, so a search can match
 * them by position. notesChanged only records what is out of date; the work waits for the next
 * keysOf, which folds changed notes in place or, when positions no longer agree, calls rebuild.
 */
#include "core/campaign/screen/NoteSearchIndex.h"

#include "core/campaign/Campaign.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <unordered_map>

namespace orv {
namespace {

NoteSearchIndex::Keys keysFor(const CampaignNote& note) {
    return {note.id, TextServices::searchKey(note.title), TextServices::searchKey(note.content)};
}

}  // namespace

void NoteSearchIndex::clear() {
    campaign_.reset();
    keys_.clear();
    stale_.clear();
    mendPositions_ = false;
}

void NoteSearchIndex::notesChanged(const Uuid& campaignID, const RecordChanges& notes) {
    // Before the first search, or for another campaign, there are no keys to mend.
    if (!campaign_ || *campaign_ != campaignID || notes.empty())
        return;
    if (notes.wholeList)
        return clear();
    stale_.insert(stale_.end(), notes.changed.begin(), notes.changed.end());
    if (!notes.inserted.empty() || !notes.removed.empty())
        mendPositions_ = true;
}

void NoteSearchIndex::rebuild(const Campaign& campaign) {
    // Keys already made are moved to their note's new position; only new or changed notes are
    // folded again. A note id held twice gets each copy's keys in turn.
    std::unordered_multimap<Uuid, Keys> old;
    old.reserve(keys_.size());
    for (Keys& keys : keys_)
        old.emplace(keys.id, std::move(keys));
    // Dropping the outdated keys here makes the loop below find nothing for those notes and fold
    // them again.
    for (const Uuid& id : stale_)
        old.erase(id);
    keys_.clear();
    keys_.reserve(campaign.notes.size());
    for (const CampaignNote& note : campaign.notes) {
        const auto at = old.find(note.id);
        if (at == old.end()) {
            keys_.push_back(keysFor(note));
            continue;
        }
        keys_.push_back(std::move(at->second));
        old.erase(at);
    }
    stale_.clear();
    mendPositions_ = false;
}

// The result refers to the index's own list, so a later call or clear() changes what the caller
// sees.
const std::vector<NoteSearchIndex::Keys>& NoteSearchIndex::keysOf(const Campaign& campaign) {
    const auto& notes = campaign.notes;
    if (!campaign_ || *campaign_ != campaign.id) {
        clear();
        campaign_ = campaign.id;
        mendPositions_ = true;
    }
    // Ids are compared one by one even without a reported insertion or removal, so a plain
    // reordering is noticed too.
    bool positionsMatch = !mendPositions_ && keys_.size() == notes.size();
    for (std::size_t i = 0; positionsMatch && i < notes.size(); ++i)
        positionsMatch = keys_[i].id == notes[i].id;
    if (!positionsMatch) {
        rebuild(campaign);
        return keys_;
    }
    if (!stale_.empty()) {
        // Sorted once so that each note's lookup can be a binary search; repeated ids do no harm.
        std::sort(stale_.begin(), stale_.end());
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (std::binary_search(stale_.begin(), stale_.end(), notes[i].id))
                keys_[i] = keysFor(notes[i]);
        stale_.clear();
    }
    return keys_;
}

}  // namespace orv
