#pragma once
// The application's windows: identifier, title, default size, whether it floats and what value
// it is opened with.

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

namespace windows {
inline constexpr std::string_view main = "main";
inline constexpr std::string_view uwpReference = "uwp-reference";
inline constexpr std::string_view starReference = "star-reference";
inline constexpr std::string_view shipDesigner = "ship-designer";
inline constexpr std::string_view worldInfo = "world-info";
inline constexpr std::string_view factionSummary = "faction-summary";
inline constexpr std::string_view systemTravel = "system-travel";
inline constexpr std::string_view interplanetaryTravel = "interplanetary-travel";
inline constexpr std::string_view shipImage = "ship-image";
inline constexpr std::string_view travellerImage = "traveller-image";
inline constexpr std::string_view travellerWiki = "traveller-wiki";
inline constexpr std::string_view routePlan = "route-plan";
inline constexpr std::string_view about = "about";
inline constexpr std::string_view refereeImage = "referee-image";
}  // namespace windows

// All fourteen windows, in declaration order ("main" first).
std::span<const WindowDefinition> windowCatalog();
const WindowDefinition* findWindowDefinition(std::string_view identifier);

}  // namespace orv
