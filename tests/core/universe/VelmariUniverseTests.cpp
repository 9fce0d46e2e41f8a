#include "core/universe/VelmariUniverse.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

struct Recorder {
    std::vector<UniverseField> fields;
    ScopedConnection connection;
    explicit Recorder(VelmariUniverse& u)
        : connection(u.changed.connect([this](UniverseField f) { fields.push_back(f); })) {}
};

TEST(VelmariUniverse, SettersNotifyOnlyWhenTheValueDiffers) {
    auto u = VelmariUniverse::make();
    u->setSectors({{1, 1, "A", ""}, {2, 2, "B", ""}});
    u->setHiddenLabelCategories({"x"});
    Recorder r(*u);
    u->setSectors({{1, 1, "A", ""}, {2, 2, "B", ""}});  // equal: silent
    u->setHiddenLabelCategories({"x"});
    u->setName(u->name());
    u->setMapShowNebulae(true);
    u->setMapViewMode(MapViewMode::referee);
    EXPECT_TRUE(r.fields.empty());
    u->setSectors({{2, 2, "B", ""}, {1, 1, "A", ""}});  // other order: a change
    u->setMapSwitch(MapSwitch::sathar, false);
    u->setMapViewMode(MapViewMode::player);
    EXPECT_EQ(r.fields, (std::vector<UniverseField>{UniverseField::sectors, UniverseField::mapShowSathar,
                                                    UniverseField::mapViewMode}));
}

TEST(VelmariUniverse, TransformRouteAndInPlaceEditsAlwaysNotify) {
    auto u = VelmariUniverse::make();
    Recorder r(*u);
    u->setMapTransform(std::nullopt);
    u->setMapTransform(std::nullopt);
    u->setPinnedRoute(std::nullopt);
    u->editSectors([](std::vector<SectorInfo>&) {});
    EXPECT_EQ(r.fields, (std::vector<UniverseField>{UniverseField::mapTransform, UniverseField::mapTransform,
                                                    UniverseField::pinnedRoute, UniverseField::sectors}));
}

TEST(VelmariUniverse, UpsertSectorLeavesOneRecordAtTheEnd) {
    auto u = VelmariUniverse::make();
    u->setSectors({{1, 1, "Old", ""}, {0, 0, "Keep", ""}, {1, 1, "Older", ""}, {5, 5, "Also", ""}});
    u->upsertSector({1, 1, "New", "NW"});
    EXPECT_EQ(u->sectors(),
              (std::vector<SectorInfo>{{0, 0, "Keep", ""}, {5, 5, "Also", ""}, {1, 1, "New", "NW"}}));
    EXPECT_EQ(u->sectorInfoAt(1, 1)->name, "New");
    EXPECT_FALSE(u->sectorInfoAt(1, 0).has_value());
}

TEST(VelmariUniverse, AddCustomRaceTrimsAndIgnoresRepeats) {
    TextServices::setLocale("en_US");
    auto u = VelmariUniverse::make();
    Recorder r(*u);
    u->addCustomRace("\u00a0 Hiver \n");
    u->addCustomRace("HIVER");
    u->addCustomRace(" \t\n ");
    u->addCustomRace("K'kree");
    u->addCustomRace("\u00c9lan");
    u->addCustomRace("\u00e9LAN");
    EXPECT_EQ(u->customRaces(), (std::vector<std::string>{"Hiver", "K'kree", "\u00c9lan"}));
    EXPECT_EQ(r.fields.size(), 3u);
}

TEST(VelmariUniverse, TradeMarketsAreOnePerHexAndReplacedAtTheEnd) {
    auto u = VelmariUniverse::make();
    const GalacticCoordinates a{0, 0, 1, 1}, b{0, 0, 1, 2}, elsewhere{1, 0, 1, 1};
    u->upsertTradeMarket({a, R"({"v":1})"});
    u->upsertTradeMarket({b, R"({"v":2})"});
    u->upsertTradeMarket({a, R"({"v":3})"});
    ASSERT_EQ(u->tradeMarkets().size(), 2u);
    EXPECT_EQ(u->tradeMarkets()[0].coordinates, b);
    EXPECT_EQ(u->tradeMarketAt(a)->json, R"({"v":3})");
    EXPECT_EQ(u->tradeMarketAt(elsewhere), nullptr);
    u->removeTradeMarket(a);
    ASSERT_EQ(u->tradeMarkets().size(), 1u);
    EXPECT_EQ(u->tradeMarkets()[0].coordinates, b);
}

}  // namespace
}  // namespace orv
