// The trade screen's state: what coming into view copies from the campaign, what a change of
// world, range or ship recomputes, what is written back to the campaign, and the texts the
// header shows.

#include "TradeScreenFixture.h"
#include "core/trade/screen/TradeScreenTexts.h"
#include "core/travellers/Traveller.h"

namespace orv::test {
namespace {

using Step = TradeCheck::Step;
using Field = TradeSessionField;

// Sets the broker level alone; the other levels keep their defaults, so two of these sets differ
// just by the number passed in.
TradeSkillSet levels(std::int64_t broker) {
    TradeSkillSet set;
    set.broker = broker;
    return set;
}

TEST_F(TradeScreenTest, ComingIntoViewTakesTheCampaignsWorldShipAndTradeSettingsOrTheDefaults) {
    // Ten staterooms and four low berths leave room for the other passenger classes, so having no
    // high staterooms takes exactly one step off the list.
    const Uuid ship = savedShip([](ShipDesign& d) {
        d.highStateroomCount = 0;
        d.stateroomCount = 10;
        d.lowBerthCount = 4;
    });
    struct Case {
        const char* name;
        bool campaign;
        std::optional<GalacticCoordinates> hex;
    } cases[] = {{"no campaign", false, std::nullopt},
                 {"a campaign without a hex", true, std::nullopt},
                 {"a campaign at Regina", true, kRegina}};
    // `useCampaigns` ends the previous pass's session before it replaces the store, so a reference
    // from `show()` is valid for one pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Campaign campaign = campaignAt(c.hex);
        campaign.shipDesignID = ship;
        // These values differ from the ones shown without a campaign (broker skill 4 against 2),
        // so a setting that was not copied would show up below.
        campaign.tradeNegotiator = TradeSkillSource::outside(levels(2));
        campaign.tradeSteward = TradeSkillSource::outside(levels(1));
        campaign.tradeSupplierBrokerSkill = 4;
        useCampaigns(c.campaign ? std::vector{campaign} : std::vector<Campaign>{});
        // Read after the campaign has been selected, so the comparison at the end of the pass
        // covers what `show()` does and nothing earlier.
        const std::uint64_t savesBefore = campaigns->latestSaveRequest();
        TradeSession& s = show();

        EXPECT_EQ(s.coordinates(), c.hex);
        EXPECT_EQ(s.shipID(), c.campaign ? std::optional(ship) : std::nullopt);
        // The second case has a ship but no hex: the ship loads even when the campaign brings no
        // world.
        EXPECT_EQ(s.cachedShip().has_value(), c.campaign);
        EXPECT_EQ(s.negotiator(), c.campaign ? campaign.tradeNegotiator : TradeSkillSource{});
        EXPECT_EQ(s.steward(), c.campaign ? campaign.tradeSteward : TradeSkillSource{});
        EXPECT_EQ(s.counterpartyBrokerSkill(), c.campaign ? 4 : 2);
        // The ship has no high staterooms: that class is not rolled once the ship is loaded.
        EXPECT_EQ(s.checkedRows().contains(Step::passengersHigh), !c.campaign);
        // All ten steps are ticked without a ship; with this one, high passage drops out and nine
        // remain.
        EXPECT_EQ(s.checkedRows().size(), c.campaign ? 9u : 10u);
        EXPECT_EQ(s.categories().size(), 4u);
        EXPECT_EQ(s.maxRange(), 2);
        EXPECT_TRUE(s.blackMarket());
        EXPECT_FALSE(s.market());
        EXPECT_EQ(s.originProfile().has_value(), c.hex.has_value());
        // From Regina at range 2 these are Boughene (1 parsec) and Efate (2). The two Alphas lie
        // at 3, and the neighbouring hex without a main world is no destination.
        EXPECT_EQ(s.candidates().size(), c.hex ? 2u : 0u);
        EXPECT_EQ(s.worldMenuTitle(), c.hex ? "Regina (00-1010)" : "Select a world");
        EXPECT_EQ(s.canGenerate(), c.hex.has_value());
        ASSERT_NE(s.sortedHexes(), nullptr);
        // The list for the menu covers the whole map, including the hex without a main world that
        // the candidates leave out.
        EXPECT_EQ(s.sortedHexes()->items().size(), 6u);
        // Coming into view writes nothing back.
        EXPECT_EQ(campaigns->latestSaveRequest(), savesBefore);
        // The listener is connected before `appear()`, so this counts the appearance itself: one
        // change for all the copied values, and one even when there is no campaign.
        EXPECT_EQ(changes.size(), 1u);
        // `changes` belongs to the fixture and outlives the session, so it has to be emptied for
        // the next pass.
        changes.clear();
    }
}

TEST_F(TradeScreenTest, AChosenWorldStaysWhenTheScreenComesIntoViewAgain) {
    useCampaigns({campaignAt(kRegina)});
    TradeSession& s = show();
    // `show()` has already taken Regina from the campaign. The second `appear()` must not copy the
    // campaign's hex over the world chosen since.
    s.setCoordinates(kTwoAway);
    s.appear();
    EXPECT_EQ(s.coordinates(), kTwoAway);
}

TEST_F(TradeScreenTest, TheNegotiatorsLabelNamesTheTravellerOrSaysWhoIsUnknown) {
    Traveller named;
    named.name = "Ann Ito";
    Traveller unnamed;
    std::vector<Traveller> travellers{named, unnamed};
    universe().setTravellers(travellers);
    // Two different paths end in "Unknown": a Traveller that is found but has an empty name, and
    // an id that no Traveller in the universe has.
    struct Case {
        const char* name;
        TradeSkillSource source;
        const char* label;
    } cases[] = {{"outside", TradeSkillSource{}, "Outside / NPC"},
                 {"a named Traveller", TradeSkillSource::player(named.id), "Ann Ito"},
                 {"an empty name", TradeSkillSource::player(unnamed.id), "Unknown"},
                 {"no such Traveller", TradeSkillSource::player(Uuid::random()), "Unknown"}};
    // No campaign is selected here, so the label finds its name among the universe's Travellers
    // and does not depend on a campaign roster.
    TradeSession& s = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.setNegotiator(c.source);
        EXPECT_EQ(s.negotiatorLabel(), c.label);
    }
}

