#pragma once
// The trade rules' view of a hex's main world: the few facts that passenger, freight, mail and
// cargo rolls depend on. Rebuilt from the hex whenever it is needed, never stored.

#include "core/model/GalacticCoordinates.h"
#include "core/model/Starport.h"
#include "core/model/TradeClass.h"
#include "core/trade/TradeModifierSubject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace orv {

struct HexData;

struct TradeWorldProfile {
    enum class Zone { none, amber, red };

    GalacticCoordinates coordinates;
    std::string systemName;  // "Unnamed System" for a system without a name
    std::string worldName;   // the world's type name ("Asteroid Belt") when it has no name
    std::int64_t population = 0;
    Starport starport = Starport::typeX;
    std::int64_t techLevel = 0;  // 4 for a level whose code holds no number
    std::int64_t lawLevel = 0;
    std::set<TradeClass> tradeCodes;  // as stored on the world, not derived again
    Zone zone = Zone::none;           // red wins over amber

    // Of the system's main world; none when no world is flagged as main world.
    static std::optional<TradeWorldProfile> fromHex(const HexData& hex);

    // A subject for each trade code, and the zone's subject when there is a zone.
    std::set<TradeModifierSubject> modifierSubjects() const;
    std::int64_t passengerTrafficDM() const;
    std::int64_t freightTrafficDM() const;

    friend bool operator==(const TradeWorldProfile&, const TradeWorldProfile&) = default;
};

}  // namespace orv

template <>
struct std::hash<orv::TradeWorldProfile> {
    std::size_t operator()(const orv::TradeWorldProfile& profile) const noexcept;
};
