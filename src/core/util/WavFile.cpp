/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples. Every number goes
 * through put16 or put32, which write the low byte first whatever the host's byte order.
 */
#include "core/util/WavFile.h"

namespace orv {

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

std::string monoPcm16Wav(std::span<const std::int16_t> samples, std::uint32_t sampleRate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav;
    wav.reserve(44 + dataSize);
    wav += "RIFF";
    // The RIFF size leaves out the first 8 bytes: one sample gives 36 + 2 = 38 in a 46-byte file.
    put32(wav, 36 + dataSize);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, sampleRate);
    put32(wav, sampleRate * 2);  // bytes a second
    put16(wav, 2);               // bytes a frame
    put16(wav, 16);              // bits a sample
    wav += "data";
    put32(wav, dataSize);
    for (std::int16_t s : samples)
        put16(wav, static_cast<std::uint16_t>(s));
    return wav;
}

}  // namespace orv
