#pragma once
// What a market offers: groups of passengers, freight lots and lots of speculative cargo, each
// identified by its id so bookings can name it.

#include "core/model/GalacticCoordinates.h"
#include "core/trade/TradeTables.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;
struct TradeGood;

// Passengers of one class who want to travel to one destination.
struct PassengerOffer {
    Uuid id;
    GalacticCoordinates destination;
    TradeTables::PassageClass passageClass = TradeTables::PassageClass::high;
    std::int64_t count = 0;
    std::int64_t creditsEach = 0;

    friend bool operator==(const PassengerOffer&, const PassengerOffer&) = default;
};

// One lot of freight bound for one destination.
struct FreightLot {
    enum class Size { major, minor, incidental };
    static constexpr std::size_t kSizeCount = 3;

    Uuid id;
    GalacticCoordinates destination;
    Size size = Size::major;
    std::int64_t tons = 0;
    std::int64_t creditsPerTon = 0;

    friend bool operator==(const FreightLot&, const FreightLot&) = default;
};

const std::array<FreightLot::Size, FreightLot::kSizeCount>& allFreightLotSizes();
std::string_view toString(FreightLot::Size size);  // the case name, also the stored text
std::optional<FreightLot::Size> parseFreightLotSize(std::string_view text);

// One lot of speculative cargo a supplier offers.
struct CargoOffer {
    Uuid id;
    std::int64_t goodD66 = 0;
    std::int64_t tons = 0;
    std::int64_t purchasePricePerTon = 0;
    bool illegal = false;  // offered by a black-market supplier

    // The row of the goods table with goodD66, or null.
    const TradeGood* tradeGood() const;

    friend bool operator==(const CargoOffer&, const CargoOffer&) = default;
};

// Every key of each is required; throws JsonDecodeError.
PassengerOffer readPassengerOffer(const JsonValue& json);
FreightLot readFreightLot(const JsonValue& json);
CargoOffer readCargoOffer(const JsonValue& json);
void writeJson(JsonWriter& w, const PassengerOffer& offer);
void writeJson(JsonWriter& w, const FreightLot& lot);
void writeJson(JsonWriter& w, const CargoOffer& offer);

}  // namespace orv

template <>
struct std::hash<orv::PassengerOffer> {
    std::size_t operator()(const orv::PassengerOffer& offer) const noexcept;
};
template <>
struct std::hash<orv::FreightLot> {
    std::size_t operator()(const orv::FreightLot& lot) const noexcept;
};
template <>
struct std::hash<orv::CargoOffer> {
    std::size_t operator()(const orv::CargoOffer& offer) const noexcept;
};
