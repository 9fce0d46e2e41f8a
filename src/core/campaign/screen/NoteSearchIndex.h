#pragma once
// The search keys of one campaign's notes (title and content, case-folded once), kept by note and
// brought up to date from the store's note changes, so a keystroke in the search field scans
// keys instead of folding 20,000 texts again. Made at the first search.

#include "core/universe/UniverseChange.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct Campaign;

class NoteSearchIndex {
public:
    struct Keys {
        Uuid id;
        std::string title;
        std::string content;
    };

    // The keys of `campaign`'s notes, by position; made or mended as needed.
    const std::vector<Keys>& keysOf(const Campaign& campaign);
    // The store changed the notes of campaign `campaignID`: the keys of changed notes are made
    // again, removed ones dropped, new ones made at the next search.
    void notesChanged(const Uuid& campaignID, const RecordChanges& notes);
    // Forget everything (another campaign is shown).
    void clear();
    bool built() const { return campaign_.has_value(); }

private:
    void rebuild(const Campaign& campaign);

    std::optional<Uuid> campaign_;
    std::vector<Keys> keys_;
    std::vector<Uuid> stale_;  // ids whose texts changed since their keys were made
    bool mendPositions_ = false;
};

}  // namespace orv
