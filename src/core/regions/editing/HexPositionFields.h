#pragma once
// The field group with which every overlay and faction editor picks one hex: two sector
// steppers, column and row fields, and the name of the system found there.

#include "core/model/GalacticCoordinates.h"

#include <cstdint>
#include <string>

namespace orv {

class VelmariUniverse;

struct HexPositionFields {
    // The sector steppers' range, step 1; column and row take any whole number, unclamped.
    static constexpr std::int64_t kSectorMinimum = -26;
    static constexpr std::int64_t kSectorMaximum = 26;

    // "Unknown" with no saved hex there, "Unnamed System" for a system without a name, else the name.
    static std::string systemNameAtHex(const VelmariUniverse& universe, const GalacticCoordinates& hex);
    // "00-0101": sector X and Y text forms, "-", the four-digit hex code.
    static std::string hexText(const GalacticCoordinates& hex);
    // "00-0101 · Unknown"
    static std::string caption(const VelmariUniverse& universe, const GalacticCoordinates& hex);
    // "Sector X: A" for -1; "Sector Y: 5" for 5.
    static std::string sectorXLabel(std::int64_t sectorX);
    static std::string sectorYLabel(std::int64_t sectorY);
};

}  // namespace orv
