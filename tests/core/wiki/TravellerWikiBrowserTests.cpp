#include "core/wiki/TravellerWikiBrowser.h"

#include "support/FakeWiki.h"
#include "support/RunUntilIdle.h"

#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::FakeWiki;
using Titles = std::vector<std::string>;

Titles titlesOf(const std::vector<WikiSearchResult>& hits) {
    Titles titles;
    for (const auto& hit : hits)
        titles.push_back(hit.title);
    return titles;
}

class WikiBrowserTest : public ::testing::Test {
protected:
    WikiBrowserTest() {
        for (const char* title : {"A", "B", "C", "D", "Regina (world)", "Regina (system)", "Regina"})
            wiki.page(title, std::string("<p>") + title + "</p>");
        watching = browser.changed.connect([this](WikiBrowserChanges c) { changes.push_back(c); });
    }
    void settle() { testing::runUntilIdle(scheduler, tasks); }
    std::string shown() const { return browser.article() ? browser.article()->title : "(none)"; }
    // Opens each title in turn, each answered before the next.
    void openAll(const Titles& titles) {
        for (const std::string& title : titles) {
            browser.openArticle(title);
            settle();
        }
    }

    FakeWiki wiki;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    TravellerWikiBrowser browser{tasks, wiki.service()};
    std::vector<WikiBrowserChanges> changes;
    ScopedConnection watching;
};

TEST_F(WikiBrowserTest, StartsEmptyAndNotifiesOnlyRealChanges) {
    EXPECT_EQ(browser.searchText(), "");
    EXPECT_TRUE(browser.results().empty());
    EXPECT_FALSE(browser.article());
    EXPECT_FALSE(browser.isLoading());
    EXPECT_FALSE(browser.errorMessage());
    EXPECT_TRUE(browser.history().empty());
    EXPECT_TRUE(browser.forward().empty());

    browser.setSearchText("Regina");
    browser.setSearchText("Regina");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].has(WikiBrowserField::searchText));

    // One step, one notification carrying every field it changed.
    changes.clear();
    browser.openArticle("A");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].has(WikiBrowserField::isLoading));
    EXPECT_FALSE(changes[0].has(WikiBrowserField::errorMessage));  // it was none already
    settle();
    ASSERT_EQ(changes.size(), 2u);
    for (auto field : {WikiBrowserField::article, WikiBrowserField::isLoading, WikiBrowserField::history})
        EXPECT_TRUE(changes[1].has(field));
    EXPECT_FALSE(changes[1].has(WikiBrowserField::results));
    EXPECT_FALSE(changes[1].has(WikiBrowserField::forward));
}

TEST_F(WikiBrowserTest, SearchesEndInHitsOrAMessage) {
    wiki.hits("Aslan", {"Aslan", "Aslan Hierate"});
    browser.setSearchText(" Aslan ");
    browser.search();
    EXPECT_TRUE(browser.isLoading());
    settle();
    EXPECT_EQ(titlesOf(browser.results()), (Titles{"Aslan", "Aslan Hierate"}));
    EXPECT_EQ(browser.results()[0].snippet, "about Aslan");
    EXPECT_FALSE(browser.isLoading());
    EXPECT_FALSE(browser.article());  // a search opens nothing of itself

    // No hits is no error.
    browser.setSearchText("Nothing");
    browser.search();
    EXPECT_EQ(browser.results().size(), 2u);  // the old hits stay while the request runs
    settle();
    EXPECT_TRUE(browser.results().empty());
    EXPECT_FALSE(browser.errorMessage());

    for (const char* blank : {"", " \n "}) {
        SCOPED_TRACE(blank);
        wiki.server().clearLog();
        browser.setSearchText(blank);
        browser.search(true, std::string(blank));
        settle();
        EXPECT_EQ(browser.errorMessage(), "Enter a search term.");
        EXPECT_TRUE(browser.results().empty());
        EXPECT_FALSE(browser.article());
        EXPECT_FALSE(browser.isLoading());
        EXPECT_TRUE(wiki.server().targets().empty());
    }

    wiki.fail("Broken", 503);
    wiki.hits("Aslan", {"Aslan"});
    browser.setSearchText("Aslan");
    browser.search();
    settle();
    browser.setSearchText("Broken");
    browser.search();
    EXPECT_FALSE(browser.errorMessage());  // cleared as the request starts
    settle();
    EXPECT_EQ(browser.errorMessage(), "The Traveller Wiki returned an error (HTTP 503). Please try again.");
    EXPECT_TRUE(browser.results().empty());
}

