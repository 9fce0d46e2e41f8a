#pragma once
// One line of a design's power allocation while it jumps: a system, the power it draws at full
// power and whether it gets full, half or no power.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace orv {

struct PowerAllocationEntry {
    enum class Status { full, half, off };

    std::string label;  // the system's name, also the line's identity
    double fullPower = 0;
    Status status = Status::off;

    // fullPower for full, half of it for half, 0 for off.
    double drawnPower() const;

    friend bool operator==(const PowerAllocationEntry&, const PowerAllocationEntry&) = default;
};

// "full", "half", "off".
std::string_view toString(PowerAllocationEntry::Status status);

}  // namespace orv

template <>
struct std::hash<orv::PowerAllocationEntry> {
    std::size_t operator()(const orv::PowerAllocationEntry& entry) const noexcept;
};
