/*
 * Turns a system record into a compact SystemGlyph and draws that glyph into a MapScene.
 * SystemGlyph::of does the reading: it picks up to three stars, gathers starport, bases and marks
 * in one walk over the worlds, and classifies the main world. The drawing functions then use only
 * the glyph, a centre and a scale, never the system itself. addSystem ties them together in a
 * fixed order: world glyph, stars, name, all inside a faded layer when dimmed.
 */
#include "core/map/scene/SystemGlyph.h"

#include "core/map/scene/MapViewGeometry.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace orv {

namespace {

constexpr SceneColor kGlyphColor = MapColors::white.withAlpha(0.85f);
constexpr SceneColor kRockColor{0.8f, 0.55f, 0.3f, 1};
constexpr double kRingTilt = -0.3490658503988659;  // −20°

constexpr double degrees(double d) {
    return d * std::numbers::pi / 180.0;
}

// A lower rank is a better port. X and Y share rank 8, so with the strict comparisons used by the
// callers neither replaces the other and the first one met stays.
int starportRank(Starport p) {
    switch (p) {
        case Starport::typeA:
            return 0;
        case Starport::typeB:
            return 1;
        case Starport::typeC:
            return 2;
        case Starport::typeD:
            return 3;
        case Starport::typeE:
            return 4;
        case Starport::typeF:
            return 5;
        case Starport::typeG:
            return 6;
        case Starport::typeH:
            return 7;
        case Starport::typeX:
        case Starport::typeY:
            return 8;
    }
    return 8;
}

// The plain search for a brace lets notes without one skip the case-insensitive search, which
// matters because SystemGlyph::of may ask this for each world of a system.
bool mentionsAnomaly(const std::string& notes) {
    // The marker starts with a brace, which no other character case-folds to.
    return notes.find('{') != std::string::npos && TextServices::containsCaseInsensitive(notes, "{Anomaly}");
}

template <class F>
void forEachWorld(const StarSystem& system, F&& f) {
    // Worlds are visited star by star in record order, which decides ties such as two equally good
    // starports. The walk has no early exit.
    for (const Star& star : system.stars)
        for (const WorldData& world : star.worlds)
            f(world);
}

// A regular polygon of radius s with its first corner at `firstDegrees`, turning by `stepDegrees`.
template <std::size_t N>
std::array<MapPoint, N> polygon(MapPoint c, double s, double firstDegrees, double stepDegrees) {
    std::array<MapPoint, N> p{};
    for (std::size_t i = 0; i < N; ++i) {
        // y grows downward on the view, so a first angle of −90° puts the first corner at the top
        // and positive steps turn clockwise.
        const double a = degrees(firstDegrees + stepDegrees * static_cast<double>(i));
        p[i] = {c.x + s * std::cos(a), c.y + s * std::sin(a)};
    }
    return p;
}

// Builds one closed subpath between beginGeometry and endGeometry and adds it as a path. Fill and
// stroke are independent; the base marks pass one and leave the other empty.
void addPolygon(MapScene& scene, std::span<const MapPoint> points, SceneRole role,
                std::optional<SceneColor> fill, std::optional<SceneStroke> stroke) {
    const ScenePathGeometry g = scene.beginGeometry();
    scene.addSubpath(points, true);
    scene.addPath(role, scene.endGeometry(g), fill, stroke);
}

void addCircle(MapScene& scene, SceneRole role, MapPoint c, double r, std::optional<SceneColor> fill,
               std::optional<SceneStroke> stroke) {
    scene.add(SceneEllipse{role, c, r, r, 0, fill, stroke});
}

// Belt dots: fraction of a turn, distance and radius as fractions of the world radius.
struct BeltDot {
    double turn;
    double distance;
    double radius;
};
// Distance plus radius tells how far a dot reaches: the seventh, 0.88 + 0.28, goes furthest at
// 1.16 world radii, which stays inside the zone ring at 1.45. Keep that sum in mind when moving
// dots.
constexpr std::array<BeltDot, 9> kBeltDots{{{0.02, 0.78, 0.30},
                                            {0.14, 0.45, 0.22},
                                            {0.27, 0.85, 0.26},
                                            {0.39, 0.30, 0.34},
                                            {0.52, 0.72, 0.24},
                                            {0.63, 0.50, 0.20},
                                            {0.71, 0.88, 0.28},
                                            {0.83, 0.40, 0.30},
                                            {0.95, 0.66, 0.22}}};

}  // namespace

