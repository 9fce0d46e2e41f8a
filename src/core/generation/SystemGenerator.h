#pragma once
// The generator tool's state and actions, which its screen drives: the options the referee picks,
// the system shown, the preview's edits of its main world, and the commit into the universe.

#include "core/model/GalacticCoordinates.h"
#include "core/model/SpectralType.h"
#include "core/model/StarSystem.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/WorldData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class VelmariUniverse;

class SystemGenerator {
public:
    // What the screen's controls edit; none of it changes the shown system by itself.
    struct Options {
        bool randomStar = true;
        bool randomLuminosity = true;
        bool randomTL = true;
        bool swnTL = true;  // the short technology-level scale
        bool velmarisAware = true;
        bool satharAware = false;
        bool otherAware = false;
        bool surveyed = false;
        bool binary = false;
        TechnologyLevel maxTechLevel = TechnologyLevel::tl4;
        SpectralType spectralType = SpectralType::G;
        std::int64_t temperature = 0;
        LuminosityClass luminosity = LuminosityClass::V;
        std::string systemName;
        std::string systemNotes;
        std::int64_t sectorX = 0;
        std::int64_t sectorY = 0;
        std::int64_t homeworldColumn = 1;
        std::int64_t homeworldRow = 1;
    };

    // Starts on a system of one random star with a main world at exactly TL 4.
    SystemGenerator();

    Options& options() { return options_; }
    const Options& options() const { return options_; }
    const StarSystem& starSystem() const { return starSystem_; }

    // Rolls a new system from the options and shows it. Without a random star the chosen one is
    // used, alone whatever `binary` says; with random luminosity its class is rolled first and
    // written into the options.
    void generateSystem();

    // The shown system's main world, for the preview's world editor; none without one.
    std::optional<WorldData> mainWorld() const;
    // Replaces the shown main world with the edited one; false (and no change) without one.
    bool setMainWorld(WorldData world);

    GalacticCoordinates targetCoordinates() const;
    bool targetHexOccupied(const VelmariUniverse& universe) const;
    // "Replace" when the target hex holds a system, else "Save".
    std::string_view commitButtonLabel(const VelmariUniverse& universe) const;

    // Stores a copy of the shown system, with the options' name, awareness and survey flags, in
    // a new hex record at the target: in place of the first record there, else appended; one
    // change, saved at once. The shown system stays as it is. Committing it again gives the new
    // copy fresh system, star and world ids, so no id ever names two things.
    void commitSystem(VelmariUniverse& universe);

private:
    Options options_;
    StarSystem starSystem_;
    // Whether the shown system has gone into the universe; a second copy gets fresh ids.
    bool committed_ = false;
};

}  // namespace orv
