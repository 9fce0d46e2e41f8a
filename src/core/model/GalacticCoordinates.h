#pragma once
// A hex's address: the sector (two signed numbers) and the column and row inside it.

#include "core/util/HashCombine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct GalacticCoordinates {
    static constexpr std::int64_t kSectorColumns = 32;
    static constexpr std::int64_t kSectorRows = 40;

    std::int64_t sectorX = 0;
    std::int64_t sectorY = 0;
    std::int64_t column = 0;
    std::int64_t row = 0;

    // Four-digit hex number such as "0512"; each part gets a leading "0" below 10.
    static std::string hexCode(std::int64_t column, std::int64_t row);
    std::string hexCode() const { return hexCode(column, row); }

    // "A" to "P" for the subsector holding the hex, "?" beyond the last band.
    static std::string subsectorLetter(const GalacticCoordinates& coordinates);
    std::string subsectorLetter() const { return subsectorLetter(*this); }

    // Decimal from 0 up; a negative n is the character U+(64 - n) in UTF-8 (-1 is "A").
    static std::string sectorXLabel(std::int64_t sectorX);
    static std::string sectorYLabel(std::int64_t sectorY);

    // Location text: sector X label, sector Y label, "-", hex number ("A0-1207").
    std::string description() const;

    friend bool operator==(const GalacticCoordinates&, const GalacticCoordinates&) = default;
};

// Missing or null members read as 0; any other non-integer member throws JsonDecodeError.
GalacticCoordinates readGalacticCoordinates(const JsonValue& json);
void writeJson(JsonWriter& w, const GalacticCoordinates& value);

}  // namespace orv

template <>
struct std::hash<orv::GalacticCoordinates> {
    std::size_t operator()(const orv::GalacticCoordinates& c) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, c.sectorX);
        orv::hashField(seed, c.sectorY);
        orv::hashField(seed, c.column);
        orv::hashField(seed, c.row);
        return seed;
    }
};
