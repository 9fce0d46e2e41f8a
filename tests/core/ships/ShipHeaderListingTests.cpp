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

TEST_F(ShipHeaderListingTest, AFolderThatCannotBeListedListsNothing) {
    ShipHeaderListing listing(temp() / "no such folder");
    EXPECT_TRUE(listing.list().empty());
    testing::TempFolder::write(temp() / "a file", "x");
    EXPECT_TRUE(ShipHeaderListing(temp() / "a file").list().empty());
}

}  // namespace
}  // namespace orv
