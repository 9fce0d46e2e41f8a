#pragma once
// How one system looks on the star map: its stars, the world glyph around them (best starport,
// base and trade marks, gas giant, main world disc or anomaly, zone ring) and its name, derived
// from the system record alone so a map can keep it per hex and rebuild it only when the hex
// changes; and the primitives that draw it.

#include "core/map/scene/MapScene.h"
#include "core/map/scene/MapVisibility.h"
#include "core/model/StarSystem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The map's colour of a spectral type and the disc size (map units) of a luminosity class.
SceneColor starMapColor(SpectralType type);
double starDiscSize(LuminosityClass luminosity);

// The best starport of all worlds (A best … H, then X and Y, which never replace the first).
std::optional<Starport> bestStarport(const StarSystem& system);
// The bases of every world, and reserve, prison camp and research station where any world has them.
BaseSet allBases(const StarSystem& system);
std::vector<TradeClass> mapMarkClasses(const StarSystem& system);

enum class ZoneRing : std::uint8_t { red, amber, plague, reserved };
// The first of red zone, amber zone, plague and reserved among the world's tags.
std::optional<ZoneRing> zoneRing(const WorldData& world);
SceneColor zoneRingColor(ZoneRing ring);

struct SystemGlyph {
    struct StarDisc {
        SceneColor color;
        double size = 0;  // radius in map units
        friend bool operator==(const StarDisc&, const StarDisc&) = default;
    };
    // The three largest stars, largest first (stable among equals).
    std::array<StarDisc, 3> stars{};
    std::uint8_t starCount = 0;

    std::string name;  // "Unnamed" for an empty name; upper case for a populous main world
    bool nameIsRed = false;
    std::string starport = "X";
    std::uint16_t bases = 0;        // bit per Base, in case order
    std::vector<TradeClass> marks;  // reserve, prison camp, research station, in that order
    bool gasGiant = false;
    bool anomaly = false;
    enum class World : std::uint8_t { none, belt, water, vacuum, rock } world = World::none;
    std::optional<ZoneRing> zone;
    bool surveyed = false;
    TradeClassMask mainWorldTradeCodes = 0;

    static SystemGlyph of(const StarSystem& system);
    friend bool operator==(const SystemGlyph&, const SystemGlyph&) = default;
};

// Drawing, with (x, y) the system's centre on the view.
void addStars(MapScene& scene, const SystemGlyph& glyph, MapPoint center, double scale);
// R is the on-screen hex radius.
void addWorldGlyph(MapScene& scene, const SystemGlyph& glyph, MapPoint center, double R);
void addSystemName(MapScene& scene, const SystemGlyph& glyph, MapPoint center, double scale);
// The size of a system's name at a scale, in points.
double nameFontSize(double scale);
// Glyph (when `worldGlyph`), stars and name (when `names`); inside a layer at opacity 0.2 when
// `dimmed`.
void addSystem(MapScene& scene, const SystemGlyph& glyph, MapPoint center, double scale, bool worldGlyph,
               bool names, bool dimmed);

// The ten corners of a five-pointed star from the top, outer and inner radius alternating.
std::array<MapPoint, 10> fivePointStarPoints(MapPoint center, double outer, double inner);
void addBaseMark(MapScene& scene, MapPoint center, double m, Base base, SceneColor color);

}  // namespace orv
