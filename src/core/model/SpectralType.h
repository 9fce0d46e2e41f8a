#pragma once
// A star's spectral type (O to M) and luminosity class (Ia to VI, D), with the roll tables
// that star generation draws them from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

enum class SpectralType { O, B, A, F, G, K, M };

enum class LuminosityClass { Ia, Ib, II, III, IV, V, VI, D };

inline constexpr std::array<SpectralType, 7> kAllSpectralTypes{
    SpectralType::O, SpectralType::B, SpectralType::A, SpectralType::F,
    SpectralType::G, SpectralType::K, SpectralType::M};

inline constexpr std::array<LuminosityClass, 8> kAllLuminosityClasses{
    LuminosityClass::Ia, LuminosityClass::Ib, LuminosityClass::II, LuminosityClass::III,
    LuminosityClass::IV, LuminosityClass::V,  LuminosityClass::VI, LuminosityClass::D};

// The stored letter ("G") and the stored class text ("III").
std::string_view toString(SpectralType type);
std::string_view toString(LuminosityClass luminosity);
// Exact, case-sensitive match of the stored text.
std::optional<SpectralType> parseSpectralType(std::string_view text);
std::optional<LuminosityClass> parseLuminosityClass(std::string_view text);

// The class's own description ("Main Sequence"), its text wherever it is shown.
std::string_view description(LuminosityClass luminosity);
// The word used in a star's description ("Dwarf" for V).
std::string_view starTypeName(LuminosityClass luminosity);

// A JSON string holding a stored text; anything else throws JsonDecodeError.
SpectralType readSpectralType(const JsonValue& json);
LuminosityClass readLuminosityClass(const JsonValue& json);
void writeJson(JsonWriter& w, SpectralType type);
void writeJson(JsonWriter& w, LuminosityClass luminosity);

// Both tables are indexed by first die - second die + 7 (2 to 12); entries 0 and 1 are never drawn.
SpectralType spectralRollTable(std::size_t index);
LuminosityClass luminosityRollTable(SpectralType type, std::size_t index);

// One luminosity roll: the table entry at `index`, with K5-K9 subgiants and F0-F4 subdwarfs
// turned into main-sequence stars.
LuminosityClass luminosityForRoll(SpectralType type, std::int64_t temperature, std::size_t index);

// Rolls two dice on the type's row of the luminosity table.
LuminosityClass randomLuminosityClass(SpectralType type, std::int64_t temperature);

// Two dice from the random source: first - second + 7.
std::size_t rollStarTableIndex();

}  // namespace orv
