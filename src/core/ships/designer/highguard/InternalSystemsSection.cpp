/*
 * Describes the rows for fittings inside the hull, with two derived readouts: the largest craft a
 * construction deck can build, and the vault's armour and hits. Both readouts are computed from
 * the stored tonnage whenever the builder asks for their text. Their conditions hold from 1 ton
 * upward, and the vault arithmetic relies on that.
 */
#include "core/ships/designer/highguard/InternalSystemsSection.h"

#include "core/ships/designer/DesignNumbers.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// A deck builds craft of half its tons.
std::string maxBuildText(const ShipDesign& d) {
    // Halved as a double so that odd tonnages keep their half: a 25-ton deck builds 12.5 tons,
    // where integer division would give 12.
    return DesignNumbers::decimal(static_cast<double>(d.highGuard.constructionDeckTons) * 0.5);
}

// Armour: the tons, 10 at most. Hits: a fifth of the tons, rounded up. Only shown from 1 ton,
// where a fifth of any 64-bit tonnage, rounded up, is again a 64-bit number.
std::string vaultText(const ShipDesign& d) {
    // 12 tons reads "10 / 3": armour stops at 10, and 12 / 5 = 2.4 rounds up to 3. 4 tons reads "4
    // / 1".
    const std::int64_t tons = d.highGuard.vaultTons;
    // The division is done in double because an integer one would drop the remainder before ceil
    // could round it up.
    const auto hits = static_cast<std::int64_t>(std::ceil(static_cast<double>(tons) / 5));
    // The template argument is spelled out because the literal 10 is an int, and std::min cannot
    // deduce one type from two different ones.
    return DesignNumbers::plain(std::min<std::int64_t>(tons, 10)) + " / " + DesignNumbers::plain(hits);
}

// The construction deck and the vault are each followed at once by their readout, as rows appear
// in table order. The escape pod count is hidden while the type is none, but hiding it does not
// reset the stored count. The bounds are the range of the step buttons, so code that reads these
// fields should not count on values lying within them.
constexpr std::array kRows{
    Row::number("airlocks", "Additional Airlocks", &HighGuardOptions::additionalAirlockTons, 0, 100),
    Row::number("armoury", "Armoury", &HighGuardOptions::armouryTons, 0, 200),
    Row::number("biosphere", "Biosphere", &HighGuardOptions::biosphereTons, 0, 500),
    Row::tierPicker("boobyTrappedAirlock", "Booby-Trapped Airlock",
                    &HighGuardOptions::boobyTrappedAirlockTier),
    Row::number("briefingRooms", "Briefing Rooms", &HighGuardOptions::briefingRoomCount, 0, 20),
    Row::number("constructionDeck", "Construction Deck", &HighGuardOptions::constructionDeckTons, 0, 2000),
    Row::readout("maxBuild", "Max Build Tonnage", maxBuildText,
                 [](const ShipDesign& d) { return d.highGuard.constructionDeckTons >= 1; }),
    Row::number("fullHangar", "Full Hangar (craft tonnage)", &HighGuardOptions::fullHangarCraftTons, 0, 500),
    Row::number("gravScreen", "Grav Screen", &HighGuardOptions::gravScreenTons, 0, 50),
    Row::number("launchTube", "Launch Tube (craft tonnage)", &HighGuardOptions::launchTubeCraftTons, 0, 100),
    Row::tierPicker("escapePodType", "Escape Pod Type", &HighGuardOptions::escapePodType),
    Row::number("escapePodCount", "Escape Pod Count", &HighGuardOptions::escapePodCount, 0, 50,
                [](const ShipDesign& d) { return d.highGuard.escapePodType != EscapePodType::none; }),
    Row::number("recoveryDeck", "Recovery Deck (craft tonnage)", &HighGuardOptions::recoveryDeckCraftTons, 0,
                500),
    Row::number("studio", "Studio", &HighGuardOptions::studioTons, 0, 100),
    Row::number("training", "Training Facilities Trainees", &HighGuardOptions::trainingFacilitiesTrainees, 0,
                50),
    Row::number("unrep", "UNREP System", &HighGuardOptions::unrepSystemTons, 0, 100),
    // "4-40" is the rule's advice only: any value is taken.
    Row::number("vault", "Vault (4-40 tons)", &HighGuardOptions::vaultTons, 0, 40),
    Row::readout("vaultArmour", "Vault Armour/Hits", vaultText,
                 [](const ShipDesign& d) { return d.highGuard.vaultTons >= 1; }),
    Row::number("workshops", "Workshops", &HighGuardOptions::workshopCount, 0, 20),
};

// The builder prefixes this id to every row key, giving "hg.internalSystems.vault" for the vault,
// so renaming it changes the keys of the whole group.
constexpr HighGuardSection kSection{"internalSystems", "Internal Systems", kRows};

}  // namespace

const HighGuardSection& internalSystemsSection() {
    return kSection;
}

}  // namespace orv
