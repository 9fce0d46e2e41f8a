/*
 * Follows portrait files through the life of a TravellerForm: choosing copies a picture into the
 * folder at once, a save whose write has landed removes the files it replaced, and destroying the
 * form removes copies that no save named. The tests compare the folder's file names after these
 * steps, with the write done at once, queued until runWrites, or made to fail. The rule behind
 * them is that a file stays as long as the saved file or the universe in memory may still name it.
 */
#include "core/travellers/editing/TravellerForm.h"

#include "TravellerFixtures.h"
#include "support/SavedUniverse.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include "core/universe/VelmariUniverse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace orv {
namespace {

using testing::TempFolder;

// A Traveller whose portrait "OLD.png" is in a temporary Documents folder, and pictures to choose.
struct TravellerFormPicturesTest : ::testing::Test {
    testing::SavedUniverse saved;
    TempFolder documents{"orv-form-pictures"};
    testing::ScriptedDialogService dialogs;
    // Kept for the whole test, so its id finds the record again and a form can be reopened on the
    // old picture name.
    Traveller stored = [] {
        Traveller t = testing::richTraveller();
        t.pictureName = "OLD.png";
        return t;
    }();
    const std::vector<std::string> kImages{"png", "jpg"};

    void SetUp() override {
        // This also creates the folder, which files() needs: its iterator takes no error code and
        // throws when the folder is missing.
        TempFolder::write(folder() / "OLD.png", "old portrait");
        TempFolder::write(documents / "chosen" / "face.png", "face");
        TempFolder::write(documents / "chosen" / "other.png", "other");
        saved.universe->setTravellers({stored}, SaveMode::now);
    }
    std::filesystem::path folder() const { return documents / "TravellerPortraits"; }
    TravellerPortraits portraits() const { return TravellerPortraits::in({documents.path(), documents / "data"}); }
    std::unique_ptr<TravellerForm> edit() {
        return std::make_unique<TravellerForm>(saved.universe, portraits(), stored, [](const Traveller&) {});
    }
    // The names of the files in the portraits folder.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // "Choose Picture…" answered with the picture of that name.
    std::string choose(TravellerForm& form, const std::string& picture) {
        // The answer is queued before the call that asks, because choosePicture opens the panel
        // and copies the file in one go.
        dialogs.choosePath(documents / "chosen" / picture);
        EXPECT_TRUE(form.choosePicture(dialogs, kImages));
        EXPECT_EQ(dialogs.asked.back().kind, "open");
        EXPECT_EQ(dialogs.asked.back().title, "Choose Picture");
        return form.fields.pictureName;
    }
    std::string storedName() const { return saved.universe->find<Traveller>(stored.id)->pictureName; }
};

TEST_F(TravellerFormPicturesTest, AChosenPictureIsCopiedInAtOnceAndTheOldOneGoesWithTheSave) {
    auto form = edit();
    EXPECT_TRUE(form->hasPicture());
    EXPECT_EQ(form->portraitFile(), folder() / "OLD.png");
    const std::string name = choose(*form, "face.png");
    EXPECT_TRUE(name.ends_with(".png")) << name;
    EXPECT_NE(name, "OLD.png");
    EXPECT_EQ(TempFolder::read(folder() / name), "face");
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", name})) << "nothing removed before the save";
    EXPECT_EQ(storedName(), "OLD.png");

    // No background writer is set here, so the file is written inside save and the old portrait
    // can go before it returns.
    ASSERT_TRUE(form->save(*saved.universe).ok());
    EXPECT_EQ(storedName(), name);
    EXPECT_EQ(files(), (std::set<std::string>{name})) << "the save was written: the old portrait goes";
    form.reset();
    EXPECT_EQ(files(), (std::set<std::string>{name})) << "leaving keeps what the save named";
}

TEST_F(TravellerFormPicturesTest, ASecondChoiceRemovesTheFirstOnlyOnceTheSaveIsWritten) {
    saved.writeInBackground();
    auto form = edit();
    const std::string first = choose(*form, "face.png");
    const std::string second = choose(*form, "other.png");
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", first, second}));
    ASSERT_TRUE(form->save(*saved.universe).ok());
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", first, second})) << "the write is still to land";
    form.reset();  // the form goes (the Travellers screen shows the saved Traveller) before it lands
    saved.runWrites();
    // The form is already gone, yet the landed write still clears both files it left behind:
    // OLD.png and the first choice, which no save ever named.
    EXPECT_EQ(files(), (std::set<std::string>{second}));
    EXPECT_EQ(saved.reread()->find<Traveller>(stored.id)->pictureName, second);
}

TEST_F(TravellerFormPicturesTest, AWriteThatFailsKeepsEveryPortraitANameMayPointTo) {
    saved.writeInBackground();
    auto form = edit();
    const std::string chosen = choose(*form, "face.png");
    saved.breakWrites();
    ASSERT_TRUE(form->save(*saved.universe).ok()) << "under way";
    saved.runWrites();
    // Memory and file now disagree: the universe holds the chosen name, the file still holds
    // OLD.png. Removing either portrait would leave one of them pointing at nothing.
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", chosen})) << "the file still names OLD.png";
    form.reset();
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", chosen})) << "the universe in memory names the new one";

    // Told at once, when the write is not on a worker.
    saved.storage->setTaskRunner(nullptr);
    // Writes are still broken, but without a task runner save tries the write itself and returns
    // the failure. This form opens on the fixture's record, which still names OLD.png, and again
    // no portrait may go.
    auto again = edit();
    const std::string third = choose(*again, "other.png");
    EXPECT_FALSE(again->save(*saved.universe).ok());
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", chosen, third}));
}

TEST_F(TravellerFormPicturesTest, ACancelledPanelOrAFailedCopyChangesNothing) {
    auto form = edit();
    dialogs.choosePath(std::nullopt);
    EXPECT_FALSE(form->choosePicture(dialogs, kImages));
    EXPECT_EQ(form->fields.pictureName, "OLD.png");
    EXPECT_EQ(dialogs.asked.size(), 1u) << "no message for a cancel";

    dialogs.choosePath(documents / "chosen" / "missing.png");
    EXPECT_FALSE(form->choosePicture(dialogs, kImages));
    EXPECT_EQ(form->fields.pictureName, "OLD.png");
    // Two panels and one alert: the cancel added one entry, the failed copy a panel and its
    // message. Nothing creates missing.png, so there is no file to copy.
    ASSERT_EQ(dialogs.asked.size(), 3u);
    EXPECT_EQ(dialogs.asked.back().kind, "alert");
    EXPECT_EQ(dialogs.asked.back().title, "Couldn't Use the Picture");
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png"}));
}

TEST_F(TravellerFormPicturesTest, LeavingWithoutSavingKeepsTheStoredPortraitAndDropsWhatItCopiedIn) {
    auto form = edit();
    choose(*form, "face.png");
    form->removePicture();
    EXPECT_FALSE(form->hasPicture());
    EXPECT_EQ(form->portraitFile(), std::nullopt);
    // OLD.png and the copy of face.png. Removing OLD.png already here would lose the stored
    // portrait when the form is then left unsaved.
    EXPECT_EQ(files().size(), 2u) << "Remove Picture only empties the name";
    form.reset();
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png"}));
    EXPECT_EQ(storedName(), "OLD.png");

    // A creation: what a save kept stays, what was chosen after it goes.
    auto creation =
        std::make_unique<TravellerForm>(saved.universe, portraits(), std::nullopt, [](const Traveller&) {});
    // The fixture's own Traveller is still in the universe and names OLD.png, so that file has to
    // outlast this form and its save.
    creation->fields.name = "Ana";
    const std::string kept = choose(*creation, "face.png");
    ASSERT_TRUE(creation->save(*saved.universe).ok());
    const std::string dropped = choose(*creation, "other.png");
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", kept, dropped}));
    creation.reset();
    EXPECT_EQ(files(), (std::set<std::string>{"OLD.png", kept}));
}

TEST_F(TravellerFormPicturesTest, ANameWhoseFileIsMissingCanBeRemoved) {
    std::filesystem::remove(folder() / "OLD.png");
    auto form = edit();
    // hasPicture goes by the name and not by the file; otherwise a name without a file could not
    // be taken off the Traveller.
    EXPECT_TRUE(form->hasPicture()) << "offers Remove Picture";
    form->removePicture();
    ASSERT_TRUE(form->save(*saved.universe).ok());
    EXPECT_EQ(storedName(), "");
    EXPECT_TRUE(files().empty());

    // A name that is not one plain file name is no portrait, and nothing outside is touched.
    TempFolder::write(documents / "outside.png", "outside");
    // Seen from the portraits folder this path leads to the file just written, so it is the shape
    // of the name, not a missing file, that leaves portraitFile empty.
    stored.pictureName = "../outside.png";
    saved.universe->setTravellers({stored}, SaveMode::now);
    auto strange = edit();
    EXPECT_EQ(strange->portraitFile(), std::nullopt);
    strange->removePicture();
    ASSERT_TRUE(strange->save(*saved.universe).ok());
    EXPECT_TRUE(std::filesystem::exists(documents / "outside.png"));
}

}  // namespace
}  // namespace orv
