/*
 * Formats the counts, tons and prices of market rows and works out row totals with overflow
 * checks. An empty total means the sum can't be used, and rowTotalText then shows kNoTotalText
 * without the word "total".
 */
#include "core/trade/screen/TradeMarketTexts.h"

#include "core/trade/screen/TradeBookingTexts.h"
#include "core/util/CheckedMath.h"

#include <algorithm>

namespace orv::TradeMarketTexts {

std::string countInParentheses(std::size_t n) {
    return "(" + std::to_string(n) + ")";
}

std::string paxText(std::int64_t count) {
    return std::to_string(count) + " pax";
}

std::string tonsText(std::int64_t tons) {
    return std::to_string(tons) + " tons";
}

std::string creditsEachText(std::int64_t credits) {
    return "Cr" + std::to_string(credits) + " each";
}

std::string creditsPerTonText(std::int64_t credits) {
    return "Cr" + std::to_string(credits) + "/ton";
}

std::string rowTotalText(const std::optional<std::int64_t>& total) {
    return total ? totalText(total) + " total" : std::string(kNoTotalText);
}

std::optional<std::int64_t> passengerRowTotal(const PassengerOffer& offer, std::int64_t capacity,
                                              const std::optional<std::int64_t>& commonCredits) {
    const std::optional<std::int64_t> total = bookingTotal(offer.count, offer.creditsEach);
    // Only passengers within capacity would be booked. With 8 on offer and room for 5, the fares
    // of 5 are tested against the common credits, yet the total returned is for all 8. With no
    // room or no credits given, that test is skipped.
    const std::int64_t booked = std::min(offer.count, capacity);
    if (!total || !commonCredits || booked < 1)
        return total;
    const std::optional<std::int64_t> fares = bookingTotal(booked, offer.creditsEach);
    if (!fares || !checkedAdd(*commonCredits, *fares))
        return std::nullopt;
    return total;
}

// Credits and tons must both stay in range for the mail to be bookable.
bool mailFits(std::int64_t containers) {
    return bookingTotal(containers, kMailCreditsPerContainer) && bookingTotal(containers, kMailTonsPerContainer);
}

std::optional<std::int64_t> cargoLotTotal(const CargoOffer& offer) {
    return checkedMul(offer.tons, offer.purchasePricePerTon);
}

}  // namespace orv::TradeMarketTexts
