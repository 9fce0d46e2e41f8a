#pragma once
// One booking or purchase aboard a campaign's ship: passengers, a freight lot, mail containers
// or a lot of speculative cargo. Which fields carry a value depends on the kind.

#include "core/model/GalacticCoordinates.h"
#include "core/model/UniverseDate.h"
#include "core/trade/TradeTables.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;
struct TradeGood;

struct ManifestEntry {
    enum class Kind { passengers, freight, mail, cargo };
    static constexpr std::size_t kKindCount = 4;

    Uuid id;
    Kind kind = Kind::passengers;
    GalacticCoordinates origin;
    std::string originName;
    std::optional<GalacticCoordinates> destination;  // none for cargo
    std::string destinationName;
    UniverseDate acceptedOn;                                // compared by its value, not its id
    std::optional<TradeTables::PassageClass> passageClass;  // passengers only
    std::int64_t count = 0;                                 // passengers
    std::int64_t containers = 0;                            // mail
    std::int64_t tons = 0;                                  // freight, mail (5 a container), cargo
    std::int64_t creditsPerUnit = 0;      // fare, credits per ton or container, or price paid per ton
    std::optional<std::int64_t> goodD66;  // cargo only
    bool illegal = false;                 // cargo from a black-market supplier
    bool revenueCollected = false;
    // Cargo: failed searches for a buyer in the month whose key (tradeMonthIndex) is beside them.
    std::int64_t buyerAttempts = 0;
    std::int64_t buyerAttemptsMonth = 0;

    // The row of the goods table with goodD66, or null.
    const TradeGood* tradeGood() const;
    // "3 × Middle Passage", "1 mail container", "12 tons freight", "20 tons Common Electronics".
    std::string summary() const;

    friend bool operator==(const ManifestEntry&, const ManifestEntry&) = default;
};

const std::array<ManifestEntry::Kind, ManifestEntry::kKindCount>& allManifestEntryKinds();
std::string_view toString(ManifestEntry::Kind kind);  // the case name, also the stored text
std::optional<ManifestEntry::Kind> parseManifestEntryKind(std::string_view text);

// "id", "kind", "origin" and "acceptedOn" required, the rest optional; throws JsonDecodeError.
ManifestEntry readManifestEntry(const JsonValue& json);
// Leaves out "destination", "passageClass" and "goodD66" when they are none.
void writeJson(JsonWriter& w, const ManifestEntry& entry);

}  // namespace orv

template <>
struct std::hash<orv::ManifestEntry> {
    std::size_t operator()(const orv::ManifestEntry& entry) const noexcept;
};
