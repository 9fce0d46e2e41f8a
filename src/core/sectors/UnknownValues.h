#pragma once
// Values a sector file writes as unknown: "?" in any place of a UWP or PBG, and "X" where a
// digit stands ("XXXXXXX-X", "XXX"). An imported world keeps 0 for them and says in its notes
// which were unknown, and the export writes "?" back where such a value is still 0.

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

namespace orv::TravellerMapImporter {

enum class UnknownField {
    starport,
    size,
    atmosphere,
    hydrographics,
    population,
    government,
    lawLevel,
    techLevel,
    populationMultiplier,
    belts,
    gasGiants,
};
inline constexpr std::size_t kUnknownFieldCount = 11;

class UnknownFields {
public:
    void add(UnknownField field) { bits_.set(static_cast<std::size_t>(field)); }
    bool has(UnknownField field) const { return bits_.test(static_cast<std::size_t>(field)); }
    bool any() const { return bits_.any(); }
    friend bool operator==(const UnknownFields&, const UnknownFields&) = default;

private:
    std::bitset<kUnknownFieldCount> bits_;
};

// The UWP and PBG places a row writes as unknown. A starport "X" is no starport, unless every
// other place of the UWP is unknown too; a tech level "X" is unknown after a "-", or without
// one (when the tech level is read from the starport's place) when all six digits are unknown.
UnknownFields unknownFieldsOf(std::string_view uwp, std::string_view pbg);

// The notes line: "Unknown values: UWP, PBG" or "Unknown values: size, gas giants" (the UWP's
// or PBG's places named one by one unless all are unknown); empty when nothing is.
std::string unknownValuesNote(const UnknownFields& fields);
// The fields a notes line of that form names; nothing without such a line.
UnknownFields unknownFieldsInNotes(std::string_view notes);

}  // namespace orv::TravellerMapImporter
