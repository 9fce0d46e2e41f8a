// A save's snapshot, encoded on its own, is byte for byte the file the universe itself encodes
// to, whatever was edited between snapshots.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/util/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

const std::filesystem::path kRich = std::filesystem::path(ORV_TESTS_DIR) / "core/universe/fixtures/rich-universe.json";

void expectSameBytes(const VelmariUniverse& universe) {
    auto whole = encodeUniverse(universe);
    ASSERT_TRUE(whole) << whole.error();
    auto snapped = encodeSnapshot(universe.snapshot());
    ASSERT_TRUE(snapped) << snapped.error();
    EXPECT_EQ(*snapped, *whole);
}

TEST(UniverseSnapshot, EncodesAsTheUniverseDoesThroughItsEdits) {
    auto read = loadUniverseFile(kRich);
    ASSERT_TRUE(read) << read.error();
    VelmariUniverse& u = **read;
    ASSERT_GE(u.data().size(), 2u);
    SCOPED_TRACE("as read");
    expectSameBytes(u);

    // A snapshot keeps the state it was taken in, whatever happens to the universe after.
    const auto before = u.snapshot();
    const std::string beforeBytes = *encodeUniverse(u);
    const Uuid first = u.data().front().id;
    u.edit<HexData>(first, [](HexData& hex) { hex.starSystem.name = "Renamed \"quoted\"\n[bracketed]"; });
    {
        SCOPED_TRACE("a system changed");
        expectSameBytes(u);
    }
    EXPECT_EQ(*encodeSnapshot(before), beforeBytes);

    HexData added = u.data().back();
    added.id = Uuid::random();
    added.coordinates.column = 1;
    u.insert(added);
    u.remove<HexData>(first);
    u.setName("Other name");
    {
        SCOPED_TRACE("systems added and removed, a field changed");
        expectSameBytes(u);
    }
    // Two systems with one id: each keeps its own content.
    HexData twin = u.data().front();
    twin.starSystem.name = "Twin";
    u.insert(twin);
    {
        SCOPED_TRACE("an id twice");
        expectSameBytes(u);
    }
    // Enough systems that several threads write them, batch after batch.
    std::vector<HexData> many;
    for (int i = 0; i < 500; ++i) {
        HexData copy = u.data()[static_cast<std::size_t>(i) % u.data().size()];
        copy.id = Uuid::random();
        copy.notes = "Copy " + std::to_string(i) + (i % 3 == 0 ? " \"quoted\" \u00e9" : "");
        many.push_back(std::move(copy));
    }
    u.setData(std::move(many));
    {
        SCOPED_TRACE("systems written on several threads");
        expectSameBytes(u);
    }
    u.setData({});
    {
        SCOPED_TRACE("no systems");
        expectSameBytes(u);
    }
}

// Snapshots share the universe's systems; random edits of every kind, made while earlier
// snapshots are still held (as saves waiting for the writer hold them), must never reach a held
// snapshot, nor leave a stale or misplaced system in a new one.
TEST(UniverseSnapshot, RandomEditsBetweenSnapshotsEncodeAsTheUniverse) {
    auto read = loadUniverseFile(kRich);
    ASSERT_TRUE(read) << read.error();
    VelmariUniverse& u = **read;
    ASSERT_GE(u.data().size(), 2u);
    const HexData pattern = u.data().front();
    std::mt19937 random(20261227);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    struct Held {
        UniverseSnapshot snapshot;
        std::string bytes;
        int step;
    };
    std::vector<Held> held;
    const auto expectHeldUnchanged = [&] {
        for (const Held& h : held) {
            SCOPED_TRACE("the snapshot of step " + std::to_string(h.step));
            auto bytes = encodeSnapshot(h.snapshot);
            ASSERT_TRUE(bytes) << bytes.error();
            EXPECT_EQ(*bytes, h.bytes);
        }
    };
    for (int step = 0; step < 300; ++step) {
        const std::size_t size = u.data().size();
        switch (size == 0 ? 1 : pick(8)) {
        case 0:
        case 1: {  // add a system
            HexData added = pattern;
            added.id = Uuid::random();
            added.starSystem.name = "Added " + std::to_string(step);
            u.insert(added);
            break;
        }
        case 2:  // remove one, named by the id inside the stored record
            u.remove<HexData>(u.data()[pick(size)].id);
            break;
        case 3: {  // replace one by a system of another id
            HexData other = u.data()[pick(size)];
            const Uuid old = other.id;
            other.id = Uuid::random();
            u.replace(old, other);
            break;
        }
        case 4: {  // the same id twice
            HexData twin = u.data()[pick(size)];
            twin.notes = "Twin " + std::to_string(step);
            u.insert(twin);
            break;
        }
        default: {  // change one in place
            const Uuid id = u.data()[pick(size)].id;
            u.edit<HexData>(id, [step](HexData& hex) { hex.starSystem.name = "Edited " + std::to_string(step); });
            break;
        }
        }
        if (pick(4) == 0) {
            if (held.size() == 4 || (!held.empty() && pick(2) == 0))
                held.erase(held.begin() + static_cast<std::ptrdiff_t>(pick(held.size())));
            held.push_back({u.snapshot(), *encodeUniverse(u), step});
        }
        if (pick(3) == 0) {
            SCOPED_TRACE("step " + std::to_string(step));
            expectSameBytes(u);
            expectHeldUnchanged();
            if (testing::Test::HasFailure())
                return;
        }
    }
    expectSameBytes(u);
    expectHeldUnchanged();
}

}  // namespace
}  // namespace orv
