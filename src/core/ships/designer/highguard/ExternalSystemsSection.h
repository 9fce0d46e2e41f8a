#pragma once
// The "External Systems" group of the High Guard block: breaching tube, docking clamps, grappling
// arms and the tow cable, whose size follows the hull.

namespace orv {

struct HighGuardSection;

const HighGuardSection& externalSystemsSection();

}  // namespace orv
