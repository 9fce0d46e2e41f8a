#pragma once
// What the main window's sidebar selects and its detail area shows.

#include "core/universe/VelmariUniverse.h"
#include "core/util/HashCombine.h"

#include <functional>
#include <optional>
#include <string_view>

namespace orv {

struct Destination {
    enum class Kind {
        generator,
        systems,
        importTravellerMap,
        importExportSEC,
        starmap,
        rutters,
        routePlanner,
        nebulae,
        regions,
        labels,
        starships,
        travellers,
        trade,
        factionLists,
        newFaction,
        faction,
        information,
        campaign,
    };
    using Faction = VelmariUniverse::Faction;

    Kind kind = Kind::starmap;
    std::optional<Faction> faction;  // the whole record, only for Kind::faction

    static Destination of(Kind kind) { return Destination{kind, std::nullopt}; }
    static Destination forFaction(Faction record) { return Destination{Kind::faction, std::move(record)}; }

    // Equal cases, and for a faction equal records field by field.
    friend bool operator==(const Destination&, const Destination&) = default;
};

std::string_view toString(Destination::Kind kind);

}  // namespace orv

template <>
struct std::hash<orv::Destination> {
    std::size_t operator()(const orv::Destination& d) const noexcept {
        std::size_t seed = std::hash<int>{}(static_cast<int>(d.kind));
        if (d.faction) orv::hashField(seed, *d.faction);
        return seed;
    }
};