SceneColor starMapColor(SpectralType type) {
    switch (type) {
        case SpectralType::O:
            return {0.61f, 0.71f, 1.0f, 1};
        case SpectralType::B:
            return {0.75f, 0.83f, 1.0f, 1};
        case SpectralType::A:
            return {0.94f, 0.96f, 1.0f, 1};
        case SpectralType::F:
            return {1.0f, 0.98f, 0.9f, 1};
        case SpectralType::G:
            return {1.0f, 0.92f, 0.58f, 1};
        case SpectralType::K:
            return {1.0f, 0.76f, 0.43f, 1};
        case SpectralType::M:
            return {1.0f, 0.55f, 0.38f, 1};
    }
    return MapColors::white;
}

// These sizes are also the sort key in SystemGlyph::of, so changing one can change which three
// stars are kept and where addStars places them, not just how large they look.
double starDiscSize(LuminosityClass luminosity) {
    switch (luminosity) {
        case LuminosityClass::Ia:
            return 21.12;
        case LuminosityClass::Ib:
            return 19.14;
        case LuminosityClass::II:
            return 17.16;
        case LuminosityClass::III:
            return 15.18;
        case LuminosityClass::IV:
            return 13.2;
        case LuminosityClass::V:
            return 11.22;
        case LuminosityClass::VI:
            return 9.24;
        case LuminosityClass::D:
            return 5.94;
    }
    return 11.22;
}

// Strict comparison keeps the first of equally ranked ports; a system without worlds gives no
// value. SystemGlyph::of repeats this rule in its single walk, so change both together.
std::optional<Starport> bestStarport(const StarSystem& system) {
    std::optional<Starport> best;
    forEachWorld(system, [&](const WorldData& w) {
        if (!best || starportRank(w.uwp.starport) < starportRank(*best))
            best = w.uwp.starport;
    });
    return best;
}

BaseSet allBases(const StarSystem& system) {
    BaseSet bases;
    forEachWorld(system, [&](const WorldData& w) { bases.insert(w.uwp.bases.begin(), w.uwp.bases.end()); });
    return bases;
}

// The outer loop runs over the classes, so the result has a fixed order and no duplicates however
// the worlds are arranged. The price is one walk over the worlds per class.
std::vector<TradeClass> mapMarkClasses(const StarSystem& system) {
    std::vector<TradeClass> marks;
    for (TradeClass c : {TradeClass::reserve, TradeClass::prisonCamp, TradeClass::researchStation}) {
        bool present = false;
        forEachWorld(system, [&](const WorldData& w) {
            present =
                present || std::find(w.tradeClasses.begin(), w.tradeClasses.end(), c) != w.tradeClasses.end();
        });
        if (present)
            marks.push_back(c);
    }
    return marks;
}

// The order of the tests is the priority, not the order of the tags: a world tagged amber and then
// red still gets the red ring.
std::optional<ZoneRing> zoneRing(const WorldData& world) {
    const auto has = [&](WorldTag t) {
        return std::find(world.worldTags.begin(), world.worldTags.end(), t) != world.worldTags.end();
    };
    if (has(WorldTag::redZone))
        return ZoneRing::red;
    if (has(WorldTag::amberZone))
        return ZoneRing::amber;
    if (has(WorldTag::plague))
        return ZoneRing::plague;
    if (has(WorldTag::reserved))
        return ZoneRing::reserved;
    return std::nullopt;
}

SceneColor zoneRingColor(ZoneRing ring) {
    switch (ring) {
        case ZoneRing::red:
            return MapColors::red;
        case ZoneRing::amber:
            return MapColors::yellow;
        case ZoneRing::plague:
            return {0.56f, 0.0f, 1.0f, 1};
        case ZoneRing::reserved:
            return {0.0f, 1.0f, 0.56f, 1};
    }
    return MapColors::red;
}

