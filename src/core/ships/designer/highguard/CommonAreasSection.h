#pragma once
// The "Common Areas" group of the High Guard block: entertainment, brewery, kitchen, hot tub,
// swimming pool, theatre, wet bar and zero-G room controls.

namespace orv {

struct HighGuardSection;

const HighGuardSection& commonAreasSection();

}  // namespace orv
