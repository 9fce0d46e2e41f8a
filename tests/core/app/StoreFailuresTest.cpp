/*
 * Tests how failures from several stores are gathered into one list of lines. Each store is
 * registered as a Source of three callables, which read its current failure, dismiss it and
 * subscribe to its changes. The list is read from the stores, so a dismissal has to clear the
 * error in the store itself.
 */
#include "core/app/StoreFailures.h"

#include "core/campaign/Gamemastering.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

// A store reduced to its last failure.
struct FakeStore {
    std::optional<std::string> error;
    Signal<> changed;

    void fail(std::string text) {
        error = std::move(text);
        changed.emit();
    }
    // The callables capture this, so a FakeStore must outlive the StoreFailures it is added to;
    // the test declares the stores first for that reason.
    StoreFailures::Source source() {
        return {[this] { return error; },
                [this] {
                    error.reset();
                    changed.emit();
                },
                [this](std::function<void()> refresh) { return changed.connect(std::move(refresh)); }};
    }
};

TEST(StoreFailures, ShowsEachStoresFailureInOrderAndDismissesThemAll) {
    FakeStore universe, campaigns, designs;
    StoreFailures failures;
    failures.add(universe.source());
    failures.add(campaigns.source());
    failures.add(designs.source());
    int notified = 0;
    ScopedConnection c = failures.changed.connect([&] { ++notified; });
    EXPECT_EQ(failures.text(), "");

    designs.fail("The ship designs folder couldn't be created.");
    universe.fail("The universe couldn't be saved.");
    // One notice for each failing store; registering the sources sent none.
    EXPECT_EQ(notified, 2);
    // Store order, not the order the failures happened in; a store without one adds no line.
    EXPECT_EQ(failures.lines(), (std::vector<std::string>{"The universe couldn't be saved.",
                                                          "The ship designs folder couldn't be created."}));
    EXPECT_EQ(failures.text(),
              "The universe couldn't be saved.\nThe ship designs folder couldn't be created.");

    failures.dismissAll();
    EXPECT_TRUE(failures.lines().empty());
    EXPECT_FALSE(universe.error || campaigns.error || designs.error);
}

TEST(StoreFailures, AStoreFailureFromStartUpIsThereAtOnce) {
    testing::TempFolder appData;
    // The broken file has to be in place before Gamemastering is constructed. It then fails while
    // loading, before anything could subscribe, so the collector must pick up a failure that
    // already exists and not wait for a signal.
    testing::TempFolder::write(appData / "OV_campaigns.json", "not json");
    CapturedLog log;
    Gamemastering campaigns(Uuid::random(), {}, AppPaths{{}, appData.path()}, log);
    StoreFailures failures;
    failures.add(failuresOf(campaigns));
    ASSERT_EQ(failures.lines().size(), 1u);
    EXPECT_TRUE(failures.lines()[0].starts_with("The campaigns file couldn't be read (")) << failures.text();
    int notified = 0;
    ScopedConnection c = failures.changed.connect([&] { ++notified; });
    failures.dismissAll();
    EXPECT_EQ(notified, 1);
    // Dismissing reached through to the store and cleared its own error.
    EXPECT_FALSE(campaigns.lastError());
}

}  // namespace
}  // namespace orv