TEST_F(TradeScreenTest, AUniverseWithoutSystemsHasNone) {
    // Emptied before the session exists, then refilled while it is alive: `hasSystems()` has to
    // follow the universe and not a value kept from the start.
    universe().setData({});
    TradeSession& s = show();
    EXPECT_FALSE(s.hasSystems());
    EXPECT_TRUE(s.sortedHexes()->items().empty());
    universe().setData(tradeMap());
    EXPECT_TRUE(s.hasSystems());
    // The last change is the one to look at, as the list also holds the one from coming into view.
    EXPECT_TRUE(changes.back().contains(Field::universe));
}

TEST_F(TradeScreenTest, AWorldWithAStoredMarketShowsItTakesItsBlackMarketFlagAndClearsTheTypedRolls) {
    // The two checks fall on either side of their targets: the supplier has 9 + 0 against 8, the
    // mail 3 + 0 against 12. The market's black market flag is false, the opposite of the screen's
    // starting value.
    universe().upsertTradeMarket(storedMarket(kTwoAway, {check(Step::supplier, 9, 0, 8), check(Step::mail, 3, 0, 12)}));
    TradeSession& s = show();
    // Regina has no stored market, so the roll typed here and the expanded cargo belong to a world
    // that is then left.
    s.setCoordinates(kRegina);
    TradeManualRolls rolls;
    rolls.mail = 11;
    s.setManualRolls(rolls);
    s.setExpandedCargoID(Uuid::random());
    // Drops the changes from the setup, so that the count below is for the move to `kTwoAway`
    // alone.
    changes.clear();

    s.setCoordinates(kTwoAway);
    ASSERT_TRUE(s.market());
    EXPECT_EQ(s.market()->coordinates, kTwoAway);
    EXPECT_FALSE(s.blackMarket());
    EXPECT_EQ(s.manualRolls(), TradeManualRolls{});
    EXPECT_EQ(s.expandedCargoID(), std::nullopt);
    // The supplier passed and is kept; the mail failed; the steps without a check are rolled.
    EXPECT_FALSE(s.checkedRows().contains(Step::supplier));
    EXPECT_TRUE(s.checkedRows().contains(Step::mail));
    // Ten steps less the supplier.
    EXPECT_EQ(s.checkedRows().size(), 9u);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].containsAny({Field::coordinates, Field::market, Field::blackMarket, Field::manualRolls,
                                        Field::checkedRows, Field::candidates, Field::originProfile}));

    // A world without one: no market; the toggle and the rolls stay as they are.
    s.setManualRolls(rolls);
    s.setExpandedCargoID(Uuid::random());
    s.setCoordinates(kOneAway);
    EXPECT_FALSE(s.market());
    // Still the flag taken from the market at `kTwoAway`; going back to the starting value would
    // give true.
    EXPECT_FALSE(s.blackMarket());
    EXPECT_EQ(s.manualRolls(), rolls);
    // The expanded cargo belongs to the market that was left, so it is cleared on this move too,
    // unlike the typed rolls.
    EXPECT_EQ(s.expandedCargoID(), std::nullopt);
    EXPECT_EQ(s.checkedRows(), TradeSteps(marketSteps()));
}

