// The listing is rebuilt from the folder each time, but reads only the files that changed.

#include "core/ships/ShipHeaderListing.h"

#include "ShipLibraryFixture.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::shipNamed;

class ShipHeaderListingTest : public ::testing::Test, public testing::ShipLibraryFixture {};

TEST_F(ShipHeaderListingTest, ReadsOnlyWhatChangedSinceTheLastListing) {
    auto store = makeStore();
    std::vector<SavedShipDesign> ships;
    for (int i = 0; i < 5; ++i)
        ships.push_back(store->save(shipNamed("Ship " + std::to_string(i))));
    ShipHeaderListing listing(base());
    EXPECT_EQ(listing.list().size(), 5u);
    EXPECT_EQ(listing.reads(), 5u);
    EXPECT_EQ(listing.list().size(), 5u);
    EXPECT_EQ(listing.reads(), 5u) << "nothing changed, nothing read";

    // A save replaces the file (a new inode, even at the same size and second): read again.
    SavedShipDesign renamed = ships[2];
    renamed.shipName = "Ship X";  // as long as before
    store->save(renamed);
    const auto headers = listing.list();
    EXPECT_EQ(listing.reads(), 6u);
    ASSERT_EQ(headers.size(), 5u);
    EXPECT_EQ(headers.back().shipName, "Ship X");

    // A ship removed is no longer listed; one added is read.
    fs::remove_all(base() / ships[0].id.toString());
    store->save(shipNamed("Ship 9"));
    EXPECT_EQ(listing.list().size(), 5u);
    EXPECT_EQ(listing.reads(), 7u);
}

// After this application's own write only that ship's file, and folders not seen before, are
// looked at; a change made meanwhile by another program inside a known folder waits for list().
TEST_F(ShipHeaderListingTest, AfterAWriteOnlyTheWrittenShipAndNewFoldersAreLookedAt) {
    auto store = makeStore();
    const SavedShipDesign a = store->save(shipNamed("A"));
    const SavedShipDesign b = store->save(shipNamed("B"));
    ShipHeaderListing listing(base());
    ASSERT_EQ(listing.list().size(), 2u);

    SavedShipDesign byHand = b;
    byHand.shipName = "B edited by hand";
    testing::TempFolder::write(base() / b.id.toString() / "design.json", encodeSavedShipDesign(byHand).value());
    SavedShipDesign renamed = a;
    renamed.shipName = "A renamed";
    store->save(renamed);
    const SavedShipDesign c = store->save(shipNamed("C"));
    const std::string written[] = {a.id.toString()};
    std::vector<std::string> names;
    for (const auto& header : listing.listAfterWriting(written))
        names.push_back(header.shipName);
    EXPECT_EQ(names, (std::vector<std::string>{"A renamed", "B", "C"}));
    EXPECT_EQ(listing.reads(), 4u);

    fs::remove_all(base() / c.id.toString());
    names.clear();
    for (const auto& header : listing.list())
        names.push_back(header.shipName);
    EXPECT_EQ(names, (std::vector<std::string>{"A renamed", "B edited by hand"}));
    EXPECT_EQ(listing.reads(), 5u);
}

TEST_F(ShipHeaderListingTest, AFolderThatCannotBeListedListsNothing) {
    ShipHeaderListing listing(temp() / "no such folder");
    EXPECT_TRUE(listing.list().empty());
    testing::TempFolder::write(temp() / "a file", "x");
    EXPECT_TRUE(ShipHeaderListing(temp() / "a file").list().empty());
}

}  // namespace
}  // namespace orv
