#pragma once
// The two dice of the sidebar's roller.

#include <cstdint>
#include <string>

namespace orv {

struct DiceRoll {
    int d1 = 3;
    int d2 = 3;

    int total() const { return d1 + d2; }
    // Two fresh faces from the random source, first d1 then d2.
    static DiceRoll roll();
    // The die-face symbol of a face ("die.face.3.fill").
    static std::string faceSymbol(int face);

    friend bool operator==(const DiceRoll&, const DiceRoll&) = default;
};

// A short dice-rattle sound made in code (mono 16-bit PCM WAV bytes), so no sample file is shipped.
std::string makeDiceSoundWav();

}  // namespace orv
