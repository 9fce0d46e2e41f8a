/*
 * Reads three of a world's tags into switches and writes the switches back into a tag list. The
 * setters turn one zone off when the other goes on, but a world that carries both zone tags is
 * read with both switches on. Setting a switch changes no tag until applyZoneTags is called.
 */
#include "core/systems/editing/ZoneToggles.h"

#include "core/model/WorldData.h"

#include <algorithm>

namespace orv {

namespace {

bool has(const std::vector<WorldTag>& tags, WorldTag tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void removeAll(std::vector<WorldTag>& tags, WorldTag tag) {
    std::erase(tags, tag);
}

// A zone switched on: appended when missing, which removes the other zone.
void applyZone(std::vector<WorldTag>& tags, WorldTag zone, WorldTag other, bool on) {
    if (!on) {
        removeAll(tags, zone);
    } else if (!has(tags, zone)) {
        tags.push_back(zone);
        removeAll(tags, other);
    }
}

}  // namespace

ZoneToggles ZoneToggles::of(const WorldData& world) {
    ZoneToggles toggles;
    toggles.redZone = has(world.worldTags, WorldTag::redZone);
    toggles.amberZone = has(world.worldTags, WorldTag::amberZone);
    toggles.refuellingStop = has(world.worldTags, WorldTag::refuellingStop);
    return toggles;
}

void ZoneToggles::setRedZone(bool on) {
    redZone = on;
    if (on)
        amberZone = false;
}

void ZoneToggles::setAmberZone(bool on) {
    amberZone = on;
    if (on)
        redZone = false;
}

void applyZoneTags(std::vector<WorldTag>& tags, const ZoneToggles& toggles) {
    if (!toggles.refuellingStop)
        removeAll(tags, WorldTag::refuellingStop);
    else if (!has(tags, WorldTag::refuellingStop))
        tags.push_back(WorldTag::refuellingStop);
    // Amber is applied before red, which matters when both switches are on and neither tag is
    // stored: amber is appended, then red is appended and removes it, so red remains.
    applyZone(tags, WorldTag::amberZone, WorldTag::redZone, toggles.amberZone);
    applyZone(tags, WorldTag::redZone, WorldTag::amberZone, toggles.redZone);
}

}  // namespace orv
