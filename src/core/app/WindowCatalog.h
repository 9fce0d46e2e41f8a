#pragma once
// The application's windows: identifier, title, default size, whether it floats and what value
// it is opened with.

#include "core/app/WindowId.h"

#include <optional>
#include <span>
#include <string_view>

namespace orv {

enum class WindowKind {
    single,     // at most one window; opening again raises it
    withValue,  // one window per distinct value; opening without a value opens a new window
};

enum class WindowSizing {
    defaultSize,      // opens at `width` × `height`, freely resizable
    sizedToContent,   // resizable only within what its content allows
    contentDecides,   // no default size of its own
};

struct WindowDefinition {
    std::string_view identifier;
    std::string_view title;
    WindowKind kind = WindowKind::single;
    WindowSizing sizing = WindowSizing::contentDecides;
    int width = 0;
    int height = 0;
    bool floats = false;
    bool menuEntriesRemoved = false;
    bool readsCurrentUniverse = false;  // content is rebuilt when the open universe is replaced
};

struct GalacticCoordinates;
struct InterplanetaryTravelTarget;
struct RefereeImageReference;
struct ShipImageReference;
struct TravellerImageReference;
struct WorldInfoTarget;
class Uuid;

// The windows' typed ids: the value type is the one the window is opened with.
namespace windows {
inline constexpr WindowId<> main{"main"};
inline constexpr WindowId<> uwpReference{"uwp-reference"};
inline constexpr WindowId<> starReference{"star-reference"};
inline constexpr WindowId<Uuid> shipDesigner{"ship-designer"};  // a saved design's id
inline constexpr WindowId<WorldInfoTarget> worldInfo{"world-info"};
inline constexpr WindowId<Uuid> factionSummary{"faction-summary"};  // the faction's id
inline constexpr WindowId<GalacticCoordinates> systemTravel{"system-travel"};
inline constexpr WindowId<InterplanetaryTravelTarget> interplanetaryTravel{"interplanetary-travel"};
inline constexpr WindowId<ShipImageReference> shipImage{"ship-image"};
inline constexpr WindowId<TravellerImageReference> travellerImage{"traveller-image"};
inline constexpr WindowId<> travellerWiki{"traveller-wiki"};
inline constexpr WindowId<> routePlan{"route-plan"};
inline constexpr WindowId<> about{"about"};
inline constexpr WindowId<RefereeImageReference> refereeImage{"referee-image"};
}  // namespace windows

// All fourteen windows, in declaration order ("main" first).
std::span<const WindowDefinition> windowCatalog();
const WindowDefinition* findWindowDefinition(std::string_view identifier);

}  // namespace orv
