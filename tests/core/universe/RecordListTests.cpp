#include "core/universe/RecordList.h"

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

// The lookup is kept across edits rather than built again; whatever the edits, it must give the
// first record of each id, as a walk over the list does: with every id once, and with ids that
// stand twice, as an old file may hold them.
TEST(RecordList, TheLookupFollowsAppendsRemovalsAndReplacementsAsAWalkWouldFindThem) {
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

        RecordList<Item> list;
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
            ASSERT_EQ(list.items(), expected);
            for (const Uuid& id : ids)
                ASSERT_EQ(list.indexOf(id), firstWith(expected, id));
        }
    }
}

}  // namespace
}  // namespace orv
