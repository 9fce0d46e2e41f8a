#pragma once
// The short confirmation the travel calculators sound when a time is added to a campaign's date.

#include <string>

namespace orv {

// A glassy tap of about a tenth of a second: mono 16-bit PCM at 22,050 Hz, as WAV bytes.
std::string makeTravelTimeSoundWav();

}  // namespace orv
