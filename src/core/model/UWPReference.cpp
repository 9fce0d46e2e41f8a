/*
 * Turns the codes of a world profile into display text, mostly by using the code as an index into
 * a constant table. The lookups share one bounds-checked helper, except for the law level, which
 * has its own fallback word. Atmosphere, pressure and gear are three tables over the same
 * atmosphere code, and government has two over its code, so such tables must be edited together.
 * Population and gravity figures are computed from the profile and formatted by TextServices, and
 * the bases are joined into a list.
 */
#include "core/model/UWPReference.h"

#include "core/model/UWP.h"
#include "core/util/TextServices.h"

#include <array>
#include <cstddef>

namespace orv {

namespace {

constexpr std::string_view kUndefined = "Undefined";

// The table's own length sets the limit: code 16 finds the last size but is undefined as an
// atmosphere. Negative codes are refused before the cast, which would turn -1 into a huge index.
// The result views constant text, so callers may keep it.
template <std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& table, std::int64_t code) {
    if (code < 0 || code >= static_cast<std::int64_t>(N))
        return kUndefined;
    return table[static_cast<std::size_t>(code)];
}

// From code 1 on, the diameter is the code times 1,600 km, so code 8 reads 12,800 km; code 0 reads
// 800 km instead of zero.
constexpr std::array<std::string_view, 17> kSizes = {
    "800 km (Asteroid)", "1,600 km (Pluto)", "3,200 km (Moon)", "4,800 km (Mercury)", "6,400 km (Mars)",
    "8,000 km",          "9,600 km",         "11,200 km",       "12,800 km (Earth)",  "14,400 km",
    "16,000 km",         "17,600 km",        "19,200 km",       "20,800 km",          "22,400 km",
    "24,000 km",         "25,600 km"};

// Indexed by atmosphere code, like kPressures and kGear below. An entry left out would still
// compile: the later texts would move down one code and the last would become empty.
constexpr std::array<std::string_view, 16> kAtmospheres = {
    "Vacuum (S3)",
    "Trace (S3)",
    "Very Thin, Tainted (P1, S2)",
    "Very Thin (S2)",
    "Thin, Tainted (P1, S1)",
    "Thin (S1)",
    "Standard",
    "Standard, Tainted (P1)",
    "Dense",
    "Dense, Tainted (P1)",
    "Exotic (P1)",
    "Corrosive (C1, P1)",
    "Insiduous (C2, P1)",
    "Dense High (varies)",
    "Thin Low (varies)",
    "Unusual (varies)",
};

// Codes 2 to 9 go in pairs, a tainted and an untainted atmosphere sharing one pressure range; from
// code 10 on no figure is given.
constexpr std::array<std::string_view, 16> kPressures = {
    "0.00",     "0.001-0.09", "0.1-0.42", "0.1-0.42", "0.43-0.7", "0.43-0.7", "0.71-1.49", "0.71-1.49",
    "1.5-2.49", "1.5-2.49",   "Varies",   "Varies",   "Varies",   "Varies",   "Varies",    "Varies"};

constexpr std::string_view kVaccSuit = "Vacc Suit";
constexpr std::string_view kMask = "Survival Mask";
constexpr std::string_view kNoGear = "\u2013";
constexpr std::string_view kAirSupply = "Air Supply/Vacc Suit";
// Only codes 5, 6 and 8 need no gear. The tainted counterparts 4, 7 and 9 call for a mask, as do
// both very thin atmospheres, 2 and 3.
constexpr std::array<std::string_view, 16> kGear = {
    kVaccSuit, kVaccSuit, kMask,      kMask,     kMask,     kNoGear,   kNoGear,    kMask,
    kNoGear,   kMask,     kAirSupply, kVaccSuit, kVaccSuit, kVaccSuit, kAirSupply, kVaccSuit};

// Ends at code 10, the same ceiling hydrographicsRange uses, so 11 already reads as undefined.
constexpr std::array<std::string_view, 11> kHydrographics = {
    "Desert world (0%-5%)",       "Dry world (6%-15%)",
    "A few small seas (16%-25%)", "Small seas and oceans (26%-35%)",
    "Wet world (36%-45%)",        "Large oceans (46%-55%)",
    "Large oceans (56%-65%)",     "Earth-like world (66%-75%)",
    "Water world (76%-85%)",      "Few small islands (86%-95%)",
    "Water world (96%-100%)",
};

// The index is the exponent of ten alone. The multiplier plays no part, so one million and nine
// million people both read "Millions"; populationText gives the figure that includes it.
constexpr std::array<std::string_view, 16> kPopulationWords = {
    "None",
    "Tens",
    "Hundreds",
    "Thousands",
    "Tens of thousands",
    "Hundred of thousands",
    "Millions",
    "Tens of millions",
    "Hundreds of millions",
    "Billions",
    "Tens of billions",
    "Hundreds of billions",
    "Trillions",
    "Tens of trillions",
    "Hundreds of trillions",
    "Quadrillions",
};

constexpr std::array<std::string_view, 16> kGovernmentNames = {
    "No Government Structure",   "Company/Corporation",
    "Participating Democracy",   "Self-Perpetuating Oligarchy",
    "Representative Democracy",  "Feudal Technocracy",
    "Captive Government/Colony", "Balkanization",
    "Civil Service Bureaucracy", "Impersonal Bureaucracy",
    "Charismatic Dictatorship",  "Non-Charismatic Dictatorship",
    "Charismatic Oligarchy",     "Religious Dictatorship",
    "Religious Autocracy",       "Totalitarian Oligarchy",
};

// Same order as kGovernmentNames, and each text opens with the name from there, so a renamed
// government has to change in both. Neighbouring literals without a comma between them join into
// one entry.
constexpr std::array<std::string_view, 16> kGovernmentDescriptions = {
    "No Government Structure. Family bonds predominate.",
    "Company/Corporation. Rule by a managerial elite.",
    "Participating Democracy. Rule by popular vote.",
    "Self-Perpetuating Oligarchy. Rule by an isolated minority.",
    "Representative Democracy. Government by proxy.",
    "Feudal Technocracy. Governmental relationships based on mutually beneficial technical activities.",
    "Captive Government/Colony. Rule by an externally imposed leadership.",
    "Balkanization. Rival governments compete for control.",
    "Civil Service Bureaucracy. Rule by agencies employing individuals selected by merit.",
    "Impersonal Bureaucracy. Rule by impersonal agencies isolated from the governed populations.",
    "Charismatic Dictatorship. Government by a single leader enjoying the confidence of the citizens.",
    "Non-Charismatic Dictatorship. Government by the successor to a charismatic dictator.",
    "Charismatic Oligarchy. Government by a select religious, mystic, or psionic group, organization, or "
    "class "
    "enjoying the overwhelming confidence of the citizenry.",
    "Religious Dictatorship. Rule by prophets.",
    "Religious Autocracy. Government by a single religious, mystic, or psionic leader wielding absolute "
    "power.",
    "Totalitarian Oligarchy. Rule by an all-powerful minority maintaining absolute control through coercion "
    "and "
    "oppression.",
};

// Covers 0 to 18, the full span lawLevelRange can return.
constexpr std::array<std::string_view, 19> kLawLevels = {
    "No Law. No prohibitions.",
    "Low Law. Prohibition of WMD, Psi weapons.",
    "Low Law. Prohibition of \u201cPortable\u201d Weapons.",
    "Low Law. Prohibition of Acid, Fire, Gas.",
    "Moderate Law. Prohibition of Laser, Beam.",
    "Moderate Law. No Shock, EMP, Rad, Mag, Grav.",
    "Moderate Law. Prohibition of MachineGuns.",
    "Moderate Law. Prohibition of Pistols.",
    "High Law. Open display of weapons prohibited.",
    "High Law. No weapons outside the home.",
    "Extreme Law. All weapons prohibited.",
    "Extreme Law. Continental passports required.",
    "Extreme Law. Unrestricted invasion of privacy.",
    "Extreme Law. Paramilitary law enforcement.",
    "Extreme Law. Full-fledged police state.",
    "Extreme Law. Daily life rigidly controlled.",
    "Extreme Law. Disproportionate punishment.",
    "Extreme Law. Legalized oppressive practices.",
    "Extreme Law. Routine oppression.",
};

}  // namespace