TEST_F(TradeScreenTest, CandidatesFromAFurtherParsecComeLastByNameAndAFocusOutOfRangeIsCleared) {
    useCampaigns({campaignAt(kRegina)});
    TradeSession& s = show();
    // Joins name and distance, so one comparison checks the order and the parsecs together. It
    // reads the candidates afresh on each call.
    auto names = [&s] {
        std::vector<std::string> result;
        for (const TradeDestination& c : s.candidates())
            result.push_back(c.profile.systemName + " " + std::to_string(c.parsecs));
        return result;
    };
    // The map lists Efate before Boughene, so this order comes from sorting and not from the order
    // of the hexes.
    EXPECT_EQ(names(), (std::vector<std::string>{"Boughene 1", "Efate 2"}));
    s.setMaxRange(3);
    // Distance comes before name, or both Alphas would lead the list. At equal distance the number
    // in the name counts by its value: plain character order would put "Alpha 10" before "Alpha
    // 9".
    EXPECT_EQ(names(), (std::vector<std::string>{"Boughene 1", "Efate 2", "Alpha 9 3", "Alpha 10 3"}));

    s.setDestinationFocus(kAlpha9);
    changes.clear();
    // Alpha 9 is 3 parsecs away and drops out at range 2. The new range and the cleared focus are
    // told in one change, so a listener does not see a focus outside the candidates.
    s.setMaxRange(2);
    EXPECT_EQ(s.destinationFocus(), std::nullopt);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].contains(Field::destinationFocus));

    // A focus still in range stays.
    s.setDestinationFocus(kTwoAway);
    s.setMaxRange(3);
    EXPECT_EQ(s.destinationFocus(), kTwoAway);
}

