// A save's snapshot, encoded on its own, is byte for byte the file the universe itself encodes
// to, whatever was edited between snapshots.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/util/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    u.prepareSnapshots();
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
    u.setData({});
    {
        SCOPED_TRACE("no systems");
        expectSameBytes(u);
    }
}

}  // namespace
}  // namespace orv
