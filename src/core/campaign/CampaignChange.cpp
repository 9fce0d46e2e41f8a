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
    const auto& a = before.notes.slots();
    const auto& b = after.notes.slots();
    // What both share at either end is unchanged: an edit leaves the records it did not touch
    // in place.
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const std::size_t aEnd = a.size() - suffix;
    const std::size_t bEnd = b.size() - suffix;

    RecordChanges changes;
    const auto whole = [] { return RecordChanges{true, {}, {}, {}}; };
    std::unordered_map<Uuid, std::size_t> was;  // id → index in `a`
    was.reserve(aEnd - prefix);
    for (std::size_t i = prefix; i < aEnd; ++i)
        if (!was.emplace(a[i]->id, i).second)
            return whole();
    std::unordered_set<Uuid> kept;
    std::size_t lastKept = 0;
    bool anyKept = false;
    for (std::size_t j = prefix; j < bEnd; ++j) {
        const CampaignNote& note = *b[j];
        if (!kept.insert(note.id).second)
            return whole();
        auto found = was.find(note.id);
        if (found == was.end()) {
            changes.inserted.push_back(note.id);
            continue;
        }
        // Notes that changed places: the rows are laid out afresh.
        if (anyKept && found->second < lastKept)
            return whole();
        lastKept = found->second;
        anyKept = true;
        if (!(*a[found->second] == note))
            changes.changed.push_back(note.id);
    }
    for (std::size_t i = prefix; i < aEnd; ++i)
        if (!kept.contains(a[i]->id))
            changes.removed.push_back(a[i]->id);
    return changes;
}

}  // namespace orv
