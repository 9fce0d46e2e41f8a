#pragma once
// The fields an SEC file carries, compared world by world between a first import and the import
// of its export: name (cut to 13 characters), hex, UWP and bases, the first five trade codes,
// zone, PBG, a two-letter allegiance code, each star's type, subtype and class, and which values
// the file left unknown.

#include "core/model/HexData.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/UnknownValues.h"
#include "core/universe/TrimWhitespace.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orv::test {

// A world as the comparison sees it: its hex and the allegiance code it was imported with.
struct CarriedWorld {
    const HexData* hex = nullptr;
    std::string allegiance;
};

inline std::string carriedStars(const StarSystem& system) {
    std::string text;
    for (const Star& star : system.stars)
        text += std::string(toString(star.spectralType)) + std::to_string(star.temperature) + " " +
                std::string(toString(star.luminosity)) + ";";
    return text;
}

inline void expectCarriedFieldsKept(const std::vector<CarriedWorld>& before,
                                    const std::vector<CarriedWorld>& after) {
    EXPECT_EQ(after.size(), before.size());
    std::map<std::pair<std::int64_t, std::int64_t>, const CarriedWorld*> byHex;
    for (const CarriedWorld& world : after)
        byHex.emplace(std::pair{world.hex->coordinates.column, world.hex->coordinates.row}, &world);
    for (const CarriedWorld& original : before) {
        const HexData& was = *original.hex;
        SCOPED_TRACE(was.coordinates.hexCode() + " " + was.starSystem.name);
        const auto found = byHex.find({was.coordinates.column, was.coordinates.row});
        if (found == byHex.end()) {
            ADD_FAILURE() << "not read back";
            continue;
        }
        const HexData& is = *found->second->hex;
        ASSERT_TRUE(was.starSystem.mainWorld() && is.starSystem.mainWorld());
        const WorldData w = *was.starSystem.mainWorld();
        const WorldData v = *is.starSystem.mainWorld();
        EXPECT_EQ(is.starSystem.name, trimBlanksAndTabs(Graphemes(was.starSystem.name).slice(0, 13)));
        const auto profile = [](const UWP& u) {
            std::string text(code(u.starport));
            for (std::int64_t digit : {u.size, u.atmosphere, u.hydrographics, u.population, u.government,
                                       u.lawLevel, u.populationMultiplier})
                text += " " + std::to_string(digit);
            return text + " " + std::string(toString(u.techLevel));
        };
        EXPECT_EQ(profile(v.uwp), profile(w.uwp));
        EXPECT_EQ(v.uwp.bases, w.uwp.bases);
        EXPECT_EQ(v.type, w.type);
        std::vector<TradeClass> firstFive = w.tradeClasses;
        if (firstFive.size() > 5)
            firstFive.resize(5);
        EXPECT_EQ(v.tradeClasses, firstFive);
        EXPECT_EQ(v.worldTags, w.worldTags);
        EXPECT_EQ(is.starSystem.planetoidBelts, was.starSystem.planetoidBelts);
        EXPECT_EQ(is.starSystem.gasGiant, was.starSystem.gasGiant);
        EXPECT_EQ(found->second->allegiance, std::string(Graphemes::prefix(original.allegiance, 2)));
        EXPECT_EQ(carriedStars(is.starSystem), carriedStars(was.starSystem));
        EXPECT_EQ(TravellerMapImporter::unknownFieldsInNotes(v.notes),
                  TravellerMapImporter::unknownFieldsInNotes(w.notes));
    }
}

}  // namespace orv::test
