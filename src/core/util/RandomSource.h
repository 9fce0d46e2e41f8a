#pragma once
// The one source of randomness every roll goes through; tests script it with ScriptedRandom.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace orv {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Exactly uniform integer in [low, high] (low <= high).
    virtual std::int64_t uniformInt(std::int64_t low, std::int64_t high) = 0;
    // Uniform double in [low, high]; both ends can occur.
    virtual double uniformDouble(double low, double high) = 0;

    // The source in force: the scripted override if one is installed (for every thread),
    // else a thread-local engine seeded from std::random_device.
    static RandomSource& current();
};

// Installs a script of results for every thread while it lives. Each uniformInt call takes the
// next scripted integer (which must lie in the asked range); each uniformDouble the next double.
// Running out, or a value outside the range, throws std::logic_error so a test fails loudly.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom();
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    ScriptedRandom& ints(std::initializer_list<std::int64_t> values);
    ScriptedRandom& doubles(std::initializer_list<double> values);
    std::size_t remainingInts() const;
    std::size_t remainingDoubles() const;

    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override;
    double uniformDouble(double low, double high) override;

private:
    mutable std::mutex mutex_;
    std::deque<std::int64_t> ints_;
    std::deque<double> doubles_;
    RandomSource* previous_ = nullptr;
};

// Installs, for every thread while it lives, an engine started from `seed`: the same seed gives
// the same rolls in the same order, for checks that run one piece of work twice and compare.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    ~SeededRandom() override;
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override;
    double uniformDouble(double low, double high) override;

private:
    std::mutex mutex_;
    std::unique_ptr<RandomSource> engine_;
    RandomSource* previous_ = nullptr;
};

}  // namespace orv
