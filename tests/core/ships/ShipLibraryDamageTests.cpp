// Damage done by hand inside the ship library (links to private files and folders, files where
// folders belong, what a crash leaves): listing, opening, copying, deleting and reading images
// stay inside the library, and what is damaged is never written through.

#include "core/ships/SavedShipDesignsStore.h"

#include "ShipLibraryFixture.h"

#include "core/util/FileIO.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::shipNamed;
using testing::TempFolder;

// Damages a ship library by hand and checks that the store neither reads nor changes what lies
// outside it. SetUp() saves one ship and puts a private folder next to the library; each test then
// swaps part of the ship's folder for a link or leaves leftovers, and runs the store's operations
// over it. Because the damage happens behind the store's back, the tests call reloadHeaders()
// before they look at the listing. Two helpers repeat the central checks: the private folder is
// unchanged, and a copy of the ship takes nothing from it.
class ShipLibraryDamageTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    void SetUp() override {
        // Has the same name as the image the ship lists, so a link that was followed would find a
        // matching file.
        TempFolder::write(privateFolder() / "secret.png", "private picture");
        store_ = makeStore();
        // Lists secret.png but writes no such file; the tests put their links in its place.
        ship_ = store_->save(shipNamed("Scout", {"secret.png"}));
    }
    fs::path privateFolder() const { return temp() / "private"; }
    fs::path shipFolder() const { return base() / ship_.id.toString(); }
    void expectPrivateUntouched() const {
        EXPECT_EQ(namesIn(privateFolder()), std::vector<std::string>{"secret.png"});
        EXPECT_EQ(TempFolder::read(privateFolder() / "secret.png"), "private picture");
    }
    // Copies the ship and deletes the copy: nothing of the private folder may come along.
    void expectCopyTakesNothingPrivate() {
        const auto copy = store_->duplicateDesign(ship_.id);
        // Leaves only this helper when it fails; the calling test continues.
        ASSERT_TRUE(copy);
        // The copied ship lists secret.png, so the picture would turn up here if copying had
        // followed the link.
        EXPECT_EQ(namesIn(base() / copy->id.toString() / "images"), std::vector<std::string>{});
        store_->deleteDesign(copy->id);
        EXPECT_FALSE(store_->lastError());
    }

    std::unique_ptr<SavedShipDesignsStore> store_;
    SavedShipDesign ship_;
};

TEST_F(ShipLibraryDamageTest, AnImageThatLinksOutsideIsNeverReadCopiedOrDeletedThrough) {
    fs::create_symlink(privateFolder() / "secret.png", shipFolder() / "images" / "secret.png");
    EXPECT_FALSE(store_->readImage(ship_.id, "secret.png").ok());
    EXPECT_FALSE(store_->imageFileURL(ship_.id, "secret.png"));
    expectCopyTakesNothingPrivate();
    store_->removeImage("secret.png", ship_.id);  // the link goes, not what it points to
    // symlink_status looks at the link itself. Plain exists() follows it and would also say false
    // for a link whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(shipFolder() / "images" / "secret.png")));
    expectPrivateUntouched();
}

TEST_F(ShipLibraryDamageTest, AnImagesFolderThatLinksOutsideIsNeverEntered) {
    fs::remove_all(shipFolder() / "images");
    fs::create_directory_symlink(privateFolder(), shipFolder() / "images");
    EXPECT_FALSE(store_->readImage(ship_.id, "secret.png").ok());
    EXPECT_FALSE(store_->imageFileURL(ship_.id, "secret.png"));
    expectCopyTakesNothingPrivate();
    // Behind the linked folder there is a file of exactly this name, so a removal that went
    // through the link would delete the private picture.
    store_->removeImage("secret.png", ship_.id);
    expectPrivateUntouched();
    // Deleting the ship must drop the link inside its folder without emptying the folder it points
    // to.
    store_->deleteDesign(ship_.id);
    EXPECT_FALSE(store_->lastError());
    expectPrivateUntouched();
}

