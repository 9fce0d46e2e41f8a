#pragma once
// Berthing fees of the world row: one die times the starport's rate, the die rolled once per
// system and kept as a line "Berthing roll: 4" in the notes of the system's hex record, so every
// later payment there, by any campaign, charges the same.

#include "core/campaign/TravelState.h"
#include "core/model/Starport.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct HexData;
struct WorldData;

inline constexpr std::string_view kBerthingRollPrefix = "Berthing roll: ";

// Credits per point of the roll: A 1,000, B 500, C 100, D 10, F 500, G 10; E, X, H and Y 0.
std::int64_t berthingRate(Starport starport);
// A, B, C, D, F and G take fees.
bool berthingPayable(Starport starport);

// The first line beginning "Berthing roll: " (exact case), its rest trimmed of horizontal space
// and read as a whole number with an optional sign; none without such a line or when it does not
// read. Later lines are never consulted.
std::optional<std::int64_t> storedBerthingRoll(std::string_view notes);
// The notes with the roll line appended as their last line.
std::string notesWithBerthingRoll(std::string_view notes, std::int64_t roll);
// The roll of the system: from the open universe's record of the hex when there is one (the roll
// belongs to the system), else from the campaign's copy.
std::optional<std::int64_t> berthingRollOf(const HexData* universeRecord, const HexData& campaignCopy);

// roll × rate; none when it leaves the 64-bit range.
std::optional<std::int64_t> berthingFee(std::int64_t roll, Starport starport);
// Landed or docked at a world whose starport takes fees.
bool canPayBerthingFee(TravelState state, const WorldData* world);

// "Berthing Fees" without a fee, else "Berthing Fees (Cr2000)".
std::string berthingButtonLabel(std::optional<std::int64_t> fee);
// The Common Credits after paying `fee` (the balance may go below zero), or the refusal when the
// fee or the balance does not fit 64 bits.
struct BerthingPayment {
    std::optional<std::int64_t> commonCredits;  // none: refused, nothing changes
    std::string message;
};
BerthingPayment payBerthingFee(std::int64_t commonCredits, std::optional<std::int64_t> fee);

// The name the wiki is asked for: the world's name, else the system's.
std::string wikiLookUpName(const HexData& hex, const WorldData& world);
// "Look up Regina in the Traveller Wiki."
std::string wikiLookUpHelp(const HexData& hex, const WorldData& world);
// "Opens the full world info for Regina." ("this body" for an unnamed world).
std::string worldInfoHelp(const WorldData& world);

inline constexpr std::string_view kBerthingHelp =
    "Pays this week's berthing fee \u2014 1D \u00d7 the starport's rate, rolled once per system and reused "
    "after. Only charged when the referee presses it.";
inline constexpr std::string_view kOutOfRangeRefusal = "Nothing was paid: the amount is out of range.";

}  // namespace orv
