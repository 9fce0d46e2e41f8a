/*
 * Turns trade figures into the strings, groups and rows that the booking sections show, and into
 * the titles and Markdown bodies of booking notes. The functions keep no state: each works from
 * its arguments and returns new values, so rows and groups are copies that don't follow later
 * market changes. Lists are built by filtering on destination coordinates, while prices go through
 * a checked product that can come back empty. The note builders take a finished total instead of
 * multiplying again, so the caller must have dealt with overflow first.
 */
#include "core/trade/screen/TradeBookingTexts.h"

#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeOrderings.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace orv {

namespace {

// Changes ASCII letters only and leaves other bytes as they are, so the result doesn't depend on
// the locale. The notes use it to fit a display name into a sentence: "High Passage" becomes "high
// passage".
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string_view passageClassDisplayName(TradeTables::PassageClass passageClass) {
    switch (passageClass) {
        case TradeTables::PassageClass::high: return "High Passage";
        case TradeTables::PassageClass::middle: return "Middle Passage";
        case TradeTables::PassageClass::basic: return "Basic Passage";
        case TradeTables::PassageClass::low: return "Low Passage";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new class isn't handled.
    return "Passage";
}

std::string freightSizeDisplayName(FreightLot::Size size) {
    std::string name(toString(size));
    // The empty check must come first, as name[0] is read next. A first character that isn't a
    // lower-case ASCII letter stays unchanged.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Also used for mail tonnage, not just credits: 3 containers at 5 tons each give 15. Callers must
// test the result before using it.
std::optional<std::int64_t> bookingTotal(std::int64_t count, std::int64_t creditsEach) {
    return checkedMul(count, creditsEach);
}

std::string totalText(const std::optional<std::int64_t>& total) {
    return total ? "Cr" + std::to_string(*total) : std::string(kNoTotalText);
}

std::string countedText(std::int64_t n, std::string_view singular) {
    std::string text = std::to_string(n) + " " + std::string(singular);
    // Only 1 is singular, so 0 gives "0 offers". The plural is formed by adding "s", so pass only
    // words that take it.
    if (n != 1)
        text += "s";
    return text;
}

std::vector<TradeDestination> destinationGroups(const std::vector<TradeDestination>& candidates,
                                                const std::vector<GalacticCoordinates>& destinations) {
    // A set, because several offers may share a destination: three offers for one world still give
    // one group. Looping over the candidates rather than the set keeps their order.
    const std::unordered_set<GalacticCoordinates> bound(destinations.begin(), destinations.end());
    std::vector<TradeDestination> groups;
    for (const TradeDestination& candidate : candidates)
        if (bound.contains(candidate.profile.coordinates))
            groups.push_back(candidate);
    return groups;
}

bool boundForFocus(const std::vector<GalacticCoordinates>& destinations,
                   const std::optional<GalacticCoordinates>& focus) {
    // The focus is tested first, so it is dereferenced only when there is one; without a focus the
    // answer is false.
    return focus && std::find(destinations.begin(), destinations.end(), *focus) != destinations.end();
}

bool withinOneJump(const ShipDesign* ship, std::int64_t parsecs) {
    // The limit is inclusive: a rating of 2 reaches 2 parsecs but not 3. No ship gives false.
    return ship && ship->jumpDriveRating >= parsecs;
}

std::int64_t hullFreeTons(const ShipDesign& ship) {
    const double space = ship.cargoSpace();
    // Written as a negated comparison so that NaN also ends up here, along with zero and negative
    // space.
    if (!(space > 0))
        return 0;
    // As a double this literal rounds up to 2^63, one past the largest 64-bit count. Catching it
    // here keeps the cast below in range, where it would otherwise be undefined.
    if (space >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::trunc(space));
}

std::int64_t offeredFreightTons(const std::vector<FreightLot>& lots) {
    std::int64_t tons = 0;
    for (const FreightLot& lot : lots)
        tons = saturatingAdd(tons, lot.tons);
    return tons;
}

std::string destinationGroupTitle(const TradeDestination& candidate, bool travellerScale) {
    // The flag picks only the unit; the number is printed as the candidate holds it.
    return candidate.profile.systemName + " — " + std::to_string(candidate.parsecs) + (travellerScale ? " PC" : " LY");
}

std::vector<PassengerOffer> passengerGroupRows(const std::vector<PassengerOffer>& offers,
                                               const GalacticCoordinates& destination) {
    std::vector<PassengerOffer> rows;
    for (const PassengerOffer& offer : offers)
        if (offer.destination == destination)
            rows.push_back(offer);
    // Stable, so offers that passageClassOrder ranks equal stay in market order.
    std::stable_sort(rows.begin(), rows.end(), passageClassOrder);
    return rows;
}

std::vector<FreightLot> freightGroupRows(const std::vector<FreightLot>& lots, const GalacticCoordinates& destination) {
    std::vector<FreightLot> rows;
    for (const FreightLot& lot : lots)
        if (lot.destination == destination)
            rows.push_back(lot);
    return rows;
}

// The offer must carry its count from before the booking, since the remainder is worked out from
// it. With a count of 5 and 3 booked, the note says "3 of 5" and that 2 are still seeking passage.
TradeNoteText passengerNote(const PassengerOffer& offer, std::int64_t booked, std::int64_t total,
                            std::string_view destinationName) {
    const std::string className(passageClassDisplayName(offer.passageClass));
    const std::string where = lowered(className) + " to " + std::string(destinationName);
    const std::string money =
        "Cr" + std::to_string(offer.creditsEach) + " each — **Cr" + std::to_string(total) + " total**.";
    TradeNoteText note;
    note.title = className + " to " + std::string(destinationName);
    const std::int64_t remaining = offer.count - booked;
    // A fully booked offer gets the short sentence, with no mention of capacity or of passengers
    // left behind.
    if (remaining < 1)
        note.content = std::to_string(booked) + " passenger(s) booked " + where + ", " + money;
    else
        note.content = std::to_string(booked) + " of " + std::to_string(offer.count) + " passenger(s) booked " +
                       where + " — ship capacity allowed only " + std::to_string(booked) + ". " + money + " " +
                       std::to_string(remaining) + " still seeking passage.";
    return note;
}

// Here the total is what the delivery will pay, so the note calls it due, unlike the passenger
// note.
TradeNoteText freightNote(const FreightLot& lot, std::int64_t total, std::string_view destinationName) {
    const std::string size = freightSizeDisplayName(lot.size);
    TradeNoteText note;
    note.title = size + " freight to " + std::string(destinationName);
    note.content = std::to_string(lot.tons) + " tons of " + lowered(size) + " freight accepted for " +
                   std::string(destinationName) + ", Cr" + std::to_string(lot.creditsPerTon) + "/ton — **Cr" +
                   std::to_string(total) + " total due on delivery**.";
    return note;
}

TradeNoteText mailNote(std::int64_t containers, std::int64_t total, std::optional<std::string_view> destinationName) {
    TradeNoteText note;
    note.title = "Mail Contract";
    // The unit price is written out in the text here and in mailLineText, so a change to
    // kMailCreditsPerContainer must be made in both strings too.
    note.content = std::to_string(containers) + " mail container(s) accepted for " +
                   std::string(destinationName ? *destinationName : "an unspecified destination") +
                   ", Cr25,000 each — **Cr" + std::to_string(total) + " total due on delivery**.";
    return note;
}

std::string mailLineText(std::int64_t containers) {
    return "Mail: " + countedText(containers, "container") + " available — Cr25,000 each, 5 tons each, all-or-none.";
}

std::string passengerCapacityText(bool hasShip, std::int64_t capacity) {
    // Without a ship the capacity argument is ignored, so a 0 isn't shown as if a ship were full.
    return hasShip ? "Ship capacity: " + std::to_string(capacity) : std::string("No ship selected");
}

std::string cargoSpaceLineText(std::int64_t hullFreeTons, std::int64_t offeredTons) {
    return "Ship cargo space: " + std::to_string(hullFreeTons) + " tons (offered lots total " +
           std::to_string(offeredTons) + " tons across every destination).";
}

}  // namespace orv
