#pragma once
// The race that makes up most of a world's population: a built-in race or one the referee names.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// Case order of the built-in races; the stored code of each is its case name.
enum class BuiltInRace {
    corporation,
    human,
    mixed,
    none,
    unknown,
    dralasite,
    humma,
    ifshnits,
    mechanon,
    mhemne,
    mixedRIM,
    osakar,
    sathar,
    vrusk,
    yazirian,
    aslan,
    droyne,
    hiver,
    kkree,
    solomani,
    vargr,
    vilani,
    zhodani,
};

inline constexpr std::size_t kBuiltInRaceCount = 23;

std::string_view toString(BuiltInRace race);  // the stored code, e.g. "kkree"

// A built-in race, or a custom race carrying its name. A custom race never equals a built-in
// one, even when its name is a built-in code.
class Race {
public:
    Race() : value_(BuiltInRace::human) {}
    Race(BuiltInRace race) : value_(race) {}  // NOLINT(google-explicit-constructor)
    static Race custom(std::string name) { return Race(std::move(name)); }
    // Reads a stored text: a built-in code, "custom:" and a name, or else a bare custom name.
    static Race fromStoredText(std::string_view text);

    bool isCustom() const { return std::holds_alternative<std::string>(value_); }
    std::optional<BuiltInRace> builtIn() const;
    // The name of a custom race; empty for a built-in one.
    const std::string& customName() const;

    std::string description() const;  // shown name; a custom race shows its own name
    std::optional<std::string_view> builtInCode() const;
    std::string id() const;  // the stored text: code, or "custom:" and the name

    // The built-in races offered on one technology-level scale, in case order.
    static std::vector<Race> racesForScale(bool travellerScale);
    // By locale lower-cased shown names.
    static bool isOrderedBefore(const Race& a, const Race& b);

    friend bool operator==(const Race&, const Race&) = default;

private:
    explicit Race(std::string name) : value_(std::move(name)) {}
    std::variant<BuiltInRace, std::string> value_;
};

Race readRace(const JsonValue& json);  // only a non-string value throws
void writeJson(JsonWriter& w, const Race& race);

}  // namespace orv

template <>
struct std::hash<orv::Race> {
    std::size_t operator()(const orv::Race& race) const noexcept;
};
