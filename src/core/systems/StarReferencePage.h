#pragma once
// The star reference page: the legend of a star's class and, for every spectral type and
// luminosity class, the mass range, size, diameter and habitable-zone orbit of the star rules.

#include "core/model/SpectralType.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct StarReferenceEntry {
    LuminosityClass luminosity = LuminosityClass::V;
    std::string code;  // "Ia"
    std::string name;  // "HL Supergiant"
    std::string data;  // "0.8–1.04 M☉  ·  1 R☉ (2,785,400 km)  ·  HZ orbit 3 (1 AU)"
};

struct StarReferenceGroup {
    SpectralType type = SpectralType::G;
    std::string title;  // "G  —  Yellow"
    std::vector<StarReferenceEntry> entries;
};

struct StarReferenceLegendRow {
    std::string_view key;
    std::string_view explanation;
};

inline constexpr std::string_view kStarReferenceExample = "M2 V";

const std::vector<StarReferenceLegendRow>& starReferenceLegend();
// Seven groups, O to M, each with the eight classes Ia to D.
std::vector<StarReferenceGroup> starReferenceGroups();
std::string starReferenceDataLine(SpectralType type, LuminosityClass luminosity);
std::string_view starReferenceNote();

}  // namespace orv
