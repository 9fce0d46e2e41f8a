#pragma once
// Starport classes and base kinds: the letter codes of a UWP, stored by fixed texts.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

// A world's starport class; stored by its quality word ("Excellent"), shown by its letter.
enum class Starport { typeA, typeB, typeC, typeD, typeE, typeX, typeF, typeG, typeH, typeY };

inline constexpr std::array<Starport, 10> kAllStarports = {
    Starport::typeA, Starport::typeB, Starport::typeC, Starport::typeD, Starport::typeE,
    Starport::typeX, Starport::typeF, Starport::typeG, Starport::typeH, Starport::typeY};

std::string_view toString(Starport starport);  // stored text, also the display text
std::optional<Starport> parseStarport(std::string_view storedText);
std::string_view code(Starport starport);  // "A" … "Y"
std::optional<Starport> starportFromCode(std::string_view code);

Starport readStarport(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, Starport starport);

// One kind of base; stored by its letter code. The case order is also the letters' order.
enum class Base {
    corsairBase,
    navalDepot,
    embassy,
    navalBase,
    militaryBase,
    imperialNavalBase,
    clanBase,
    scoutBase,
    tlaukhuBase,
    explorationBase,
    wayStation,
};

inline constexpr std::array<Base, 11> kAllBases = {
    Base::corsairBase,  Base::navalDepot,        Base::embassy,   Base::navalBase,
    Base::militaryBase, Base::imperialNavalBase, Base::clanBase,  Base::scoutBase,
    Base::tlaukhuBase,  Base::explorationBase,   Base::wayStation};

// The bases a world holds; iteration follows the case order.
using BaseSet = std::set<Base>;

std::string_view toString(Base base);  // "C" … "W"
std::optional<Base> parseBase(std::string_view code);
std::string_view displayName(Base base);
std::string_view mapSymbol(Base base);
// The codes of the bases present in case order, e.g. "CNS"; empty for no base.
std::string codesString(const BaseSet& bases);

Base readBase(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, Base base);

}  // namespace orv
