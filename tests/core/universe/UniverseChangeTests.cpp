// How the edits of one action add up to what its single notification says.

#include "core/universe/UniverseChange.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

// The record cases all mark this one list; any field that tracks record ids would need the same
// sums.
constexpr UniverseField kList = UniverseField::regions;

TEST(UniverseChange, EditsOfOneRecordAddUpToWhereItEnds) {
    const Uuid a = Uuid::random(), b = Uuid::random();
    struct Case {
        const char* name;
        std::function<void(UniverseChange&)> marks;
        // Filled in the order whole-list flag, inserted ids, changed ids, removed ids.
        RecordChanges expected;
    };
    const std::vector<Case> cases = {
        {"inserted, then changed: inserted",
         [&](UniverseChange& c) {
             c.markInserted(kList, a);
             c.markChanged(kList, a);
         },
         {false, {a}, {}, {}}},
        {"inserted, then removed: nothing",
         [&](UniverseChange& c) {
             // The two marks cancel out, leaving no id to report, yet the loop below still expects
             // contains(kList) to be true: the field counts as touched even when its record lists
             // are empty.
             c.markInserted(kList, a);
             c.markRemoved(kList, a);
         },
         {}},
        {"changed twice: changed once",
         [&](UniverseChange& c) {
             c.markChanged(kList, a);
             c.markChanged(kList, a);
         },
         {false, {}, {a}, {}}},
        {"changed, then removed: removed",
         [&](UniverseChange& c) {
             c.markChanged(kList, a);
             c.markRemoved(kList, a);
         },
         {false, {}, {}, {a}}},
        {"removed, then put back: removed and inserted",
         [&](UniverseChange& c) {
             // The id stays in both the removed and the inserted list, since the record put back
             // may differ from the one taken out. The change after it adds nothing, as the
             // insertion already covers it.
             c.markRemoved(kList, a);
             c.markInserted(kList, a);
             c.markChanged(kList, a);
         },
         {false, {a}, {}, {a}}},
        {"inserts keep their order",
         [&](UniverseChange& c) {
             // The result follows the order of the marks, hence {b, a}.
             c.markInserted(kList, b);
             c.markInserted(kList, a);
         },
         {false, {b, a}, {}, {}}},
        {"a replaced list swallows the ids",
         [&](UniverseChange& c) {
             // The whole-list mark discards the change before it and also absorbs the insert after
             // it, so the flag is set and all three id lists are empty.
             c.markChanged(kList, a);
             c.markWholeList(kList);
             c.markInserted(kList, b);
         },
         {true, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UniverseChange change;
        c.marks(change);
        // Both tests call finish() after the last mark and before the first query.
        change.finish();
        EXPECT_TRUE(change.contains(kList));
        EXPECT_EQ(change.records(kList), c.expected);
    }
}

TEST(UniverseChange, FieldsWithoutRecordIdsReadAsWholeLists) {
    UniverseChange change;
    // This mark carries no ids, so records() must answer with wholeList set; an empty answer would
    // look like no change at all.
    change.markField(UniverseField::sectors);
    change.markWholeList(UniverseField::customRaces);
    change.finish();
    EXPECT_EQ(change.fields(),
              (std::vector<UniverseField>{UniverseField::sectors, UniverseField::customRaces}));
    EXPECT_TRUE(change.records(UniverseField::sectors).wholeList);
    EXPECT_TRUE(change.records(UniverseField::customRaces).wholeList);
    EXPECT_TRUE(change.records(UniverseField::data).empty());  // unchanged
    EXPECT_FALSE(change.records(UniverseField::data).touches(Uuid::random()));
    // One matching field is enough: sectors was marked, data was not.
    EXPECT_TRUE(change.containsAny({UniverseField::data, UniverseField::sectors}));
    EXPECT_FALSE(change.containsAny({UniverseField::data, UniverseField::name}));
}

}  // namespace
}  // namespace orv