TEST_F(ShipLibraryDamageTest, AShipFolderThatLinksOutsideIsNotListedOpenedOrWrittenThrough) {
    // The private folder holds a whole ship: the link makes it look like one of the library's.
    TempFolder::write(privateFolder() / "design.json", TempFolder::read(shipFolder() / "design.json"));
    fs::remove_all(shipFolder());
    fs::create_directory_symlink(privateFolder(), shipFolder());
    store_->reloadHeaders();
    EXPECT_TRUE(store_->headers().empty());
    EXPECT_FALSE(store_->openDesign(ship_.id));
    EXPECT_FALSE(store_->duplicateDesign(ship_.id));

    const std::string privateRecord = TempFolder::read(privateFolder() / "design.json");
    // Saving onto the link is not refused: it gives way to a real folder, and the ship can be
    // opened again.
    store_->save(ship_);
    EXPECT_FALSE(store_->lastError());
    EXPECT_EQ(TempFolder::read(privateFolder() / "design.json"), privateRecord) << "nothing written through";
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(shipFolder()))) << "a real folder in its place";
    EXPECT_TRUE(store_->openDesign(ship_.id));
    store_->deleteDesign(ship_.id);
    EXPECT_FALSE(store_->lastError());
    // Checked again after the deletion, which must reach only the new folder.
    EXPECT_EQ(TempFolder::read(privateFolder() / "design.json"), privateRecord);
    EXPECT_TRUE(fs::exists(privateFolder() / "secret.png"));
}

TEST_F(ShipLibraryDamageTest, ADesignFileThatLinksOutsideIsSetAsideNotWrittenThrough) {
    const fs::path outside = privateFolder() / "design.json";
    fs::rename(shipFolder() / "design.json", outside);
    fs::create_symlink(outside, shipFolder() / "design.json");
    const std::string before = TempFolder::read(outside);
    store_->reloadHeaders();
    EXPECT_TRUE(store_->headers().empty());
    EXPECT_FALSE(store_->openDesign(ship_.id));
    store_->save(ship_);
    EXPECT_EQ(TempFolder::read(outside), before);
    // symlink_status does not follow links, so a regular file here means that the link itself was
    // replaced.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shipFolder() / "design.json")));
    // The save alone brings the ship back into the list; no reload comes between.
    EXPECT_EQ(store_->headers().size(), 1u);
}

TEST_F(ShipLibraryDamageTest, WhatADeletionOrAWriteCutShortLeftIsNeverListedAndGoesAtTheNextStart) {
    const fs::path removed = base() / ("." + ship_.id.toString() + ".0123456789abcdef.removed");
    fs::rename(shipFolder(), removed);  // as a crash between the two steps of a deletion leaves it
    const SavedShipDesign other = store_->save(shipNamed("Courier"));
    const fs::path otherFolder = base() / other.id.toString();
    TempFolder::write(otherFolder / ".design.json.0123456789abcdef.tmp", "half");
    TempFolder::write(otherFolder / "images" / ".x.png.0123456789abcdef.tmp", "half");
    TempFolder::write(base() / ".stray.0123456789abcdef.tmp", "half");
    store_->reloadHeaders();
    ASSERT_EQ(store_->headers().size(), 1u);
    EXPECT_EQ(store_->headers()[0].shipName, "Courier");

    // The four are the removed ship folder, one .tmp file beside Courier's record, one among its
    // images and the stray one at the top. The count also shows that the reload skipped them
    // without deleting them.
    EXPECT_EQ(ShipDesignFolders::removeLeftovers(base()), 4u);
    EXPECT_EQ(namesIn(base()), std::vector<std::string>{other.id.toString()});
    EXPECT_EQ(namesIn(otherFolder), (std::vector<std::string>{"design.json", "images"}));
    EXPECT_EQ(namesIn(otherFolder / "images"), std::vector<std::string>{});
    expectPrivateUntouched();
}

TEST_F(ShipLibraryDamageTest, ARemovedFolderThatIsALinkLosesOnlyTheLink) {
    const fs::path removed = base() / ("." + ship_.id.toString() + ".0123456789abcdef.removed");
    // Bears the name of a half-deleted ship but is a link, so clearing it away as a folder tree
    // could reach the private picture. It counts as one leftover.
    fs::create_directory_symlink(privateFolder(), removed);
    EXPECT_EQ(ShipDesignFolders::removeLeftovers(base()), 1u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(removed)));
    expectPrivateUntouched();
}

}  // namespace
}  // namespace orv
