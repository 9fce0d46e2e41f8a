#pragma once
// What the main window's sidebar selects and its detail area shows. A faction is named by its
// id, never copied: its screen looks the record up in the open universe on every read, so an
// edit of the faction keeps it selected and never leaves a stale copy on screen.

#include "core/util/HashCombine.h"
#include "core/util/Uuid.h"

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
    Kind kind = Kind::starmap;
    std::optional<Uuid> faction;  // the faction's id, only for Kind::faction

    static Destination of(Kind kind) { return Destination{kind, std::nullopt}; }
    static Destination forFaction(const Uuid& id) { return Destination{Kind::faction, id}; }

    // Equal cases, and for a faction the same id.
    friend bool operator==(const Destination&, const Destination&) = default;
};

std::string_view toString(Destination::Kind kind);

}  // namespace orv
