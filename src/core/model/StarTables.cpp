/*
 * Looks up a star's size, mass range, habitable orbit and colour word by spectral type and
 * luminosity class. Enum values serve directly as row and column, so rows must run from O to M and
 * columns from Ia to D. The size and mass tables have no column for D; the functions that use them
 * answer for D before they index.
 */
#include "core/model/StarTables.h"

#include <array>
#include <cstddef>

namespace orv {

namespace {

std::size_t row(SpectralType type) {
    return static_cast<std::size_t>(type);
}
std::size_t column(LuminosityClass luminosity) {
    return static_cast<std::size_t>(luminosity);
}

// Columns Ia, Ib, II, III, IV, V, VI.
constexpr std::array<std::array<double, 7>, 7> kRelativeSize{{
    {20, 15, 13, 12, 11, 8, 6},         // O
    {30, 20, 12, 8, 6, 4, 3},           // B
    {60, 40, 12, 4, 3, 1.7, 1.3},       // A
    {100, 60, 15, 4, 2, 1.3, 1.0},      // F
    {150, 90, 25, 8, 2, 1.0, 0.8},      // G
    {300, 150, 45, 20, 4, 0.75, 0.6},   // K
    {800, 500, 100, 45, 8, 0.4, 0.25},  // M
}};

// Solar masses for class V, whose factor is 1. The ranges meet end to end: each type's lower bound
// is the upper bound of the next.
constexpr std::array<std::pair<double, double>, 7> kBaseMass{
    {{16, 60}, {2.1, 16}, {1.4, 2.1}, {1.04, 1.4}, {0.8, 1.04}, {0.45, 0.8}, {0.08, 0.45}}};

// Columns Ia, Ib, II, III, IV, V, VI.
constexpr std::array<double, 7> kMassFactor{3, 2.5, 2, 1.5, 1.2, 1, 0.8};

// Columns Ia, Ib, II, III, IV, V, VI, D.
constexpr std::array<std::array<int, 8>, 7> kHabitableZone{{
    {15, 15, 14, 13, 12, 11, 0, 1},  // O
    {13, 13, 12, 11, 10, 9, 0, 0},   // B
    {12, 11, 9, 7, 7, 7, 0, 0},      // A
    {11, 10, 9, 6, 6, 5, 3, 0},      // F
    {12, 10, 9, 7, 5, 3, 2, 0},      // G
    {12, 10, 9, 8, 5, 2, 1, 0},      // K
    {12, 11, 10, 9, 0, 0, 0, 0},     // M
}};

constexpr std::array<std::string_view, 7> kColourWords{
    "Blue", "Blue-White", "White (blue-white)", "White (yellow-white)", "Yellow", "Orange", "Orange-Red"};

}  // namespace

double starRelativeSize(SpectralType type, LuminosityClass luminosity) {
    // D would be column 7, one past the end of a seven-column row, so it must be answered here.
    if (luminosity == LuminosityClass::D)
        return 0.011;
    return kRelativeSize[row(type)][column(luminosity)];
}

double starDiameterKm(SpectralType type, LuminosityClass luminosity) {
    constexpr double kSolarDiameterKm = 1'392'700.0;
    // A G star of class V has relative size 1.0 and so the solar diameter; an M star of class V
    // has 0.4 of it, 557,080 km.
    return starRelativeSize(type, luminosity) * kSolarDiameterKm;
}

std::pair<double, double> starMassRange(SpectralType type, LuminosityClass luminosity) {
    if (luminosity == LuminosityClass::D)
        return {0.6, 1.1};
    auto [low, high] = kBaseMass[row(type)];
    double factor = kMassFactor[column(luminosity)];
    // Both ends scale by the same factor: for G and III, 0.8 to 1.04 times 1.5 gives 1.2 to 1.56.
    return {low * factor, high * factor};
}

Orbits starHabitableZoneOrbit(SpectralType type, LuminosityClass luminosity) {
    // The result is dereferenced unchecked, so every number in kHabitableZone must be a raw value
    // that orbitsFromRawValue accepts. D has its own column here and needs no special case.
    return *orbitsFromRawValue(kHabitableZone[row(type)][column(luminosity)]);
}

std::string_view spectralColourWord(SpectralType type) {
    return kColourWords[row(type)];
}

}  // namespace orv
