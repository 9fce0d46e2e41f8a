#include "core/travel/TravelTimeSound.h"

#include "core/util/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace orv {

std::string makeTravelTimeSoundWav() {
    constexpr std::uint32_t rate = 22050;
    constexpr double seconds = 0.12;
    const auto count = static_cast<std::uint32_t>(rate * seconds);
    // A light tap on glass: a bright partial over a softer one an octave and a fifth below, both
    // gone within the tenth of a second; a millisecond of attack keeps the start from clicking.
    std::vector<std::int16_t> pcm;
    pcm.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double attack = std::min(1.0, t / 0.001);
        const double tone = 0.65 * std::sin(2.0 * std::numbers::pi * 3520.0 * t) * std::exp(-t * 45.0) +
                            0.35 * std::sin(2.0 * std::numbers::pi * 1175.0 * t) * std::exp(-t * 30.0);
        pcm.push_back(static_cast<std::int16_t>(attack * tone * 0.55 * 32000.0));
    }
    return monoPcm16Wav(pcm, rate);
}

}  // namespace orv