std::string_view starportQuality(const UWP& uwp) {
    return toString(uwp.starport);
}

std::string_view sizeDescription(std::int64_t size) {
    // This code lies beyond the table and must be caught before the lookup; 17 to 34 still read as
    // undefined.
    if (size == 35)
        return "Megastructure";
    return lookup(kSizes, size);
}

std::string_view atmosphereDescription(std::int64_t atmosphere) {
    return lookup(kAtmospheres, atmosphere);
}
std::string_view pressureText(const UWP& uwp) {
    return lookup(kPressures, uwp.atmosphere);
}
std::string_view gearRequired(const UWP& uwp) {
    return lookup(kGear, uwp.atmosphere);
}

std::string_view hydrographicsDescription(std::int64_t hydrographics) {
    return lookup(kHydrographics, hydrographics);
}

std::string_view populationWords(std::int64_t population) {
    return lookup(kPopulationWords, population);
}

std::string populationText(const UWP& uwp) {
    return TextServices::formatCompact(static_cast<double>(populationCount(uwp)));
}

std::string_view governmentName(std::int64_t government) {
    return lookup(kGovernmentNames, government);
}

std::string_view governmentDescription(const UWP& uwp) {
    return lookup(kGovernmentDescriptions, uwp.government);
}

std::string_view lawLevelDescription(std::int64_t lawLevel) {
    // The 18 is the last index of kLawLevels and has to follow any change in the table's length.
    // Negative levels also get this word.
    if (lawLevel < 0 || lawLevel > 18)
        return "Extreme";
    return kLawLevels[static_cast<std::size_t>(lawLevel)];
}

std::string gravityText(const UWP& uwp) {
    if (uwp.size == 0)
        return "Negligible";
    // 16 is the last size with a diameter in kSizes, so no single gravity is worked out above it.
    if (uwp.size >= 17)
        return "Varies";
    // Size 8 at density 1 is one G, and size 4 at density 0.5 gives 0.25. A negative size counts
    // as no gravity rather than a negative one.
    double gravity = uwp.size < 0 ? 0.0 : static_cast<double>(uwp.size) / 8.0 * uwp.density;
    return TextServices::formatDecimal(gravity, 2);
}

std::string basesText(const UWP& uwp) {
    std::string text;
    for (Base base : uwp.bases) {  // the set holds them in code order
        // Empty only before the first base, since each base adds at least its colon, so no
        // separator leads or trails.
        if (!text.empty())
            text += ", ";
        text += toString(base);
        text += ": ";
        text += displayName(base);
    }
    return text.empty() ? std::string("None") : text;
}

}  // namespace orv
