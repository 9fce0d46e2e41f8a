#pragma once
// The generator screen's rules over SystemGenerator: the pulls on the location fields, the
// technology-level switch, which controls are enabled, the texts that follow the options and
// the open universe, and what the screen does each time it is shown.

#include "core/generation/SystemGenerator.h"
#include "core/model/TechnologyLevel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;

class GeneratorScreenModel {
public:
    static constexpr std::int64_t kLowestSector = -26;
    static constexpr std::int64_t kHighestSector = 26;

    SystemGenerator& generator() { return generator_; }
    const SystemGenerator& generator() const { return generator_; }
    SystemGenerator::Options& options() { return generator_.options(); }
    const SystemGenerator::Options& options() const { return generator_.options(); }

    // The location: sectors within -26 to 26, the column pulled into 1 to 32, the row into 1 to 40.
    void setSectorX(std::int64_t value);
    void setSectorY(std::int64_t value);
    void setColumn(std::int64_t value);
    void setRow(std::int64_t value);
    // The "SWN" switch: the short scale starts at TL 4, the Traveller scale at TL15.
    void setSwnTL(bool on);

    // "Binary" only with a random star; "Random Luminosity" and the star pickers only without.
    bool binaryEnabled() const { return options().randomStar; }
    bool randomLuminosityEnabled() const { return !options().randomStar; }
    bool starPickersEnabled() const { return !options().randomStar; }

    // "HEX: A2-0305".
    std::string hexText() const;
    // "X: A", "Y: 2": a negative sector reads as a letter.
    std::string sectorXText() const;
    std::string sectorYText() const;
    // "Tech Level (SWN)" or "Tech Level (Traveller)".
    std::string techLevelHeading() const;
    // "Locked to Traveller" once the universe holds a system (the scale can no longer be
    // switched); none while it is empty and the switch shows.
    std::optional<std::string> scaleLockText(const VelmariUniverse& universe) const;
    // "Max TL" with random levels, else "Tech Level".
    std::string_view techLevelMenuTitle() const;
    std::vector<TechnologyLevel> techLevelChoices() const;
    // The awareness toggles' titles follow the universe's scale, not the switch.
    static std::vector<std::string> awarenessTitles(const VelmariUniverse& universe);

    // Each time the screen is shown: the scale follows the universe's, and a level of the other
    // scale is replaced by that scale's default. The screen then generates once, after this.
    void prepareOnAppear(const VelmariUniverse& universe);

private:
    SystemGenerator generator_;
};

// "by Maker, version 1.4.57".
std::string generatorCreditLine(std::string_view maker, std::string_view shortVersion,
                                std::string_view build);

}  // namespace orv
