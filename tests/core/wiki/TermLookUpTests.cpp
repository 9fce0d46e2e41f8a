/*
 * Checks that looking up a term fills in the browser's search text, searches a fake wiki and opens
 * the matching article, with the background work run by hand.
 */
#include "core/wiki/TermLookUp.h"

#include "support/FakeWiki.h"
#include "support/RunUntilIdle.h"

#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/wiki/TravellerWikiBrowser.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TermLookUp, ShowsTheTermAndOpensItsArticle) {
    testing::FakeWiki wiki;
    // The world is listed second, so simply opening the first hit would fail the title check
    // below.
    wiki.hits("Efate", {"Efate Subsector", "Efate (world)"});
    wiki.page("Efate (world)", "<p>Efate</p>");
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    TravellerWikiBrowser browser(tasks, wiki.service());

    lookUpInWiki(browser, "Efate");
    EXPECT_EQ(browser.searchText(), "Efate");
    EXPECT_TRUE(browser.isLoading());
    // The look-up only starts the work, hence the loading state above; the article exists once
    // tasks and deliveries have been run.
    testing::runUntilIdle(scheduler, tasks);
    ASSERT_TRUE(browser.article());
    EXPECT_EQ(browser.article()->title, "Efate (world)");
    EXPECT_EQ(browser.history(), std::vector<std::string>{"Efate (world)"});
}

}  // namespace
}  // namespace orv
