/*
 * Fetches the version feed, compares its version with the installed one and words the result for
 * the user. runUpdateCheck does the blocking part and reports failures as a Result. UpdateChecker
 * runs it on the task runner, one check at a time, and passes the Result to the caller's
 * completion on the main thread. presentUpdateCheckResult then turns such a Result into dialogs.
 * canCheck_ and the check_ handle together decide whether a check may start.
 */
#include "core/app/UpdateChecker.h"

#include "core/app/AppInformation.h"
#include "core/app/LinkPolicy.h"
#include "core/util/DialogService.h"
#include "core/util/HttpTransport.h"
#include "core/util/JsonReader.h"
#include "core/util/MessageText.h"

#include <chrono>
#include <exception>
#include <limits>
#include <utility>

namespace orv {

UpdateFeed readUpdateFeed(const JsonValue& json) {
    const JsonObject object = json.asObject("update feed");
    return {object.requireString("version"), object.optString("url")};
}

// Each pass of the outer loop reads one number and then needs either the end of the text or a dot.
// Empty text, "1..2" and "1.2." all fail at the digit test, since a number must follow the start
// and every dot. Leading zeros are accepted: "01.2" gives {1, 2}.
std::optional<std::vector<std::uint64_t>> parseDottedVersion(std::string_view text) {
    std::vector<std::uint64_t> parts;
    std::size_t p = 0;
    while (true) {
        if (p >= text.size() || text[p] < '0' || text[p] > '9') return std::nullopt;
        std::uint64_t value = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            const auto digit = static_cast<std::uint64_t>(text[p] - '0');
            // Tests before multiplying, as unsigned arithmetic would wrap silently. With
            // 1844674407370955161 read so far, a next digit 5 just fits the 64-bit maximum, while
            // 6 lowers the limit to 1844674407370955160 and the text is refused.
            if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
            value = value * 10 + digit;
            ++p;
        }
        parts.push_back(value);
        if (p == text.size()) return parts;
        if (text[p] != '.') return std::nullopt;
        ++p;
    }
}

