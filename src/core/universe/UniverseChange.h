#pragma once
// What one notification of a universe says changed: the fields, and for the lists of records
// with ids, which records were inserted, changed or removed.

#include "core/universe/UniverseField.h"
#include "core/util/Uuid.h"

#include <bitset>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv {

// The records of one list that an action touched. Each id appears in at most one of
// `inserted` and `changed`; an id in both `removed` and `inserted` was taken out and put back
// elsewhere in the list. With `wholeList` the list was replaced and the id lists are empty.
struct RecordChanges {
    bool wholeList = false;
    std::vector<Uuid> inserted;  // in the order they were added
    std::vector<Uuid> changed;
    std::vector<Uuid> removed;  // gone from the list: views drop their rows for these

    bool empty() const { return !wholeList && inserted.empty() && changed.empty() && removed.empty(); }
    // Whether a view that shows the record `id` must look again.
    bool touches(const Uuid& id) const;

    friend bool operator==(const RecordChanges&, const RecordChanges&) = default;
};

class UniverseChange {
public:
    bool contains(UniverseField field) const { return fields_.test(static_cast<std::size_t>(field)); }
    bool containsAny(std::initializer_list<UniverseField> fields) const;
    bool empty() const { return fields_.none(); }
    // The changed fields in declaration order.
    std::vector<UniverseField> fields() const;
    // For a field with record ids: which records. Any other changed field reads as the whole
    // list; a field that did not change reads as empty.
    const RecordChanges& records(UniverseField field) const;

    // Building a change (the universe does this while an edit is open).
    void markField(UniverseField field);
    void markWholeList(UniverseField field);
    void markInserted(UniverseField field, const Uuid& id);
    void markChanged(UniverseField field, const Uuid& id);
    void markRemoved(UniverseField field, const Uuid& id);
    // Turns the marks into the id lists; called once, before the change is handed out.
    void finish();

private:
    // Where one record stands between the start of the action and now.
    struct Track {
        bool existedBefore = true;
        bool existsNow = true;
        bool modified = false;
        bool reinserted = false;
    };
    struct ListMarks {
        UniverseField field;
        RecordChanges records;
        std::vector<Uuid> order;
        std::unordered_map<Uuid, Track> tracks;
    };
    ListMarks& marksOf(UniverseField field);
    Track& track(UniverseField field, const Uuid& id, bool existedBefore);

    std::bitset<kUniverseFieldCount> fields_;
    std::vector<ListMarks> lists_;
};

}  // namespace orv
