#pragma once
// Flat-topped hex geometry: centres, corners, point-to-hex, visible ranges, distances and the
// conversion between global hex numbers and sector-relative coordinates.

#include "core/model/GalacticCoordinates.h"
#include "core/model/MapPoint.h"
#include "core/util/HashCombine.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace orv {

struct HexLayout {
    // The axial pair of a hex; its cube y is -x - z.
    struct Cube {
        std::int64_t x = 0;
        std::int64_t z = 0;

        friend bool operator==(const Cube&, const Cube&) = default;
        friend auto operator<=>(const Cube&, const Cube&) = default;
    };

    // All three cube components, x + y + z == 0.
    struct CubeTriple {
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::int64_t z = 0;

        friend bool operator==(const CubeTriple&, const CubeTriple&) = default;
    };

    // Global column and row bounds, both inclusive; empty when a maximum is below its minimum.
    struct HexRange {
        std::int64_t minColumn = 0;
        std::int64_t maxColumn = -1;
        std::int64_t minRow = 0;
        std::int64_t maxRow = -1;

        bool isEmpty() const { return maxColumn < minColumn || maxRow < minRow; }
        friend bool operator==(const HexRange&, const HexRange&) = default;
    };

    double hexRadius = 60.0;

    static double sqrt3();
    // Unit vectors to corners 0..5: right, lower right, lower left, left, upper left, upper right.
    static const std::array<MapPoint, 6>& unitCorners();

    MapPoint center(const GalacticCoordinates& coordinates) const;
    std::array<MapPoint, 6> corners(const GalacticCoordinates& coordinates) const;
    GalacticCoordinates coordinatesAt(MapPoint point) const;
    // Hexes under the view's four corners (view point v maps to (v - offset) / scale), widened by margin.
    HexRange visibleRange(std::int64_t margin, double viewWidth, double viewHeight, double scale,
                          MapPoint offset) const;

    // Global numbering: column 0, row 0 is column 1, row 1 of sector 0, 0; rows grow downwards.
    static std::int64_t globalColumn(const GalacticCoordinates& coordinates);
    static std::int64_t globalRow(const GalacticCoordinates& coordinates);
    static GalacticCoordinates coordinatesFromGlobal(std::int64_t globalColumn, std::int64_t globalRow);

    static CubeTriple cube(const GalacticCoordinates& coordinates);
    static Cube axial(const GalacticCoordinates& coordinates);
    static std::int64_t distance(const GalacticCoordinates& a, const GalacticCoordinates& b);
    // The same for hexes already in cube form: half the sum of the three differences, at most
    // the largest int64.
    static std::int64_t distance(const CubeTriple& p, const CubeTriple& q);
    // Rounds to the nearest cube; the component with the largest error is rebuilt from the others.
    static CubeTriple cubeRound(double x, double y, double z);
};

}  // namespace orv

template <>
struct std::hash<orv::HexLayout::Cube> {
    std::size_t operator()(const orv::HexLayout::Cube& c) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, c.x);
        orv::hashField(seed, c.z);
        return seed;
    }
};
