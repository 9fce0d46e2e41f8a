#pragma once
// The system editor's working copy of one saved hex: the system, its notes, flags and
// coordinates, the list's selection, every edit the editor offers, "Generate Worlds" and the
// save with its check for occupied coordinates. Nothing reaches the universe before the save;
// dropping the session discards the copy. Worlds and stars are found by id on every read and
// write, so an element that has gone reads as none and is never written.

#include "core/model/HexData.h"
#include "core/systems/editing/EditorBodyList.h"
#include "core/systems/editing/EditorSelection.h"
#include "core/systems/editing/OrbitEditing.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Result.h"
#include "core/util/Signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class DialogService;
class VelmariUniverse;

class SystemEditorSession {
public:
    // What an edit touched, so each part of the screen redraws only what it shows.
    struct Changes {
        bool header = false;     // name, counts, flags, coordinates, notes (and so the title)
        bool bodies = false;     // stars and worlds
        bool selection = false;  // which pane shows
    };

    // What the editing pane shows.
    enum class Pane { hint, world, star, nothing };

    // `writing`: in the universe, its write still to land on a worker (`landing` tells its result).
    enum class SaveOutcome { saved, cancelled, failed, writing };
    struct SaveResult {
        SaveOutcome outcome = SaveOutcome::saved;
        std::string error;  // the store's sentence when the write failed
        std::optional<SaveWatch> landing;
    };

    // The ranges of the header's controls. The steppers show stored values outside them as
    // they are; column and row are pulled into theirs whenever they change.
    static constexpr std::int64_t kCountMin = 0, kCountMax = 9;
    static constexpr std::int64_t kSectorMin = -26, kSectorMax = 26;
    static constexpr std::int64_t kColumnMin = 0, kColumnMax = 32;
    static constexpr std::int64_t kRowMin = 0, kRowMax = 40;

    SystemEditorSession(VelmariUniverse& universe, const HexData& hex);
    SystemEditorSession(const SystemEditorSession&) = delete;
    SystemEditorSession& operator=(const SystemEditorSession&) = delete;

    Signal<const Changes&> changed;

    // --- the working copy ---
    const Uuid& originalHexID() const { return originalHexID_; }
    const StarSystem& system() const { return system_; }
    const std::string& systemNotes() const { return systemNotes_; }
    bool velmarisAware() const { return velmarisAware_; }
    bool satharAware() const { return satharAware_; }
    bool otherAware() const { return otherAware_; }
    bool surveyed() const { return surveyed_; }
    GalacticCoordinates coordinates() const { return {sectorX_, sectorY_, column_, row_}; }

    // --- header ---
    // The system's name, or the coordinates' text ("A2-1205") while it has none.
    std::string title() const;
    // "HEX: " and the universe's label of the current coordinates.
    std::string locationLine() const;
    // "Imperium" and "Zhodani" on the Traveller technology-level scale, else "Velmaris" and "Sathar".
    std::string firstAwarenessLabel() const;
    std::string secondAwarenessLabel() const;
    static std::string countLabel(const std::string& prefix, std::int64_t value);   // "G: 3"
    static std::string sectorLabel(const std::string& prefix, std::int64_t value);  // "X: A" for −1

    void setName(std::string name);
    void setGasGiant(std::int64_t count);
    void setPlanetoidBelts(std::int64_t count);
    void setVelmarisAware(bool on);
    void setSatharAware(bool on);
    void setOtherAware(bool on);
    void setSurveyed(bool on);
    void setSectorX(std::int64_t value);
    void setSectorY(std::int64_t value);
    void setColumn(std::int64_t value);  // 0 to 32
    void setRow(std::int64_t value);     // 0 to 40
    void setSystemNotes(std::string notes);

    // --- selection and the editing pane ---
    const std::optional<EditorSelection>& selection() const { return selection_; }
    void select(std::optional<EditorSelection> selection);
    Pane pane() const;

    // --- the bindings of the panes, by id ---
    std::optional<WorldData> world(const Uuid& id) const;
    // Replaces the world with that id where it stands now; false when it has gone.
    bool writeWorld(const Uuid& id, WorldData world);
    bool editWorld(const Uuid& id, const std::function<void(WorldData&)>& change);
    std::optional<Star> star(const Uuid& id) const;
    bool writeStar(const Uuid& id, Star star);
    bool editStar(const Uuid& id, const std::function<void(Star&)>& change);
    bool isPrimaryStar(const Uuid& id) const;

    // --- the list and its controls ---
    std::vector<EditorListSection> listSections() const;
    std::int64_t targetStarIndex() const;
    std::vector<WorldChoice> satelliteParentCandidates() const;
    // Each selects the new body; nothing happens when the star has no free orbit.
    void addBody(WorldType type);
    void addSatellite(const Uuid& parentId);
    bool canDuplicateSelectedWorld() const;
    void duplicateSelectedWorld();
    bool canDeleteSelectedWorld() const;
    void deleteSelectedWorld();
    void addCompanionStar();
    bool canRemoveSelectedStar() const;
    void removeSelectedStar();

    // --- the orbit editor of one world ---
    OrbitEditorState orbitEditor(const Uuid& worldId) const;
    void setMainWorld(const Uuid& worldId, bool on);
    void moveWorldToStar(const Uuid& worldId, std::int64_t starIndex);
    void setParentWorld(const Uuid& worldId, const std::optional<Uuid>& parentId);
    void setSunOrbit(const Uuid& worldId, Orbits orbit);
    void setSatelliteOrbit(const Uuid& worldId, PlanetOrbits orbit);
    void setWorldType(const Uuid& worldId, WorldType type);

    // --- Generate Worlds ---
    // New bodies from the edited counts around the kept main world; the main world is selected.
    void generateWorlds();
    // Asks first when the system holds worlds entered by hand; false when the user cancelled.
    bool requestGenerateWorlds(DialogService& dialogs);

    // --- saving ---
    // The first hex at the current coordinates when it is another hex than this one.
    std::optional<HexData> collisionOccupant() const;
    // "00-0101 already holds “Morrow”. Overwrite it, or cancel and choose different coordinates."
    std::string collisionMessage(const HexData& occupant) const;
    // Writes the edited hex in place of its record (appended when it has gone), after removing
    // every hex with the id `overwriting`, and saves at once. The store's sentence on failure.
    Status commit(const std::optional<Uuid>& overwriting);
    // "Save Changes": asks before overwriting another hex at the coordinates, then commits.
    SaveResult saveChanges(DialogService& dialogs);

private:
    // The edited hex into the universe, in one edit scope that saves at once.
    void store(const std::optional<Uuid>& overwriting);
    // Runs `change` on the working system and says so when it changed something.
    void changeSystem(const std::function<void(StarSystem&)>& change, bool reselect = false);
    template <class T>
    void setHeaderValue(T& member, T value);
    void selectDefault();
    std::optional<EditorSelection> defaultSelection() const;
    void announce(const Changes& changes);

    VelmariUniverse& universe_;
    Uuid originalHexID_;
    StarSystem system_;
    std::string systemNotes_;
    bool velmarisAware_;
    bool satharAware_;
    bool otherAware_;
    bool surveyed_;
    std::int64_t sectorX_;
    std::int64_t sectorY_;
    std::int64_t column_;
    std::int64_t row_;
    std::optional<EditorSelection> selection_;
};

}  // namespace orv
