/*
 * Builds the display texts, proposed file names and portrait window size for one Traveller. The
 * functions are pure: each result depends on its arguments alone. The two file-name functions
 * share travellerExportBaseName, so both exports of a Traveller start from the same name.
 */
#include "core/travellers/TravellerHeader.h"

#include "core/travellers/Traveller.h"
#include "core/util/FileNames.h"

#include <algorithm>
#include <vector>

namespace orv {

std::string travellerDisplayName(const Traveller& t) {
    return t.name.empty() ? std::string(kUnnamedTraveller) : t.name;
}

std::string travellerSummaryLine(const Traveller& t) {
    std::vector<std::string> parts;
    if (!t.species.empty())
        parts.push_back(t.species);
    if (!t.gender.empty())
        parts.push_back(t.gender);
    parts.push_back("Age " + std::to_string(t.age));
    parts.emplace_back(t.npc ? "NPC" : "PC");
    if (t.tasMembership)
        parts.emplace_back("TAS Member");
    std::string line;
    for (const std::string& part : parts) {
        // Every part is non-empty, so an empty line can only mean the first part, and no separator
        // is put in front of it.
        if (!line.empty())
            line += " \u00B7 ";
        line += part;
    }
    return line;
}

// No value means a PC. An NPC with neither adventure nor location gets an empty string instead, so
// the two cases stay distinct for the caller.
std::optional<std::string> travellerAdventureLine(const Traveller& t) {
    if (!t.npc)
        return std::nullopt;
    std::string line = t.adventure;
    if (!t.location.empty())
        line += " \u2022 " + t.location;
    return line;
}

std::string travellerExportBaseName(const Traveller& t) {
    return t.name.empty() ? std::string("Traveller") : t.name;
}

std::string travellerExportFileName(const Traveller& t) {
    return plainFileName(travellerExportBaseName(t), ".json", "Traveller");
}

std::string travellerPdfFileName(const Traveller& t) {
    return plainFileName(travellerExportBaseName(t), " Datasheet.pdf", "Traveller");
}

PortraitSize portraitWindowContentSize(const std::optional<PortraitSize>& image) {
    // Not above 0 also catches NaN.
    if (!image || !(image->width > 0) || !(image->height > 0))
        return {480, 360};
    // Both sides share one scale, which keeps the proportions. 1440 × 900 gives 720 / 1440 = 0.5
    // and so 720 × 450; 300 × 200 would give 2.4, capped at 1, and keeps its size.
    const double scale = std::min(720 / std::max(image->width, image->height), 1.0);
    return {image->width * scale, image->height * scale};
}

}  // namespace orv
