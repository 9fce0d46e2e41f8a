/*
 * Collects marks while an edit is open and condenses them into the net effect on each record. A
 * per-record mark sets the field's bit and updates a Track that holds whether the record existed
 * before the edit and whether it does now. finish() turns the tracks into id lists and drops them,
 * so records() has no ids to show until it has run. Once a list counts as wholly replaced, later
 * per-record marks on it are ignored.
 */
#include "core/universe/UniverseChange.h"

#include <algorithm>

namespace orv {

bool RecordChanges::touches(const Uuid& id) const {
    const auto has = [&](const std::vector<Uuid>& ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    return wholeList || has(inserted) || has(changed) || has(removed);
}

bool UniverseChange::containsAny(std::initializer_list<UniverseField> fields) const {
    return std::any_of(fields.begin(), fields.end(), [&](UniverseField f) { return contains(f); });
}

std::vector<UniverseField> UniverseChange::fields() const {
    std::vector<UniverseField> out;
    for (const auto& info : kUniverseFields)
        if (contains(info.field))
            out.push_back(info.field);
    return out;
}

const RecordChanges& UniverseChange::records(UniverseField field) const {
    static const RecordChanges unchanged;
    static const RecordChanges whole{true, {}, {}, {}};
    if (!contains(field))
        return unchanged;
    for (const auto& list : lists_)
        if (list.field == field)
            return list.records;
    // Reached when the field's bit is set but it has no marks entry, as after markField() alone.
    return whole;
}

void UniverseChange::markField(UniverseField field) {
    fields_.set(static_cast<std::size_t>(field));
}

UniverseChange::ListMarks& UniverseChange::marksOf(UniverseField field) {
    markField(field);
    for (auto& list : lists_)
        if (list.field == field)
            return list;
    // Growing lists_ can move its entries, so a reference returned earlier must not be used after
    // another field is added.
    lists_.push_back(ListMarks{field, {}, {}, {}});
    return lists_.back();
}

void UniverseChange::markWholeList(UniverseField field) {
    if (!hasRecordIds(field)) {
        markField(field);
        return;
    }
    ListMarks& marks = marksOf(field);
    marks.records.wholeList = true;
    // Replacing the list supersedes the per-record marks made so far.
    marks.order.clear();
    marks.tracks.clear();
}

UniverseChange::Track& UniverseChange::track(UniverseField field, const Uuid& id, bool existedBefore) {
    ListMarks& marks = marksOf(field);
    auto [it, added] = marks.tracks.try_emplace(id);
    // Only the first mark of a record decides existedBefore: an insertion means it was absent, a
    // change or removal that it was present.
    if (added) {
        it->second.existedBefore = existedBefore;
        it->second.existsNow = existedBefore;
        marks.order.push_back(id);
    }
    return it->second;
}

void UniverseChange::markInserted(UniverseField field, const Uuid& id) {
    if (records(field).wholeList && contains(field))
        return;
    Track& t = track(field, id, false);
    // Present at the start but gone now means it was removed earlier in this edit and is being put
    // back.
    if (!t.existsNow && t.existedBefore)
        t.reinserted = true;
    t.existsNow = true;
}

void UniverseChange::markChanged(UniverseField field, const Uuid& id) {
    if (records(field).wholeList && contains(field))
        return;
    track(field, id, true).modified = true;
}

void UniverseChange::markRemoved(UniverseField field, const Uuid& id) {
    if (records(field).wholeList && contains(field))
        return;
    Track& t = track(field, id, true);
    t.existsNow = false;
    // Removal cancels an earlier change or reinsertion; a later insertion can set reinserted
    // again.
    t.modified = false;
    t.reinserted = false;
}

void UniverseChange::finish() {
    for (auto& marks : lists_) {
        if (marks.records.wholeList)
            continue;
        // Follows the order of first marking, which the unordered map does not keep.
        for (const Uuid& id : marks.order) {
            const Track& t = marks.tracks.at(id);
            // A record inserted and then removed matches no branch and goes unreported, though the
            // field still counts as changed. One inserted and then changed is reported as inserted
            // only.
            if (t.existedBefore && !t.existsNow) {
                marks.records.removed.push_back(id);
            } else if (!t.existedBefore && t.existsNow) {
                marks.records.inserted.push_back(id);
            } else if (t.existedBefore && t.reinserted) {
                marks.records.removed.push_back(id);
                marks.records.inserted.push_back(id);
            } else if (t.existedBefore && t.modified) {
                marks.records.changed.push_back(id);
            }
        }
        marks.order.clear();
        marks.tracks.clear();
    }
}

}  // namespace orv