TEST_F(TradeScreenTest, TheShipDecidesWhichPassengerClassesAreRolledWhenItIsChosen) {
    // Leaves no room for passengers of any class: ten staterooms at two to a room hold 20, the
    // crew of 20 fills them, and there are no high staterooms or low berths.
    const Uuid small = savedShip([](ShipDesign& d) {
        d.highStateroomCount = 0;
        d.stateroomCount = 10;
        d.doubleOccupancy = true;
        d.overrideActualCrewCount = true;
        d.actualCrewCount = 20;
        d.lowBerthCount = 0;
    });
    // Has room for all the classes, so choosing it after the small ship must tick the passenger
    // steps again.
    const Uuid liner = savedShip([](ShipDesign& d) {
        d.highStateroomCount = 2;
        d.stateroomCount = 10;
        d.lowBerthCount = 4;
    });
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    s.setShipID(small);
    ASSERT_TRUE(s.cachedShip());
    // The six steps that do not depend on berths; the four passenger classes are gone.
    EXPECT_EQ(s.checkedRows(), (TradeSteps{Step::supplier, Step::blackMarketSupplier, Step::freightMajor,
                                           Step::freightMinor, Step::freightIncidental, Step::mail}));
    s.setShipID(liner);
    EXPECT_EQ(s.checkedRows(), TradeSteps(marketSteps()));
    s.setShipID(std::nullopt);
    EXPECT_FALSE(s.cachedShip());
    // The liner had all steps ticked already, so this checks that taking the ship away unticks
    // none of them.
    EXPECT_EQ(s.checkedRows(), TradeSteps(marketSteps()));
}

