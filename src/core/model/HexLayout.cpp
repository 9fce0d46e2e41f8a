/*
 * Converts between map points, global hex numbers, sector coordinates and cube coordinates. A
 * point goes through globalAt, which rounds its fractional cube coordinates and yields a global
 * column and row, and coordinatesFromGlobal splits those into sector and local numbers. The way
 * back starts at globalColumn and globalRow, on which the centres, cube forms and distances are
 * built. Odd columns lie half a hex lower, and center, globalAt and axial must agree on that shift
 * or a hex's centre would no longer map back to it.
 */
#include "core/model/HexLayout.h"

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

namespace {

// Gives 1 for negative odd numbers too (-3 & 1 is 1, while -3 % 2 is -1), so columns left of zero
// are shifted down like those on the right.
std::int64_t parity(std::int64_t v) {
    return v & 1;
}

// Rounded values far outside the int64 range (or NaN from a bad point) clamp instead of invoking UB.
std::int64_t toInt64(double v) {
    // 2^63 is exact as a double but one past the largest int64, hence >= at the top; -2^63 itself
    // fits, hence < at the bottom.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(v))
        return 0;
    if (v >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (v < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // A difference can only overflow away from the sign of b: taking off a positive b falls below
    // the minimum, taking off a negative one passes the maximum.
    if (__builtin_sub_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return r;
}

std::uint64_t absDifference(std::int64_t a, std::int64_t b) {
    // Subtracts as unsigned because the gap between two int64 values can reach 2^64 - 1, which a
    // signed result can't hold.
    return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                  : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

// Global column and row of the hex whose cube rounding holds the point.
std::pair<std::int64_t, std::int64_t> globalAt(double radius, MapPoint point) {
    // Inverts the formula in center. With radius 60, column 1, row 0 has its centre at (90,
    // 51.96), which gives q = 1 and s = 0, so the cube is (1, -1, 0) and the row is 0 + floor(1 /
    // 2) = 0.
    const double q = (2.0 / 3.0 * point.x) / radius;
    const double s = (HexLayout::sqrt3() / 3.0 * point.y - point.x / 3.0) / radius;
    const HexLayout::CubeTriple c = HexLayout::cubeRound(q, -q - s, s);
    // (cx - (cx AND 1)) / 2 is an exact halving of an even number: floor(cx / 2).
    return {c.x, wrappingAdd(c.z, floorDiv(c.x, 2))};
}

}  // namespace

double HexLayout::sqrt3() {
    static const double value = std::sqrt(3.0);
    return value;
}

const std::array<MapPoint, 6>& HexLayout::unitCorners() {
    static const std::array<MapPoint, 6> table = [] {
        std::array<MapPoint, 6> t{};
        const double pi = std::acos(-1.0);
        for (int i = 0; i < 6; ++i) {
            // Steps of 60 degrees from the right-hand corner; as y grows downwards, corner 1 at
            // (0.5, 0.866) is the lower right one.
            const double angle = pi / 180.0 * (60.0 * i);
            t[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return t;
    }();
    return table;
}

std::int64_t HexLayout::globalColumn(const GalacticCoordinates& c) {
    // Local columns count from 1, global ones from 0, hence the final 1 taken off.
    return wrappingSub(wrappingAdd(wrappingMul(GalacticCoordinates::kSectorColumns, c.sectorX), c.column), 1);
}

std::int64_t HexLayout::globalRow(const GalacticCoordinates& c) {
    // Sector y grows upwards while rows grow downwards, so the sector part is subtracted: row 1 of
    // sector y 1 is global row -kSectorRows.
    return wrappingSub(wrappingSub(c.row, 1), wrappingMul(GalacticCoordinates::kSectorRows, c.sectorY));
}

GalacticCoordinates HexLayout::coordinatesFromGlobal(std::int64_t column, std::int64_t row) {
    GalacticCoordinates c;
    // Floor division and floor modulo must be used as a pair to keep local numbers at 1 or more:
    // column -1 becomes the last column of sector x -1, and row -1 the last row of sector y 1.
    c.sectorX = floorDiv(column, GalacticCoordinates::kSectorColumns);
    c.column = floorMod(column, GalacticCoordinates::kSectorColumns) + 1;
    c.sectorY = wrappingSub(0, floorDiv(row, GalacticCoordinates::kSectorRows));
    c.row = floorMod(row, GalacticCoordinates::kSectorRows) + 1;
    return c;
}

MapPoint HexLayout::center(const GalacticCoordinates& coordinates) const {
    const std::int64_t c = globalColumn(coordinates);
    const std::int64_t r = globalRow(coordinates);
    // Neighbouring columns are 1.5 radii apart because flat-topped hexes interlock; rows are a
    // full hex height, sqrt(3) radii, apart.
    const double x = (1.5 * hexRadius) * static_cast<double>(c);
    const double y = (sqrt3() * hexRadius) * (static_cast<double>(r) + 0.5 * static_cast<double>(parity(c)));
    return {x, y};
}

std::array<MapPoint, 6> HexLayout::corners(const GalacticCoordinates& coordinates) const {
    const MapPoint c = center(coordinates);
    std::array<MapPoint, 6> result{};
    const auto& unit = unitCorners();
    for (std::size_t i = 0; i < 6; ++i) {
        result[i] = {c.x + hexRadius * unit[i].x, c.y + hexRadius * unit[i].y};
    }
    return result;
}

GalacticCoordinates HexLayout::coordinatesAt(MapPoint point) const {
    const auto [column, row] = globalAt(hexRadius, point);
    return coordinatesFromGlobal(column, row);
}

HexLayout::HexRange HexLayout::visibleRange(std::int64_t margin, double viewWidth, double viewHeight,
                                            double scale, MapPoint offset) const {
    // Written as a negation so that a NaN scale also ends here, with the default empty range,
    // before anything is divided by it.
    if (!(scale > 0.0))
        return HexRange{};
    const std::array<MapPoint, 4> viewCorners{MapPoint{0.0, 0.0}, MapPoint{viewWidth, 0.0},
                                              MapPoint{0.0, viewHeight}, MapPoint{viewWidth, viewHeight}};
    // The bounds start inverted, so the first corner sets both the minimum and the maximum.
    std::int64_t minColumn = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxColumn = std::numeric_limits<std::int64_t>::min();
    std::int64_t minRow = minColumn;
    std::int64_t maxRow = maxColumn;
    for (const MapPoint& v : viewCorners) {
        const MapPoint mapPoint{(v.x - offset.x) / scale, (v.y - offset.y) / scale};
        const auto [column, row] = globalAt(hexRadius, mapPoint);
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
    }
    // Saturating keeps a bound near the int64 limits from wrapping round and turning the range
    // inside out.
    return HexRange{saturatingSub(minColumn, margin), saturatingAdd(maxColumn, margin),
                    saturatingSub(minRow, margin), saturatingAdd(maxRow, margin)};
}

HexLayout::Cube HexLayout::axial(const GalacticCoordinates& coordinates) {
    const std::int64_t x = globalColumn(coordinates);
    // Undoes the row shift that globalAt adds, with the same floor division: column 3, row 2 gives
    // z = 2 - 1 = 1, and column -1, row 0 gives z = 0 + 1 = 1.
    return {x, wrappingSub(globalRow(coordinates), floorDiv(x, 2))};
}

HexLayout::CubeTriple HexLayout::cube(const GalacticCoordinates& coordinates) {
    const Cube a = axial(coordinates);
    return {a.x, wrappingSub(wrappingSub(0, a.x), a.z), a.z};
}

std::int64_t HexLayout::distance(const GalacticCoordinates& a, const GalacticCoordinates& b) {
    return distance(cube(a), cube(b));
}

std::int64_t HexLayout::distance(const CubeTriple& p, const CubeTriple& q) {
    // The half sum of the three differences may pass 2^64 for far-apart hexes read from files.
    __extension__ using Wide = unsigned __int128;
    // Since the components of a cube sum to zero, the three differences add up to twice the number
    // of steps: (0, 0, 0) to (3, -4, 1) gives 3 + 4 + 1 = 8, so 4 steps.
    const Wide sum =
        Wide{absDifference(p.x, q.x)} + Wide{absDifference(p.y, q.y)} + Wide{absDifference(p.z, q.z)};
    const Wide half = sum / 2;
    const auto max = static_cast<Wide>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(half > max ? max : half);
}

HexLayout::CubeTriple HexLayout::cubeRound(double x, double y, double z) {
    const double rx = std::round(x);
    const double ry = std::round(y);
    const double rz = std::round(z);
    const double dx = std::fabs(rx - x);
    const double dy = std::fabs(ry - y);
    const double dz = std::fabs(rz - z);
    CubeTriple c{toInt64(rx), toInt64(ry), toInt64(rz)};
    // Rounding each component alone can break the zero sum: (0.4, 0.4, -0.8) rounds to (0, 0, -1).
    // Here x and y share the largest error, and as x must be strictly worst to be replaced, y is
    // rebuilt as 1, giving (0, 1, -1). Any tie for the largest error goes to the later component.
    if (dy < dx && dz < dx) {
        c.x = wrappingSub(wrappingSub(0, c.y), c.z);
    } else if (dz < dy) {
        c.y = wrappingSub(wrappingSub(0, c.x), c.z);
    } else {
        c.z = wrappingSub(wrappingSub(0, c.x), c.y);
    }
    return c;
}

}  // namespace orv
