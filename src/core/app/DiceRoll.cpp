#include "core/app/DiceRoll.h"

#include "core/util/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orv {

DiceRoll DiceRoll::roll() {
    auto& random = RandomSource::current();
    DiceRoll r;
    r.d1 = static_cast<int>(random.uniformInt(1, 6));
    r.d2 = static_cast<int>(random.uniformInt(1, 6));
    return r;
}

std::string DiceRoll::faceSymbol(int face) { return "die.face." + std::to_string(face) + ".fill"; }

namespace {
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

std::string makeDiceSoundWav() {
    constexpr std::uint32_t rate = 22050;
    constexpr double seconds = 0.35;
    const auto count = static_cast<std::uint32_t>(rate * seconds);
    // A few decaying clicks of filtered noise, like dice hitting a table. Deterministic noise
    // (a linear congruential sequence) keeps the sound the same on every run.
    const double hits[] = {0.0, 0.07, 0.13, 0.2, 0.26};
    std::uint32_t seed = 12345;
    std::string pcm;
    pcm.reserve(count * 2);
    double low = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = (static_cast<double>(seed >> 8) / static_cast<double>(1u << 24)) * 2.0 - 1.0;
        low += 0.35 * (noise - low);
        double envelope = 0.0;
        for (std::size_t h = 0; h < std::size(hits); ++h) {
            const double dt = t - hits[h];
            if (dt >= 0) envelope += (1.0 - 0.15 * static_cast<double>(h)) * std::exp(-dt * 90.0);
        }
        const double tone = std::sin(2.0 * std::numbers::pi * 1900.0 * t) * 0.25;
        const double sample = std::clamp((low + tone) * envelope * 0.8, -1.0, 1.0);
        put16(pcm, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32000.0)));
    }
    std::string wav;
    wav += "RIFF";
    put32(wav, 36 + static_cast<std::uint32_t>(pcm.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<std::uint32_t>(pcm.size()));
    wav += pcm;
    return wav;
}

}  // namespace orv
