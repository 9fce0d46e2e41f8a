#pragma once
// The "Advanced Software" group of the High Guard block: the programs beyond Step 6's four, each
// with its bandwidth and price. They edit the design's software, so Step 6's totals and its
// bandwidth warning count them.

namespace orv {

struct HighGuardSection;

const HighGuardSection& advancedSoftwareSection();

}  // namespace orv