std::optional<std::strong_ordering> compareDottedVersions(std::string_view a, std::string_view b) {
    const auto left = parseDottedVersion(a);
    const auto right = parseDottedVersion(b);
    if (!left || !right) return std::nullopt;
    const std::size_t n = std::max(left->size(), right->size());
    for (std::size_t i = 0; i < n; ++i) {
        // The shorter version is padded with zeros: "1.2" against "1.2.1" compares 0 with 1 in the
        // third place and is less. Numbers rather than characters are compared, so "1.10" is above
        // "1.9".
        const std::uint64_t x = i < left->size() ? (*left)[i] : 0;
        const std::uint64_t y = i < right->size() ? (*right)[i] : 0;
        if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
}

std::string UpdateCheckOutcome::message() const {
    if (updateAvailable)
        return "Orvandel " + latestVersion + " is available. You have version " + currentVersion + ".";
    return "You're up to date. Orvandel " + currentVersion + " is the newest version available.";
}

Result<UpdateCheckOutcome> runUpdateCheck(HttpTransport& transport, const std::string& feedUrl,
                                          const InstalledVersion& installed, const CancelToken& cancel) {
    if (feedUrl.empty()) return fail("No update address is configured for this build.");
    if (!isWebAddress(feedUrl)) return fail("The update address of this build isn't an http or https address.");
    HttpRequest request;
    request.url = feedUrl;
    request.headers.emplace_back("Accept", "application/json");
    request.timeout = std::chrono::seconds(20);
    request.cancel = cancel;
    const HttpResponse response = transport.get(request);
    if (response.transportError)
        return fail("The update check failed: " + *response.transportError);
    if (!response.ok())
        return fail("The update check failed: the server answered with status " +
                    std::to_string(response.status) + ".");
    auto feed = decodeJson(response.body, [](const JsonValue& root) { return readUpdateFeed(root); });
    if (!feed) return fail("The update information couldn't be read: " + feed.error());
    const auto order = compareDottedVersions(feed->version, installed.version);
    if (!order) return fail("The update information names an unreadable version" + reasonInParentheses(feed->version) + ".");

    UpdateCheckOutcome outcome;
    outcome.currentVersion = installed.shownAs;
    outcome.latestVersion = feed->version;
    // Only a strictly greater feed version counts as an update; an equal or older one is reported
    // as up to date.
    outcome.updateAvailable = *order == std::strong_ordering::greater;
    // An address of another kind is dropped, but the update is still reported, then as a plain
    // alert without a page to open.
    if (feed->url && isWebAddress(*feed->url)) outcome.releasePage = feed->url;
    return outcome;
}

UpdateChecker::UpdateChecker(std::string feedUrl, InstalledVersion installed,
                             std::shared_ptr<HttpTransport> transport, TaskRunner& tasks)
    : feedUrl_(std::move(feedUrl)),
      installed_(std::move(installed)),
      transport_(std::move(transport)),
      tasks_(tasks) {
    canCheck_ = hasFeed();
}

void UpdateChecker::setCanCheck(bool value) {
    if (canCheck_ == value) return;
    // Set before the signal goes out, so a listener that calls canCheckForUpdates() gets the new
    // value.
    canCheck_ = value;
    canCheckChanged_.emit(value);
}

bool UpdateChecker::checkForUpdates(Completion done) {
    if (!canCheck_ || check_.pending())
        return false;
    // The job works on copies and a shared transport and never touches the checker, which may end
    // while the worker is still running.
    auto work = [transport = transport_, url = feedUrl_,
                 installed = installed_](const CancelToken& cancel) {
        // An exception becomes a failed Result, so the completion still runs and checking is
        // enabled again.
        try {
            return runUpdateCheck(*transport, url, installed, cancel);
        } catch (const std::exception& e) {
            return Result<UpdateCheckOutcome>(fail(std::string("The update check failed: ") + e.what()));
        }
    };
    // The handle is a member: the checker's end cancels the delivery, so `this` stays valid.
    check_ =
        tasks_.run(std::move(work), [this, done = std::move(done)](const Result<UpdateCheckOutcome>& result) {
            setCanCheck(true);
            if (done)
                done(result);
        });
    if (!check_.pending())
        return false;  // the runner has shut down
    // Done only once the check is known to be pending, so a start that failed leaves checking
    // enabled and notifies nobody.
    setCanCheck(false);
    return true;
}

InstalledVersion buildInstalledVersion() {
    return {AppInformation::shortVersion(), AppInformation::versionText()};
}

std::string buildUpdateFeedUrl() {
#ifdef ORV_UPDATE_FEED_URL
    return ORV_UPDATE_FEED_URL;
#else
    // An empty address makes hasFeed() false, so a checker built with it starts disabled and
    // refuses every check.
    return {};
#endif
}

void presentUpdateCheckResult(const Result<UpdateCheckOutcome>& result, DialogService& dialogs,
                              const std::function<void(const std::string&)>& openAddress) {
    if (!result.ok()) {
        dialogs.alert("Update Check Failed", result.error());
        return;
    }
    const UpdateCheckOutcome& outcome = *result;
    if (!outcome.updateAvailable) {
        dialogs.alert("You're Up to Date", outcome.message(), AlertKind::information);
        return;
    }
    if (!outcome.releasePage) {
        dialogs.alert("A New Version Is Available", outcome.message(), AlertKind::information);
        return;
    }
    Confirmation ask;
    ask.title = "A New Version Is Available";
    ask.message = outcome.message();
    ask.confirmTitle = "Open Release Page";
    ask.cancelTitle = "Later";
    // openAddress is called only here, after the user accepts, and must then hold a callable.
    if (dialogs.confirm(ask)) openAddress(*outcome.releasePage);
}

}  // namespace orv
