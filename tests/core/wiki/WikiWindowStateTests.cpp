/*
 * Follows one browser through searching, reading, failing and going back, and checks what the
 * window should show at each point. The state is computed afresh from the browser on each call, so
 * it can be read both while a request runs and after it has settled.
 */
#include "core/wiki/WikiWindowState.h"

#include "support/FakeWiki.h"
#include "support/RunUntilIdle.h"

#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "core/wiki/TravellerWikiBrowser.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Content = WikiWindowContent;

TEST(WikiWindowState, FollowsTheBrowser) {
    testing::FakeWiki wiki;
    wiki.page("Regina (world)", "<p>Regina</p>");
    wiki.page("Efate", "<p>Efate</p>");
    wiki.hits("Regina", {"Regina (world)"});
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    TravellerWikiBrowser browser(tasks, wiki.service());
    const auto settle = [&] { testing::runUntilIdle(scheduler, tasks); };
    const std::string base = wiki.server().baseAddress() + "/";

    EXPECT_EQ(wikiWindowState(browser), WikiWindowState{});

    browser.setSearchText("Regina");
    browser.search();
    // The three flags are back, forward and loading. The content is still empty because no hits
    // have arrived yet.
    EXPECT_EQ(wikiWindowState(browser), (WikiWindowState{Content::empty, false, false, true, std::nullopt}));
    settle();
    EXPECT_EQ(wikiWindowState(browser).content, Content::results);

    browser.openArticle("Regina (world)");
    settle();
    browser.openArticle("Efate");
    settle();
    EXPECT_EQ(wikiWindowState(browser), (WikiWindowState{Content::article, true, false, false, base + "Efate"}));

    // A later failure hides the article; the button to open it outside stays while it is held.
    browser.openArticle("Nowhere");
    settle();
    // The failed title never entered the history, so back still leads from Efate to Regina.
    EXPECT_EQ(wikiWindowState(browser), (WikiWindowState{Content::error, true, false, false, base + "Efate"}));
    browser.goBack();
    // Going back clears the error and moves both trails at once, but Efate stays on show, with its
    // address, until Regina has loaded.
    EXPECT_EQ(wikiWindowState(browser), (WikiWindowState{Content::article, false, true, true, base + "Efate"}));
    settle();
    EXPECT_EQ(wikiWindowState(browser).browserAddress, base + "Regina_(world)");

    // A search without hits shows the placeholder again, not a message.
    browser.setSearchText("Nothing at all");
    browser.search();
    settle();
    // The search drops the article and with it the address, while the trails survive: Efate is
    // still forward.
    EXPECT_EQ(wikiWindowState(browser), (WikiWindowState{Content::empty, false, true, false, std::nullopt}));

    EXPECT_EQ(wikiEmptyDescription("https://wiki.travellerrpg.com/"),
              "Look up systems, worlds, ships, and rules from wiki.travellerrpg.com.");
}

}  // namespace
}  // namespace orv