TEST_F(TradeScreenTest, ADesignThatDoesNotReadLoadsNoShipAndSaysSoInTheStore) {
    // Saved properly first, so the store knows the id and has a file for it; then the file is
    // overwritten, so the failure comes when the design is read.
    const Uuid broken = savedShip([](ShipDesign&) {});
    testing::TempFolder::write(ships->designFileURL(broken), "{ not json");
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    // Taken after the world is set, because choosing a world recomputes the rows.
    const TradeSteps before = s.checkedRows();
    changes.clear();

    s.setShipID(broken);
    // The choice itself is kept although nothing could be loaded for it, so `shipID()` can hold a
    // value while `cachedShip()` is empty.
    EXPECT_EQ(s.shipID(), broken);
    EXPECT_FALSE(s.cachedShip());
    EXPECT_EQ(ships->lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
    EXPECT_EQ(s.checkedRows(), before);
    EXPECT_EQ(s.coordinates(), kRegina);
    ASSERT_EQ(changes.size(), 1u);
    // The failed load is told as a change, but without the fields that kept their values.
    EXPECT_FALSE(changes[0].containsAny({Field::cachedShip, Field::checkedRows, Field::market, Field::coordinates}));
}

TEST_F(TradeScreenTest, SkillSourcesAndTheBrokerSkillAreWrittenBackOnlyWhenTheyDiffer) {
    useCampaigns({campaignAt(kRegina)});
    TradeSession& s = show();
    int notified = 0;
    ScopedConnection watched = campaigns->changed.connect([&](const CampaignChange&) { ++notified; });
    // Read after `show()`, so the count below starts with the first setter.
    const std::uint64_t saves = campaigns->latestSaveRequest();

    // Each of the three values differs from what the campaign holds, so each setter gives one
    // notification and one save request: three of both.
    s.setNegotiator(TradeSkillSource::outside(levels(1)));
    s.setSteward(TradeSkillSource::outside(levels(2)));
    s.setCounterpartyBrokerSkill(-7);  // typed: no bound
    // Fetched after the last setter, since an edit replaces the stored campaign and would leave an
    // earlier pointer behind.
    const Campaign* campaign = campaigns->selectedCampaign();
    EXPECT_EQ(campaign->tradeNegotiator, TradeSkillSource::outside(levels(1)));
    EXPECT_EQ(campaign->tradeSteward, TradeSkillSource::outside(levels(2)));
    EXPECT_EQ(campaign->tradeSupplierBrokerSkill, -7);
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(campaigns->latestSaveRequest(), saves + 3);

    // The campaign already holds what the screen now sets: nothing is told or written. (An edit
    // stores a new campaign: the pointer above is not read again.)
    const Uuid id = campaign->id;
    // Edits the store directly, past the screen, so that it already holds 5 when the screen sets
    // 5.
    campaigns->edit(id, [](Campaign& c) { c.tradeSupplierBrokerSkill = 5; });
    const std::uint64_t afterEdit = campaigns->latestSaveRequest();
    // Reset after the first edit, just as `afterEdit` is read after it. What remains to be counted
    // is the edit of the steward: one notification and one save.
    notified = 0;
    s.setCounterpartyBrokerSkill(5);
    campaigns->edit(id, [](Campaign& c) { c.tradeSteward = TradeSkillSource{}; });
    s.setSteward(TradeSkillSource{});
    EXPECT_EQ(notified, 1);  // the test's own edit of the steward
    EXPECT_EQ(campaigns->latestSaveRequest(), afterEdit + 1);
}

TEST_F(TradeScreenTest, WithoutACampaignNothingIsWrittenBackAndNoCargoSpaceIsFree) {
    // A hull of 200 tons has cargo space of its own, so the zero below comes from the missing
    // campaign and not from a ship without a hold.
    const Uuid ship = savedShip([](ShipDesign& d) { d.tonnage = 200; });
    TradeSession& s = show();
    s.setNegotiator(TradeSkillSource::outside(levels(2)));
    s.setCounterpartyBrokerSkill(3);
    s.setShipID(ship);
    // With no campaign selected none of the setters asks for a save, so the counter has not moved
    // from zero.
    EXPECT_EQ(campaigns->latestSaveRequest(), 0u);
    ASSERT_TRUE(s.cachedShip());
    EXPECT_GT(s.cachedShip()->cargoSpace(), 0);
    EXPECT_EQ(s.freeCargoTons(), 0);
    EXPECT_TRUE(s.campaignPlayers().empty());
}

TEST_F(TradeScreenTest, FreeCargoTonsComeFromTheSelectedCampaignsManifestAndTheLoadedShip) {
    Campaign campaign = campaignAt(kRegina);
    // Freight of 12 tons counts against the hold, the 40 tons of the passengers do not. Counting
    // both would give the hold less 52.
    ManifestEntry freight;
    freight.kind = ManifestEntry::Kind::freight;
    freight.tons = 12;
    ManifestEntry passengers;
    passengers.kind = ManifestEntry::Kind::passengers;
    passengers.tons = 40;  // passengers take berths, not cargo space
    campaign.manifest.entries = {freight, passengers};
    useCampaigns({campaign});
    const Uuid ship = savedShip([](ShipDesign& d) { d.tonnage = 400; });
    TradeSession& s = show();
    // Without a ship there is no hold to take the 12 tons from: the answer is zero, not -12.
    EXPECT_EQ(s.freeCargoTons(), 0);  // the campaign's ship is none
    s.setShipID(ship);
    const auto hold = static_cast<std::int64_t>(s.cachedShip()->cargoSpace());
    // Makes sure the difference below is positive, so it cannot be confused with the zero given
    // when nothing is free.
    ASSERT_GT(hold, 12);
    EXPECT_EQ(s.freeCargoTons(), hold - 12);
}

TEST_F(TradeScreenTest, TheRequestCarriesTheScreensInputsResolvedAndTheCampaignsDate) {
    Traveller broker;
    broker.name = "Ann Ito";
    Skill skill;
    skill.name = "Broker";
    skill.rank = 3;
    broker.skills.push_back(skill);
    universe().setTravellers({broker});
    Campaign campaign = campaignAt(kRegina, 200);
    // The negotiator needs both halves: the roster entry links the player to the campaign, and the
    // universe's Traveller with the same id holds the Broker rank.
    campaign.players.push_back(CampaignPlayer{"Ann", broker.id});
    campaign.tradeNegotiator = TradeSkillSource::player(broker.id);
    // A mount list that is present but empty must count as unarmed; one mount is enough to be
    // armed.
    const Uuid unarmed = savedShip([](ShipDesign& d) { d.weaponMounts = std::vector<WeaponMount>{}; });
    const Uuid armed = savedShip([](ShipDesign& d) { d.weaponMounts = std::vector<WeaponMount>(1); });
    campaign.shipDesignID = unarmed;

    for (bool withCampaign : {true, false}) {
        SCOPED_TRACE(withCampaign ? "with a campaign" : "without a campaign");
        useCampaigns(withCampaign ? std::vector{campaign} : std::vector<Campaign>{});
        TradeSession& s = show();
        // Asked before a world is set by hand, so a request here can have its origin from the
        // campaign alone.
        EXPECT_EQ(s.generationRequest().has_value(), withCampaign);  // the campaign's hex, or no world
        s.setCoordinates(kRegina);
        s.setCounterpartyBrokerSkill(5);
        s.setBlackMarket(false);
        s.setMaxRange(4);
        // Takes one of the four categories away, which leaves the three expected below.
        s.setCategoryChosen(TradeCategory::mail, false);
        TradeManualRolls rolls;
        rolls.supplier = 12;
        s.setManualRolls(rolls);
        const TradeMarket previous = storedMarket(kRegina);
        // Stored after the rolls are typed: the request has to carry both this market as the
        // previous one and the rolls unchanged.
        s.storeMarket(previous);

        const auto request = s.generationRequest();
        ASSERT_TRUE(request);
        // The request takes the hexes of the whole map, not just the candidates within range.
        EXPECT_EQ(request->hexes.size(), universe().data().size());
        const MarketRequest& m = request->market;
        EXPECT_EQ(m.origin, kRegina);
        EXPECT_EQ(m.inputs.negotiator, s.negotiator());
        EXPECT_EQ(m.inputs.steward, s.steward());
        EXPECT_EQ(m.inputs.supplierBrokerSkill, 5);
        EXPECT_EQ(m.inputs.shipDesignID, s.shipID());
        EXPECT_EQ(m.inputs.manualRolls, rolls);
        // The player is on the roster only in the campaign.
        EXPECT_EQ(m.negotiator.broker, withCampaign ? 3 : -3);
        EXPECT_EQ(m.label, withCampaign ? "Ann Ito" : "Outside / NPC");
        EXPECT_EQ(m.steward, TradeSkillSet::untrained());
        EXPECT_FALSE(m.blackMarket);
        EXPECT_FALSE(m.shipArmed);  // an empty mount list, or no ship
        if (withCampaign) {
            EXPECT_EQ(m.date, campaign.date);
        } else {
            // Without a campaign there is no date to copy, so the request uses noon on day 1 of
            // 1105.
            EXPECT_EQ(dayYearString(m.date), "001-1105");
            EXPECT_EQ(m.date.hour, 12);
            EXPECT_EQ(m.date.minute, 0);
        }
        EXPECT_EQ(m.categories.size(), 3u);
        EXPECT_EQ(m.stepsToRoll, s.checkedRows());
        EXPECT_EQ(m.maxRange, 4);
        EXPECT_EQ(m.previous, previous);

        // The request is built from the current state on each call, so a ship chosen after the
        // first request shows in the next, with or without a campaign.
        s.setShipID(armed);
        EXPECT_TRUE(s.generationRequest()->market.shipArmed);
    }
}

TEST_F(TradeScreenTest, DiscardRemovesTheStoredMarketAndStartsTheWorldAfresh) {
    universe().upsertTradeMarket(storedMarket(kRegina, {check(Step::mail, 12, 0, 12)}));
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    ASSERT_TRUE(s.market());
    TradeManualRolls rolls;
    rolls.mail = 4;
    s.setManualRolls(rolls);
    s.setExpandedCargoID(Uuid::random());

    s.discardMarket();
    // Discarding clears more than moving to a world without a market does: the typed rolls go as
    // well, and all steps are ticked again.
    EXPECT_FALSE(s.market());
    EXPECT_EQ(universe().tradeMarketAt(kRegina), nullptr);
    // The universe saves before the call returns, so the file can be read at once and must agree
    // with the memory.
    EXPECT_TRUE(marketsOnDisk().empty());
    EXPECT_EQ(s.checkedRows(), TradeSteps(marketSteps()));
    EXPECT_EQ(s.manualRolls(), TradeManualRolls{});
    EXPECT_EQ(s.expandedCargoID(), std::nullopt);
    EXPECT_EQ(TradeScreenTexts::generateButtonTitle(s.market().has_value()), "Generate Market");

    // Without a world there is nothing to discard.
    s.setCoordinates(std::nullopt);
    // Clearing the world tells a change of its own; it is dropped here so that the empty list
    // below speaks for `discardMarket()`.
    changes.clear();
    s.discardMarket();
    EXPECT_TRUE(changes.empty());
}

TEST_F(TradeScreenTest, TheWorldMenuTitleAndTheWikiButtonFollowTheChosenHex) {
    HexData unnamed = namedWorld("", {0, 0, 1, 1});
    // Negative sector coordinates, to cover the letters in the title: -1 and -2 become "AB", where
    // Regina's 0 and 0 stay digits.
    HexData farAway = namedWorld("Zila", {-1, -2, 1, 1});
    universe().insert(unnamed);
    universe().insert(farAway);
    TradeSession& s = show();
    struct Case {
        // The last case sets coordinates that no hex on the map has. The title then reads as if no
        // world were chosen, and there is no wiki name.
        std::optional<GalacticCoordinates> world;
        const char* title;
        std::optional<std::string> wiki;
    } cases[] = {{std::nullopt, "Select a world", std::nullopt},
                 {kRegina, "Regina (00-1010)", "Regina"},
                 {GalacticCoordinates{-1, -2, 1, 1}, "Zila (AB-0101)", "Zila"},
                 {GalacticCoordinates{0, 0, 1, 1}, "Unnamed System (00-0101)", std::nullopt},
                 {GalacticCoordinates{0, 0, 30, 30}, "Select a world", std::nullopt}};  // no hex there
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        s.setCoordinates(c.world);
        EXPECT_EQ(s.worldMenuTitle(), c.title);
        EXPECT_EQ(s.wikiSystemName(), c.wiki);
    }
    // The text function gives the session's title when called with the hex directly, so the
    // session adds nothing to it.
    EXPECT_EQ(TradeScreenTexts::worldMenuTitle(&farAway), "Zila (AB-0101)");
    EXPECT_EQ(TradeScreenTexts::wikiHelp("Zila"), "Look up \u201cZila\u201d in the Traveller Wiki.");
    // The menu lists the unnamed system under its own title.
    const auto& items = s.sortedHexes()->items();
    // It stands first although its title would sort behind "Regina", so the order does not follow
    // the shown title.
    EXPECT_EQ(items.front().title, "Unnamed System");
}

