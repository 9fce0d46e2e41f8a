/*
 * Builds a star's texts, works out orbital periods, rolls random stars and moves stars to and from
 * JSON. Sizes, mass ranges and habitable zones come straight from the star tables. In a random
 * star each step feeds the next: type and digit settle the luminosity, then type and luminosity
 * settle the mass range. Reading requires every member but the proper name and hands each world to
 * its own reader.
 */
#include "core/model/Star.h"

#include "core/model/HashRange.h"
#include "core/model/RoundToInt64.h"
#include "core/model/StarTables.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/RandomSource.h"

#include <cmath>

namespace orv {

std::string Star::classification() const {
    std::string text(toString(spectralType));
    text += std::to_string(temperature);
    text += '-';
    text += toString(luminosity);
    // Orbit P marks a primary and adds nothing; any other orbit appends its raw number, as in
    // ".o17".
    if (orbit != Orbits::starOrbitP) {
        text += ".o";
        text += std::to_string(rawValue(orbit));
    }
    return text;
}

std::string Star::displayName() const {
    // An empty proper name counts as none, so the text does not begin with a blank and
    // parentheses.
    if (properName && !properName->empty())
        return *properName + " (" + classification() + ")";
    return classification();
}

std::string Star::description() const {
    std::string text(spectralColourWord(spectralType));
    text += ' ';
    text += starTypeName(luminosity);
    return text;
}

std::int64_t Star::orbitalPeriodHours(Orbits at) const {
    double distance = distanceAU(at);
    // Negating the comparison also catches NaN, which "distance <= 0" would let through; the mass
    // test below does the same before the division.
    if (!(distance > 0))
        return 0;
    if (!(mass > 0))
        return 0;
    // Kepler's third law: with AU and solar masses, the square root of distance cubed over mass is
    // the period in years, and 8766 is the hours in 365.25 days. At 1 AU around 1 solar mass this
    // gives 8766; at 4 AU it is 8 years, or 70128.
    return roundToInt64(std::sqrt(distance * distance * distance / mass) * 8766.0);
}

double Star::relativeSize(SpectralType type, LuminosityClass luminosity) {
    return starRelativeSize(type, luminosity);
}

std::pair<double, double> Star::massRange(SpectralType type, LuminosityClass luminosity) {
    return starMassRange(type, luminosity);
}

Orbits Star::habitableZoneOrbit(SpectralType type, LuminosityClass luminosity) {
    return starHabitableZoneOrbit(type, luminosity);
}

Star randomPrimaryStar(Orbits orbit) {
    auto& random = RandomSource::current();
    Star star;
    star.id = Uuid::random();
    star.spectralType = spectralRollTable(rollStarTableIndex());
    star.temperature = random.uniformInt(0, 9);
    // Type and temperature must be set by now, since both steer the luminosity. This is a second,
    // independent roll, not the one that chose the type.
    star.luminosity = luminosityForRoll(star.spectralType, star.temperature, rollStarTableIndex());
    auto [low, high] = starMassRange(star.spectralType, star.luminosity);
    // The range depends on the final luminosity, so the mass is drawn last. A G star of class V
    // gets 0.8 to 1.04 solar masses.
    star.mass = random.uniformDouble(low, high);
    star.orbit = orbit;
    return star;
}

Star readStar(const JsonValue& json) {
    // In byte order, the order files are written in, so each member is found on the first try.
    enum { kId, kLuminosity, kMass, kName, kOrbit, kProperName, kSpectralType, kTemperature, kWorlds };
    // The enum values above index this list, so both must keep the same order; a swapped pair
    // would look up one member under another's name.
    static constexpr std::array<std::string_view, 9> kKeys = {
        "id", "luminosity", "mass", "name", "orbit", "properName", "spectralType", "temperature", "worlds"};
    const JsonMembers object(json.asObject("star"), kKeys);
    Star star;
    star.id = object.requireUuid(kId);
    star.name = object.requireString(kName);
    // The one member that may be absent; the writer leaves it out when there is no proper name.
    star.properName = object.optString(kProperName);
    star.spectralType = readSpectralType(object.require(kSpectralType));
    star.temperature = object.requireInt(kTemperature);
    star.luminosity = readLuminosityClass(object.require(kLuminosity));
    star.mass = object.requireDouble(kMass);
    star.orbit = readOrbits(object.require(kOrbit));
    const JsonArray worlds = object.requireArray(kWorlds);
    star.worlds.reserve(worlds.size());
    for (JsonValue world : worlds)
        star.worlds.push_back(readWorldData(world));
    return star;
}

void writeJson(JsonWriter& w, const Star& star) {
    w.beginObject();
    w.field("id", star.id);
    w.field("name", star.name);
    if (star.properName)
        w.field("properName", *star.properName);
    w.field("spectralType", toString(star.spectralType));
    w.field("temperature", static_cast<long long>(star.temperature));
    w.field("luminosity", toString(star.luminosity));
    w.field("mass", star.mass);
    w.key("orbit");
    writeJson(w, star.orbit);
    w.key("worlds");
    w.beginArray();
    for (const WorldData& world : star.worlds)
        writeJson(w, world);
    w.endArray();
    w.endObject();
}

}  // namespace orv
