#pragma once
// The time tables of the travel calculators: one column per standard thrust (1 G to 6 G) and one
// for the custom thrust, one row per distance, each cell a time that a press adds to the
// selected campaign's date. What each cell says, whether it can be pressed and its help.

#include "core/util/BoundedDecimal.h"
#include "core/util/Uuid.h"

#include <array>
#include <string>
#include <vector>

namespace orv {

inline constexpr std::array<int, 6> kStandardThrusts{1, 2, 3, 4, 5, 6};
inline constexpr double kDefaultCustomThrust = 1.0;
// The custom thrust's stepper; a typed thrust is taken whatever it is.
inline constexpr BoundedDecimal kCustomThrustSteps{0.1, 12.0, 0.5};

struct TravelTimeCell {
    double seconds = 0;  // what a press adds
    std::string text;    // formatTravelTime, "—" for no time
    bool enabled = false;  // a time a date can take, and a campaign to take it; drawn in the accent colour
    std::string help;

    friend bool operator==(const TravelTimeCell&, const TravelTimeCell&) = default;
};

struct TravelTimeRow {
    Uuid id;
    std::string title;     // shown only in a table with a title column
    std::string subtitle;
    double distanceKm = 0;
    std::vector<TravelTimeCell> cells;  // the standard thrusts, then the custom one

    friend bool operator==(const TravelTimeRow&, const TravelTimeRow&) = default;
};

struct TravelTimeTable {
    bool titleColumn = false;
    std::vector<std::string> headings;  // "1G" to "6G", then customThrustLabel
    std::vector<TravelTimeRow> rows;

    friend bool operator==(const TravelTimeTable&, const TravelTimeTable&) = default;
};

// The custom column's heading: the thrust with at most one decimal in the user's locale and "G"
// ("1G", "1.5G"; "1,5G" in German).
std::string customThrustLabel(double thrustG);
// "1G" … "6G", then customThrustLabel.
std::vector<std::string> travelTimeHeadings(double customThrustG);

// The cell for flying `km` at `thrustG` (flipAndBurnSeconds). A time that is 0, not finite or
// too long for a date (travelTimeMinutes) is no time: "—", disabled. Without a selected campaign
// every cell is disabled and its help says to select one.
TravelTimeCell travelTimeCell(double km, double thrustG, bool campaignSelected);
// A row of cells for `km` at each standard thrust and at `customThrustG`.
TravelTimeRow travelTimeRow(Uuid id, std::string title, std::string subtitle, double km, double customThrustG,
                            bool campaignSelected);

}  // namespace orv
