#pragma once
// What a campaign's ship carries: everything booked or bought, in the order added, and the fuel
// in its own tanks and its auxiliary tanks. Each campaign holds one, stored with it.

#include "core/ships/ManifestEntry.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct ShipManifest {
    // Which pair of auxiliary fuel figures a screen means; never stored.
    enum class AuxiliaryTank { dropTank, collapsibleTank, container };
    static constexpr std::size_t kAuxiliaryTankCount = 3;

    // The berth groups of passengerEntries.
    static constexpr int kHighBerths = 0;
    static constexpr int kMiddleAndBasicBerths = 1;
    static constexpr int kLowBerths = 2;

    std::optional<Uuid> shipDesignID;  // the design the contents were booked against
    std::vector<ManifestEntry> entries;
    double refinedFuelTons = 0;
    double unrefinedFuelTons = 0;
    double dropTankRefinedFuelTons = 0;
    double dropTankUnrefinedFuelTons = 0;
    bool dropTankJettisoned = false;
    double collapsibleTankRefinedFuelTons = 0;
    double collapsibleTankUnrefinedFuelTons = 0;
    double containerRefinedFuelTons = 0;
    double containerUnrefinedFuelTons = 0;

    // Passengers aboard in a berth group (0 high, 1 middle and basic, 2 low); a passenger entry
    // without a class is in none. Saturates.
    std::int64_t passengerEntries(int berthGroup) const;
    // Credits still to be received for freight and mail not yet collected; none when the sum
    // leaves the 64-bit range (a hand-edited file), never a wrapped or saturated figure.
    std::optional<std::int64_t> revenueDue() const;
    // The price paid for all the cargo aboard; none when it leaves the 64-bit range.
    std::optional<std::int64_t> cargoValue() const;

    friend bool operator==(const ShipManifest&, const ShipManifest&) = default;
};

const std::array<ShipManifest::AuxiliaryTank, ShipManifest::kAuxiliaryTankCount>& allAuxiliaryTanks();

// Every key optional (absent or null: the empty manifest's value); one entry that fails fails
// the whole manifest. Throws JsonDecodeError.
ShipManifest readShipManifest(const JsonValue& json);
// "shipDesignID" is left out when it is none.
void writeJson(JsonWriter& w, const ShipManifest& manifest);

}  // namespace orv

template <>
struct std::hash<orv::ShipManifest> {
    std::size_t operator()(const orv::ShipManifest& manifest) const noexcept;
};
