/*
 * Works out a berthing fee from a roll kept in free-text notes, and the texts shown around it. The
 * notes are searched for the roll line, its number is read strictly, and the roll times the
 * starport's rate gives the fee. A missing roll, an unreadable one or an overflow travels on as an
 * empty optional, which the button label and the payment both accept. Nothing here stores
 * anything: callers get the new notes or balance back and must save them.
 */
#include "core/campaign/screen/BerthingFees.h"

#include "core/model/HexData.h"
#include "core/model/WorldData.h"
#include "core/util/CheckedMath.h"

#include <charconv>

namespace orv {
namespace {

// Space, tab and the other Unicode space separators (Zs), as UTF-8.
std::size_t horizontalSpaceAt(std::string_view s, std::size_t i) {
    // Plain char may be signed; a byte such as 0xE2 would then be negative and match none of the
    // constants below.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t')
        return 1;
    const auto at = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    if (c == 0xC2 && at(1) == 0xA0)
        return 2;  // no-break space
    if (c == 0xE1 && at(1) == 0x9A && at(2) == 0x80)
        return 3;  // ogham space mark
    if (c == 0xE2 && at(1) == 0x80 && (at(2) <= 0x8A || at(2) == 0xAF))
        return 3;  // en quad … hair space, narrow no-break space
    if (c == 0xE2 && at(1) == 0x81 && at(2) == 0x9F)
        return 3;  // medium mathematical space
    if (c == 0xE3 && at(1) == 0x80 && at(2) == 0x80)
        return 3;  // ideographic space
    return 0;
}

std::string_view trimmedHorizontalSpace(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = horizontalSpaceAt(s, 0);
        if (n == 0)
            break;
        s.remove_prefix(n);
    }
    // From the end: step back over any trailing separator (1 to 3 bytes).
    bool trimmed = true;
    while (!s.empty() && trimmed) {
        trimmed = false;
        for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
            // A separator counts only if it ends exactly at the end of the text. For "4" and a
            // no-break space (C2 A0), n = 1 looks at A0 and finds nothing, then n = 2 finds the
            // pair and cuts both bytes.
            if (horizontalSpaceAt(s, s.size() - n) == n) {
                s.remove_suffix(n);
                trimmed = true;
                break;
            }
        }
    }
    return s;
}

std::optional<std::int64_t> readRoll(std::string_view text) {
    bool negative = false;
    // The sign is taken off by hand because the digits are parsed as unsigned, for which
    // from_chars accepts no sign.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The number must fill the whole text, so "4 dice" is refused rather than read as 4.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr std::uint64_t maxPositive = static_cast<std::uint64_t>(INT64_MAX);
    if (negative) {
        if (magnitude > maxPositive + 1)
            return std::nullopt;
        // The lowest value has a magnitude one above INT64_MAX, so it cannot be made by negating a
        // positive int64 and is returned directly.
        return magnitude == maxPositive + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > maxPositive)
        return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::int64_t berthingRate(Starport starport) {
    // Without a default case a compiler can warn when a new starport type has no rate; the return
    // after the switch covers values outside the enum.
    switch (starport) {
    case Starport::typeA: return 1000;
    case Starport::typeB: return 500;
    case Starport::typeC: return 100;
    case Starport::typeD: return 10;
    case Starport::typeF: return 500;
    case Starport::typeG: return 10;
    case Starport::typeE:
    case Starport::typeX:
    case Starport::typeH:
    case Starport::typeY: return 0;
    }
    return 0;
}

bool berthingPayable(Starport starport) { return berthingRate(starport) > 0; }

std::optional<std::int64_t> storedBerthingRoll(std::string_view notes) {
    while (!notes.empty()) {
        const std::size_t end = notes.find('\n');
        const std::string_view line = notes.substr(0, end);
        notes = end == std::string_view::npos ? std::string_view() : notes.substr(end + 1);
        // The first line with the prefix decides, even if it does not read: "Berthing roll: x"
        // followed by "Berthing roll: 4" gives none.
        if (line.substr(0, kBerthingRollPrefix.size()) == kBerthingRollPrefix)
            return readRoll(trimmedHorizontalSpace(line.substr(kBerthingRollPrefix.size())));
    }
    return std::nullopt;
}

// Does not replace an older roll line, and storedBerthingRoll would still read that one first, so
// append only when the notes hold none.
std::string notesWithBerthingRoll(std::string_view notes, std::int64_t roll) {
    std::string result(notes);
    if (!result.empty())
        result += '\n';
    result += kBerthingRollPrefix;
    result += std::to_string(roll);
    return result;
}

std::optional<std::int64_t> berthingRollOf(const HexData* universeRecord, const HexData& campaignCopy) {
    // A universe record without a roll gives none; the campaign's copy is not tried as a second
    // choice.
    return storedBerthingRoll(universeRecord != nullptr ? universeRecord->notes : campaignCopy.notes);
}

std::optional<std::int64_t> berthingFee(std::int64_t roll, Starport starport) {
    // A roll of 4 at a type B starport costs 4 × 500 = 2000.
    return checkedMul(roll, berthingRate(starport));
}

bool canPayBerthingFee(TravelState state, const WorldData* world) {
    return (state == TravelState::landed || state == TravelState::docked) && world != nullptr &&
           berthingPayable(world->uwp.starport);
}

std::string berthingButtonLabel(std::optional<std::int64_t> fee) {
    if (!fee)
        return "Berthing Fees";
    return "Berthing Fees (Cr" + std::to_string(*fee) + ")";
}

BerthingPayment payBerthingFee(std::int64_t commonCredits, std::optional<std::int64_t> fee) {
    // A missing fee and an overflowing balance both end as no balance, so one test refuses both,
    // and past it the fee is known to be set. Paying 2000 out of 1500 is accepted and leaves -500.
    const std::optional<std::int64_t> balance = fee ? checkedSub(commonCredits, *fee) : std::nullopt;
    if (!balance)
        return BerthingPayment{std::nullopt, std::string(kOutOfRangeRefusal)};
    return BerthingPayment{balance, "Paid Cr" + std::to_string(*fee) + " in berthing fees."};
}

std::string wikiLookUpName(const HexData& hex, const WorldData& world) {
    return world.name.empty() ? hex.starSystem.name : world.name;
}

std::string wikiLookUpHelp(const HexData& hex, const WorldData& world) {
    return "Look up " + wikiLookUpName(hex, world) + " in the Traveller Wiki.";
}

std::string worldInfoHelp(const WorldData& world) {
    return "Opens the full world info for " + (world.name.empty() ? std::string("this body") : world.name) + ".";
}

}  // namespace orv
