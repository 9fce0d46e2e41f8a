#pragma once
// Check-only updates: on demand, read a small version feed ({"version": "1.2.0", "url": "…"})
// and tell whether a newer version exists. Nothing is ever downloaded or run.

#include "core/util/CancelToken.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class DialogService;
class HttpTransport;
class JsonValue;

// The version feed document.
struct UpdateFeed {
    std::string version;
    std::optional<std::string> url;  // the release page

    friend bool operator==(const UpdateFeed&, const UpdateFeed&) = default;
};

UpdateFeed readUpdateFeed(const JsonValue& json);  // "version" required, "url" optional

// "1.2.10" -> {1, 2, 10}; nullopt unless it is digits separated by single dots.
std::optional<std::vector<std::uint64_t>> parseDottedVersion(std::string_view text);
// Numeric, component by component; missing components count as 0 ("1.2" == "1.2.0").
std::optional<std::strong_ordering> compareDottedVersions(std::string_view a, std::string_view b);

// The version this program is: the version the feed's is compared with ("1.4"), and the text
// the user sees for it, the same as in About ("1.4.57").
struct InstalledVersion {
    std::string version;
    std::string shownAs;
};

// What a finished check found.
struct UpdateCheckOutcome {
    bool updateAvailable = false;
    std::string currentVersion;  // as the user sees it in About
    std::string latestVersion;
    std::optional<std::string> releasePage;  // only an http or https address

    std::string message() const;  // the sentence shown to the user

    friend bool operator==(const UpdateCheckOutcome&, const UpdateCheckOutcome&) = default;
};

// One blocking check: GET the feed, read it, compare with the installed version. `cancel` stops
// the request early.
Result<UpdateCheckOutcome> runUpdateCheck(HttpTransport& transport, const std::string& feedUrl,
                                          const InstalledVersion& installed, const CancelToken& cancel = {});

// Tells the user what a check found: a failure or "up to date" as an alert; a newer version as
// an alert, or, with a release page, a confirmation whose accepting button hands the page to
// `openAddress`.
void presentUpdateCheckResult(const Result<UpdateCheckOutcome>& result, DialogService& dialogs,
                              const std::function<void(const std::string&)>& openAddress);

// The application's update checker. `canCheckForUpdates` is false without a feed address and
// while a check is running; it notifies only when it changes.
class UpdateChecker {
public:
    using Completion = std::function<void(const Result<UpdateCheckOutcome>&)>;

    // The task runner must outlive the checker; the transport is shared with the worker.
    UpdateChecker(std::string feedUrl, InstalledVersion installed, std::shared_ptr<HttpTransport> transport,
                  TaskRunner& tasks);

    bool canCheckForUpdates() const { return canCheck_; }
    // The build has a feed to check (and a way to reach it).
    bool hasFeed() const { return !feedUrl_.empty() && transport_ != nullptr; }
    Signal<bool>& canCheckForUpdatesChanged() { return canCheckChanged_; }

    // Starts a check on the task runner; `done` runs on the main thread, unless the checker is
    // gone (or the runner shut down) by then. Returns false (and does nothing) when no check
    // can start now.
    bool checkForUpdates(Completion done);

private:
    void setCanCheck(bool value);

    std::string feedUrl_;
    InstalledVersion installed_;
    std::shared_ptr<HttpTransport> transport_;
    TaskRunner& tasks_;
    bool canCheck_ = false;
    Signal<bool> canCheckChanged_;
    TaskHandle check_;  // last: ending the checker cancels its check first
};

// This build's version (AppInformation's texts).
InstalledVersion buildInstalledVersion();

// The feed address this build was made with; empty when none was configured.
std::string buildUpdateFeedUrl();

}  // namespace orv
