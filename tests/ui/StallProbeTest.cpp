#include "ui/app/StallProbe.h"

#include <gtest/gtest.h>
#include <QTest>

#include <thread>

namespace orv {
namespace {

using std::chrono::milliseconds;

TEST(StallProbe, RecordsHowLongTheMainThreadWasKeptFromItsTimer) {
    StallProbe probe;
    probe.start();
    QTest::qWait(30);
    EXPECT_GT(probe.ticks(), 0);
    std::this_thread::sleep_for(milliseconds(200));      // the main thread frozen
    EXPECT_GE(probe.longestStall(), milliseconds(190));  // counted before the timer runs again
    QTest::qWait(20);
    EXPECT_GE(probe.longestStall(), milliseconds(190));
    EXPECT_GE(probe.longestGap(), probe.longestStall() + milliseconds(5));

    // Started again, it has forgotten that freeze.
    probe.start();
    QTest::qWait(30);
    EXPECT_LT(probe.longestStall(), milliseconds(150));
}

}  // namespace
}  // namespace orv
