/*
 * Describes the advanced programs as one constant table that ties each control to a readout. A
 * control writes a rating or flag in the design's software suite; the readout's text function
 * reads it back, looks up the program's tier and formats it, while a second function decides
 * whether the row shows. The members and programs are template arguments, which gives plain
 * functions that a constant table can hold. Nothing links the rows of one program except the
 * member they name, so the control, text and condition must be changed together.
 */
#include "core/ships/designer/highguard/AdvancedSoftwareSection.h"

#include "core/ships/designer/ShipSoftwareStep.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/model/ShipDesign.h"

#include <array>
#include <cstdint>

namespace orv {

namespace {

using Row = HighGuardRowTemplate;

// The program's table row at its rating, whatever its flag: 0 and Cr0 for a rating the table
// lacks.
template <ShipProgram Program, std::int64_t SoftwareSuite::*Rating>
std::string ratedText(const ShipDesign& d) {
    // The lookup can come back empty, so it is tested before each use. This matters most for the
    // virtual programs, whose readout can be seen at rating 0; for the others that text is made
    // but stays hidden. Program and Rating are given separately, and the compiler accepts a pair
    // that does not belong together, such as one program with another's rating.
    const auto tier = softwareTier(Program, d.software.*Rating);
    return softwareProgramText(tier ? tier->bandwidth : 0, tier ? tier->cost : 0);
}

// The show condition for programs that have a rating and no flag: 0 hides the readout and 1 shows
// it. It only hides the row and leaves the rating as stored.
template <std::int64_t SoftwareSuite::*Rating>
bool rated(const ShipDesign& d) {
    return d.software.*Rating >= 1;
}

// The show condition for programs with a checkbox. For a virtual program it governs the rating row
// as well, so clearing the tick hides both rows, and this test does not look at the rating: ticked
// at 0 they still show.
template <bool SoftwareSuite::*Flag>
bool fitted(const ShipDesign& d) {
    return d.software.*Flag;
}

// The price is fixed, so the design goes unused; the parameter is there to give this the same form
// as the other text functions in the table. Whether the program is fitted is left to the row's
// condition.
std::string broadSpectrumText(const ShipDesign&) {
    return softwareProgramText(kBroadSpectrumEWBandwidth, kBroadSpectrumEWCost);
}

std::string screenOptimiserText(const ShipDesign&) {
    return softwareProgramText(kScreenOptimiserBandwidth, kScreenOptimiserCost);
}

using S = SoftwareSuite;
using P = ShipProgram;

// Each program's control, then its readout: a rated program's from rating 1; a virtual
// program's rating row and readout as one pair while it is ticked, at rating 0 too.
constexpr std::array kRows{
    Row::number("advancedFireControl", "Advanced Fire Control (0-3)", &S::advancedFireControlRating, 0, 3),
    Row::readout("advancedFireControlBandwidth", "Advanced Fire Control",
                 ratedText<P::advancedFireControl, &S::advancedFireControlRating>,
                 rated<&S::advancedFireControlRating>),
    Row::number("antiHijack", "Anti-Hijack (0-3)", &S::antiHijackRating, 0, 3),
    Row::readout("antiHijackBandwidth", "Anti-Hijack", ratedText<P::antiHijack, &S::antiHijackRating>,
                 rated<&S::antiHijackRating>),
    Row::number("battleNetwork", "Battle Network (0-2)", &S::battleNetworkRating, 0, 2),
    Row::readout("battleNetworkBandwidth", "Battle Network",
                 ratedText<P::battleNetwork, &S::battleNetworkRating>, rated<&S::battleNetworkRating>),
    Row::number("battleSystem", "Battle System (0-3)", &S::battleSystemRating, 0, 3),
    Row::readout("battleSystemBandwidth", "Battle System", ratedText<P::battleSystem, &S::battleSystemRating>,
                 rated<&S::battleSystemRating>),
    Row::checkbox("broadSpectrumEW", "Broad Spectrum EW", &S::hasBroadSpectrumEW),
    Row::readout("broadSpectrumEWBandwidth", "Broad Spectrum EW", broadSpectrumText,
                 fitted<&S::hasBroadSpectrumEW>),
    Row::number("consciousIntelligence", "Conscious Intelligence (0-3)", &S::consciousIntelligenceRating, 0,
                3),
    Row::readout("consciousIntelligenceBandwidth", "Conscious Intelligence",
                 ratedText<P::consciousIntelligence, &S::consciousIntelligenceRating>,
                 rated<&S::consciousIntelligenceRating>),
    Row::number("electronicWarfare", "Electronic Warfare (0-3)", &S::electronicWarfareRating, 0, 3),
    Row::readout("electronicWarfareBandwidth", "Electronic Warfare",
                 ratedText<P::electronicWarfare, &S::electronicWarfareRating>,
                 rated<&S::electronicWarfareRating>),
    Row::number("launchSolution", "Launch Solution (0-3)", &S::launchSolutionRating, 0, 3),
    Row::readout("launchSolutionBandwidth", "Launch Solution",
                 ratedText<P::launchSolution, &S::launchSolutionRating>, rated<&S::launchSolutionRating>),
    Row::number("pointDefence", "Point Defence (0-2)", &S::pointDefenceRating, 0, 2),
    Row::readout("pointDefenceBandwidth", "Point Defence", ratedText<P::pointDefence, &S::pointDefenceRating>,
                 rated<&S::pointDefenceRating>),
    Row::checkbox("screenOptimiser", "Screen Optimiser", &S::hasScreenOptimiser),
    Row::readout("screenOptimiserBandwidth", "Screen Optimiser", screenOptimiserText,
                 fitted<&S::hasScreenOptimiser>),
    Row::checkbox("virtualCrew", "Virtual Crew", &S::hasVirtualCrew),
    Row::number("virtualCrewRating", "Virtual Crew Rating (0-2)", &S::virtualCrewRating, 0, 2,
                fitted<&S::hasVirtualCrew>),
    Row::readout("virtualCrewBandwidth", "Virtual Crew", ratedText<P::virtualCrew, &S::virtualCrewRating>,
                 fitted<&S::hasVirtualCrew>),
    Row::checkbox("virtualGunner", "Virtual Gunner", &S::hasVirtualGunner),
    Row::number("virtualGunnerRating", "Virtual Gunner Rating (0-2)", &S::virtualGunnerRating, 0, 2,
                fitted<&S::hasVirtualGunner>),
    Row::readout("virtualGunnerBandwidth", "Virtual Gunner",
                 ratedText<P::virtualGunner, &S::virtualGunnerRating>, fitted<&S::hasVirtualGunner>),
};

// The rows stand in the table in the order of their programs, each control before its readout; a
// new program belongs in kRows, with its own keys, and needs no change here.
constexpr HighGuardSection kSection{"advancedSoftware", "Advanced Software", kRows};

}  // namespace

const HighGuardSection& advancedSoftwareSection() {
    return kSection;
}

}  // namespace orv
