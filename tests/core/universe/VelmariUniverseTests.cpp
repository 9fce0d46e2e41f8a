/*
 * Checks the in-memory universe on its own, with no storage attached, by making calls on it and
 * comparing what it then announces and holds. Most tests set the universe up first and only then
 * attach a recorder to its changed signal, so the setup stays out of the recorded changes. The
 * expectations cover three things: which calls stay silent, which fields and record ids a change
 * names, and how lists of records treat duplicates and order.
 */
#include "core/universe/VelmariUniverse.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// Each market gets a fresh id, so two markets made for the same place differ in id. A test that
// replaces one by the other therefore relies on the coordinates being the key.
TradeMarket marketAt(const GalacticCoordinates& at, std::int64_t mailContainers) {
    TradeMarket market;
    market.id = Uuid::random();
    market.coordinates = at;
    market.mailContainers = mailContainers;
    return market;
}

// Every notification of a universe, as it was told.
struct Recorder {
    // Declared before the connection, so it exists before the first callback and is destroyed
    // after the connection. The callback captures this, so a recorder has to stay where it was
    // built.
    std::vector<UniverseChange> changes;
    ScopedConnection connection;
    explicit Recorder(VelmariUniverse& u)
        : connection(u.changed.connect([this](const UniverseChange& c) { changes.push_back(c); })) {}

    // Flattens the changes into one list of fields in the order told. A change naming two fields
    // gives two entries here, so tests that count notifications look at changes.size() instead.
    std::vector<UniverseField> fields() const {
        std::vector<UniverseField> out;
        for (const auto& c : changes)
            for (UniverseField f : c.fields())
                out.push_back(f);
        return out;
    }
};

HexData hexAt(GalacticCoordinates at, std::string notes = {}) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    hex.notes = std::move(notes);
    return hex;
}

TEST(VelmariUniverse, SettersNotifyOnlyWhenTheValueDiffers) {
    auto u = VelmariUniverse::make();
    u->setSectors({{1, 1, "A", ""}, {2, 2, "B", ""}});
    u->setHiddenLabelCategories({"x"});
    // Kept in a variable because a second call of hexAt would draw another id, and setting that
    // list would be a real change.
    const HexData hex = hexAt({0, 0, 1, 1});
    u->setData({hex});
    Recorder r(*u);
    u->setSectors({{1, 1, "A", ""}, {2, 2, "B", ""}});  // equal: silent
    u->setHiddenLabelCategories({"x"});
    u->setName(u->name());
    // Nothing has set this or the view mode before, so the silence also shows that true and
    // referee are the starting values.
    u->setMapShowNebulae(true);
    u->setMapViewMode(MapViewMode::referee);
    u->setData({hex});
    EXPECT_TRUE(r.changes.empty());
    u->setSectors({{2, 2, "B", ""}, {1, 1, "A", ""}});  // other order: a change
    u->setMapSwitch(MapSwitch::sathar, false);
    u->setMapViewMode(MapViewMode::player);
    // The switch set by its enum value is announced as the field mapShowSathar, and the named
    // getter below reads the same value.
    EXPECT_EQ(r.fields(), (std::vector<UniverseField>{UniverseField::sectors, UniverseField::mapShowSathar,
                                                      UniverseField::mapViewMode}));
    EXPECT_FALSE(u->mapSwitch(MapSwitch::sathar));
    EXPECT_FALSE(u->mapShowSathar());
    EXPECT_TRUE(u->mapSwitch(MapSwitch::other));
}

// The second assignment repeats the first, so a setter that compared values would be silent there
// and the list would be one entry short.
TEST(VelmariUniverse, TransformAndRouteNotifyOnEveryAssignment) {
    auto u = VelmariUniverse::make();
    Recorder r(*u);
    u->setMapTransform(std::nullopt);
    u->setMapTransform(std::nullopt);
    u->setPinnedRoute(std::nullopt);
    EXPECT_EQ(r.fields(),
              (std::vector<UniverseField>{UniverseField::mapTransform, UniverseField::mapTransform,
                                          UniverseField::pinnedRoute}));
}

