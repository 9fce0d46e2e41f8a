/*
 * Decodes a generated universe and then decorates it in passes: factions, stars and worlds,
 * rutters, and last the regions, nebulae and labels of each sector. Factions come first because
 * worlds and rutters store their ids. One generator supplies all the random choices, so the order
 * of the passes, and of the draws inside them, is part of the result. Each pass fills a local list
 * and hands it to the universe whole.
 */
#pragma once
// The benchmark universe dressed for the star map: the synthetic systems of SyntheticUniverse.h
// in a block of sectors, with varied stars, bases, zones, belts and anomalies, and factions,
// rutters, regions, nebulae and labels spread over it. Deterministic.

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "support/SyntheticUniverse.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::bench {

// Both arguments must be positive: systems bounds the random picks of a system, and sectorsWide is
// a divisor in the sector grid. Throws if the generated text does not decode.
inline std::shared_ptr<VelmariUniverse> mapUniverse(int systems, int sectorsWide) {
    auto decoded = decodeUniverse(universeJson(systems, sectorsWide));
    if (!decoded.ok())
        throw std::runtime_error("synthetic universe does not read: " + decoded.error());
    std::shared_ptr<VelmariUniverse> u = std::move(*decoded);
    // A draw added, removed or skipped shifts all later ones, so changing a single chance below
    // changes the rest of the map too.
    Lcg r;

    std::vector<Faction> factions;
    for (int i = 0; i < 24; ++i) {
        Faction f;
        f.name = "Faction " + std::to_string(i);
        // Needs at least 24 colours in the list, one for each faction.
        f.color = allFactionColors()[static_cast<std::size_t>(i)];
        f.homeworld = u->data()[static_cast<std::size_t>(r.below(systems))].coordinates;
        factions.push_back(f);
    }
    u->setFactions(factions);

    // A working copy: the edits below reach the universe only through setData.
    std::vector<HexData> data = u->data().toVector();
    {
        static const SpectralType types[] = {SpectralType::O, SpectralType::B, SpectralType::A,
                                             SpectralType::F, SpectralType::G, SpectralType::K,
                                             SpectralType::M};
        for (HexData& h : data) {
            StarSystem& s = h.starSystem;
            s.stars.front().spectralType = types[r.below(7)];
            s.stars.front().luminosity = kAllLuminosityClasses[static_cast<std::size_t>(r.below(8))];
            // The draw gives -1, 0, 1 or 2, so half the systems get no companion, a quarter one
            // and a quarter two.
            for (int extra = r.below(4) - 1; extra > 0; --extra) {
                Star companion = s.stars.front();
                // The companion starts as a copy of the main star, so its worlds must go or they
                // would appear twice. It keeps the main star's luminosity.
                companion.worlds.clear();
                companion.spectralType = types[r.below(7)];
                s.stars.push_back(companion);
            }
            // Taken only after the companions are added, since push_back can move the stars and
            // leave an earlier reference dangling.
            WorldData& main = s.stars.front().worlds.front();
            if (r.below(4) == 0)
                main.uwp.bases.insert(kAllBases[static_cast<std::size_t>(r.below(11))]);
            // Independent of the draw above, so about one world in 32 passes both, and the second
            // may pick the same base.
            if (r.below(8) == 0)
                main.uwp.bases.insert(kAllBases[static_cast<std::size_t>(r.below(11))]);
            if (r.below(10) == 0)
                main.worldTags.push_back(r.below(2) == 0 ? WorldTag::amberZone : WorldTag::redZone);
            if (r.below(12) == 0)
                main.uwp.size = 0;
            if (r.below(30) == 0)
                main.tradeClasses.push_back(TradeClass::subsectorCapital);
            if (r.below(25) == 0)
                main.tradeClasses.push_back(TradeClass::researchStation);
            if (r.below(200) == 0)
                main.notes += " {Anomaly}";
            if (r.below(3) == 0)
                main.factionIDs.push_back(factions[static_cast<std::size_t>(r.below(24))].id);
        }
    }
    u->setData(std::move(data), SaveMode::none);

    // Rutters between nearby systems, a few of them main routes.
    std::vector<Rutter> rutters;
    // Whole division: 100 systems give 4 rutters, fewer than 25 give none.
    for (int i = 0; i < systems / 25; ++i) {
        const auto& a = u->data()[static_cast<std::size_t>(r.below(systems))];
        const int reach = 1 + r.below(4);
        // Shifts the column by -reach to +reach: with a reach of 2, below(5) - 2 gives -2 to 2.
        // The end is a hex near the start, not picked from the systems.
        const std::int64_t c = HexLayout::globalColumn(a.coordinates) + r.below(2 * reach + 1) - reach;
        const std::int64_t w = HexLayout::globalRow(a.coordinates) + r.below(2 * reach + 1) - reach;
        Rutter rutter;
        rutter.factionID = factions[static_cast<std::size_t>(r.below(24))].id;
        rutter.start = a.coordinates;
        rutter.end = HexLayout::coordinatesFromGlobal(c, w);
        rutter.age = RutterAge::oneToFive;
        rutter.mainTradeRoute = r.below(5) == 0;
        rutters.push_back(rutter);
    }
    u->setRutters(rutters);

    // A closed region over every fourth subsector, and a nebula and a name per sector.
    const int sectors = (systems + 1279) / 1280;
    std::vector<Region> regions;
    std::vector<Nebula> nebulae;
    std::vector<StarmapLabel> labels;
    // The sector count is rounded up, at 32 by 40 = 1,280 hexes each: 1,281 systems make 2
    // sectors.
    for (int s = 0; s < sectors; ++s) {
        // Sectors fill row by row: with 4 across, sector 5 starts at column 32, row 40.
        const std::int64_t c0 = 32 * (s % sectorsWide);
        const std::int64_t w0 = 40 * (s / sectorsWide);
        // Gives k = 0, 4, 8 and 12: four regions down the sector's left side, ten rows apart. Each
        // spans at most rows 0 to 9 of its band, so they do not overlap.
        for (int k = 0; k < 16; k += 4) {
            const std::int64_t c = c0 + 8 * (k % 4) + r.below(3);
            const std::int64_t w = w0 + 10 * (k / 4) + r.below(3);
            Region region;
            region.name = "Region " + std::to_string(s) + "-" + std::to_string(k);
            region.color = allFactionColors()[static_cast<std::size_t>(r.below(24))];
            region.closed = true;
            region.anchors = {{HexLayout::coordinatesFromGlobal(c, w), 4},
                              {HexLayout::coordinatesFromGlobal(c + 6, w), 5},
                              {HexLayout::coordinatesFromGlobal(c + 6, w + 7), 1},
                              {HexLayout::coordinatesFromGlobal(c, w + 7), 2}};
            regions.push_back(region);
        }
        Nebula nebula;
        nebula.name = "Nebula " + std::to_string(s);
        nebula.type = allNebulaTypes()[static_cast<std::size_t>(r.below(5))];
        // The start leaves room for the 8 by 8 patch: the furthest hex is column 23 + 7 = 30, row
        // 29 + 7 = 36, still inside the sector.
        const std::int64_t nc = c0 + r.below(24);
        const std::int64_t nw = w0 + r.below(30);
        // 30 draws from 64 hexes, so a hex can be listed more than once.
        for (int i = 0; i < 30; ++i)
            nebula.hexes.push_back(HexLayout::coordinatesFromGlobal(nc + r.below(8), nw + r.below(8)));
        nebulae.push_back(nebula);
        StarmapLabel label;
        label.text = "Sector " + std::to_string(s);
        label.size = 40;
        label.color = FactionColor::gold;
        label.position = HexLayout::coordinatesFromGlobal(c0 + 16, w0 + 20);
        label.category = "Sector Name";
        labels.push_back(label);
    }
    u->setRegions(regions);
    u->setNebulae(nebulae);
    u->setStarmapLabels(labels);
    return u;
}

}  // namespace orv::bench
