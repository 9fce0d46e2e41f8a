#pragma once
// One star of a system, with the worlds that orbit it.

#include "core/model/Orbits.h"
#include "core/model/SpectralType.h"
#include "core/model/WorldData.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct Star {
    Uuid id;
    std::string name;  // the star's letter in its system ("A", "B", ...), or empty
    std::optional<std::string> properName;
    SpectralType spectralType = SpectralType::G;
    std::int64_t temperature = 0;  // the digit of the class, the 2 of G2
    LuminosityClass luminosity = LuminosityClass::V;
    double mass = 1.0;  // solar masses
    Orbits orbit = Orbits::starOrbitP;
    std::vector<WorldData> worlds;

    // "G2-V" for a primary, "M5-V.o17" for a companion at orbit 17.
    std::string classification() const;
    // The proper name with the classification in parentheses, or the classification alone.
    std::string displayName() const;
    // Colour word and star type name: "Yellow Dwarf".
    std::string description() const;
    // Hours for one circuit of this star at `orbit`; 0 at orbit P or for a star without mass.
    std::int64_t orbitalPeriodHours(Orbits at) const;

    static double relativeSize(SpectralType type, LuminosityClass luminosity);
    static std::pair<double, double> massRange(SpectralType type, LuminosityClass luminosity);
    static Orbits habitableZoneOrbit(SpectralType type, LuminosityClass luminosity);

    friend bool operator==(const Star&, const Star&) = default;
};

// A new random star at `orbit`: rolled type, digit, luminosity and a mass inside its range.
Star randomPrimaryStar(Orbits orbit);

Star readStar(const JsonValue& json);
void writeJson(JsonWriter& w, const Star& star);

}  // namespace orv