TEST(VelmariUniverse, AnEditOfOneHexNamesThatHexOnly) {
    auto u = VelmariUniverse::make();
    HexData a = hexAt({0, 0, 1, 1}), b = hexAt({0, 0, 1, 2});
    u->setData({a, b});
    Recorder r(*u);
    // This changes only the local copy. The universe still holds the old notes until replace is
    // called, so there is a difference to announce.
    b.notes = "Visited";
    ASSERT_TRUE(u->replace(b));
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].fields(), std::vector<UniverseField>{UniverseField::data});
    // The braces hold, in order, the flag for a replaced whole list, then the ids added, changed
    // and removed.
    EXPECT_EQ(r.changes[0].records(UniverseField::data), (RecordChanges{false, {}, {b.id}, {}}));
    EXPECT_TRUE(r.changes[0].records(UniverseField::data).touches(b.id));
    EXPECT_FALSE(r.changes[0].records(UniverseField::data).touches(a.id));
    EXPECT_EQ(u->data()[1].notes, "Visited");
}

// What each operation on a list of records announces; none of them touches another field.
TEST(VelmariUniverse, RecordOperationsNameTheRecordsTheyTouch) {
    // No ids are assigned here, so the table counts on default construction giving each region an
    // id of its own.
    Region kept, edited, gone;
    kept.name = "Kept";
    edited.name = "Edited";
    gone.name = "Gone";
    Region added;
    Region replacement;
    replacement.name = "Replacement";

    struct Case {
        const char* name;
        std::function<void(VelmariUniverse&)> act;
        RecordChanges expected;
    };
    const std::vector<Case> cases = {
        {"insert", [&](VelmariUniverse& u) { u.insert(added); }, {false, {added.id}, {}, {}}},
        {"upsert of a new record appends",
         [&](VelmariUniverse& u) { u.upsert(added); },
         {false, {added.id}, {}, {}}},
        {"upsert of a listed record replaces",
         [&](VelmariUniverse& u) {
             // Works on a copy, as the cases share these regions by reference and a changed
             // original would alter the lists that later cases start from.
             Region r = edited;
             r.closed = true;
             u.upsert(r);
         },
         {false, {}, {edited.id}, {}}},
        {"edit in place",
         [&](VelmariUniverse& u) { u.edit<Region>(edited.id, [](Region& r) { r.name = "Renamed"; }); },
         {false, {}, {edited.id}, {}}},
        {"remove", [&](VelmariUniverse& u) { u.remove<Region>(gone.id); }, {false, {}, {}, {gone.id}}},
        {"replace by a record with another id",
         [&](VelmariUniverse& u) { u.replace(gone.id, replacement); },
         {false, {replacement.id}, {}, {gone.id}}},
        {"whole list", [&](VelmariUniverse& u) { u.setRegions({kept}); }, {true, {}, {}, {}}},
        // Callers often name a record by the id inside the list itself (a row's hexAt(row).id),
        // which the operation moves or overwrites while it works.
        {"remove by the stored record's own id",
         [&](VelmariUniverse& u) { u.remove<Region>(u.regions()[0].id); },
         {false, {}, {}, {kept.id}}},
        {"replace by another id, named by the stored record's own id",
         [&](VelmariUniverse& u) { u.replace(u.regions()[0].id, replacement); },
         {false, {replacement.id}, {}, {kept.id}}},
    };
    // Each case starts from a new universe listing kept, edited and gone in that order. This is
    // why regions()[0] in the last two cases means kept, and why no case depends on the one
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto u = VelmariUniverse::make();
        u->setRegions({kept, edited, gone});
        Recorder r(*u);
        c.act(*u);
        // Stops here on a wrong count, since the next lines index the first change. One operation
        // gives one notification, even when it removes one id and adds another.
        ASSERT_EQ(r.changes.size(), 1u);
        EXPECT_EQ(r.changes[0].fields(), std::vector<UniverseField>{UniverseField::regions});
        EXPECT_EQ(r.changes[0].records(UniverseField::regions), c.expected);
    }
}

