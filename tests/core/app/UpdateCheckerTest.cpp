/*
 * Tests update checking from the inside out: comparing versions, running one blocking check
 * against a local HTTP server, running that check as a queued job, and showing its outcome in a
 * dialog. A check fetches a small JSON feed, compares its version with the installed one, and
 * yields either an outcome or an error sentence. The queued tests are driven by hand: runNext
 * performs the request and runPosted delivers its result, so the state between the two can be
 * inspected. The dialog test starts from ready-made results and needs no server.
 */
#include "core/app/UpdateChecker.h"

#include "core/util/HttpTransport.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orv {
namespace {

// A feed server on 127.0.0.1 with one route per situation.
class FeedServer : public testing::LocalHttpServer {
public:
    // The failure test also asks for "/missing", which has no route here and must answer 404, so
    // don't add one.
    FeedServer() {
        auto json = [this](const char* path, std::string body) { serve(path, {200, std::move(body)}); };
        // Compared as text, 1.10.0 would sort below 1.9.0, so this route shows that the parts are
        // compared as numbers.
        json("/newer", R"({"version": "1.10.0", "url": "https://example.org/release"})");
        json("/same", R"({"version": "1.9"})");
        // The last part, 99, is larger than the installed one, but 8 against 9 in the second part
        // already decides.
        json("/older", R"({"version": "1.8.99", "url": "https://example.org/old"})");
        json("/file-url", R"({"version": "2.0", "url": "file:///etc/passwd"})");
        json("/not-json", "<html>moved</html>");
        json("/no-version", R"({"url": "https://example.org"})");
        json("/odd-version", R"({"version": "2.0-beta"})");
        serve("/error", {500, "oops", "text/plain"});
    }
};

// Compared as "1.9.0", shown as About shows it, with the build number.
const InstalledVersion kCurrent{"1.9.0", "1.9.0.57"};

TEST(UpdateCheck, ComparesVersionsNumerically) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<std::strong_ordering> expected;
    };
    // Parts are compared from the left as numbers, and a missing part counts as zero: 10 beats 9,
    // 1.2 equals 1.2.0, and 1.2.1 is above 1.2. A leading zero changes nothing. An empty part, a
    // letter, or a number too large for 64 bits gives no ordering at all, which is different from
    // "equal".
    const std::vector<Case> cases = {
        {"1.10", "1.9", std::strong_ordering::greater}, {"1.2", "1.2.0", std::strong_ordering::equal},
        {"0.9.9", "1.0", std::strong_ordering::less},   {"01.2", "1.2", std::strong_ordering::equal},
        {"1.2.", "1.2", std::nullopt},                  {"1..2", "1.2", std::nullopt},
        {"v1.2", "1.2", std::nullopt},                  {"", "1", std::nullopt},
        {"99999999999999999999", "1", std::nullopt},    {"1.2.1", "1.2", std::strong_ordering::greater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(c.expected, compareDottedVersions(c.a, c.b));
    }
}

TEST(UpdateCheck, AgainstALocalFeed) {
    FeedServer server;
    CurlHttpTransport transport;

    auto newer = runUpdateCheck(transport, server.url("/newer"), kCurrent);
    ASSERT_TRUE(newer.ok()) << newer.error();
    EXPECT_TRUE(newer->updateAvailable);
    EXPECT_EQ("1.10.0", newer->latestVersion);
    EXPECT_EQ(std::optional<std::string>("https://example.org/release"), newer->releasePage);
    // The message shows the long installed form with its build number, although the comparison
    // used 1.9.0.
    EXPECT_EQ("Orvandel 1.10.0 is available. You have version 1.9.0.57.", newer->message());

    // "/same" serves 1.9 against the installed 1.9.0, which counts as equal. With "/older" the
    // message names the installed version as the newest, not the 1.8.99 of the feed.
    for (const char* path : {"/same", "/older"}) {
        SCOPED_TRACE(path);
        auto upToDate = runUpdateCheck(transport, server.url(path), kCurrent);
        ASSERT_TRUE(upToDate.ok()) << upToDate.error();
        EXPECT_FALSE(upToDate->updateAvailable);
        EXPECT_EQ("You're up to date. Orvandel 1.9.0.57 is the newest version available.", upToDate->message());
    }

    // A release page that is not a web address is never offered.
    auto fileUrl = runUpdateCheck(transport, server.url("/file-url"), kCurrent);
    // An unusable page doesn't fail the check: the new version is still reported, only without a
    // page.
    ASSERT_TRUE(fileUrl.ok()) << fileUrl.error();
    EXPECT_TRUE(fileUrl->updateAvailable);
    EXPECT_EQ(std::nullopt, fileUrl->releasePage);
}

TEST(UpdateCheck, FailuresCarryASentence) {
    FeedServer server;
    CurlHttpTransport transport;
    struct Case {
        const char* name;
        std::string url;
        const char* mentions;
    };
    // The first two cases fail on the HTTP status. The next three get status 200 with a body that
    // yields no usable version. The last three get no answer from a feed, and the final one relies
    // on nothing listening on port 1 of this machine.
    const std::vector<Case> cases = {
        {"server error", server.url("/error"), "status 500"},
        {"missing page", server.url("/missing"), "status 404"},
        {"not JSON", server.url("/not-json"), "couldn't be read"},
        {"no version", server.url("/no-version"), "couldn't be read"},
        {"unreadable version", server.url("/odd-version"), "2.0-beta"},
        {"no address", "", "No update address"},
        {"not a web address", "file:///etc/passwd", "http or https"},
        {"nobody listening", "http://127.0.0.1:1/feed", "The update check failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = runUpdateCheck(transport, c.url, kCurrent);
        // Stops here on success, because the next line reads the error, which only a failed result
        // has.
        ASSERT_FALSE(result.ok());
        EXPECT_NE(std::string::npos, result.error().find(c.mentions)) << result.error();
    }
}

TEST(UpdateChecker, WithoutAnAddressTheItemStaysDisabled) {
    ManualScheduler scheduler;
    ManualTaskRunner tasks(scheduler);
    UpdateChecker checker("", kCurrent, std::make_shared<CurlHttpTransport>(), tasks);
    EXPECT_FALSE(checker.canCheckForUpdates());
    // A refused call returns false and queues no job. The callback fails the test if it is run
    // after all.
    EXPECT_FALSE(checker.checkForUpdates([](const Result<UpdateCheckOutcome>&) { FAIL(); }));
    EXPECT_EQ(0u, tasks.queued());
}

TEST(UpdateChecker, FlagIsOffWhileACheckRunsAndResultComesBackOnTheMainThread) {
    FeedServer server;
    ManualScheduler scheduler;
    ManualTaskRunner tasks(scheduler);
    UpdateChecker checker(server.url("/newer"), kCurrent, std::make_shared<CurlHttpTransport>(), tasks);
    ASSERT_TRUE(checker.canCheckForUpdates());
    std::vector<bool> reported;
    // Connected after construction, so only later changes are recorded. The slot refers to
    // `reported`, which is declared first and so outlives the connection.
    ScopedConnection c = checker.canCheckForUpdatesChanged().connect([&](bool v) { reported.push_back(v); });

    std::optional<Result<UpdateCheckOutcome>> result;
    ASSERT_TRUE(checker.checkForUpdates([&](const Result<UpdateCheckOutcome>& r) { result = r; }));
    EXPECT_FALSE(checker.canCheckForUpdates());
    // The second call is refused rather than queued behind the first, so the count below stays at
    // one.
    EXPECT_FALSE(checker.checkForUpdates([](const Result<UpdateCheckOutcome>&) { FAIL(); }));  // one at a time
    ASSERT_EQ(1u, tasks.queued());

    // The request runs as the worker's job; the result waits for the main thread.
    ASSERT_TRUE(tasks.runNext());
    EXPECT_FALSE(result.has_value());
    // The flag stays off after the request has finished. It turns on when the result is delivered,
    // not when the job ends.
    EXPECT_FALSE(checker.canCheckForUpdates());
    scheduler.runPosted();
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->ok()) << result->error();
    EXPECT_TRUE((*result)->updateAvailable);
    EXPECT_TRUE(checker.canCheckForUpdates());
    // One change at the start and one at delivery. The refused second call must not add another.
    EXPECT_EQ((std::vector<bool>{false, true}), reported);
}

TEST(UpdateChecker, ResultIsDroppedWhenTheCheckerEndsOrTheApplicationQuits) {
    FeedServer server;
    ManualScheduler scheduler;
    ManualTaskRunner tasks(scheduler);
    bool called = false;
    {
        // The inner scope destroys the checker while its result is still waiting in the scheduler.
        // A failed check has a result to deliver too, so "/error" serves as well as a good feed.
        UpdateChecker checker(server.url("/error"), kCurrent, std::make_shared<CurlHttpTransport>(), tasks);
        ASSERT_TRUE(checker.checkForUpdates([&](const Result<UpdateCheckOutcome>&) { called = true; }));
        ASSERT_TRUE(tasks.runNext());  // the result is posted, then the checker ends before it runs
    }
    // The posted delivery still runs here, after the checker is gone, so it must neither use the
    // checker nor call the callback.
    scheduler.runPosted();
    EXPECT_FALSE(called);

    UpdateChecker checker(server.url("/newer"), kCurrent, std::make_shared<CurlHttpTransport>(), tasks);
    ASSERT_TRUE(checker.checkForUpdates([&](const Result<UpdateCheckOutcome>&) { called = true; }));
    // This time the job is still queued. Shutdown discards it, so no request is made and nothing
    // is posted, even though the checker is alive.
    tasks.shutdown();
    EXPECT_EQ(0u, tasks.queued());
    scheduler.runPosted();
    EXPECT_FALSE(called);
    // After shutdown a new check is refused at once, as no job could run it.
    EXPECT_FALSE(checker.checkForUpdates([&](const Result<UpdateCheckOutcome>&) { called = true; }));
}

TEST(UpdateCheck, ResultIsShownAsTheFittingDialog) {
    const UpdateCheckOutcome upToDate{false, "1.9.0", "1.9.0", std::nullopt};
    const UpdateCheckOutcome newer{true, "1.9.0", "2.0", std::nullopt};
    UpdateCheckOutcome newerWithPage = newer;
    newerWithPage.releasePage = "https://example.org/release";
    struct Case {
        const char* name;
        Result<UpdateCheckOutcome> result;
        std::optional<bool> answer;  // the confirmation's answer, when one is asked
        std::string kind, title, message, button;
        std::vector<std::string> opened;
        AlertKind icon;
    };
    // A failure is a critical alert with the error as its text. An outcome without a page gets a
    // plain alert, since there is nothing to open. Only a newer version with a page asks a
    // question, and only a yes passes the page's address to the opener.
    const Case cases[] = {
        {"failure", fail("The server answered 503."), std::nullopt, "alert", "Update Check Failed",
         "The server answered 503.", "OK", {}, AlertKind::critical},
        {"up to date", upToDate, std::nullopt, "alert", "You're Up to Date", upToDate.message(), "OK", {},
         AlertKind::information},
        {"newer without a page", newer, std::nullopt, "alert", "A New Version Is Available", newer.message(), "OK",
         {}, AlertKind::information},
        {"newer, page opened", newerWithPage, true, "confirm", "A New Version Is Available", newer.message(),
         "Open Release Page", {"https://example.org/release"}, AlertKind::information},
        {"newer, later", newerWithPage, false, "confirm", "A New Version Is Available", newer.message(),
         "Open Release Page", {}, AlertKind::information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScriptedDialogService dialogs;
        // An answer is scripted only where a confirmation is expected. The scriptUsedUp check at
        // the end then shows that the answer was really asked for.
        if (c.answer) dialogs.confirmWith(*c.answer);
        std::vector<std::string> opened;
        presentUpdateCheckResult(c.result, dialogs, [&](const std::string& url) { opened.push_back(url); });
        ASSERT_EQ(1u, dialogs.asked.size());
        EXPECT_EQ(c.kind, dialogs.asked[0].kind);
        EXPECT_EQ(c.title, dialogs.asked[0].title);
        EXPECT_EQ(c.message, dialogs.asked[0].message);
        EXPECT_EQ(c.button, dialogs.asked[0].button);
        EXPECT_EQ(c.icon, dialogs.asked[0].alertKind);
        EXPECT_EQ(c.opened, opened);
        EXPECT_TRUE(dialogs.scriptUsedUp());
    }
}

}  // namespace
}  // namespace orv
