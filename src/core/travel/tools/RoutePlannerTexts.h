#pragma once
// The route planner screen's fixed texts and the ones made from a single value: the ship summary,
// the no-route messages, the campaign actions' feedback and the rutter section's words.

#include "core/ships/model/ShipDesign.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

namespace routePlannerText {

inline constexpr std::string_view kTitle = "Route Planner";
inline constexpr std::string_view kNoSystemsTitle = "No Systems";
inline constexpr std::string_view kNoSystemsSymbol = "hexagon";
inline constexpr std::string_view kNoSystemsDescription = "Generate or import systems before planning a route.";
inline constexpr std::string_view kChooseTitle = "Choose Two Systems";
inline constexpr std::string_view kChooseSymbol = "point.topleft.down.to.point.bottomright.curvepath";
inline constexpr std::string_view kChooseDescription = "Pick a start and destination system to plan a route.";
inline constexpr std::string_view kNoRouteTitle = "No Route";
inline constexpr std::string_view kNoRouteSymbol = "xmark.circle";
inline constexpr std::string_view kPlanning = "Planning\u2026";
inline constexpr std::string_view kSelectShip = "Select a ship to plan a route for.";
inline constexpr std::string_view kSelectSystem = "Select a system";
inline constexpr std::string_view kUnknownSystem = "Unknown";
inline constexpr std::string_view kUnnamedSystem = "Unnamed System";
inline constexpr std::string_view kGeneric = "Generic Parameters";
inline constexpr std::string_view kSpecific = "Specific Ship";
inline constexpr std::string_view kScoops = "Ship can scoop fuel";
inline constexpr std::string_view kNoShip = "None";
inline constexpr std::string_view kOpenInWindow = "Open in Window";
inline constexpr std::string_view kOpenInWindowSymbol = "macwindow";
inline constexpr std::string_view kSelectFaction = "Select a faction";
inline constexpr std::string_view kOutOfRange = "Nothing was paid: the amount is out of range.";
inline constexpr std::string_view kNoFactionsTitle = "No Factions";
inline constexpr std::string_view kNoFactionsSymbol = "flag.slash";

// The two paragraphs at the foot of the screen.
extern const std::string_view kExplanation;

// "Jump drive: jump-2".
std::string jumpStepperTitle(std::int64_t rating);
// The thrust a design flies with: its manoeuvre rating, halved (rounding down) for a concealed drive.
std::int64_t designThrust(const ShipDesign& design);
// "Jump-2 · Thrust 1G · Fuel 41t · Fuel scoops", then the processor and the extra tanks present.
std::string shipSummary(const ShipDesign& design);
// "No fuel-feasible route within jump-2 range (try enabling fuel scooping)." and the ship form
// "… range for this ship (it can't scoop fuel).".
std::string noRouteText(std::int64_t rating, bool canScoop, bool forShip);
// "Create a faction before saving routes — a rutter belongs to a faction." (`routeWord` "Rutters").
std::string noFactionsDescription(std::string_view routeWord);
// "Created 3 rutters." (the plural for every count).
std::string createdText(std::int64_t count, std::string_view routeWord);

}  // namespace routePlannerText

}  // namespace orv
