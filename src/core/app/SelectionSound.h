#pragma once
// The short bright "tink" the star map plays when a click selects a system, made in code
// (mono 16-bit PCM WAV bytes) as the dice sound is.

#include <string>

namespace orv {

std::string makeSelectionSoundWav();

}  // namespace orv
