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

}  // namespace
}  // namespace orv
