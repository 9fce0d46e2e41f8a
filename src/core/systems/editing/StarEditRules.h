#pragma once
// The star panel of the system editor: what its rows read and what each menu choice writes.
// A new type, digit or class draws a new mass inside the range of the resulting type and class.

#include "core/model/Orbits.h"
#include "core/model/SpectralType.h"

#include <cstdint>
#include <string>

namespace orv {

struct Star;

// "O: Blue"; "Ia: HL Supergiant".
std::string spectralOptionLabel(SpectralType type);
std::string luminosityOptionLabel(LuminosityClass luminosity);

// The value texts of the rows.
std::string spectralValueText(const Star& star);      // "Yellow"
std::string luminosityValueText(const Star& star);    // "Main Sequence"
std::string starOrbitValueText(const Star& star);     // "5"; "-1" for orbit P
std::string starMassText(const Star& star);           // "0.93 M☉", two fraction digits in the locale
std::string starHabitableZoneText(const Star& star);  // "Orbit 3"
std::string starDiameterText(const Star& star);       // "1,393 thousand km"

// An empty text removes the proper name; anything else is kept as typed.
void setStarProperName(Star& star, std::string text);
void chooseSpectralType(Star& star, SpectralType type);
void chooseStarTemperature(Star& star, std::int64_t digit);
void chooseLuminosityClass(Star& star, LuminosityClass luminosity);
// Only the orbit; the mass stays.
void chooseStarOrbit(Star& star, Orbits orbit);

}  // namespace orv
