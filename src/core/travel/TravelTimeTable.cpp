/*
 * Builds the headings and rows of the calculators' time tables. Headings and cells are made
 * separately but in the same order, the standard thrusts and then the custom one, and must stay so
 * for each time to stand under its thrust.
 */
#include "core/travel/TravelTimeTable.h"

#include "core/travel/OrbitalDistance.h"
#include "core/travel/TravelTime.h"
#include "core/util/TextServices.h"

#include <utility>

namespace orv {

// Only the label is rounded to one decimal; the cells reckon with the full thrust.
std::string customThrustLabel(double thrustG) {
    return TextServices::formatDecimal(thrustG, 0, 1) + "G";
}

std::vector<std::string> travelTimeHeadings(double customThrustG) {
    std::vector<std::string> headings;
    headings.reserve(kStandardThrusts.size() + 1);
    for (int g : kStandardThrusts)
        headings.push_back(std::to_string(g) + "G");
    headings.push_back(customThrustLabel(customThrustG));
    return headings;
}

TravelTimeCell travelTimeCell(double km, double thrustG, bool campaignSelected) {
    TravelTimeCell cell;
    cell.seconds = flipAndBurnSeconds(km, thrustG);
    // Decides both text and enabling, since formatTravelTime alone would still print days for a
    // time too long for a date. Under 30 s the minutes are 0 but present, so the cell counts as a
    // time.
    const bool isTime = travelTimeMinutes(cell.seconds).has_value();
    cell.text = isTime ? formatTravelTime(cell.seconds) : "\u2014";
    cell.enabled = isTime && campaignSelected;
    cell.help = campaignSelected ? "Add this travel time to the campaign's current date"
                                 : "Select a campaign to add this travel time";
    return cell;
}

TravelTimeRow travelTimeRow(Uuid id, std::string title, std::string subtitle, double km, double customThrustG,
                            bool campaignSelected) {
    TravelTimeRow row{id, std::move(title), std::move(subtitle), km, {}};
    row.cells.reserve(kStandardThrusts.size() + 1);
    for (int g : kStandardThrusts)
        row.cells.push_back(travelTimeCell(km, g, campaignSelected));
    row.cells.push_back(travelTimeCell(km, customThrustG, campaignSelected));
    return row;
}

}  // namespace orv
