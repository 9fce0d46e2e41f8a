/*
 * Checks that rolls take their dice in order from the random source, and that the generated sound
 * has a consistent WAV header.
 */
#include "core/app/DiceRoll.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(DiceRoll, RollsFirstThenSecondDieFromTheRandomSource) {
    ScriptedRandom script;
    script.ints({6, 1, 2, 5});
    const DiceRoll a = DiceRoll::roll();
    EXPECT_EQ(a, (DiceRoll{6, 1}));
    EXPECT_EQ(a.total(), 7);
    // The second roll takes the remaining 2 and 5, which again make 7.
    EXPECT_EQ(DiceRoll::roll().total(), 7);
    EXPECT_EQ(DiceRoll::faceSymbol(4), "die.face.4.fill");
}

TEST(DiceRoll, SoundIsAWellFormedWav) {
    const std::string wav = makeDiceSoundWav();
    // A plain WAV header is 44 bytes long, so anything beyond it is sound.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    const auto riffSize = static_cast<std::uint32_t>(static_cast<unsigned char>(wav[4])) |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(wav[5])) << 8 |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(wav[6])) << 16 |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(wav[7])) << 24;
    // The size field is little-endian and leaves out the first eight bytes.
    EXPECT_EQ(riffSize + 8, wav.size());
}

}  // namespace
}  // namespace orv