TEST_F(TradeScreenTest, AMarketOfTheCampaignsMonthCountsAsTheSameMonth) {
    // Months are 28 days long and start on day 1: 28 and 29 fall on either side of a border, as do
    // 336 and 337. The last month also takes in day 365; a plain (day - 1) / 28 would give 12 for
    // day 337 but 13 for day 365 and split them.
    struct Case {
        std::int64_t generated;
        std::int64_t campaignDay;
        bool same;
    } cases[] = {{28, 29, false}, {29, 56, true}, {337, 365, true}, {1, 28, true}, {336, 337, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.generated) + " / " + std::to_string(c.campaignDay));
        TradeMarket market = storedMarket(kRegina);
        market.generatedOn.day = c.generated;
        // Stored before `show()`, so the market is there when the screen takes over the campaign's
        // hex.
        universe().upsertTradeMarket(market);
        useCampaigns({campaignAt(kRegina, c.campaignDay)});
        EXPECT_EQ(show().sameMonthAsCampaign(), c.same);
    }
    useCampaigns({});
    TradeSession& s = show();
    // Set by hand, as without a campaign the screen opens with no world and so with no market.
    s.setCoordinates(kRegina);
    EXPECT_TRUE(s.market());
    EXPECT_FALSE(s.sameMonthAsCampaign());  // never without a campaign
}

