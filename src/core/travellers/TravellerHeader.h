#pragma once
// The texts around a Traveller's stat block: the identity lines of the detail view and the PDF
// sheet, the names its exports propose, and the size the portrait window opens at.

#include <optional>
#include <string>

namespace orv {

struct Traveller;

inline constexpr const char* kUnnamedTraveller = "Unnamed Traveller";

// The name, or "Unnamed Traveller" when it is empty (a name of blanks is shown as it is).
std::string travellerDisplayName(const Traveller& t);
// "Human · Male · Age 34 · PC · TAS Member": species and gender when set, the age, NPC or PC,
// and TAS membership.
std::string travellerSummaryLine(const Traveller& t);
// Only for an NPC: the adventure, then " • " and the location when there is one.
std::optional<std::string> travellerAdventureLine(const Traveller& t);

// The name, or "Traveller" when it is empty.
std::string travellerExportBaseName(const Traveller& t);
// One plain file name each: "<name>.json" and "<name> Datasheet.pdf", "/" made "-".
std::string travellerExportFileName(const Traveller& t);
std::string travellerPdfFileName(const Traveller& t);

struct PortraitSize {
    double width = 0;
    double height = 0;

    friend bool operator==(const PortraitSize&, const PortraitSize&) = default;
};
// The portrait window's size for a picture of that natural size in points: the longer side at
// most 720, never enlarged; 480 × 360 without a picture or for one without area.
PortraitSize portraitWindowContentSize(const std::optional<PortraitSize>& image);

}  // namespace orv