TEST_F(WikiBrowserTest, ALookUpOpensTheFirstHitTitledExactlyTheTerm) {
    struct Case {
        const char* term;
        Titles hits;
        const char* opened;  // "(none)": nothing opens and the hits stay
    };
    const Case cases[] = {
        {"Regina", {"Regina Subsector", "Regina (world)"}, "Regina (world)"},
        {"Regina", {"Regina (system)", "Regina"}, "Regina (system)"},  // the earlier hit wins
        {"Regina", {"Regina", "Regina (world)"}, "Regina"},
        {"regina", {"Regina", "Regina (world)"}, "(none)"},  // case counts
        {"Regina ", {"Regina"}, "(none)"},                 // nothing is trimmed
        {"Regina", {"Regina (World)", "Regina(world)"}, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " over " + c.hits.front());
        TravellerWikiBrowser fresh(tasks, wiki.service());
        std::string query = c.term;
        while (query.ends_with(' '))
            query.pop_back();  // what the wiki is asked
        wiki.hits(query, c.hits);
        fresh.setSearchText(c.term);
        fresh.search(true, std::string(c.term));
        settle();
        EXPECT_FALSE(fresh.isLoading());
        if (std::string(c.opened) == "(none)") {
            EXPECT_FALSE(fresh.article());
            EXPECT_EQ(titlesOf(fresh.results()), c.hits);
            EXPECT_TRUE(fresh.history().empty());
        } else {
            ASSERT_TRUE(fresh.article());
            EXPECT_EQ(fresh.article()->title, c.opened);
            EXPECT_TRUE(fresh.results().empty());
            EXPECT_EQ(fresh.history(), Titles{c.opened});
        }
    }

    // Without openExactMatch the same hits only list.
    wiki.hits("Regina", {"Regina"});
    browser.setSearchText("Regina");
    browser.search(false, std::string("Regina"));
    settle();
    EXPECT_FALSE(browser.article());
    EXPECT_EQ(browser.results().size(), 1u);
}

TEST_F(WikiBrowserTest, TheHistoryRecordsWhatTheWikiAnsweredWith) {
    wiki.redirect("Capital", "Regina (world)");
    openAll({"A", "Capital"});
    EXPECT_EQ(browser.history(), (Titles{"A", "Regina (world)"}));
    EXPECT_EQ(shown(), "Regina (world)");

    // The article already last changes neither trail, though it is loaded again.
    changes.clear();
    openAll({"Regina (world)"});
    EXPECT_EQ(browser.history(), (Titles{"A", "Regina (world)"}));
    for (const auto& change : changes) {
        EXPECT_FALSE(change.has(WikiBrowserField::history));
        EXPECT_FALSE(change.has(WikiBrowserField::forward));
    }

    // A title may stand in the history more than once.
    openAll({"A"});
    EXPECT_EQ(browser.history(), (Titles{"A", "Regina (world)", "A"}));
}

TEST_F(WikiBrowserTest, BackAndForward) {
    openAll({"A"});
    browser.goBack();  // one title: nowhere to go
    EXPECT_FALSE(browser.isLoading());
    EXPECT_EQ(browser.history(), Titles{"A"});

    openAll({"B", "C"});
    browser.goBack();
    // Both trails change at once, before the load ends.
    EXPECT_EQ(browser.history(), (Titles{"A", "B"}));
    EXPECT_EQ(browser.forward(), Titles{"C"});
    EXPECT_TRUE(browser.isLoading());
    settle();
    EXPECT_EQ(shown(), "B");

    browser.goForward();
    EXPECT_EQ(browser.history(), (Titles{"A", "B", "C"}));
    EXPECT_TRUE(browser.forward().empty());
    settle();
    EXPECT_EQ(shown(), "C");
    browser.goForward();  // nothing forward
    EXPECT_FALSE(browser.isLoading());

    // A new article cuts the forward trail.
    browser.goBack();
    settle();
    openAll({"D"});
    EXPECT_EQ(browser.history(), (Titles{"A", "B", "D"}));
    EXPECT_TRUE(browser.forward().empty());
}

