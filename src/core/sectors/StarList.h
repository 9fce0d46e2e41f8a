#pragma once
// The stars of a sector row: "G2 V M3 V", "F7 V BD M3 V", classic "G3II" and white dwarfs "D".

#include "core/model/Star.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

// A system holds at most the primary and one companion per free companion orbit (15 to 20).
inline constexpr std::size_t kMaxImportedStars = 7;

// The stars in order, the first the primary at orbit P, the others at distinct orbits 15 to 20;
// stars beyond the free orbits are left out. Brown dwarfs, black holes, neutron stars, pulsars
// and unreadable tokens are skipped. Masses and orbits are drawn from RandomSource.
std::vector<Star> parseStars(std::string_view stars);

// A G2 V primary at orbit P with a drawn mass, named "A".
Star defaultStar();

}  // namespace orv::TravellerMapImporter
