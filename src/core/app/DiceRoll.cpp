/*
 * Rolls two dice from the current random source and synthesises their rattle. The sound uses its
 * own number sequence, so making it takes no draws from the source that decides the rolls.
 */
#include "core/app/DiceRoll.h"

#include "core/util/RandomSource.h"
#include "core/util/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace orv {

DiceRoll DiceRoll::roll() {
    auto& random = RandomSource::current();
    DiceRoll r;
    // Drawn in separate statements to fix the order, so a seeded source gives the same pair again.
    r.d1 = static_cast<int>(random.uniformInt(1, 6));
    r.d2 = static_cast<int>(random.uniformInt(1, 6));
    return r;
}

// Faces 1 to 6 have entries in the icon table; any other number still gives a text, but one
// without an icon there.
std::string DiceRoll::faceSymbol(int face) {
    return "die.face." + std::to_string(face) + ".fill";
}

std::string makeDiceSoundWav() {
    constexpr std::uint32_t rate = 22050;
    constexpr double seconds = 0.35;
    // 22050 * 0.35 is 7717.5, cut to 7717 samples.
    const auto count = static_cast<std::uint32_t>(rate * seconds);
    // A few decaying clicks of filtered noise, like dice hitting a table. Deterministic noise
    // (a linear congruential sequence) keeps the sound the same on every run.
    const double hits[] = {0.0, 0.07, 0.13, 0.2, 0.26};
    std::uint32_t seed = 12345;
    std::vector<std::int16_t> pcm;
    pcm.reserve(count);
    double low = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Unsigned arithmetic wraps at 32 bits by definition, which keeps the sequence identical
        // on each platform.
        seed = seed * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a sequence, and scales the other 24
        // to the range from -1 up to just below 1.
        const double noise = (static_cast<double>(seed >> 8) / static_cast<double>(1u << 24)) * 2.0 - 1.0;
        // A simple low-pass filter: each sample moves 35% of the way towards the new noise value,
        // which softens the hiss.
        low += 0.35 * (noise - low);
        double envelope = 0.0;
        for (std::size_t h = 0; h < std::size(hits); ++h) {
            const double dt = t - hits[h];
            // A hit adds nothing before its time. The hits start at strengths 1.0, 0.85, 0.7, 0.55
            // and 0.4, and each fades to about a third in 11 ms.
            if (dt >= 0)
                envelope += (1.0 - 0.15 * static_cast<double>(h)) * std::exp(-dt * 90.0);
        }
        const double tone = std::sin(2.0 * std::numbers::pi * 1900.0 * t) * 0.25;
        // Overlapping hits can add up, so the clamp keeps the product within 32000, inside the
        // 16-bit limit of 32767.
        const double sample = std::clamp((low + tone) * envelope * 0.8, -1.0, 1.0);
        pcm.push_back(static_cast<std::int16_t>(sample * 32000.0));
    }
    return monoPcm16Wav(pcm, rate);
}

}  // namespace orv
