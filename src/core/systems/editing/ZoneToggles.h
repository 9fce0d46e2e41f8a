#pragma once
// The world editor's "Red Zone", "Amber Zone" and "Refuelling Stop" switches: a working copy of
// three of the world's tags. The tags are the stored truth; the switches are read from them only
// when the editor shows a world, and every use of a switch writes all three back.

#include "core/model/WorldTag.h"

#include <vector>

namespace orv {

struct WorldData;

struct ZoneToggles {
    bool redZone = false;
    bool amberZone = false;
    bool refuellingStop = false;

    // The switches as the world's tags have them.
    static ZoneToggles of(const WorldData& world);

    // A zone switched on turns the other zone off.
    void setRedZone(bool on);
    void setAmberZone(bool on);
    void setRefuellingStop(bool on) { refuellingStop = on; }

    friend bool operator==(const ZoneToggles&, const ZoneToggles&) = default;
};

// Writes the three switches into the tags: a tag switched off goes (every copy of it); one
// switched on is appended when missing, and appending a zone removes the other zone. A zone
// already present stays as it is, so a world carrying both zones keeps both. Other tags keep
// their order.
void applyZoneTags(std::vector<WorldTag>& tags, const ZoneToggles& toggles);

}  // namespace orv