SystemGlyph SystemGlyph::of(const StarSystem& system) {
    SystemGlyph g;
    // Sorting pointers leaves the system's own star order untouched and copies no Star with its
    // worlds. They point into `system` and are used only within this call.
    std::vector<const Star*> stars;
    stars.reserve(system.stars.size());
    for (const Star& s : system.stars)
        stars.push_back(&s);
    // Stars of classes V, III, V come out as III, first V, second V; a plain sort could swap the
    // two equal ones and so their places on the map.
    std::stable_sort(stars.begin(), stars.end(), [](const Star* a, const Star* b) {
        return starDiscSize(a->luminosity) > starDiscSize(b->luminosity);
    });
    // Stops once the three slots are full, so the smallest stars of a larger system are dropped.
    for (const Star* s : stars) {
        if (g.starCount == g.stars.size())
            break;
        g.stars[g.starCount++] = {starMapColor(s->spectralType), starDiscSize(s->luminosity)};
    }

    // One walk over the worlds for what bestStarport, allBases and mapMarkClasses each find: a
    // universe of 58,500 systems holds half a million worlds.
    std::optional<Starport> best;
    // Must list the same classes in the same order as mapMarkClasses, since marks are pushed in
    // this order and drawn top to bottom.
    constexpr std::array<TradeClass, 3> kMarks{TradeClass::reserve, TradeClass::prisonCamp,
                                               TradeClass::researchStation};
    std::array<bool, kMarks.size()> marked{};
    forEachWorld(system, [&](const WorldData& w) {
        if (!best || starportRank(w.uwp.starport) < starportRank(*best))
            best = w.uwp.starport;
        // The enumerator's value is the bit number: value 3 sets 1 << 3 = 8. The field has 16
        // bits, so a Base with value 16 or more would be lost in the cast.
        for (Base b : w.uwp.bases)
            g.bases = static_cast<std::uint16_t>(g.bases | (1u << static_cast<unsigned>(b)));
        for (TradeClass c : w.tradeClasses)
            for (std::size_t i = 0; i < kMarks.size(); ++i)
                marked[i] = marked[i] || c == kMarks[i];
        g.anomaly = g.anomaly || mentionsAnomaly(w.notes);
    });
    // For X, Y or no worlds the glyph keeps its default letter "X".
    if (best && *best != Starport::typeX && *best != Starport::typeY)
        g.starport = std::string(code(*best));
    for (std::size_t i = 0; i < kMarks.size(); ++i)
        if (marked[i])
            g.marks.push_back(kMarks[i]);
    g.gasGiant = system.gasGiant > 0;
    g.surveyed = system.surveyed;

    g.name = system.name.empty() ? "Unnamed" : system.name;
    const auto index = system.mainWorldIndex();
    // Without a main world the glyph keeps its defaults: no disc, no zone ring, an empty
    // trade-code mask and a white name.
    if (index) {
        const WorldData& main = system.stars[index->star].worlds[index->world];
        // The name is tested again so that the "Unnamed" placeholder keeps its case even over a
        // populous main world.
        if (!system.name.empty() && main.uwp.population > 8)
            g.name = TextServices::uppercased(system.name);
        for (TradeClass c : main.tradeClasses)
            if (c == TradeClass::capital || c == TradeClass::sectorCapital ||
                c == TradeClass::subsectorCapital)
                g.nameIsRed = true;
        g.mainWorldTradeCodes = tradeClassMask(main.tradeClasses);
        // The first match wins, so the order matters. Size 0 is a belt whatever its other codes,
        // and size 5, atmosphere 0, hydrographics 3 counts as water, not vacuum.
        if (main.uwp.size == 0)
            g.world = World::belt;
        else if (main.uwp.hydrographics >= 1)
            g.world = World::water;
        else if (main.uwp.atmosphere == 0)
            g.world = World::vacuum;
        else
            g.world = World::rock;
        g.zone = zoneRing(main);
    }
    return g;
}

// The offsets are map units times k. At k = 1 a pair sits at (−6, +3) and (+6, −4.2), about 14
// apart, so two class V discs of radius 11.22 overlap. With three stars the largest goes below the
// centre and the others above it, left and right.
void addStars(MapScene& scene, const SystemGlyph& glyph, MapPoint c, double k) {
    std::array<MapPoint, 3> at{};
    if (glyph.starCount == 1) {
        at[0] = c;
    } else if (glyph.starCount == 2) {
        at[0] = {c.x - 6 * k, c.y + 3 * k};
        at[1] = {c.x + 6 * k, c.y - 4.2 * k};
    } else if (glyph.starCount >= 3) {
        const double d = 6.6 * k;
        at[0] = {c.x, c.y + 0.6 * d};
        at[1] = {c.x - d, c.y - 0.5 * d};
        at[2] = {c.x + d, c.y - 0.5 * d};
    }
    for (std::size_t i = 0; i < glyph.starCount; ++i)
        addCircle(scene, SceneRole::star, at[i], k * glyph.stars[i].size, glyph.stars[i].color, std::nullopt);
}

