/*
 * Turns the star column of a sector row into Star values by walking its blank-separated tokens
 * once, from left to right. Each token that reads as a star settles type and luminosity first,
 * then an orbit, then a mass, because the mass range depends on both of the former. The set of
 * taken orbits is carried through the loop so that no two companions share one. Orbits, masses and
 * ids are drawn afresh, so the same text need not give equal stars twice.
 */
#include "core/sectors/StarList.h"

#include "core/model/CompanionOrbit.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/SectorText.h"
#include "core/util/RandomSource.h"

#include <array>
#include <optional>
#include <set>
#include <string>

namespace orv::TravellerMapImporter {

namespace {

double drawnMass(SpectralType type, LuminosityClass luminosity) {
    const auto [low, high] = Star::massRange(type, luminosity);
    return RandomSource::current().uniformDouble(low, high);
}

// A class written straight after the subtype, as classic files do ("G3II", "M2Iv"); letter case
// is not consistent there, so it is matched without it.
std::optional<LuminosityClass> gluedLuminosity(std::string_view rest) {
    // More than three characters cannot be a class here, so longer remainders are turned away
    // before any copying.
    if (rest.empty() || rest.size() > 3)
        return std::nullopt;
    std::string upper(rest);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // Both sides are folded to capitals: "M2Iv" arrives as "Iv", becomes "IV" and meets the class
    // name folded the same way.
    for (LuminosityClass luminosity : kAllLuminosityClasses) {
        std::string name(toString(luminosity));
        for (char& c : name)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (name == upper)
            return luminosity;
    }
    return std::nullopt;
}

std::string starName(std::size_t index) {
    static constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};
    // Indexes 0 to 3 give "A" to "D"; from 4 on the index itself is the name.
    return index < kLetters.size() ? std::string(kLetters[index]) : std::to_string(index);
}

// A companion orbit not yet taken: one draw, and when that orbit is taken a uniform choice
// among the free ones, which gives the same odds as drawing again until a free one comes.
std::optional<Orbits> freeCompanionOrbit(const std::set<Orbits>& taken) {
    std::vector<Orbits> free;
    for (std::int64_t raw = 15; raw <= 20; ++raw) {
        const Orbits orbit = *orbitsFromRawValue(raw);
        if (!taken.count(orbit))
            free.push_back(orbit);
    }
    // Checked before drawing, so a full set uses up no random number.
    if (free.empty())
        return std::nullopt;
    const Orbits drawn = randomCompanionOrbit();
    if (!taken.count(drawn))
        return drawn;
    // With 15 and 16 taken, a draw of 15 leads to an even choice among indexes 0 to 3, which stand
    // for 17 to 20.
    return free[static_cast<std::size_t>(
        RandomSource::current().uniformInt(0, static_cast<std::int64_t>(free.size()) - 1))];
}

}  // namespace

std::vector<Star> parseStars(std::string_view text) {
    const std::vector<std::string_view> tokens = splitAtBlanks(text);
    std::vector<Star> stars;
    std::set<Orbits> taken;
    for (std::size_t i = 0; i < tokens.size() && stars.size() < kMaxImportedStars; ++i) {
        const std::string_view token = tokens[i];
        Star star;
        if (token == "D") {
            star.spectralType = SpectralType::K;
            star.temperature = 0;
            star.luminosity = LuminosityClass::D;
        } else if (token == "BD" || token == "BH" || token == "NS" || token == "PSR") {
            // Skipped tokens add no star, so in "BD M3 V" the M3 becomes the primary.
            continue;
        } else {
            const Graphemes chars(token);
            const std::optional<SpectralType> type = parseSpectralType(chars[0]);
            if (!type)
                continue;
            star.spectralType = *type;
            const std::string_view subtype = chars[1];
            const bool hasDigit = subtype.size() == 1 && subtype[0] >= '0' && subtype[0] <= '9';
            star.temperature = hasDigit ? subtype[0] - '0' : 0;
            // The next token is consumed only when it reads as a luminosity class; otherwise it
            // stays for the next turn as a possible star.
            if (i + 1 < tokens.size() && parseLuminosityClass(tokens[i + 1])) {
                star.luminosity = *parseLuminosityClass(tokens[i + 1]);
                ++i;
            } else {
                // A glued class counts only after a digit: "G3II" gives subtype 3 and class II,
                // while without any readable class the star is taken as V.
                const std::optional<LuminosityClass> glued =
                    hasDigit ? gluedLuminosity(chars.slice(2)) : std::nullopt;
                star.luminosity = glued.value_or(LuminosityClass::V);
            }
        }
        if (!stars.empty()) {
            const std::optional<Orbits> orbit = freeCompanionOrbit(taken);
            // Six companion orbits and the cap of seven stars run out together; this guard matters
            // if the cap is raised alone.
            if (!orbit)
                break;
            star.orbit = *orbit;
            taken.insert(*orbit);
        } else {
            star.orbit = Orbits::starOrbitP;
        }
        star.mass = drawnMass(star.spectralType, star.luminosity);
        star.id = Uuid::random();
        star.name = starName(stars.size());
        stars.push_back(std::move(star));
    }
    return stars;
}

Star defaultStar() {
    Star star;
    star.id = Uuid::random();
    star.name = "A";
    star.spectralType = SpectralType::G;
    star.temperature = 2;
    star.luminosity = LuminosityClass::V;
    // The mass comes from its own fixed range, not from Star::massRange as for parsed stars.
    star.mass = RandomSource::current().uniformDouble(0.8, 1.04);
    star.orbit = Orbits::starOrbitP;
    return star;
}

}  // namespace orv::TravellerMapImporter
