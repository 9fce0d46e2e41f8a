/*
 * Parses the generated selection sound by its WAV header offsets, checking that the stored sizes
 * agree with the real length and that the samples are loud without reaching full scale.
 */
#include "core/app/SelectionSound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace orv {
namespace {

// Reads a little-endian number by starting at its highest byte, so the bytes 01 02 give 0x0201, or
// 513. The cast to unsigned char keeps bytes above 127 from being sign-extended.
std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST(SelectionSound, IsAShortAudibleMonoWav) {
    const std::string wav = makeSelectionSoundWav();
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The size field leaves out the eight bytes up to and including itself.
    EXPECT_EQ(le(wav, 4, 4) + 8, wav.size());
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wav, 22, 2), 1u);   // mono
    EXPECT_EQ(le(wav, 34, 2), 16u);  // bits a sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    const std::uint32_t data = le(wav, 40, 4);
    EXPECT_EQ(data + 44, wav.size());
    // Two bytes a sample on one channel, divided by the sample rate stored at offset 24.
    const double seconds = static_cast<double>(data) / (2.0 * le(wav, 24, 4));
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.4);  // a tick, not a tune
    int loudest = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
        loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(le(wav, i, 2)))));
    EXPECT_GT(loudest, 8000);
    EXPECT_LT(loudest, 32767);  // never clipped
}

}  // namespace
}  // namespace orv
