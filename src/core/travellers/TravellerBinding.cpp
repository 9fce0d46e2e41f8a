/*
 * Keeps the given Traveller as one shared const record, so copies of the binding read the same
 * one, and pairs it with a setter that writes nothing.
 */
#include "core/travellers/TravellerBinding.h"

#include <memory>

namespace orv {

TravellerBinding constantTravellerBinding(Traveller traveller) {
    auto held = std::make_shared<const Traveller>(std::move(traveller));
    return {[held] { return *held; }, [](Characteristic, std::int64_t) { return false; }};
}

}  // namespace orv
