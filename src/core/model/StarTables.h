#pragma once
// Figures that follow from a star's spectral type and luminosity class: size, mass range,
// habitable-zone orbit and the colour word of its description.

#include "core/model/Orbits.h"
#include "core/model/SpectralType.h"

#include <string_view>
#include <utility>

namespace orv {

// Size relative to the Sun; class D is 0.011 whatever the type.
double starRelativeSize(SpectralType type, LuminosityClass luminosity);
// The diameter in kilometres: the size is in solar radii, so it is the size times the Sun's
// diameter of 1,392,700 km.
double starDiameterKm(SpectralType type, LuminosityClass luminosity);
// (minimum, maximum) in solar masses; class D is (0.6, 1.1) whatever the type.
std::pair<double, double> starMassRange(SpectralType type, LuminosityClass luminosity);
// The numbered orbit of the habitable zone (never orbit P).
Orbits starHabitableZoneOrbit(SpectralType type, LuminosityClass luminosity);
// "Yellow" for G, "Orange-Red" for M.
std::string_view spectralColourWord(SpectralType type);

}  // namespace orv
