#pragma once
// The "Cargo" group of the High Guard block: cargo nets, an external cargo mount (with its
// warning on hulls that may not carry one), a jump net and a loading belt.

namespace orv {

struct HighGuardSection;

const HighGuardSection& cargoSection();

}  // namespace orv
