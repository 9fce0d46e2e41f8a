#pragma once
// What the passenger, freight and mail sections show and the notes their bookings write.
// Numbers are plain digits (they go into notes, which are Markdown). A total that leaves the
// 64-bit range has no value: its row shows kNoTotalText and the booking is refused.

#include "core/trade/TradeDestination.h"
#include "core/trade/TradeOffers.h"
#include "core/trade/TradeTables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct ShipDesign;

inline constexpr std::string_view kNoTotalText = "—";
inline constexpr std::int64_t kMailCreditsPerContainer = 25000;
inline constexpr std::int64_t kMailTonsPerContainer = 5;

// "High Passage" … "Low Passage".
std::string_view passageClassDisplayName(TradeTables::PassageClass passageClass);
// "Major", "Minor", "Incidental".
std::string freightSizeDisplayName(FreightLot::Size size);

// count × unit price, none past the 64-bit range.
std::optional<std::int64_t> bookingTotal(std::int64_t count, std::int64_t creditsEach);
// "Cr" and the total, or kNoTotalText.
std::string totalText(const std::optional<std::int64_t>& total);

// "1 offer", "2 offers"; "1 lot", "3 lots"; "1 container", "2 containers".
std::string countedText(std::int64_t n, std::string_view singular);

// The candidates that have something bound for them, in candidate order: those of `destinations`
// (one per offer) that are listed. Offers bound elsewhere belong to no group.
std::vector<TradeDestination> destinationGroups(const std::vector<TradeDestination>& candidates,
                                                const std::vector<GalacticCoordinates>& destinations);
// A section's "At focus" label: something is bound for the focused destination.
bool boundForFocus(const std::vector<GalacticCoordinates>& destinations,
                   const std::optional<GalacticCoordinates>& focus);
// A passenger group's "1 jump" badge: the ship's jump rating reaches the candidate.
bool withinOneJump(const ShipDesign* ship, std::int64_t parsecs);
// The cargo space line's figures: the hull's spare tons cut toward zero (no containers, no
// manifest), and the tons of every lot offered (saturating).
std::int64_t hullFreeTons(const ShipDesign& ship);
std::int64_t offeredFreightTons(const std::vector<FreightLot>& lots);
// "Regina — 2 PC" (or "LY" off the Traveller scale).
std::string destinationGroupTitle(const TradeDestination& candidate, bool travellerScale);

// The offers bound for `destination`, in market order; sorted by passage class for the rows.
std::vector<PassengerOffer> passengerGroupRows(const std::vector<PassengerOffer>& offers,
                                               const GalacticCoordinates& destination);
std::vector<FreightLot> freightGroupRows(const std::vector<FreightLot>& lots, const GalacticCoordinates& destination);

// A note's title and Markdown content.
struct TradeNoteText {
    std::string title;
    std::string content;
};
// Passengers: `booked` of the offer's count; the total is booked × fare.
TradeNoteText passengerNote(const PassengerOffer& offer, std::int64_t booked, std::int64_t total,
                            std::string_view destinationName);
TradeNoteText freightNote(const FreightLot& lot, std::int64_t total, std::string_view destinationName);
// Mail: no destination name is "an unspecified destination".
TradeNoteText mailNote(std::int64_t containers, std::int64_t total, std::optional<std::string_view> destinationName);

// "Mail: 2 containers available — Cr25,000 each, 5 tons each, all-or-none."
std::string mailLineText(std::int64_t containers);
// "Ship capacity: 3"; "No ship selected".
std::string passengerCapacityText(bool hasShip, std::int64_t capacity);
// "Ship cargo space: 20 tons (offered lots total 35 tons across every destination)."
std::string cargoSpaceLineText(std::int64_t hullFreeTons, std::int64_t offeredTons);

}  // namespace orv