TEST_F(TradeScreenTest, TheSteppersStopAtTheirEndsAndTheBrokerFieldTakesAnyNumber) {
    // The range runs from 1 to 6 and the broker steps from -3 to 6; a step past an end returns the
    // end itself.
    EXPECT_EQ(TradeSession::kMaxRangeSteps.stepped(6, +1), 6);
    EXPECT_EQ(TradeSession::kMaxRangeSteps.stepped(1, -1), 1);
    EXPECT_FALSE(TradeSession::kMaxRangeSteps.canStep(6, +1));
    EXPECT_EQ(TradeScreenTexts::maxRangeText(6), "6 pc");
    EXPECT_EQ(TradeScreenTexts::maxRangeText(1), "1 pc");
    EXPECT_EQ(TradeSession::kBrokerSkillSteps.stepped(-3, -1), -3);
    EXPECT_EQ(TradeSession::kBrokerSkillSteps.stepped(6, +1), 6);
    TradeSession& s = show();
    s.setCounterpartyBrokerSkill(40);
    EXPECT_EQ(s.counterpartyBrokerSkill(), 40);
    // A typed 40 lies above the steps' range, so one step down does not give 39 but is brought
    // back to the upper end, 6.
    EXPECT_EQ(TradeSession::kBrokerSkillSteps.stepped(40, -1), 6);
}

