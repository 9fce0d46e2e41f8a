/*
 * Works out the power an allocation line draws from its status, gives each status its text, and
 * hashes the same three fields that the defaulted equality compares.
 */
#include "core/ships/model/PowerAllocationEntry.h"

#include "core/util/HashCombine.h"

namespace orv {

double PowerAllocationEntry::drawnPower() const {
    switch (status) {
        case Status::full:
            return fullPower;
        case Status::half:
            return fullPower * 0.5;
        case Status::off:
            return 0;
    }
    // Reached only if status holds a value outside the enum's three; such a line draws nothing,
    // like off.
    return 0;
}

std::string_view toString(PowerAllocationEntry::Status status) {
    switch (status) {
        case PowerAllocationEntry::Status::full:
            return "full";
        case PowerAllocationEntry::Status::half:
            return "half";
        case PowerAllocationEntry::Status::off:
            return "off";
    }
    return "off";
}

}  // namespace orv

std::size_t std::hash<orv::PowerAllocationEntry>::operator()(
    const orv::PowerAllocationEntry& e) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, e.label);
    orv::hashField(seed, e.fullPower);
    orv::hashField(seed, e.status);
    return seed;
}
