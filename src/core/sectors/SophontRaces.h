#pragma once
// Which race a sector row names: sophont names and codes in the remarks, allegiance codes, and
// the four-letter code of a race's faction.

#include "core/model/Race.h"

#include <optional>
#include <string_view>

namespace orv::TravellerMapImporter {

// Lower-case sophont name ("humaniti", "k'kree") to race.
std::optional<Race> raceBySophontName(std::string_view lowerCaseName);
// Lower-case four-letter sophont code ("huma", "k'kr") to race.
std::optional<Race> raceBySophontCode(std::string_view lowerCaseCode);
// Two-letter allegiance code, case included ("Im", "Zh"), to race.
std::optional<Race> raceForAllegianceCode(std::string_view code);
// The four-letter sophont code of seven races ("Asla" for aslan); none for the others.
std::optional<std::string_view> sophontCodeByRace(const Race& race);

// The race of the remark token with the highest population digit: "(Name)d" tokens (digit 9
// when none follows) and five-character "Codd" tokens; the first of equal digits wins.
std::optional<Race> raceFromRemarks(std::string_view remarks);
// The race of an allegiance code: characters 3-4 first for "Na…" and "Cs…" codes of four or
// more characters, else the first two.
std::optional<Race> raceFromAllegiance(std::string_view code);

}  // namespace orv::TravellerMapImporter
