#pragma once
// The fixed texts of the market area's passenger, freight-and-mail and speculative cargo
// sections, and the cells of their rows. Numbers are plain digits, as in the notes.

#include "core/trade/TradeOffers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv::TradeMarketTexts {

inline constexpr std::string_view kPassengersTitle = "Passengers";
inline constexpr std::string_view kNoPassengers = "No passengers seeking transport right now.";
inline constexpr std::string_view kFreightTitle = "Freight & Mail";
inline constexpr std::string_view kNoFreight = "No freight lots on offer right now.";
inline constexpr std::string_view kCargoTitle = "Speculative Cargo";
inline constexpr std::string_view kCargoHint = "Click on a cargo type to see speculative evaluations.";
inline constexpr std::string_view kNoCargo = "No goods available from this supplier.";
inline constexpr std::string_view kNoEvaluations = "No destinations to evaluate \u2014 generate a market first.";
inline constexpr std::string_view kAtFocus = "At focus";
inline constexpr std::string_view kOneJump = "1 jump";
inline constexpr std::string_view kBook = "Book";
inline constexpr std::string_view kAccept = "Accept";
inline constexpr std::string_view kBuy = "Buy\u2026";
inline constexpr std::string_view kAcceptMailFor = "Accept for\u2026";
inline constexpr std::string_view kUnspecifiedDestination = "Unspecified Destination";
inline constexpr std::string_view kNoShip = "No ship selected";
inline constexpr std::string_view kExceedsCargoSpace = "Exceeds cargo space";

// "(3)": a section header's count.
std::string countInParentheses(std::size_t n);
// "5 pax", "20 tons".
std::string paxText(std::int64_t count);
std::string tonsText(std::int64_t tons);
// "Cr1000 each", "Cr120/ton".
std::string creditsEachText(std::int64_t credits);
std::string creditsPerTonText(std::int64_t credits);
// "Cr3000 total", or "—" for a total past the 64-bit range.
std::string rowTotalText(const std::optional<std::int64_t>& total);
// A passenger row's total, count × fare; none when it leaves the 64-bit range, or when the fares
// its berths allow (`capacity`) would take the campaign's credits past it.
std::optional<std::int64_t> passengerRowTotal(const PassengerOffer& offer, std::int64_t capacity,
                                              const std::optional<std::int64_t>& commonCredits);
// The mail's total and tons both fit 64 bits.
bool mailFits(std::int64_t containers);
// A cargo lot's "Cr… total": its tons × price per ton, checked.
std::optional<std::int64_t> cargoLotTotal(const CargoOffer& offer);

}  // namespace orv::TradeMarketTexts
