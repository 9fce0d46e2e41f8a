#pragma once
// How a view that shows one Traveller reads it and writes what the user changes in place: the
// record as it stands now, and one current characteristic value set by id (never a whole copy,
// so a change saved elsewhere meanwhile survives). Its owner decides where the record lives and
// when it is saved.

#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerStatBlock.h"

#include <cstdint>
#include <functional>

namespace orv {

struct TravellerBinding {
    // The record now; a blank one with the bound id once it has gone.
    std::function<Traveller()> read;
    // Sets one current value; false when nothing was written (the record has gone, or already
    // holds that value).
    std::function<bool(Characteristic, std::int64_t)> setCurrentValue;
};

// A binding to a copy that never changes (the PDF sheet's).
TravellerBinding constantTravellerBinding(Traveller traveller);

}  // namespace orv
