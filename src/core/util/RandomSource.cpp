/*
 * Draws uniform integers and doubles from a 64-bit Mersenne Twister, or hands out scripted values
 * in its place. RandomSource::current() reads one atomic pointer shared by the threads and falls
 * back to an engine owned by the calling thread. ScriptedRandom and SeededRandom put themselves
 * into that pointer when constructed and put the former one back when destroyed, so nested ones
 * must end in reverse order. Both guard their state with a mutex, since several threads can reach
 * them through current().
 */
#include "core/util/RandomSource.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace orv {

namespace {

std::atomic<RandomSource*> scriptedOverride{nullptr};

class EngineRandom final : public RandomSource {
public:
    EngineRandom() {
        std::random_device device;
        std::array<std::uint32_t, 8> words{};
        for (auto& w : words)
            w = device();
        // The engine's state is far larger than one device word, so eight words are mixed and
        // spread over it.
        std::seed_seq seq(words.begin(), words.end());
        engine_.seed(seq);
    }
    explicit EngineRandom(std::uint64_t seed) { engine_.seed(seed); }

    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override {
        if (low > high) {
            throw std::invalid_argument("uniformInt: empty range [" + std::to_string(low) + ", " +
                                        std::to_string(high) + "]");
        }
        // The span minus one, exact in unsigned arithmetic for any pair, even [INT64_MIN, INT64_MAX].
        const std::uint64_t spanMinusOne = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
        // The unsigned sum wraps to the right result: for [-2, 3] the span minus one is 5, and a
        // draw of 4 gives 2.
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + uniformBelowOrAt(spanMinusOne));
    }

    double uniformDouble(double low, double high) override {
        if (!std::isfinite(low) || !std::isfinite(high) || low > high) {
            throw std::invalid_argument("uniformDouble: bad range");
        }
        if (low == high)
            return low;
        constexpr std::uint64_t kSteps = std::uint64_t{1} << 53;
        // k is one of 2^53 + 1 values, 0 to 2^53 inclusive. That lets both ends occur, and they
        // are returned as given, without rounding.
        const std::uint64_t k = uniformBelowOrAt(kSteps);
        if (k == 0)
            return low;
        if (k == kSteps)
            return high;
        const double t = static_cast<double>(k) / static_cast<double>(kSteps);
        const double width = high - low;
        // A range wider than the largest double is interpolated from both ends instead.
        const double value = std::isfinite(width) ? low + width * t : low * (1.0 - t) + high * t;
        // Rounding in the interpolation could land just outside the range.
        return std::clamp(value, low, high);
    }

private:
    // Exactly uniform in [0, max]: draws in the biased tail are rejected, never folded in.
    std::uint64_t uniformBelowOrAt(std::uint64_t max) {
        // Here n would wrap to 0 and the remainder below would divide by zero; a raw 64-bit draw
        // already covers the whole range.
        if (max == std::numeric_limits<std::uint64_t>::max())
            return engine_();
        const std::uint64_t n = max + 1;
        // 2^64 mod n: the draws below it would make the low results more likely.
        const std::uint64_t threshold = (0 - n) % n;
        // For n = 6 the threshold is 4: draws 0 to 3 are dropped, which leaves a multiple of 6
        // draws. Fewer than half of the possible draws are ever rejected, so the loop ends
        // quickly.
        for (;;) {
            const std::uint64_t draw = engine_();
            if (draw >= threshold)
                return draw % n;
        }
    }

    std::mt19937_64 engine_;
};

EngineRandom& threadEngine() {
    thread_local EngineRandom engine;
    return engine;
}

}  // namespace

RandomSource& RandomSource::current() {
    // The acquire pairs with the release in the constructors, so a thread that sees the pointer
    // also sees the finished object behind it.
    if (RandomSource* scripted = scriptedOverride.load(std::memory_order_acquire))
        return *scripted;
    return threadEngine();
}

ScriptedRandom::ScriptedRandom() {
    previous_ = scriptedOverride.exchange(this, std::memory_order_acq_rel);
}

ScriptedRandom::~ScriptedRandom() {
    scriptedOverride.store(previous_, std::memory_order_release);
}

// engine_ is built before the body publishes this object, so no thread can find it without an
// engine.
SeededRandom::SeededRandom(std::uint64_t seed) : engine_(std::make_unique<EngineRandom>(seed)) {
    previous_ = scriptedOverride.exchange(this, std::memory_order_acq_rel);
}

SeededRandom::~SeededRandom() {
    scriptedOverride.store(previous_, std::memory_order_release);
}

std::int64_t SeededRandom::uniformInt(std::int64_t low, std::int64_t high) {
    std::lock_guard lock(mutex_);
    return engine_->uniformInt(low, high);
}

double SeededRandom::uniformDouble(double low, double high) {
    std::lock_guard lock(mutex_);
    return engine_->uniformDouble(low, high);
}

ScriptedRandom& ScriptedRandom::ints(std::initializer_list<std::int64_t> values) {
    std::lock_guard lock(mutex_);
    ints_.insert(ints_.end(), values.begin(), values.end());
    return *this;
}

ScriptedRandom& ScriptedRandom::doubles(std::initializer_list<double> values) {
    std::lock_guard lock(mutex_);
    doubles_.insert(doubles_.end(), values.begin(), values.end());
    return *this;
}

std::size_t ScriptedRandom::remainingInts() const {
    std::lock_guard lock(mutex_);
    return ints_.size();
}

std::size_t ScriptedRandom::remainingDoubles() const {
    std::lock_guard lock(mutex_);
    return doubles_.size();
}

std::int64_t ScriptedRandom::uniformInt(std::int64_t low, std::int64_t high) {
    std::lock_guard lock(mutex_);
    const std::string range = "[" + std::to_string(low) + ", " + std::to_string(high) + "]";
    if (ints_.empty())
        throw std::logic_error("ScriptedRandom: script ran out of integers for uniformInt" + range);
    const std::int64_t value = ints_.front();
    // A refused value stays at the front of the script; only an accepted one is removed.
    if (value < low || value > high) {
        throw std::logic_error("ScriptedRandom: scripted integer " + std::to_string(value) +
                               " is outside uniformInt" + range);
    }
    ints_.pop_front();
    return value;
}

double ScriptedRandom::uniformDouble(double low, double high) {
    std::lock_guard lock(mutex_);
    const std::string range = "[" + std::to_string(low) + ", " + std::to_string(high) + "]";
    if (doubles_.empty()) {
        throw std::logic_error("ScriptedRandom: script ran out of doubles for uniformDouble" + range);
    }
    const double value = doubles_.front();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= low && value <= high)) {
        throw std::logic_error("ScriptedRandom: scripted double " + std::to_string(value) +
                               " is outside uniformDouble" + range);
    }
    doubles_.pop_front();
    return value;
}

}  // namespace orv
