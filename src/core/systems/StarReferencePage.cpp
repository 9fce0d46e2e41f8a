/*
 * Turns the star rules into display text. starReferenceGroups walks the spectral types and, inside
 * each, the luminosity classes, and asks starReferenceDataLine for the figures of each pair. The
 * legend and the note are fixed text that depends on no input.
 */
#include "core/systems/StarReferencePage.h"

#include "core/model/Orbits.h"
#include "core/model/Star.h"
#include "core/model/StarTables.h"
#include "core/util/TextServices.h"

namespace orv {

// The rows are built on the first call and live until the program ends, so callers may keep the
// reference; their views point at string literals.
const std::vector<StarReferenceLegendRow>& starReferenceLegend() {
    static const std::vector<StarReferenceLegendRow> rows{
        {"Type", "Spectral type O B A F G K M \u2014 hottest & bluest to coolest & reddest."},
        {"2", "Subtype 0\u20139, a finer step within the type (0 = hotter end)."},
        {"Class", "Luminosity class Ia-D \u2014 the star's size and evolutionary stage."},
    };
    return rows;
}

std::string_view starReferenceNote() {
    return "Class D (white dwarf) is a degenerate remnant: its mass (~0.6\u20131.1 M\u2609) and Earth-sized "
           "diameter are the same regardless of spectral type, so those rows repeat.";
}

// Joins three figures with middle dots: the mass range, the size in solar radii with the diameter
// in km, and the habitable zone as an orbit number with its distance in AU. The orbit number goes
// through std::to_string, the other figures through formatDecimal.
std::string starReferenceDataLine(SpectralType type, LuminosityClass luminosity) {
    const auto [low, high] = Star::massRange(type, luminosity);
    const double size = Star::relativeSize(type, luminosity);
    const Orbits zone = Star::habitableZoneOrbit(type, luminosity);
    const double diameter = starDiameterKm(type, luminosity);
    return TextServices::formatDecimal(low, 0, 2) + "\u2013" + TextServices::formatDecimal(high, 0, 2) +
           " M\u2609  \u00b7  " + TextServices::formatDecimal(size, 0, 3) + " R\u2609 (" +
           TextServices::formatDecimal(diameter, 0, 0) + " km)  \u00b7  HZ orbit " +
           std::to_string(rawValue(zone)) + " (" + TextServices::formatDecimal(distanceAU(zone), 0, 1) +
           " AU)";
}

std::vector<StarReferenceGroup> starReferenceGroups() {
    std::vector<StarReferenceGroup> groups;
    for (SpectralType type : kAllSpectralTypes) {
        // A fresh group for each type, so the move at the end of the pass never leaves a used-up
        // object for the next one.
        StarReferenceGroup group;
        group.type = type;
        group.title = std::string(toString(type)) + "  \u2014  " + std::string(spectralColourWord(type));
        for (LuminosityClass luminosity : kAllLuminosityClasses)
            group.entries.push_back(StarReferenceEntry{luminosity, std::string(toString(luminosity)),
                                                       std::string(description(luminosity)),
                                                       starReferenceDataLine(type, luminosity)});
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace orv
