#pragma once
// The "Modular Hull" group of the High Guard block: the modular share of the hull and a
// standalone module, with their tons and prices.

namespace orv {

struct HighGuardSection;

const HighGuardSection& modularHullSection();

}  // namespace orv