TEST_F(WikiBrowserTest, AFailedLoadAfterStepsKeepsTheTrailsAndTheArticle) {
    openAll({"A", "B"});
    wiki.fail("A", 500);
    browser.goBack();
    settle();
    EXPECT_EQ(browser.history(), Titles{"A"});
    EXPECT_EQ(browser.forward(), Titles{"B"});
    EXPECT_EQ(browser.errorMessage(), "The Traveller Wiki returned an error (HTTP 500). Please try again.");
    EXPECT_EQ(shown(), "B");  // still held, behind the error
    EXPECT_FALSE(browser.isLoading());

    // A missing article names the title asked for.
    browser.openArticle("Nowhere");
    settle();
    EXPECT_EQ(browser.errorMessage(), "No Traveller Wiki articles found for \u201CNowhere\u201D.");
    EXPECT_EQ(browser.history(), Titles{"A"});

    browser.goForward();
    EXPECT_FALSE(browser.errorMessage());
    settle();
    EXPECT_EQ(shown(), "B");
    EXPECT_FALSE(browser.errorMessage());
}

TEST_F(WikiBrowserTest, ASearchHidesTheArticleButKeepsTheTrails) {
    openAll({"A", "B"});
    wiki.hits("Zhodani", {"Zhodani"});
    browser.setSearchText("Zhodani");
    browser.search();
    EXPECT_FALSE(browser.article());
    settle();
    EXPECT_EQ(titlesOf(browser.results()), Titles{"Zhodani"});
    EXPECT_EQ(browser.history(), (Titles{"A", "B"}));

    browser.goBack();
    settle();
    EXPECT_EQ(shown(), "A");
    EXPECT_TRUE(browser.results().empty());
}

// A runner whose jobs the test runs in any order, as a pool's threads may finish them.
class OrderedTaskRunner final : public TaskRunner {
public:
    OrderedTaskRunner(Scheduler& scheduler, Log& log) : TaskRunner(scheduler, log) {}
    ~OrderedTaskRunner() override { shutdown(); }
    void runJob(std::size_t index) {
        auto job = std::move(jobs_.at(index));
        jobs_.at(index) = nullptr;
        job();
    }
    std::size_t started() const { return jobs_.size(); }

protected:
    void start(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
    void stopWorkers() override { jobs_.clear(); }

private:
    std::vector<std::function<void()>> jobs_;
};

TEST_F(WikiBrowserTest, OnlyTheLatestRequestCountsWhateverOrderTheAnswersComeIn) {
    wiki.hits("Slow", {"Slow hit"});
    wiki.hits("Fast", {"Fast hit"});
    OrderedTaskRunner pool(scheduler, log);
    TravellerWikiBrowser ordered(pool, wiki.service());

    // Two searches: the later one answers first, the earlier one after it.
    ordered.setSearchText("Slow");
    ordered.search();
    ordered.setSearchText("Fast");
    ordered.search();
    pool.runJob(1);
    scheduler.runPosted();
    EXPECT_EQ(titlesOf(ordered.results()), Titles{"Fast hit"});
    EXPECT_FALSE(ordered.isLoading());
    pool.runJob(0);
    scheduler.runPosted();
    EXPECT_EQ(titlesOf(ordered.results()), Titles{"Fast hit"});
    EXPECT_FALSE(ordered.isLoading());

    // Two loads: the earlier answer arrives first while the later one runs; it changes nothing
    // and the browser stays busy.
    ordered.openArticle("A");
    ordered.openArticle("B");
    pool.runJob(2);
    scheduler.runPosted();
    EXPECT_FALSE(ordered.article());
    EXPECT_TRUE(ordered.history().empty());
    EXPECT_TRUE(ordered.isLoading());
    pool.runJob(3);
    scheduler.runPosted();
    EXPECT_EQ(ordered.article()->title, "B");
    EXPECT_EQ(ordered.history(), Titles{"B"});
    EXPECT_FALSE(ordered.isLoading());

    // A look-up whose exact hit opens: its article request is the latest, so the browser stays
    // busy from the search until the article is in.
    wiki.hits("Regina", {"Regina (world)"});
    ordered.setSearchText("Regina");
    ordered.search(true, std::string("Regina"));
    pool.runJob(4);
    scheduler.runPosted();
    EXPECT_TRUE(ordered.isLoading());
    ASSERT_EQ(pool.started(), 6u);
    pool.runJob(5);
    scheduler.runPosted();
    EXPECT_FALSE(ordered.isLoading());
    EXPECT_EQ(ordered.article()->title, "Regina (world)");
}

}  // namespace
}  // namespace orv
