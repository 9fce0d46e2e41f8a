#pragma once
// The notes panel's rules: which notes the list shows and in which order (search, sort key and
// direction), and the life of a new note that is being written but is not in the campaign yet.
// The list holds positions into the campaign's notes, in the order shown; the search keys are
// made once and kept (NoteSearchIndex). One per screen; the store's changes reach it through
// campaignChanged.

#include "core/campaign/CampaignNote.h"
#include "core/campaign/screen/NoteSearchIndex.h"
#include "core/campaign/screen/NoteSortOrder.h"
#include "core/util/Signal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class Gamemastering;
class SharedNoteIDs;
struct Campaign;
struct CampaignChange;

// Whether `a` goes before `b` by date (year, day, hour, minute), then number; `reversed` gives
// the exact reverse order. Without it, campaignNoteOrder.
bool noteDateOrder(const CampaignNote& a, const CampaignNote& b, bool reversed);

// The notes of `campaign` that pass the search `searchKey` (a TextServices::searchKey; empty:
// all), sorted stably, as positions into its notes. `keys` are the notes' search keys by position
// (only read when the search is not empty).
std::vector<std::size_t> visibleNotePositions(const Campaign& campaign, const std::vector<NoteSearchIndex::Keys>* keys,
                                              const std::string& searchKey, NoteSortOrder order, bool reversed);

class CampaignNotesPanel {
public:
    // `ids` are the rows' shared expanded and edited note ids; a pending note is dropped when the
    // edited id moves off it.
    explicit CampaignNotesPanel(SharedNoteIDs& ids);

    const std::string& searchText() const { return searchText_; }
    void setSearchText(std::string text);
    NoteSortOrder sortOrder() const { return sortOrder_; }
    void setSortOrder(NoteSortOrder order);
    // True (the start): highest number or latest date first; the button shows "arrow.up".
    bool reversed() const { return reversed_; }
    void toggleReversed();

    // The visible notes of `campaign` as positions into its notes, in the order shown.
    std::vector<std::size_t> visibleNotes(const Campaign& campaign);
    // "No notes yet", "No notes match your search", or empty when rows show.
    std::string emptyText(const Campaign* campaign, bool anyVisible) const;

    // The new note being written: shown first whatever the search, not in the campaign.
    const std::optional<CampaignNote>& pendingNote() const { return pending_; }
    // Add Note: the search cleared, a fresh note numbered after the highest, on the campaign's
    // date, expanded and edited. False without a campaign.
    bool addNote(const Campaign* selected);
    // The pending row's Save: the note appended to the selected campaign (one edit, one write).
    bool commitPendingNote(Gamemastering& store, const CampaignNote& note);
    // The pending row's Cancel: the note and both shared ids cleared.
    void cancelPendingNote();
    // Another campaign is shown: pending note, ids, search keys forgotten.
    void reset();

    // Keeps the search keys in step with the store.
    void campaignChanged(const CampaignChange& change);

    // Told when the visible list may read otherwise (search, order, pending note).
    Signal<> changed;

private:
    void editingChanged();

    SharedNoteIDs* ids_;
    ScopedConnection idsConnection_;
    std::string searchText_;
    NoteSortOrder sortOrder_ = NoteSortOrder::byNumber;
    bool reversed_ = true;
    std::optional<CampaignNote> pending_;
    NoteSearchIndex index_;
};

}  // namespace orv
