#pragma once
// The words shown beside each UWP code: on the fact sheet, in the editor's pickers and on the
// reference page. Codes outside a table read "Undefined" (the law level reads "Extreme").

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

struct UWP;

std::string_view starportQuality(const UWP& uwp);
std::string_view sizeDescription(std::int64_t size);
std::string_view atmosphereDescription(std::int64_t atmosphere);
std::string_view pressureText(const UWP& uwp);
std::string_view gearRequired(const UWP& uwp);
std::string_view hydrographicsDescription(std::int64_t hydrographics);
std::string_view populationWords(std::int64_t population);
// populationCount (UWP.h) in the locale's compact notation, e.g. "3M".
std::string populationText(const UWP& uwp);
std::string_view governmentName(std::int64_t government);
std::string_view governmentDescription(const UWP& uwp);
std::string_view lawLevelDescription(std::int64_t lawLevel);
// Surface gravity in G with two decimals in the locale's form; "Negligible" or "Varies" at the ends.
std::string gravityText(const UWP& uwp);
// "K: Naval Base, S: Scout Base": each base's code and name in code order; "None" without bases.
std::string basesText(const UWP& uwp);

}  // namespace orv
