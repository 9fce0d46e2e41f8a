#include "core/universe/RecordList.h"
#include "core/util/SharedRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

struct Item {
    Uuid id;
    int value = 0;
    friend bool operator==(const Item&, const Item&) = default;
};

std::optional<std::size_t> firstWith(const std::vector<Item>& items, const Uuid& id) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id)
            return i;
    return std::nullopt;
}

template <class List>
class RecordListTest : public ::testing::Test {};
using Storages = ::testing::Types<RecordList<Item>, RecordList<Item, SharedRecords<Item>>>;
TYPED_TEST_SUITE(RecordListTest, Storages);

// The lookup is kept across edits rather than built again; whatever the edits, it must give the
// first record of each id, as a walk over the list does: with every id once, and with ids that
// stand twice, as an old file may hold them. Records held as a vector or shared alike.
TYPED_TEST(RecordListTest, TheLookupFollowsAppendsRemovalsAndReplacementsAsAWalkWouldFindThem) {
    for (const bool twins : {false, true}) {
        SCOPED_TRACE(twins ? "ids standing twice" : "every id once");
        std::mt19937 rng(11);
        std::vector<Uuid> ids;  // every id used so far, and one never used
        ids.push_back(Uuid::random());
        const auto anyId = [&] { return ids[rng() % ids.size()]; };
        const auto idToAdd = [&] {
            if (twins && ids.size() > 8)
                return anyId();
            ids.push_back(Uuid::random());
            return ids.back();
        };

        TypeParam list;
        std::vector<Item> expected;
        for (int i = 0; i < 30; ++i) {
            expected.push_back({idToAdd(), i});
            list.append(expected.back());
        }
        for (int step = 0; step < 600; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            switch (rng() % 4) {
                case 0:
                case 1: {
                    const Uuid id = anyId();
                    const std::size_t before = expected.size();
                    std::erase_if(expected, [&](const Item& item) { return item.id == id; });
                    ASSERT_EQ(list.removeAll(id), before - expected.size());
                    break;
                }
                case 2:
                    expected.push_back({idToAdd(), step});
                    list.append(expected.back());
                    break;
                default:
                    if (expected.empty())
                        break;
                    const std::size_t at = rng() % expected.size();
                    expected[at] = {rng() % 2 == 0 ? expected[at].id : idToAdd(), step};
                    list.replaceAt(at, expected[at]);
                    break;
            }
            ASSERT_TRUE(list.items() == expected);
            for (const Uuid& id : ids)
                ASSERT_EQ(list.indexOf(id), firstWith(expected, id));
        }
    }
}

// A list shares its records with the copies taken of it (as a save's snapshot shares them); a
// change must reach only the list it was made in, while a record no one else holds is changed
// where it lies, so a pointer to it stays good.
TEST(SharedRecords, AChangeCopiesOnlyARecordThatIsHeldElsewhere) {
    SharedRecords<Item> list(std::vector<Item>{{Uuid::random(), 1}, {Uuid::random(), 2}, {Uuid::random(), 3}});
    const Item* unshared = &list[0];
    list.set(0, {list[0].id, 10});
    EXPECT_EQ(&list[0], unshared);
    EXPECT_EQ(list[0].value, 10);

    const auto held = list.slots();  // what a snapshot keeps
    list.set(1, {list[1].id, 20});
    list.mutableAt(2).value = 30;
    list.push_back({Uuid::random(), 4});
    list.eraseIf([](const Item& item) { return item.value == 10; });
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0]->value, 10);
    EXPECT_EQ(held[1]->value, 2);
    EXPECT_EQ(held[2]->value, 3);
    EXPECT_TRUE(list == (std::vector<Item>{{held[1]->id, 20}, {held[2]->id, 30}, {list[2].id, 4}}));

    // Unchanged records stay one record, whoever holds them.
    const auto again = list.slots();
    list.set(0, {list[0].id, 21});
    EXPECT_EQ(again[1].get(), &list[1]);
    EXPECT_EQ(again[0]->value, 20);
}

std::vector<int> valuesOf(const SharedRecords<Item>::Frozen& frozen) {
    std::vector<int> values;
    for (const auto& slot : frozen)
        values.push_back(slot->value);
    for (std::size_t i = 0; i < frozen.size(); ++i)
        EXPECT_EQ(frozen[i]->value, values[i]) << "at " << i;
    return values;
}

std::vector<int> valuesOf(const SharedRecords<Item>& list) {
    std::vector<int> values;
    for (const Item& item : list)
        values.push_back(item.value);
    return values;
}

// A freeze is the list as it was then, whatever is edited, added or removed after it, and
// whether or not earlier freezes are still held (as a worker still encoding a save holds one).
TEST(SharedRecords, AFreezeKeepsTheListAsItWasWhateverComesAfter) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        std::vector<Item> start;
        for (int i = 0; i < 900; ++i)
            start.push_back({Uuid::random(), i});
        SharedRecords<Item> list(start);
        std::vector<std::pair<SharedRecords<Item>::Frozen, std::vector<int>>> held;
        int next = 1000;
        for (int step = 0; step < 400; ++step) {
            const std::size_t action = below(20);
            if (action < 6 && !list.empty()) {
                list.set(below(list.size()), {Uuid::random(), next++});
            } else if (action < 9 && !list.empty()) {
                list.mutableAt(below(list.size())).value = next++;
            } else if (action < 12) {
                list.push_back({Uuid::random(), next++});
            } else if (action < 14 && !list.empty()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(below(list.size())));
            } else if (action == 14) {
                const int cut = next - static_cast<int>(below(400));
                list.eraseIf([&](const Item& item) { return item.value % 7 == 0 && item.value < cut; });
            } else if (action == 15 && below(10) == 0) {
                list = SharedRecords<Item>(start);  // a whole new list
            } else {
                held.emplace_back(list.freeze(), valuesOf(list));
                if (held.size() > 3)
                    held.erase(held.begin() + static_cast<std::ptrdiff_t>(below(held.size())));
            }
        }
        for (const auto& [frozen, values] : held)
            EXPECT_EQ(valuesOf(frozen), values);
        EXPECT_EQ(valuesOf(list.freeze()), valuesOf(list));
    }
}

// A freeze after an edit takes afresh only the chunk the edit touched: the records elsewhere are
// held by one chunk for both freezes, and a record a freeze holds is never written in place.
TEST(SharedRecords, AFreezeCopiesOnlyTheChunksEditedSinceTheLastOne) {
    std::vector<Item> items;
    for (int i = 0; i < 2000; ++i)
        items.push_back({Uuid::random(), i});
    SharedRecords<Item> list(items);
    const auto first = list.freeze();
    const Item* edited = &list[1500];
    list.mutableAt(1500).value = -1;
    EXPECT_NE(&list[1500], edited);  // the first freeze still reads the old record
    const auto second = list.freeze();
    EXPECT_EQ(first[1500]->value, 1500);
    EXPECT_EQ(second[1500]->value, -1);
    EXPECT_EQ(list.slots()[10].use_count(), 2);    // the list and the one chunk both freezes share
    EXPECT_EQ(list.slots()[1499].use_count(), 3);  // the list, the first chunk and its fresh copy
}

}  // namespace
}  // namespace orv
