/*
 * Checks a feedback bar that shows one current message and steps back through earlier ones. A post
 * moves the old current message to the front of a history capped at five, and offset 0 shows the
 * current message while offset k shows the k-th history entry.
 */
#include "core/campaign/screen/CampaignFeedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using Texts = std::vector<std::string>;

TEST(CampaignFeedbackTest, SixPostsKeepTheFiveBeforeTheCurrentNewestFirst) {
    CampaignFeedback f;
    // The current message starts empty, so posting m1 enters nothing and six posts leave five in
    // history.
    f.restore("", {});
    for (int i = 1; i <= 6; ++i)
        f.post("m" + std::to_string(i));
    EXPECT_EQ(f.current(), "m6");
    EXPECT_EQ(f.history(), (Texts{"m5", "m4", "m3", "m2", "m1"}));
    EXPECT_TRUE(f.setOffset(9));
    EXPECT_EQ(f.offset(), 5);  // the stepper reaches back to the first
    EXPECT_EQ(f.displayed(), "m1");
    f.post("m7");
    EXPECT_EQ(f.history(), (Texts{"m6", "m5", "m4", "m3", "m2"}));
    EXPECT_EQ(f.offset(), 0);
    EXPECT_EQ(f.displayed(), "m7");
}

TEST(CampaignFeedbackTest, AnEmptyCurrentMessageEntersNothing) {
    CampaignFeedback f;
    f.restore("", {"old"});
    f.setOffset(1);
    f.post("first");
    EXPECT_EQ(f.history(), Texts{"old"});
    EXPECT_EQ(f.offset(), 1);  // nothing entered, so the bar stays where it was
    f.post("first");            // repeats are kept
    EXPECT_EQ(f.history(), (Texts{"first", "old"}));
    // This post moves the second "first" into history and leaves an empty current message, so
    // "after" has nothing to push.
    f.post("");
    f.post("after");
    EXPECT_EQ(f.history(), (Texts{"first", "first", "old"}));
}

TEST(CampaignFeedbackTest, RestoringReplacesEverythingAndStepsStayInRange) {
    CampaignFeedback f;
    f.post("a");
    f.post("b");
    f.setOffset(1);
    f.restore("theirs", {"t1", "t2"});
    EXPECT_EQ(f.displayed(), "theirs");
    EXPECT_EQ(f.history(), (Texts{"t1", "t2"}));
    EXPECT_TRUE(f.setOffset(2));
    EXPECT_EQ(f.displayed(), "t2");
    f.setOffset(-3);
    EXPECT_EQ(f.offset(), 0);
}

}  // namespace
}  // namespace orv
