#pragma once
// The world editor's form model: every edit the panel offers, made through the host's binding,
// and the little state the panel keeps of its own (the zone switches and the custom race being
// typed). The panel holds no copy of the world: it reads the binding for every row it draws.

#include "core/model/Race.h"
#include "core/model/Starport.h"
#include "core/model/WorldData.h"
#include "core/model/WorldTag.h"
#include "core/systems/editing/WorldProfileMenus.h"
#include "core/systems/editing/ZoneToggles.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class DialogService;
class VelmariUniverse;

// Where the edited world lives: the host's working copy. `read` gives it as it is now (none
// when the host has no world to edit); `write` stores an edited copy. Nothing here saves: the
// host stores the world with its own save or commit.
struct WorldBinding {
    std::function<std::optional<WorldData>()> read;
    std::function<void(WorldData)> write;
};

class WorldEditForm {
public:
    explicit WorldEditForm(WorldBinding binding);

    std::optional<WorldData> world() const;

    // The zone switches are read from the tags when the panel comes on screen
    // (syncZoneState) and when the bound world turns into another one (worldMayHaveChanged,
    // which compares ids); other tag changes leave them as they are.
    const ZoneToggles& zones() const { return zones_; }
    void syncZoneState();
    void worldMayHaveChanged();

    // Each edit below is one write through the binding, made only when the world changed.
    // False when there is no world (or the choice is not offered).
    bool chooseProfileOption(ProfileRow row, std::int64_t value);
    bool toggleBase(Base base);
    bool setRedZone(bool on);
    bool setAmberZone(bool on);
    bool setRefuellingStop(bool on);
    bool toggleWorldTag(WorldTag tag);
    // Replaces every tag, zones and government included, with two random ones.
    bool randomizeWorldTags();
    bool setName(std::string name);
    bool setNotes(std::string notes);
    bool chooseRace(Race race);
    bool addFaction(const Uuid& factionId);
    bool clearFactions();

    // The "Add Custom Race" alert: opening it empties the typed name; "Cancel" keeps it.
    void beginAddCustomRace() { draftCustomRaceName_.clear(); }
    const std::string& draftCustomRaceName() const { return draftCustomRaceName_; }
    void setDraftCustomRaceName(std::string text) { draftCustomRaceName_ = std::move(text); }
    // "Add": the trimmed name joins the universe's races (in memory) and becomes the world's.
    bool commitCustomRace(VelmariUniverse& universe);
    // "Add Custom Race…": asks for the name (emptied first) and adds it when the user accepts.
    bool addCustomRace(DialogService& dialogs, VelmariUniverse& universe);

private:
    bool update(const std::function<void(WorldData&)>& change);
    bool applyZones();

    WorldBinding binding_;
    ZoneToggles zones_;
    std::optional<Uuid> zonesWorldId_;  // the world the switches were read from
    std::string draftCustomRaceName_;
};

}  // namespace orv
