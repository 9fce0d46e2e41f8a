#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(RandomSource, IntegersStayInTheClosedRangeAndReachBothEnds) {
    struct Case {
        std::string name;
        std::int64_t low, high;
    };
    const std::vector<Case> cases{
        {"coin", 0, 1},
        {"around zero", -3, 3},
        {"single value", 5, 5},
        {"bottom of int64", kMin, kMin + 2},
        {"top of int64", kMax - 2, kMax},
    };
    RandomSource& source = RandomSource::current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t v = source.uniformInt(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
            seen.insert(v);
        }
        // The set size equals the range size only if every value came up. The widest case has 7
        // values, so 2000 draws practically cannot miss one. The subtraction fits because the
        // cases are narrow: from `kMin` to `kMin + 2` it gives 3.
        EXPECT_EQ(static_cast<std::size_t>(c.high - c.low + 1), seen.size());
    }
}

// The full range holds 2^64 values, one more than an unsigned 64-bit integer can count. From -1 to
// `kMax` the width is 2^63, already too large for a signed one. Either would break a plain `high -
// low + 1`.
TEST(RandomSource, FullAndHalfInt64RangesDoNotOverflow) {
    RandomSource& source = RandomSource::current();
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t v = source.uniformInt(kMin, kMax);
        negative |= v < 0;
        positive |= v > 0;
        const std::int64_t w = source.uniformInt(-1, kMax);
        // No upper check is needed, since no int64 exceeds `kMax`.
        ASSERT_GE(w, -1);
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(RandomSource, SmallRangesAreEvenlySpread) {
    // A skewed draw (remainder bias or an off-by-one at an end) shows as one value far off its share.
    std::vector<int> counts(7, 0);
    constexpr int kDraws = 70000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(RandomSource::current().uniformInt(10, 16) - 10)];
    // The expected share is 70000 / 7 = 10000 and the tolerance a tenth of it, 1000. The standard
    // deviation of one count is about 93, so chance alone does not fail this.
    for (int count : counts)
        EXPECT_NEAR(kDraws / 7, count, kDraws / 7 / 10);
}

TEST(RandomSource, DoublesReachBothEndsOfTheClosedRange) {
    RandomSource& source = RandomSource::current();
    // Between two neighbouring doubles every draw is one end or the other, and both must come up.
    const double low = 1.0;
    const double high = std::nextafter(1.0, 2.0);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const double v = source.uniformDouble(low, high);
        ASSERT_TRUE(v == low || v == high) << v;
        sawLow |= v == low;
        sawHigh |= v == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);

    // Equal ends are a valid range of one value, unlike reversed ends, which throw.
    EXPECT_EQ(2.5, source.uniformDouble(2.5, 2.5));
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double v = source.uniformDouble(-1.0, 3.0);
        ASSERT_GE(v, -1.0);
        ASSERT_LE(v, 3.0);
        sum += v;
    }
    // The mean of -1 and 3 is 1. The average of 10000 such draws has a standard deviation of about
    // 0.012, so 0.05 leaves room for chance yet catches a shifted range.
    EXPECT_NEAR(1.0, sum / 10000, 0.05);
    const double huge = std::numeric_limits<double>::max();
    for (int i = 0; i < 100; ++i) {
        // Here `high - low` overflows to infinity, so scaling a fraction by the width would not
        // give a finite result.
        const double v = source.uniformDouble(-huge, huge);
        ASSERT_TRUE(std::isfinite(v));
    }
}

TEST(RandomSource, EmptyOrBadRangesAreRejected) {
    RandomSource& source = RandomSource::current();
    EXPECT_THROW(source.uniformInt(2, 1), std::invalid_argument);
    EXPECT_THROW(source.uniformDouble(2.0, 1.0), std::invalid_argument);
    EXPECT_THROW(source.uniformDouble(0.0, std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(source.uniformDouble(std::nan(""), 1.0), std::invalid_argument);
}

TEST(ScriptedRandom, HandsOutItsScriptInOrderAndFailsLoudly) {
    ScriptedRandom script;
    // Integers and doubles are drawn independently: the 0.25 stays available while the integers
    // are used up.
    script.ints({3, 9}).doubles({0.25});
    EXPECT_EQ(&script, &RandomSource::current());
    EXPECT_EQ(3, RandomSource::current().uniformInt(1, 6));
    // Out of range: refused and left in the script.
    EXPECT_THROW(RandomSource::current().uniformInt(1, 6), std::logic_error);
    EXPECT_EQ(1u, script.remainingInts());
    EXPECT_EQ(9, RandomSource::current().uniformInt(0, 9));
    // An exhausted script throws instead of falling back to the real source.
    EXPECT_THROW(RandomSource::current().uniformInt(0, 9), std::logic_error);
    // 0.25 lies below 0.5, so it is refused but kept, and the next draw with a fitting range
    // receives it.
    EXPECT_THROW(RandomSource::current().uniformDouble(0.5, 1.0), std::logic_error);
    EXPECT_EQ(0.25, RandomSource::current().uniformDouble(0.0, 1.0));
    EXPECT_THROW(RandomSource::current().uniformDouble(0.0, 1.0), std::logic_error);
}

TEST(ScriptedRandom, NestsAndRestoresTheRealSource) {
    RandomSource* real = &RandomSource::current();
    {
        ScriptedRandom outer;
        outer.ints({1});
        {
            ScriptedRandom inner;
            inner.ints({2});
            EXPECT_EQ(2, RandomSource::current().uniformInt(0, 5));
        }
        // The inner script took the draw above, so the outer one still has its 1 to give.
        EXPECT_EQ(&outer, &RandomSource::current());
        EXPECT_EQ(1, RandomSource::current().uniformInt(0, 5));
    }
    EXPECT_EQ(real, &RandomSource::current());
}

TEST(ScriptedRandom, ReachesOtherThreadsAndServesThemOneValueEach) {
    ScriptedRandom script;
    std::vector<std::int64_t> values(400);
    std::iota(values.begin(), values.end(), 1);
    for (std::int64_t v : values)
        script.ints({v});

    std::vector<std::vector<std::int64_t>> drawn(4);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < drawn.size(); ++t) {
        // Each worker appends to its own element of `drawn`, whose size is fixed before the
        // threads start, so the vectors need no lock. `t` is captured by value because the loop
        // changes it.
        workers.emplace_back([&drawn, t] {
            for (int i = 0; i < 100; ++i)
                drawn[t].push_back(RandomSource::current().uniformInt(1, 400));
        });
    }
    for (auto& w : workers)
        w.join();

    std::vector<std::int64_t> all;
    for (const auto& d : drawn) {
        EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));  // each thread sees the script in order
        all.insert(all.end(), d.begin(), d.end());
    }
    std::sort(all.begin(), all.end());
    // 4 threads times 100 draws use up the 400 values. Equality with 1 to 400 shows that none was
    // lost or given to two threads.
    EXPECT_EQ(values, all);
    EXPECT_EQ(0u, script.remainingInts());
}

}  // namespace
}  // namespace orv
