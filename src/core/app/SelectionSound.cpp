#include "core/app/SelectionSound.h"

#include "core/util/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace orv {

std::string makeSelectionSoundWav() {
    constexpr std::uint32_t rate = 22050;
    constexpr double seconds = 0.18;
    const auto count = static_cast<std::uint32_t>(rate * seconds);
    // A struck small bell: a high partial and an inharmonic overtone that dies away faster,
    // with a few samples of attack so the start does not click.
    std::vector<std::int16_t> pcm;
    pcm.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double attack = std::min(1.0, t / 0.002);
        const double tone = 0.7 * std::sin(2.0 * std::numbers::pi * 2640.0 * t) * std::exp(-t * 28.0) +
                            0.3 * std::sin(2.0 * std::numbers::pi * 6970.0 * t) * std::exp(-t * 55.0);
        pcm.push_back(static_cast<std::int16_t>(attack * tone * 0.6 * 32000.0));
    }
    return monoPcm16Wav(pcm, rate);
}

}  // namespace orv
