#pragma once
// The bytes of a WAV file holding mono 16-bit PCM samples, for the short sounds the application
// makes in code instead of shipping sample files.

#include <cstdint>
#include <span>
#include <string>

namespace orv {

std::string monoPcm16Wav(std::span<const std::int16_t> samples, std::uint32_t sampleRate);

}  // namespace orv
