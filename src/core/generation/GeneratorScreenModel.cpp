/*
 * Keeps the generator's options within range and turns them into the texts and choices the screen
 * shows. The state lives in the SystemGenerator's options, which the setters write and the text
 * methods read on each call, so no text is cached. The scale switch and the maximum tech level
 * have to agree; setSwnTL and prepareOnAppear change them together.
 */
#include "core/generation/GeneratorScreenModel.h"

#include "core/model/GalacticCoordinates.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>

namespace orv {

namespace {
std::string_view scaleName(bool swn) {
    return swn ? "SWN" : "Traveller";
}
}  // namespace

// Input beyond either end is pulled to that end, so 30 becomes 26.
void GeneratorScreenModel::setSectorX(std::int64_t value) {
    options().sectorX = std::clamp(value, kLowestSector, kHighestSector);
}

void GeneratorScreenModel::setSectorY(std::int64_t value) {
    options().sectorY = std::clamp(value, kLowestSector, kHighestSector);
}

void GeneratorScreenModel::setColumn(std::int64_t value) {
    options().homeworldColumn = std::clamp<std::int64_t>(value, 1, GalacticCoordinates::kSectorColumns);
}

void GeneratorScreenModel::setRow(std::int64_t value) {
    options().homeworldRow = std::clamp<std::int64_t>(value, 1, GalacticCoordinates::kSectorRows);
}

void GeneratorScreenModel::setSwnTL(bool on) {
    // Setting the same value again must not reset a maximum level that was already chosen.
    if (options().swnTL == on)
        return;
    options().swnTL = on;
    options().maxTechLevel = on ? TechnologyLevel::tl4 : TechnologyLevel::ttl15;
}

std::string GeneratorScreenModel::hexText() const {
    const SystemGenerator::Options& o = options();
    return "HEX: " + GalacticCoordinates::sectorXLabel(o.sectorX) +
           GalacticCoordinates::sectorYLabel(o.sectorY) + "-" +
           GalacticCoordinates::hexCode(o.homeworldColumn, o.homeworldRow);
}

std::string GeneratorScreenModel::sectorXText() const {
    return "X: " + GalacticCoordinates::sectorXLabel(options().sectorX);
}

std::string GeneratorScreenModel::sectorYText() const {
    return "Y: " + GalacticCoordinates::sectorYLabel(options().sectorY);
}

std::string GeneratorScreenModel::techLevelHeading() const {
    return "Tech Level (" + std::string(scaleName(options().swnTL)) + ")";
}

std::optional<std::string> GeneratorScreenModel::scaleLockText(const VelmariUniverse& universe) const {
    if (universe.data().empty())
        return std::nullopt;
    // The name comes from the switch, not the universe, so it relies on prepareOnAppear having
    // brought the two in line.
    return "Locked to " + std::string(scaleName(options().swnTL));
}

std::string_view GeneratorScreenModel::techLevelMenuTitle() const {
    return options().randomTL ? "Max TL" : "Tech Level";
}

std::vector<TechnologyLevel> GeneratorScreenModel::techLevelChoices() const {
    return levelsOfSystem(options().swnTL ? TechnologyLevelSystem::swn : TechnologyLevelSystem::traveller);
}

std::vector<std::string> GeneratorScreenModel::awarenessTitles(const VelmariUniverse& universe) {
    if (universe.usesTravellerTechLevels())
        return {"Imperium", "Zhodani", "Other"};
    return {"Velmaris", "Sathar", "Other"};
}

void GeneratorScreenModel::prepareOnAppear(const VelmariUniverse& universe) {
    const bool traveller = universe.usesTravellerTechLevels();
    // Set directly, not through setSwnTL, which would replace the level whenever the switch
    // changes and would leave a level of the wrong scale alone when the switch already fits.
    options().swnTL = !traveller;
    // A level already on the universe's scale is kept, so showing the screen again does not undo a
    // choice.
    if (isTravellerScale(options().maxTechLevel) != traveller)
        options().maxTechLevel = traveller ? TechnologyLevel::ttl15 : TechnologyLevel::tl4;
}

std::string generatorCreditLine(std::string_view maker, std::string_view shortVersion,
                                std::string_view build) {
    return "by " + std::string(maker) + ", version " + std::string(shortVersion) + "." + std::string(build);
}

}  // namespace orv
