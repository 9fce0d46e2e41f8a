/*
 * Maps spectral types and luminosity classes to and from their texts and draws them from roll
 * tables. Enum values index the tables here, so table order and enum order must agree. Two dice
 * make one table index; one roll picks the type and another picks the luminosity on that type's
 * row, which luminosityForRoll then adjusts by the temperature digit. Parsing returns nothing for
 * unknown text, and the JSON readers turn that into an exception.
 */
#include "core/model/SpectralType.h"

#include "core/model/Dice.h"
#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <string>

namespace orv {

namespace {

using L = LuminosityClass;
using S = SpectralType;

constexpr std::array<std::string_view, 7> kSpectralTexts{"O", "B", "A", "F", "G", "K", "M"};
constexpr std::array<std::string_view, 8> kLuminosityTexts{"Ia", "Ib", "II", "III", "IV", "V", "VI", "D"};
constexpr std::array<std::string_view, 8> kLuminosityDescriptions{
    "HL Supergiant", "LL Supergiant", "Bright Giant", "Giant",
    "Subgiant",      "Main Sequence", "Subdwarf",     "White Dwarf"};

// The dice give 2 to 12, so O and B at entries 0 and 1 are not rolled. The commonest index, 7,
// gives K.
constexpr std::array<S, 13> kSpectralRoll{S::O, S::B, S::A, S::A, S::F, S::F, S::G,
                                          S::K, S::K, S::M, S::M, S::M, S::M};

// One row per spectral type in enum order, with the same 13 indexes as the spectral roll. On the G
// row, 2 gives III, 3 gives IV, 4 to 9 give V, 10 gives VI, and 11 and 12 give D.
constexpr std::array<std::array<L, 13>, 7> kLuminosityRoll{{
    {L::Ia, L::Ia, L::Ib, L::II, L::III, L::III, L::III, L::V, L::V, L::V, L::IV, L::D, L::D},    // O
    {L::Ia, L::Ia, L::Ib, L::II, L::III, L::III, L::III, L::III, L::V, L::V, L::IV, L::D, L::D},  // B
    {L::Ia, L::Ia, L::Ib, L::II, L::III, L::IV, L::V, L::V, L::V, L::V, L::V, L::D, L::D},        // A
    {L::II, L::II, L::III, L::IV, L::V, L::V, L::V, L::V, L::V, L::V, L::VI, L::D, L::D},         // F
    {L::II, L::II, L::III, L::IV, L::V, L::V, L::V, L::V, L::V, L::V, L::VI, L::D, L::D},         // G
    {L::II, L::II, L::III, L::IV, L::V, L::V, L::V, L::V, L::V, L::V, L::VI, L::D, L::D},         // K
    {L::II, L::II, L::II, L::II, L::III, L::V, L::V, L::V, L::V, L::V, L::VI, L::D, L::D},        // M
}};

// An index past the end uses the last entry, so 20 reads entry 12 and the lookups stay inside
// their 13 entries.
std::size_t clampIndex(std::size_t index) {
    return index < 13 ? index : 12;
}

}  // namespace

std::string_view toString(SpectralType type) {
    return kSpectralTexts[static_cast<std::size_t>(type)];
}

std::string_view toString(LuminosityClass luminosity) {
    return kLuminosityTexts[static_cast<std::size_t>(luminosity)];
}

std::optional<SpectralType> parseSpectralType(std::string_view text) {
    return enumFromTable<SpectralType>(kSpectralTexts, text);
}

std::optional<LuminosityClass> parseLuminosityClass(std::string_view text) {
    return enumFromTable<LuminosityClass>(kLuminosityTexts, text);
}

std::string_view description(LuminosityClass luminosity) {
    return kLuminosityDescriptions[static_cast<std::size_t>(luminosity)];
}

// Only V gets a word of its own, "Dwarf" in place of "Main Sequence"; D still reads "White Dwarf".
std::string_view starTypeName(LuminosityClass luminosity) {
    return luminosity == LuminosityClass::V ? "Dwarf" : description(luminosity);
}

SpectralType readSpectralType(const JsonValue& json) {
    auto text = json.asStringView("spectral type");
    if (auto type = parseSpectralType(text))
        return *type;
    throw JsonDecodeError("Unknown SpectralType raw value: " + std::string(text));
}

LuminosityClass readLuminosityClass(const JsonValue& json) {
    auto text = json.asStringView("luminosity class");
    if (auto luminosity = parseLuminosityClass(text))
        return *luminosity;
    throw JsonDecodeError("Unknown LuminosityClass raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, SpectralType type) {
    w.value(toString(type));
}

void writeJson(JsonWriter& w, LuminosityClass luminosity) {
    w.value(toString(luminosity));
}

SpectralType spectralRollTable(std::size_t index) {
    return kSpectralRoll[clampIndex(index)];
}

LuminosityClass luminosityRollTable(SpectralType type, std::size_t index) {
    return kLuminosityRoll[static_cast<std::size_t>(type)][clampIndex(index)];
}

LuminosityClass luminosityForRoll(SpectralType type, std::int64_t temperature, std::size_t index) {
    LuminosityClass entry = luminosityRollTable(type, index);
    // On the K row, index 3 holds IV: digit 4 keeps it, digit 5 turns it into V.
    if (type == SpectralType::K && entry == LuminosityClass::IV && temperature >= 5)
        return LuminosityClass::V;
    // On the F row, index 10 holds VI: digit 4 turns it into V, digit 5 keeps it.
    if (type == SpectralType::F && entry == LuminosityClass::VI && temperature <= 4)
        return LuminosityClass::V;
    return entry;
}

std::size_t rollStarTableIndex() {
    // Separate statements fix which die is drawn first. Inside one expression the order would be
    // unspecified, and the same random sequence could give a different index.
    std::int64_t first = Dice::d6();
    std::int64_t second = Dice::d6();
    // The difference runs from -5 to 5, so adding 7 makes it positive before the unsigned cast: 1
    // and 6 give 2, 6 and 1 give 12, and any double gives 7.
    return static_cast<std::size_t>(first - second + 7);
}

LuminosityClass randomLuminosityClass(SpectralType type, std::int64_t temperature) {
    return luminosityForRoll(type, temperature, rollStarTableIndex());
}

}  // namespace orv
