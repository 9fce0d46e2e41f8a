/*
 * Lists the rows of the travel block and holds the fixed texts of the cheat sheet. The row list is
 * built anew at each call from the two arguments alone, and the order of the insertions is the
 * order on screen. The texts are constant tables handed out by reference.
 */
#include "core/campaign/screen/TravelBlock.h"

namespace orv {

// Away from a world with a drop tank of 20 tons and no other tank, the result is summary, pickers,
// travelState, refuel, dropTank, upkeep, jump, jumpRoll.
std::vector<TravelBlockRow> travelBlockRows(bool atWorld, const AuxiliaryTankCapacities& tanks) {
    std::vector<TravelBlockRow> rows = {TravelBlockRow::summary, TravelBlockRow::pickers, TravelBlockRow::travelState};
    if (atWorld)
        rows.push_back(TravelBlockRow::world);
    rows.push_back(TravelBlockRow::refuel);
    if (tanks.dropTank > 0)
        rows.push_back(TravelBlockRow::dropTank);
    if (tanks.collapsibleTank > 0)
        rows.push_back(TravelBlockRow::collapsibleTank);
    if (tanks.container > 0)
        rows.push_back(TravelBlockRow::container);
    rows.insert(rows.end(), {TravelBlockRow::upkeep, TravelBlockRow::jump, TravelBlockRow::jumpRoll});
    return rows;
}

const std::array<std::string_view, 8>& cheatSheetSteps() {
    // Static, so the returned reference stays valid after the call. The size is fixed at eight: an
    // extra step fails to compile, but a missing one would leave an empty text at the end.
    static constexpr std::array<std::string_view, 8> steps = {
        "At the origin (LND/ORB/STP), press **100D** to add the maneuvering time out to the jump point. Adjust "
        "**jump distance** as needed.",
        "Press **Depart** \u2014 logs the departure, switches to jumpspace, and burns the selected Jump distance's "
        "fuel.",
        "Pick the destination **System**, **Planet**, and satellite (if any) from the pickers on top.",
        "Roll or enter **Jump Roll** (6D hours), then press **Add Jump Time** to cross to the destination system "
        "(total is 148+6D hours).",
        "Press **Arrive** \u2014 logs the arrival and drops the state to In-System Transit.",
        "Press **100D** again to add the maneuvering time in from the jump point to the selected planet.",
        "Switch the state to **ORB**, then **STP** or **LND** as the ship closes on the world.",
        "Refuel (**Refined**/**Unrefined**/**Scoop**) and **Process Fuel** as needed. Fuel availability depends on "
        "starport level and UWP.",
    };
    return steps;
}

const std::array<CheatSheetLegend, 2>& cheatSheetLegend() {
    // The outer braces are for the std::array and the inner ones for the array it holds; entries
    // that are brace lists themselves need both.
    static constexpr std::array<CheatSheetLegend, 2> legend = {{
        {"w.square", "Burn one week of power plant fuel."},
        {"j.square", "Burn jump fuel for the currently selected jump range."},
    }};
    return legend;
}

}  // namespace orv
