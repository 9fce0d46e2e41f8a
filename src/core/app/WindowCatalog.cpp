/*
 * Holds the fixed table of the application's windows and looks entries up by identifier. The
 * identifiers come from the typed ids in the windows namespace, so both use the same text. The
 * table is constant and lasts for the whole run, so the span and pointers handed out stay valid.
 */
#include "core/app/WindowCatalog.h"

#include <array>

namespace orv {

namespace {
using K = WindowKind;
using S = WindowSizing;

// After the sizing come width, height, floats, menuEntriesRemoved and readsCurrentUniverse. Width
// and height are 0 where the sizing isn't defaultSize. The array size must match the rows: too
// many don't compile, while too few leave entries with an empty identifier at the end.
constexpr std::array<WindowDefinition, 14> kWindows{{
    {windows::main.identifier, "Orvandel", K::single, S::contentDecides, 0, 0, false, false, false},
    {windows::uwpReference.identifier, "UWP Reference", K::single, S::defaultSize, 430, 680, true, true, true},
    {windows::starReference.identifier, "Star Reference", K::single, S::defaultSize, 460, 680, true, true, false},
    {windows::shipDesigner.identifier, "Ship Designer", K::withValue, S::defaultSize, 880, 700, true, false, false},
    {windows::worldInfo.identifier, "World Info", K::withValue, S::defaultSize, 400, 600, true, true, true},
    {windows::factionSummary.identifier, "Faction Info", K::withValue, S::defaultSize, 400, 600, true, true, true},
    {windows::systemTravel.identifier, "System Travel", K::withValue, S::defaultSize, 780, 620, true, true, true},
    {windows::interplanetaryTravel.identifier, "Interplanetary Travel", K::withValue, S::defaultSize, 560, 460, true, true,
     true},
    {windows::shipImage.identifier, "Ship Image", K::withValue, S::sizedToContent, 0, 0, true, true, false},
    {windows::travellerImage.identifier, "Traveller Portrait", K::withValue, S::sizedToContent, 0, 0, true, true, true},
    {windows::travellerWiki.identifier, "Traveller Wiki", K::single, S::defaultSize, 720, 760, true, true, false},
    {windows::routePlan.identifier, "Route Plan", K::single, S::defaultSize, 320, 500, true, true, true},
    {windows::about.identifier, "About Orvandel", K::single, S::contentDecides, 0, 0, false, true, false},
    {windows::refereeImage.identifier, "Referee Screen", K::withValue, S::sizedToContent, 0, 0, true, true, false},
}};
}  // namespace

std::span<const WindowDefinition> windowCatalog() { return kWindows; }

const WindowDefinition* findWindowDefinition(std::string_view identifier) {
    for (const auto& definition : kWindows)
        if (definition.identifier == identifier) return &definition;
    // Null lets WindowBook go on to the windows that were defined at run time.
    return nullptr;
}

}  // namespace orv