// Two kinds of silence are covered: no record matches, or the match already has the same value.
// The return value tells only whether a record was found, so the recorder is needed to see that
// nothing changed.
TEST(VelmariUniverse, EditsThatChangeNothingNotifyNothing) {
    auto u = VelmariUniverse::make();
    Faction faction;
    faction.name = "Zhodani";
    u->insert(faction);
    const TradeMarket market = marketAt({0, 0, 1, 1}, 1);
    u->upsertTradeMarket(market);
    u->upsertSector({1, 1, "A", ""});
    Recorder r(*u);
    EXPECT_EQ(u->remove<Faction>(Uuid::random()), 0u);
    // A default faction has an id that is not listed. Unlike upsert, replace does not append it
    // but returns false.
    EXPECT_FALSE(u->replace(Faction{}));
    EXPECT_FALSE(u->edit<Faction>(Uuid::random(), [](Faction& f) { f.name = "x"; }));
    EXPECT_TRUE(u->replace(faction));  // found, but equal
    EXPECT_TRUE(u->edit<Faction>(faction.id, [](Faction&) {}));
    u->upsert(faction);
    u->removeTradeMarket({9, 9, 9, 9});
    u->upsertTradeMarket(market);
    TradeMarket sameValue = market;
    sameValue.generatedOn.id = Uuid::random();  // not part of the date's value
    u->upsertTradeMarket(sameValue);
    u->upsertSector({1, 1, "A", ""});
    u->addCustomRace("   ");
    EXPECT_TRUE(r.changes.empty());
}

TEST(VelmariUniverse, FindTakesTheFirstRecordWithTheIdAndRemoveTakesThemAll) {
    auto u = VelmariUniverse::make();
    Traveller first, second, other;
    first.name = "First";
    // Copying takes the id along, which makes the duplicate.
    second = first;
    second.name = "Second";  // same id, as an older file may hold
    u->setTravellers({first, other, second});
    ASSERT_NE(u->find<Traveller>(first.id), nullptr);
    EXPECT_EQ(u->find<Traveller>(first.id)->name, "First");
    EXPECT_EQ(u->find<Traveller>(Uuid::random()), nullptr);
    EXPECT_EQ(u->indexOf<Traveller>(other.id), 1u);
    EXPECT_EQ(u->remove<Traveller>(first.id), 2u);
    // The list was first, other, second. With both copies gone, other moves from index 1 to 0, so
    // an index must not be kept across a removal.
    EXPECT_EQ(u->indexOf<Traveller>(other.id), 0u);
    EXPECT_EQ(u->travellers(), std::vector<Traveller>{other});
    EXPECT_EQ(u->find<Traveller>(first.id), nullptr);
}

// Both records at 1,1 go, not just the first. Keep and Also stay in their order, and the new
// record is appended rather than put in the place of an old one.
TEST(VelmariUniverse, UpsertSectorLeavesOneRecordAtTheEnd) {
    auto u = VelmariUniverse::make();
    u->setSectors({{1, 1, "Old", ""}, {0, 0, "Keep", ""}, {1, 1, "Older", ""}, {5, 5, "Also", ""}});
    u->upsertSector({1, 1, "New", "NW"});
    EXPECT_EQ(u->sectors(),
              (std::vector<SectorInfo>{{0, 0, "Keep", ""}, {5, 5, "Also", ""}, {1, 1, "New", "NW"}}));
    EXPECT_EQ(u->sectorInfoAt(1, 1)->name, "New");
    EXPECT_FALSE(u->sectorInfoAt(1, 0).has_value());
}

