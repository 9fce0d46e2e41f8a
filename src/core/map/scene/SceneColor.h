#pragma once
// A colour in a map scene: red, green, blue and opacity as fractions, the components the palette
// and the map's own tables give (the renderer draws them as they are).

#include "core/factions/FactionColor.h"

namespace orv {

struct SceneColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;

    constexpr SceneColor withAlpha(float a) const { return {red, green, blue, a}; }
    friend bool operator==(const SceneColor&, const SceneColor&) = default;
};

// The named colours of the platform the map was designed on, and its own fixed colours.
namespace MapColors {
inline constexpr SceneColor white{1, 1, 1, 1};
inline constexpr SceneColor black{0, 0, 0, 1};
inline constexpr SceneColor red{1.0f, 0.231f, 0.188f, 1};
inline constexpr SceneColor yellow{1.0f, 0.8f, 0.0f, 1};
inline constexpr SceneColor green{0.204f, 0.78f, 0.349f, 1};
inline constexpr SceneColor blue{0.0f, 0.478f, 1.0f, 1};
inline constexpr SceneColor brown{0.635f, 0.518f, 0.369f, 1};
inline constexpr SceneColor background{0.11f, 0.11f, 0.11f, 1};
// Default of the campaign location outline; the application passes its theme's colour.
inline constexpr SceneColor groupLocation{0.863f, 0.91f, 0.961f, 1};
}  // namespace MapColors

inline SceneColor sceneColor(FactionColor entry) {
    const ColorComponents c = color(entry);
    return {static_cast<float>(c.red), static_cast<float>(c.green), static_cast<float>(c.blue), 1};
}

}  // namespace orv
