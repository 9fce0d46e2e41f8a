// Arbitrary 64-bit coordinates through the coordinate texts and the hex geometry: nothing may
// overflow, and the conversions must agree with each other on every input.
#include "core/model/GalacticCoordinates.h"
#include "core/model/HexCorner.h"
#include "core/model/HexLayout.h"
#include "core/util/CheckedMath.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool within(std::int64_t v, std::int64_t limit) {
    return v > -limit && v < limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    FuzzedDataProvider in(data, size);
    const GalacticCoordinates a{in.ConsumeIntegral<std::int64_t>(), in.ConsumeIntegral<std::int64_t>(),
                                in.ConsumeIntegral<std::int64_t>(), in.ConsumeIntegral<std::int64_t>()};
    const GalacticCoordinates b{in.ConsumeIntegral<std::int64_t>(), in.ConsumeIntegral<std::int64_t>(),
                                in.ConsumeIntegral<std::int64_t>(), in.ConsumeIntegral<std::int64_t>()};
    const double radius = in.ConsumeFloatingPointInRange<double>(0.5, 500.0);
    const HexLayout layout{radius};

    // Texts never fail, whatever the numbers.
    check(!a.description().empty());
    check(a.subsectorLetter().size() == 1);
    (void)GalacticCoordinates::hexCode(a.column, a.row);

    // Global numbering is a bijection: back and forth gives the same global numbers and a hex inside a
    // sector.
    const std::int64_t column = HexLayout::globalColumn(a);
    const std::int64_t row = HexLayout::globalRow(a);
    const GalacticCoordinates normal = HexLayout::coordinatesFromGlobal(column, row);
    check(normal.column >= 1 && normal.column <= 32 && normal.row >= 1 && normal.row <= 40);
    check(HexLayout::globalColumn(normal) == column && HexLayout::globalRow(normal) == row);

    const auto cube = HexLayout::cube(a);
    check(static_cast<std::uint64_t>(cube.x) + static_cast<std::uint64_t>(cube.y) +
              static_cast<std::uint64_t>(cube.z) ==
          0);
    const std::int64_t distance = HexLayout::distance(a, b);
    check(distance >= 0 && distance == HexLayout::distance(b, a));
    check(HexLayout::distance(a, normal) == 0);

    // Map points: the hex under a centre is that hex while the centre is exact in doubles.
    const MapPoint centre = layout.center(a);
    (void)layout.corners(a);
    const GalacticCoordinates under = layout.coordinatesAt(centre);
    if (within(column, std::int64_t{1} << 40) && within(row, std::int64_t{1} << 40)) {
        check(under == normal);
    }
    (void)layout.coordinatesAt({in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>()});
    (void)HexLayout::cubeRound(in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>(),
                               in.ConsumeFloatingPoint<double>());
    const auto range =
        layout.visibleRange(in.ConsumeIntegral<std::int64_t>(), in.ConsumeFloatingPoint<double>(),
                            in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>(),
                            {in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>()});
    (void)range.isEmpty();

    // Corners anywhere in the plane; a path only between near corners so each input stays fast.
    const HexLayout::Cube cell = HexLayout::axial(a);
    const HexCorner corner = HexCorner::of(cell, {wrappingAdd(cell.x, 1), cell.z},
                                           {wrappingAdd(cell.x, 1), wrappingSub(cell.z, 1)});
    for (const HexCorner& next : hexCornerNeighbours(corner))
        (void)hexCentroid(next.cells, radius);
    if (within(cell.x, std::int64_t{1} << 50) && within(cell.z, std::int64_t{1} << 50)) {
        const auto dx = in.ConsumeIntegralInRange<std::int64_t>(-6, 6);
        const auto dz = in.ConsumeIntegralInRange<std::int64_t>(-6, 6);
        const HexLayout::Cube other{cell.x + dx, cell.z + dz};
        const HexCorner goal = HexCorner::of(other, {other.x, other.z + 1}, {other.x + 1, other.z});
        const auto path = hexCornerPath(corner, goal);
        check(path.front() == corner && path.back() == goal);
    }
    return 0;
}