// Six calls give three changes. HIVER and the second spelling of the accented name match entries
// that differ only in case, so the spelling added first stays, and the blank name is dropped.
TEST(VelmariUniverse, AddCustomRaceTrimsAndIgnoresRepeats) {
    TextServices::setLocale("en_US");
    auto u = VelmariUniverse::make();
    Recorder r(*u);
    // The text starts with a no-break space, so trimming has to know more than the ASCII blanks.
    u->addCustomRace("\u00a0 Hiver \n");
    u->addCustomRace("HIVER");
    u->addCustomRace(" \t\n ");
    u->addCustomRace("K'kree");
    u->addCustomRace("\u00c9lan");
    u->addCustomRace("\u00e9LAN");
    EXPECT_EQ(u->customRaces(), (std::vector<std::string>{"Hiver", "K'kree", "\u00c9lan"}));
    EXPECT_EQ(r.changes.size(), 3u);
}

TEST(VelmariUniverse, TradeMarketsAreOnePerHexAndReplacedAtTheEnd) {
    auto u = VelmariUniverse::make();
    Recorder r(*u);
    // The last place differs from a only in its first coordinate, so a lookup that compared the
    // rest alone would wrongly find a market there.
    const GalacticCoordinates a{0, 0, 1, 1}, b{0, 0, 1, 2}, elsewhere{1, 0, 1, 1};
    u->upsertTradeMarket(marketAt(a, 1));
    u->upsertTradeMarket(marketAt(b, 2));
    // Replaces the market holding 1 by the one holding 3 and moves it behind b. It counts as one
    // notification, not as a removal and an insertion.
    u->upsertTradeMarket(marketAt(a, 3));
    EXPECT_EQ(r.changes.size(), 3u);
    ASSERT_EQ(u->tradeMarkets().markets().size(), 2u);
    EXPECT_EQ(u->tradeMarkets().markets()[0]->coordinates, b);
    ASSERT_NE(u->tradeMarketAt(a), nullptr);
    EXPECT_EQ(u->tradeMarketAt(a)->mailContainers, 3);
    EXPECT_EQ(u->tradeMarketAt(elsewhere), nullptr);
    u->removeTradeMarket(a);
    EXPECT_EQ(r.changes.size(), 4u);
    EXPECT_TRUE(r.changes.back().contains(UniverseField::tradeMarkets));
    ASSERT_EQ(u->tradeMarkets().markets().size(), 1u);
    EXPECT_EQ(u->tradeMarkets().markets()[0]->coordinates, b);
}

TEST(VelmariUniverse, DisplaySettingsGatherTheMapFields) {
    auto u = VelmariUniverse::make();
    // A new universe and a default settings struct must agree field by field, so a default changed
    // in only one of them fails here.
    EXPECT_EQ(u->displaySettings(), MapDisplaySettings{});
    const Uuid faction = Uuid::random();
    u->setMapViewMode(MapViewMode::player);
    u->setMapShowLabels(false);
    u->setSelectedFactionIDs({faction});
    u->setMapTransform(MapTransform{2, {3, 4}});
    u->setMapFilterTradeClasses({TradeClass::garden});
    u->setHiddenLabelCategories({"Politics"});
    u->setLocationShowsSectorCode(true);
    // Built by hand from the defaults, so fields not set above are compared too, and a setter's
    // value landing in the wrong field shows up.
    MapDisplaySettings expected;
    expected.mapViewMode = MapViewMode::player;
    expected.mapShowLabels = false;
    expected.selectedFactionIDs = {faction};
    expected.mapTransform = MapTransform{2, {3, 4}};
    expected.mapFilterTradeClasses = {TradeClass::garden};
    expected.hiddenLabelCategories = {"Politics"};
    expected.locationShowsSectorCode = true;
    EXPECT_EQ(u->displaySettings(), expected);
}

}  // namespace
}  // namespace orv
