/*
 * Answers what a store notification touched, and works out the note part of it by comparing two
 * logs. The comparison trims the shared ends, indexes the old middle by id, then walks the new
 * middle to sort its notes into inserted, changed or kept. Old ids not met on that walk were
 * removed. Duplicate ids or a changed order give up the detail and report the whole list.
 */
#include "core/campaign/CampaignChange.h"

#include "core/campaign/Campaign.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orv {

const CampaignEdits* CampaignChange::editsOf(const Uuid& id) const {
    for (const CampaignEdits& edit : edits)
        if (edit.id == id)
            return &edit;
    return nullptr;
}

bool CampaignChange::touches(const Uuid& id, CampaignField field) const {
    if (campaigns.wholeList)
        return true;
    const auto has = [&](const std::vector<Uuid>& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (has(campaigns.inserted) || has(campaigns.removed))
        return true;
    const CampaignEdits* edit = editsOf(id);
    return edit && edit->fields.contains(field);
}

bool CampaignChange::touchesField(CampaignField field) const {
    if (campaigns.wholeList || !campaigns.inserted.empty() || !campaigns.removed.empty())
        return true;
    return std::any_of(edits.begin(), edits.end(), [&](const CampaignEdits& e) { return e.fields.contains(field); });
}

RecordChanges noteChanges(const Campaign& before, const Campaign& after) {
    const CampaignNotes& a = before.notes;
    const CampaignNotes& b = after.notes;
    // What both share at either end is unchanged: an edit leaves the notes it did not touch in
    // place, and the runs of them it did not touch too, which are passed over whole.
    const std::size_t prefix = a.sharedPrefix(b);
    // The cap keeps the suffix from claiming notes the prefix already took. If the log goes from
    // two shared notes to the first one alone, the prefix is 1 and the cap is 1 - 1 = 0, so the
    // second note is still seen as removed.
    const std::size_t suffix = a.sharedSuffix(b, std::min(a.size(), b.size()) - prefix);
    const std::size_t aEnd = a.size() - suffix;
    const std::size_t bEnd = b.size() - suffix;
    const auto at = [](const CampaignNotes& notes, std::size_t i) {
        return notes.begin() + static_cast<std::ptrdiff_t>(i);
    };

    RecordChanges changes;
    const auto whole = [] { return RecordChanges{true, {}, {}, {}}; };
    std::unordered_map<Uuid, std::size_t> was;  // id → index in `a`
    was.reserve(aEnd - prefix);
    for (auto i = at(a, prefix); i.index() < aEnd; ++i)
        if (!was.emplace(i->id, i.index()).second)
            return whole();
    std::unordered_set<Uuid> kept;
    std::size_t lastKept = 0;
    bool anyKept = false;
    for (auto j = at(b, prefix); j.index() < bEnd; ++j) {
        const CampaignNote& note = *j;
        if (!kept.insert(note.id).second)
            return whole();
        auto found = was.find(note.id);
        if (found == was.end()) {
            changes.inserted.push_back(note.id);
            // An inserted note has no old position, so it takes no part in the order check.
            continue;
        }
        // Notes that changed places: the rows are laid out afresh.
        if (anyKept && found->second < lastKept)
            return whole();
        // Old positions must rise along the new log: A, B turned into B, A gives 1 and then 0,
        // which is a move.
        lastKept = found->second;
        anyKept = true;
        if (!(a[found->second] == note))
            changes.changed.push_back(note.id);
    }
    // Walks the old log, not the map, so that removed ids come out in log order.
    for (auto i = at(a, prefix); i.index() < aEnd; ++i)
        if (!kept.contains(i->id))
            changes.removed.push_back(i->id);
    return changes;
}

}  // namespace orv