// Corners are 36° apart; even indices take the outer radius and odd ones the inner, so the path
// must be closed in this order to give a star.
std::array<MapPoint, 10> fivePointStarPoints(MapPoint c, double outer, double inner) {
    std::array<MapPoint, 10> p{};
    for (std::size_t i = 0; i < 10; ++i) {
        const double a = degrees(-90.0 + 36.0 * static_cast<double>(i));
        const double r = i % 2 == 0 ? outer : inner;
        p[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    return p;
}

void addBaseMark(MapScene& scene, MapPoint c, double m, Base base, SceneColor color) {
    const double s = 0.62 * m;
    // The line width has a floor of 1.2 and begins to grow once m passes 12.
    const SceneStroke outline{color, std::max(1.2, 0.1 * m)};
    // Half the side of a square whose corners lie at distance s, since 0.7071 is about 1/√2; this
    // keeps its extent in line with the other shapes.
    const double h = 0.7071 * s;
    const std::array<MapPoint, 3> down{{{c.x, c.y + s}, {c.x - s, c.y - s}, {c.x + s, c.y - s}}};
    const std::array<MapPoint, 3> up{{{c.x, c.y - s}, {c.x - s, c.y + s}, {c.x + s, c.y + s}}};
    const std::array<MapPoint, 4> square{
        {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}}};
    // Some callers pass a temporary array. It lives until the call ends, so the span may be read
    // during the call but must not be kept.
    const auto filled = [&](std::span<const MapPoint> p, SceneColor f) {
        addPolygon(scene, p, SceneRole::baseMark, f, std::nullopt);
    };
    const auto outlined = [&](std::span<const MapPoint> p) {
        addPolygon(scene, p, SceneRole::baseMark, std::nullopt, outline);
    };
    // There is no default: a Base without a case here would draw nothing, though addWorldGlyph
    // would still give it a slot if kAllBases lists it.
    switch (base) {
        case Base::corsairBase:
            filled(down, color);
            break;
        case Base::navalDepot:
            filled(square, color);
            break;
        case Base::embassy:
            outlined(square);
            break;
        case Base::navalBase:
            outlined(fivePointStarPoints(c, s, 0.42 * s));
            break;
        case Base::militaryBase: {
            const std::array<MapPoint, 4> diamond{
                {{c.x, c.y - s}, {c.x + s, c.y}, {c.x, c.y + s}, {c.x - s, c.y}}};
            filled(diamond, color);
            break;
        }
        case Base::imperialNavalBase:
            filled(fivePointStarPoints(c, s, 0.42 * s), color);
            break;
        case Base::clanBase:
            filled(polygon<6>(c, s, -90, 60), color);
            break;
        case Base::scoutBase:
            filled(up, color);
            break;
        case Base::tlaukhuBase:
            filled(polygon<5>(c, s, -90, 72), color);
            break;
        case Base::explorationBase:
            outlined(up);
            break;
        // Ignores `color`: this mark is red whatever the caller passes.
        case Base::wayStation:
            filled(up, MapColors::red);
            break;
    }
}

// Lays the parts out around the centre: starport letter above, bases and trade marks in a column
// on the left, gas giant upper right, main world lower right. Most sizes derive from m, which is
// 0.2 R but at least 6, so marks stop shrinking once R falls below 30.
void addWorldGlyph(MapScene& scene, const SystemGlyph& glyph, MapPoint c, double R) {
    const double m = std::max(6.0, 0.2 * R);
    scene.add(sceneText(SceneRole::starportLetter, glyph.starport,
                        SceneFont{SceneFontFamily::display, std::max(9.0, 0.3 * R)}, kGlyphColor,
                        {c.x, c.y - 0.45 * R}));

    const std::size_t n = static_cast<std::size_t>(std::popcount(glyph.bases)) + glyph.marks.size();
    // The guard also protects the unsigned n - 1 below, which would wrap around at zero.
    if (n > 0) {
        // At R = 100, m is 20 and the step is 40. At R = 20, m stays at 6 and 1.7 m = 10.2 beats
        // 8, so marks held at their minimum size do not crowd together.
        const double step = std::max(0.4 * R, 1.7 * m);
        const double xc = c.x - 0.58 * R;
        // Centres the column on the system: three marks with a step of 40 sit at −40, 0 and +40.
        const double y0 = c.y - step * static_cast<double>(n - 1) / 2;
        // Shared by both loops, so the trade marks continue below the last base instead of
        // starting again at the top.
        std::size_t i = 0;
        for (Base b : kAllBases) {
            if ((glyph.bases & (1u << static_cast<unsigned>(b))) == 0)
                continue;
            addBaseMark(scene, {xc, y0 + step * static_cast<double>(i++)}, m, b, kGlyphColor);
        }
        const SceneFont markFont{SceneFontFamily::system, std::max(9.0, 1.4 * m), SceneFontWeight::bold};
        for (TradeClass mark : glyph.marks) {
            const bool research = mark == TradeClass::researchStation;
            const char* text = research ? "\xCE\x93" : (mark == TradeClass::reserve ? "R" : "X");  // Γ
            scene.add(sceneText(SceneRole::tradeMark, text, markFont, research ? MapColors::red : kGlyphColor,
                                {xc, y0 + step * static_cast<double>(i++)}));
        }
    }

    if (glyph.gasGiant) {
        const MapPoint g{c.x + 0.5 * R, c.y - 0.26 * R};
        addCircle(scene, SceneRole::gasGiant, g, 0.55 * m, kGlyphColor, std::nullopt);
        // The ring's half-width of 0.95 m exceeds the disc's radius of 0.55 m, so it shows on both
        // sides of the planet.
        scene.add(SceneEllipse{SceneRole::gasGiantRing, g, 0.95 * m, 0.35 * m, kRingTilt, std::nullopt,
                               SceneStroke{kGlyphColor, std::max(1.0, 0.12 * m)}});
    }

    const MapPoint w{c.x + 0.5 * R, c.y + 0.26 * R};
    const double r = 0.7 * m;
    // The anomaly symbol takes the main world's place, and the early return leaves out the zone
    // ring as well.
    if (glyph.anomaly) {
        scene.add(SceneSymbol{SceneRole::anomaly, SceneSymbolName::anomaly, w, 2.4 * r});
        return;
    }
    switch (glyph.world) {
        case SystemGlyph::World::none:
            return;
        case SystemGlyph::World::belt:
            for (const BeltDot& d : kBeltDots) {
                const double a = 2 * std::numbers::pi * d.turn;
                addCircle(scene, SceneRole::beltDot,
                          {w.x + r * d.distance * std::cos(a), w.y + r * d.distance * std::sin(a)},
                          std::max(0.6, r * d.radius), kGlyphColor, std::nullopt);
            }
            break;
        case SystemGlyph::World::water:
        case SystemGlyph::World::vacuum:
        case SystemGlyph::World::rock: {
            const SceneColor fill = glyph.world == SystemGlyph::World::water    ? MapColors::blue
                                    : glyph.world == SystemGlyph::World::vacuum ? MapColors::white
                                                                                : kRockColor;
            addCircle(scene, SceneRole::worldDisc, w, r, fill, SceneStroke{MapColors::black, 1});
            break;
        }
    }
    // Reached by belts and discs alike; the factor 1.45 leaves a gap between the world and its
    // ring.
    if (glyph.zone)
        addCircle(scene, SceneRole::zoneRing, w, 1.45 * r, std::nullopt,
                  SceneStroke{zoneRingColor(*glyph.zone), std::max(1.5, 0.2 * m)});
}

// The floor of 9 takes over below a scale of 9/11, about 0.82.
double nameFontSize(double scale) {
    return std::max(9.0, 11 * scale);
}

// The distance below the centre keeps scaling even where the font size has reached its floor.
void addSystemName(MapScene& scene, const SystemGlyph& glyph, MapPoint c, double scale) {
    scene.add(sceneText(SceneRole::systemName, glyph.name,
                        SceneFont{SceneFontFamily::display, nameFontSize(scale)},
                        glyph.nameIsRed ? MapColors::red : MapColors::white, {c.x, c.y + 42 * scale}));
}

void addSystem(MapScene& scene, const SystemGlyph& glyph, MapPoint center, double scale, bool worldGlyph,
               bool names, bool dimmed) {
    // Holds what beginLayer returned for the matching endLayer; both calls depend on `dimmed`, so
    // a layer that was opened is also closed.
    std::size_t layer = 0;
    if (dimmed) {
        SceneLayer faded;
        faded.role = SceneRole::dimmedSystem;
        faded.opacity = 0.2;
        layer = scene.beginLayer(faded);
    }
    // Converts the hex radius from map units to the on-screen R that addWorldGlyph expects, while
    // stars and name take the bare scale.
    if (worldGlyph)
        addWorldGlyph(scene, glyph, center, kMapHexRadius * scale);
    addStars(scene, glyph, center, scale);
    if (names)
        addSystemName(scene, glyph, center, scale);
    if (dimmed)
        scene.endLayer(layer);
}

}  // namespace orv
