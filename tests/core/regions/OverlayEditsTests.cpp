#include "core/regions/editing/NebulaForm.h"
#include "core/regions/editing/RegionForm.h"
#include "core/regions/editing/StarmapLabelForm.h"

#include "support/SavedUniverse.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

// Pressing Save again after a failed write, without editing, must write again: the unchanged
// record makes no edit, but the user still has to learn whether the file now holds it.
template <class Form>
void checkRetriedSave(Form form, const std::function<std::size_t(const VelmariUniverse&)>& count) {
    SavedUniverse saved;
    saved.breakWrites();
    EXPECT_FALSE(form.save(*saved.universe));
    const std::string failure = form.saveMessage();
    ASSERT_FALSE(failure.empty());

    // Still failing: the second press says so and keeps the form for a later try.
    const int writesBefore = saved.writes;
    EXPECT_FALSE(form.save(*saved.universe));
    EXPECT_EQ(saved.writes, writesBefore + 1);
    EXPECT_EQ(form.saveMessage(), failure);
    EXPECT_TRUE(form.canSave());

    // The disk is back: the same unchanged press writes the record, once.
    saved.mendWrites();
    EXPECT_TRUE(form.save(*saved.universe));
    EXPECT_EQ(form.saveMessage(), "");
    EXPECT_EQ(count(*saved.universe), 1u);
    const auto reread = saved.reread();
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(count(*reread), 1u);
}

TEST(OverlayEditsTest, AnUnchangedSaveAfterAFailedWriteWritesAgain) {
    {
        SCOPED_TRACE("region");
        RegionForm form;
        form.name = "Spinward Marches";
        form.anchors = {RegionAnchor{{0, 0, 1, 1}, 0}, RegionAnchor{{0, 0, 2, 1}, 0}};
        checkRetriedSave(form, [](const VelmariUniverse& u) { return u.regions().size(); });
    }
    {
        SCOPED_TRACE("label");
        StarmapLabelForm form;
        form.text = "The Rift";
        checkRetriedSave(form, [](const VelmariUniverse& u) { return u.starmapLabels().size(); });
    }
    {
        SCOPED_TRACE("nebula");
        NebulaForm form;
        form.name = "Veil";
        form.hexes = {GalacticCoordinates{0, 0, 3, 3}};
        checkRetriedSave(form, [](const VelmariUniverse& u) { return u.nebulae().size(); });
    }
}

// Written on a worker, a save goes on as written and the message follows the write once it
// lands: a failure shows then, stays while a later write is under way, and goes when one
// succeeds. An unchanged save still writes again.
TEST(OverlayEditsTest, TheMessageFollowsTheBackgroundWriteOfTheSave) {
    SavedUniverse saved;
    saved.writeInBackground();
    saved.breakWrites();
    RegionForm form;
    int told = 0;
    form.saveRule().whenWritten([&] { ++told; });
    form.name = "Spinward Marches";
    form.anchors = {RegionAnchor{{0, 0, 1, 1}, 0}, RegionAnchor{{0, 0, 2, 1}, 0}};
    EXPECT_TRUE(form.save(*saved.universe));
    // Created: the form clears for the next region, as after a written save.
    EXPECT_TRUE(form.anchors.empty());
    EXPECT_TRUE(form.saveRule().writing());
    EXPECT_EQ(form.saveMessage(), "");
    saved.runWrites();
    EXPECT_EQ(told, 1);
    const std::string failure = form.saveMessage();
    EXPECT_TRUE(failure.starts_with("Couldn't save the universe")) << failure;
    ASSERT_EQ(saved.universe->regions().size(), 1u);

    // The late failure keeps no id for a retry: the next creation is a region of its own.
    form.name = "Deneb";
    form.anchors = {RegionAnchor{{0, 0, 5, 5}, 0}, RegionAnchor{{0, 0, 6, 5}, 0}};
    EXPECT_TRUE(form.save(*saved.universe));
    EXPECT_EQ(form.saveMessage(), failure) << "the last write's failure stays while the next is under way";
    saved.runWrites();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(form.saveMessage(), failure);
    EXPECT_EQ(saved.universe->regions().size(), 2u);

    // Editing the stored region, unchanged: the press still writes, and the message clears
    // once that write succeeds.
    saved.mendWrites();
    RegionForm editing(saved.universe->regions()[0]);
    editing.saveRule().whenWritten([&] { ++told; });
    const int writes = saved.writes;
    EXPECT_TRUE(editing.save(*saved.universe));
    saved.runWrites();
    EXPECT_EQ(saved.writes, writes + 1);
    EXPECT_EQ(told, 3);
    EXPECT_EQ(editing.saveMessage(), "");
    ASSERT_NE(saved.reread(), nullptr);
    EXPECT_EQ(saved.reread()->regions().size(), 2u);

    // The first form's next save clears its own message when written.
    form.name = "Trojan Reach";
    form.anchors = {RegionAnchor{{0, 0, 8, 8}, 0}, RegionAnchor{{0, 0, 9, 8}, 0}};
    EXPECT_TRUE(form.save(*saved.universe));
    saved.runWrites();
    EXPECT_EQ(form.saveMessage(), "");
}

}  // namespace
}  // namespace orv
