/*
 * Turns a star's stored values into the texts of the editor's rows and applies menu choices to the
 * star. Choices of type, temperature and luminosity store their value and then share one mass
 * draw, while orbit and proper name are written on their own.
 */
#include "core/systems/editing/StarEditRules.h"

#include "core/model/Star.h"
#include "core/model/StarTables.h"
#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"

#include <cmath>
#include <utility>

namespace orv {

namespace {

void drawMass(Star& star) {
    const auto [low, high] = Star::massRange(star.spectralType, star.luminosity);
    star.mass = RandomSource::current().uniformDouble(low, high);
}

}  // namespace

std::string spectralOptionLabel(SpectralType type) {
    return std::string(toString(type)) + ": " + std::string(spectralColourWord(type));
}

std::string luminosityOptionLabel(LuminosityClass luminosity) {
    return std::string(toString(luminosity)) + ": " + std::string(description(luminosity));
}

std::string spectralValueText(const Star& star) {
    return std::string(spectralColourWord(star.spectralType));
}

std::string luminosityValueText(const Star& star) {
    return std::string(description(star.luminosity));
}

std::string starOrbitValueText(const Star& star) {
    return std::to_string(rawValue(star.orbit));
}

std::string starMassText(const Star& star) {
    return TextServices::formatDecimal(star.mass, 2) + " M\u2609";
}

std::string starHabitableZoneText(const Star& star) {
    return "Orbit " + std::to_string(rawValue(Star::habitableZoneOrbit(star.spectralType, star.luminosity)));
}

std::string starDiameterText(const Star& star) {
    // Rounded to the nearest whole thousand: 1,392,700 km becomes 1392.7 and is shown as 1,393.
    const double thousands = starDiameterKm(star.spectralType, star.luminosity) / 1000.0;
    return TextServices::formatInteger(std::llround(thousands)) + " thousand km";
}

void setStarProperName(Star& star, std::string text) {
    if (text.empty())
        star.properName.reset();
    else
        star.properName = std::move(text);
}

void chooseSpectralType(Star& star, SpectralType type) {
    star.spectralType = type;
    // Must follow the assignment, because the range is looked up from the type and class now in
    // the star; drawn first, the mass would fit the old type.
    drawMass(star);
}

void chooseStarTemperature(Star& star, std::int64_t digit) {
    star.temperature = digit;
    // The digit isn't used for the range, so the new mass falls in the same range as before.
    drawMass(star);
}

void chooseLuminosityClass(Star& star, LuminosityClass luminosity) {
    star.luminosity = luminosity;
    drawMass(star);
}

void chooseStarOrbit(Star& star, Orbits orbit) {
    star.orbit = orbit;
}

}  // namespace orv
