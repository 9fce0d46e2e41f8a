#pragma once
// The "Structure" group of the High Guard block: armoured bulkheads, the adjustable hull and the
// pressure hull, each with what it takes and costs.

namespace orv {

struct HighGuardSection;

const HighGuardSection& structureSection();

}  // namespace orv