TEST_F(TradeScreenTest, EveryCategoryClearedDisablesGenerate) {
    TradeSession& s = show();
    // A world is chosen first, so that the missing categories are the one reason left for
    // `canGenerate()` to be false.
    s.setCoordinates(kRegina);
    for (TradeCategory category : allTradeCategories())
        s.setCategoryChosen(category, false);
    EXPECT_TRUE(s.categories().empty());
    EXPECT_FALSE(s.canGenerate());
    EXPECT_EQ(TradeScreenTexts::categoryLabel(TradeCategory::cargo), "Speculative Cargo");
}

TEST_F(TradeScreenTest, TheCampaignsComingInAfterTheScreenBringItsSettings) {
    Campaign campaign = campaignAt(kRegina);
    campaign.tradeSupplierBrokerSkill = 5;
    useCampaigns({campaign});
    ASSERT_TRUE(campaigns->saveCampaigns().ok());  // written at once: no writer
    // The session refers to the store, so it has to go before the store is replaced.
    session.reset();
    // The counter still has the number of the folder `useCampaigns` made last, so this is the path
    // the campaign was just written to.
    const auto written = folder / ("campaigns-" + std::to_string(campaignFolders));
    // Given an empty list and the task runner: the campaign can come from the file alone, and it
    // is not read until the test runs the task.
    campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{},
                                                AppPaths{folder / "docs", written}, log,
                                                Gamemastering::Threads{&tasks, nullptr});
    ASSERT_FALSE(campaigns->loaded());
    TradeSession& s = show();
    EXPECT_EQ(s.coordinates(), std::nullopt);
    // Two steps: the task reads the file, then `runPosted()` hands the result to the main thread.
    // The store counts as loaded after the second.
    ASSERT_TRUE(tasks.runNext());
    scheduler.runPosted();
    ASSERT_TRUE(campaigns->loaded());
    // `appear()` is not called again; the screen, already in view with no world, takes the
    // settings when the store finishes loading.
    EXPECT_EQ(s.coordinates(), kRegina);
    EXPECT_EQ(s.counterpartyBrokerSkill(), 5);
}

}  // namespace
}  // namespace orv::test
