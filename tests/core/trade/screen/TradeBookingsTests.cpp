/*
 * Checks booking passengers, freight and mail from a market into the selected campaign, and the
 * texts and figures shown around it. A booking takes the offer off the market, or lowers its
 * count, and gives the campaign a manifest entry and a note; fares are credited at once, while
 * freight and mail are due on delivery. BookingTest stores the ship, campaign and market and shows
 * the session, so a test fills its market before it calls open(). A refused booking must leave
 * both market and campaign as they were.
 */
#include "TradeScreenFixture.h"
#include "core/campaign/CampaignFiles.h"
#include "core/trade/screen/TradeBookingTexts.h"

#include <cmath>
#include <limits>

namespace orv::test {
namespace {

using Class = TradeTables::PassageClass;

// The random id is how a test recognises an offer that stays on the market with a lower count.
PassengerOffer passengers(GalacticCoordinates to, Class passageClass, std::int64_t count, std::int64_t fare) {
    PassengerOffer offer;
    offer.id = Uuid::random();
    offer.destination = to;
    offer.passageClass = passageClass;
    offer.count = count;
    offer.creditsEach = fare;
    return offer;
}

// The size is given and not worked out from the tons, so a test can pair them freely.
FreightLot lot(GalacticCoordinates to, std::int64_t tons, std::int64_t perTon,
               FreightLot::Size size = FreightLot::Size::minor) {
    FreightLot l;
    l.id = Uuid::random();
    l.destination = to;
    l.size = size;
    l.tons = tons;
    l.creditsPerTon = perTon;
    return l;
}

// A campaign at Regina with a ship shaped by `shape` and a market there, shown.
struct BookingTest : TradeScreenTest {
    // Set by each open(), for comparing with the ship that a booking writes into the manifest.
    Uuid shipID;
    TradeMarket market = storedMarket(kRegina);

    // Each call stores the ship, campaign and market again and shows them. A test that changes its
    // market or its ship must therefore call this once more and go on with the session it returns.
    template <class Shape>
    TradeSession& open(Shape shape, std::int64_t credits = 1000, bool withShip = true,
                       ShipManifest manifest = ShipManifest{}) {
        shipID = savedShip(shape);
        Campaign campaign = campaignAt(kRegina);
        campaign.commonCredits = credits;
        // Cleared, so that a ship found in the manifest later was put there by a booking.
        manifest.shipDesignID = std::nullopt;
        campaign.manifest = std::move(manifest);
        if (withShip)
            campaign.shipDesignID = shipID;
        useCampaigns({campaign});
        universe().upsertTradeMarket(market);
        return show();
    }
    // Looks among the session's candidates, so open() must come first. A place that is not there
    // fails the test, but the first candidate is still returned, which needs a list that is not
    // empty.
    const TradeWorldProfile& profileOf(const GalacticCoordinates& at) {
        for (const TradeDestination& d : session->candidates())
            if (d.profile.coordinates == at)
                return d.profile;
        ADD_FAILURE() << "not a candidate";
        return session->candidates().front().profile;
    }
    // Reads through the selection, so a test that has deselected the campaign must select it again
    // before calling this or lastNote().
    const Campaign& campaign() { return *campaigns->selectedCampaign(); }
    // Needs at least one note in the campaign.
    const CampaignNote& lastNote() { return *(campaign().notes.end() - 1); }
    // Read from the files and not from the session, so a comparison with it shows that a booking
    // was stored. If no market is found, the test fails and an empty one is returned.
    TradeMarket marketOnDisk() {
        for (const TradeMarket& m : marketsOnDisk())
            if (m.coordinates == kRegina)
                return m;
        ADD_FAILURE() << "no market at Regina on disk";
        return {};
    }
};

void threeHighStaterooms(ShipDesign& d) {
    d.highStateroomCount = 3;
    d.stateroomCount = 4;
    // The crew count is fixed by hand, so the berths do not depend on a crew worked out from the
    // rest of the ship.
    d.overrideActualCrewCount = true;
    d.actualCrewCount = 1;  // 3 standard berths for middle and basic
    d.jumpDriveRating = 2;
}

// Five passengers want high passage and three staterooms are free, so 3 are booked and 2 stay. The
// fares are paid at booking: 1000 credits plus 3 times 1000 makes 4000.
TEST_F(BookingTest, PassengersBeyondTheBerthsAreBookedInPartAndTheRestStayOnOffer) {
    const PassengerOffer high = passengers(kTwoAway, Class::high, 5, 1000);
    market.passengerOffers = {high};
    TradeSession& s = open(threeHighStaterooms);
    // Taken after open(), so that the saves made while setting up are not counted.
    const std::uint64_t saves = campaigns->latestSaveRequest();
    ASSERT_EQ(s.passengerCapacity(Class::high), 3);

    ASSERT_TRUE(s.bookPassengers(high, profileOf(kTwoAway)));
    ASSERT_EQ(s.market()->passengerOffers.size(), 1u);
    // What remains is the same offer with a lower count, not a new one, so its id must not change.
    EXPECT_EQ(s.market()->passengerOffers[0].id, high.id);
    EXPECT_EQ(s.market()->passengerOffers[0].count, 2);
    EXPECT_EQ(marketOnDisk().passengerOffers, s.market()->passengerOffers);

    EXPECT_EQ(campaign().commonCredits, 4000);
    EXPECT_EQ(campaigns->latestSaveRequest(), saves + 1);  // manifest, note and credits: one save
    ASSERT_EQ(campaign().manifest.entries.size(), 1u);
    const ManifestEntry& entry = campaign().manifest.entries[0];
    EXPECT_EQ(entry.kind, ManifestEntry::Kind::passengers);
    EXPECT_EQ(entry.origin, kRegina);
    EXPECT_EQ(entry.originName, "Regina");
    EXPECT_EQ(entry.destination, kTwoAway);
    EXPECT_EQ(entry.destinationName, "Efate");
    EXPECT_EQ(entry.acceptedOn, campaign().date);
    EXPECT_EQ(entry.passageClass, Class::high);
    EXPECT_EQ(entry.count, 3);
    EXPECT_EQ(entry.creditsPerUnit, 1000);
    EXPECT_TRUE(entry.revenueCollected);
    EXPECT_EQ(campaign().manifest.shipDesignID, shipID);
    EXPECT_EQ(lastNote().title, "High Passage to Efate");
    EXPECT_EQ(lastNote().content,
              "3 of 5 passenger(s) booked high passage to Efate — ship capacity allowed only 3. Cr1000 each — "
              "**Cr3000 total**. 2 still seeking passage.");

    // The berths are full now: the rest cannot be booked.
    EXPECT_EQ(s.passengerCapacity(Class::high), 0);
    // A refusal adds no note: the one counted below is from the first booking.
    EXPECT_FALSE(s.bookPassengers(s.market()->passengerOffers[0], profileOf(kTwoAway)));
    EXPECT_EQ(campaign().notes.size(), 1u);
}

// Two middle passengers fit into the 3 standard berths, so the whole offer goes and the note has
// no remark about capacity. The credits grow by 2 times 800, from 1000 to 2600.
TEST_F(BookingTest, AWholeOfferLeavesTheMarketAndMiddleAndBasicShareTheirBerths) {
    const PassengerOffer middle = passengers(kOneAway, Class::middle, 2, 800);
    const PassengerOffer basic = passengers(kTwoAway, Class::basic, 4, 300);
    market.passengerOffers = {middle, basic};
    TradeSession& s = open(threeHighStaterooms);
    ASSERT_EQ(s.passengerCapacity(Class::basic), 3);

    ASSERT_TRUE(s.bookPassengers(middle, profileOf(kOneAway)));
    ASSERT_EQ(s.market()->passengerOffers.size(), 1u);
    EXPECT_EQ(s.market()->passengerOffers[0].id, basic.id);
    // Boughene's group is gone with its last offer.
    std::vector<GalacticCoordinates> bound;
    for (const PassengerOffer& o : s.market()->passengerOffers)
        bound.push_back(o.destination);
    const auto groups = destinationGroups(s.candidates(), bound);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].profile.systemName, "Efate");
    EXPECT_EQ(lastNote().content, "2 passenger(s) booked middle passage to Boughene, Cr800 each — **Cr1600 total**.");
    EXPECT_EQ(campaign().commonCredits, 2600);
    // Middle passengers sleep where basic ones would.
    EXPECT_EQ(s.passengerCapacity(Class::basic), 1);
    // High staterooms are counted apart, so middle passengers do not reduce them.
    EXPECT_EQ(s.passengerCapacity(Class::high), 3);
}

// Doubling comes before the crew is taken off: 3 staterooms make 6 berths, less 4 crew leaves 2.
// The other order would leave none. A crew of 10 for 3 staterooms gives 0 and not a negative
// capacity.
TEST_F(BookingTest, PassengerCapacityCountsDoubledStateroomsLessTheCrew) {
    struct Case {
        const char* name;
        std::int64_t staterooms;
        bool doubled;
        std::int64_t crew;
        bool withShip;
        std::int64_t middle;
    } cases[] = {
        {"doubled before the crew", 3, true, 4, true, 2},
        {"a crew beyond the staterooms", 3, false, 10, true, 0},
        {"no ship", 3, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeSession& s = open([&](ShipDesign& d) {
            d.stateroomCount = c.staterooms;
            d.doubleOccupancy = c.doubled;
            d.overrideActualCrewCount = true;
            d.actualCrewCount = c.crew;
        }, 0, c.withShip);
        EXPECT_EQ(s.passengerCapacity(Class::middle), c.middle);
        EXPECT_EQ(s.passengerCapacity(Class::basic), c.middle);
    }
    // A ship chosen but no campaign selected: nothing can be booked.
    TradeSession& s = open(threeHighStaterooms);
    campaigns->setSelectedCampaignCode(std::nullopt);
    ASSERT_TRUE(s.cachedShip());
    EXPECT_EQ(s.passengerCapacity(Class::high), 0);
    // The text depends on a ship being chosen, not on a campaign, so it shows a capacity of 0 and
    // not the line for a missing ship.
    EXPECT_EQ(passengerCapacityText(true, s.passengerCapacity(Class::high)), "Ship capacity: 0");
}

TEST_F(BookingTest, AFreightLotFitsTheFreeTonsAndIsBookedWithoutCredits) {
    // This first session serves to read the ship's free space, from which the lots are sized.
    TradeSession* s = &open([](ShipDesign& d) { d.tonnage = 200; });
    // Parts of a ton are dropped, so a lot of this many tons just fits and one ton more does not.
    const auto spare = static_cast<std::int64_t>(std::trunc(s->cachedShip()->cargoSpace()));
    ASSERT_GT(spare, 2);
    const FreightLot exact = lot(kOneAway, spare, 500, FreightLot::Size::major);
    const FreightLot tooBig = lot(kOneAway, spare + 1, 500);
    const FreightLot small = lot(kTwoAway, 1, 500);
    market.freightLots = {exact, tooBig, small};
    // The market was filled after the first open(), so it has to be stored and shown again with
    // the same kind of ship.
    s = &open([](ShipDesign& d) { d.tonnage = 200; });
    EXPECT_TRUE(s->freightLotFits(exact));
    EXPECT_FALSE(s->freightLotFits(tooBig));
    EXPECT_FALSE(s->acceptFreightLot(tooBig, profileOf(kOneAway)));

    ASSERT_TRUE(s->acceptFreightLot(exact, profileOf(kOneAway)));
    // The credits stay at 1000 because freight is paid on delivery, which the entry records by not
    // having its revenue collected.
    EXPECT_EQ(campaign().commonCredits, 1000);
    EXPECT_EQ(lastNote().title, "Major freight to Boughene");
    EXPECT_EQ(lastNote().content, std::to_string(spare) + " tons of major freight accepted for Boughene, Cr500/ton — **Cr" +
                                      std::to_string(spare * 500) + " total due on delivery**.");
    const ManifestEntry& entry = campaign().manifest.entries.back();
    EXPECT_EQ(entry.kind, ManifestEntry::Kind::freight);
    EXPECT_EQ(entry.tons, spare);
    EXPECT_EQ(entry.creditsPerUnit, 500);
    EXPECT_FALSE(entry.revenueCollected);
    EXPECT_FALSE(entry.passageClass);
    // The accepted lot alone leaves the market; the others keep their order, including the one
    // that was too big.
    EXPECT_EQ(marketOnDisk().freightLots, (std::vector<FreightLot>{tooBig, small}));
    // The hold is full now.
    EXPECT_FALSE(s->freightLotFits(small));
    EXPECT_FALSE(s->acceptFreightLot(small, profileOf(kTwoAway)));
}

// Free space is the hull's cargo space plus the 10 container tons, less the fuel held in the
// containers or the collapsible tank and less the tons of mail and cargo aboard. Passengers take
// none, even if their entry carries a figure for tons.
TEST_F(BookingTest, FuelInTheContainersAndTheCollapsibleTankTakesCargoSpace) {
    auto shape = [](ShipDesign& d) {
        d.tonnage = 200;
        d.highGuard.fuelCargoContainerCapacityTons = 10;
    };
    TradeSession* s = &open(shape);
    // The sum is cut to whole tons after the containers are added. The cases take off whole tons,
    // so the expected figures drop by exactly that much.
    const std::int64_t hullAndContainers =
        static_cast<std::int64_t>(std::trunc(s->cachedShip()->cargoSpace() + 10.0));
    struct Case {
        const char* name;
        double containerFuel;
        double tankFuel;
        ManifestEntry::Kind aboard;
        std::int64_t tonsAboard;
        std::int64_t free;
    } cases[] = {
        {"empty", 0, 0, ManifestEntry::Kind::cargo, 0, hullAndContainers},
        {"fuel in the containers", 4, 0, ManifestEntry::Kind::cargo, 0, hullAndContainers - 4},
        {"fuel in the collapsible tank", 0, 3, ManifestEntry::Kind::cargo, 0, hullAndContainers - 3},
        {"mail aboard", 0, 0, ManifestEntry::Kind::mail, 5, hullAndContainers - 5},
        {"cargo aboard", 0, 0, ManifestEntry::Kind::cargo, 7, hullAndContainers - 7},
        {"passengers aboard take no space", 0, 0, ManifestEntry::Kind::passengers, 9, hullAndContainers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipManifest manifest;
        manifest.containerRefinedFuelTons = c.containerFuel;
        manifest.collapsibleTankUnrefinedFuelTons = c.tankFuel;
        if (c.tonsAboard) {
            ManifestEntry entry;
            entry.kind = c.aboard;
            entry.tons = c.tonsAboard;
            manifest.entries.push_back(entry);
        }
        s = &open(shape, 0, true, manifest);
        // The pair fixes the free space to the ton: the expected figure fits and one more does
        // not.
        EXPECT_TRUE(s->freightLotFits(lot(kOneAway, c.free, 1)));
        EXPECT_FALSE(s->freightLotFits(lot(kOneAway, c.free + 1, 1)));
    }
}

// Mail can be accepted with neither a ship nor a destination. Three containers at 5 tons each make
// 15 tons, and at Cr25000 each Cr75000, which is noted as due and not credited.
TEST_F(BookingTest, MailIsBookedWholeForADestinationOrNoneWithoutAShip) {
    market.mailContainers = 3;
    TradeSession& s = open(threeHighStaterooms, 1000, false);
    ASSERT_FALSE(s.cachedShip());
    ASSERT_TRUE(s.acceptMail(std::nullopt));
    EXPECT_EQ(s.market()->mailContainers, 0);
    EXPECT_EQ(marketOnDisk().mailContainers, 0);
    EXPECT_EQ(campaign().commonCredits, 1000);
    // With no ship chosen, the manifest is left without one too.
    EXPECT_EQ(campaign().manifest.shipDesignID, std::nullopt);
    const ManifestEntry& entry = campaign().manifest.entries.back();
    EXPECT_EQ(entry.kind, ManifestEntry::Kind::mail);
    EXPECT_EQ(entry.destination, std::nullopt);
    EXPECT_EQ(entry.destinationName, "");
    EXPECT_EQ(entry.containers, 3);
    EXPECT_EQ(entry.tons, 15);
    EXPECT_EQ(entry.creditsPerUnit, 25000);
    EXPECT_EQ(lastNote().title, "Mail Contract");
    EXPECT_EQ(lastNote().content, "3 mail container(s) accepted for an unspecified destination, Cr25,000 each — "
                                  "**Cr75000 total due on delivery**.");
    // Nothing left to book.
    EXPECT_FALSE(s.acceptMail(std::nullopt));

    // The first booking emptied the session's market but not this member, which is stored again by
    // the next open().
    market.mailContainers = 1;
    TradeSession& named = open(threeHighStaterooms);
    ASSERT_TRUE(named.acceptMail(profileOf(kTwoAway)));
    EXPECT_EQ(campaign().manifest.entries.back().destinationName, "Efate");
    EXPECT_EQ(campaign().manifest.shipDesignID, shipID);
    EXPECT_EQ(lastNote().content, "1 mail container(s) accepted for Efate, Cr25,000 each — **Cr25000 total due on delivery**.");
}

// Every amount is tested before anything is written, so a booking that would overflow leaves the
// market, the campaign and the count of saves untouched.
TEST_F(BookingTest, ABookingWhoseMoneyLeavesTheRangeChangesNothing) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Three times 2^62 is beyond the 64-bit maximum of 2^63 - 1, although the single fare is not.
    const PassengerOffer pricey = passengers(kTwoAway, Class::high, 3, std::int64_t{1} << 62);
    // This fare is harmless in itself: it overflows when 100 is added to credits that are 50 short
    // of the maximum.
    const PassengerOffer fare = passengers(kTwoAway, Class::high, 1, 100);
    // Half the maximum, rounded down, plus 1 is 2^62. Two tons at that price make 2^63, one more
    // than the type can hold.
    const FreightLot heavy = lot(kOneAway, 2, kMax / 2 + 1);
    market.passengerOffers = {pricey, fare};
    market.freightLots = {heavy};
    // The smallest number of containers whose total at Cr25000 each passes the maximum.
    market.mailContainers = kMax / 25000 + 1;
    struct Case {
        const char* name;
        std::int64_t credits;
        std::function<bool(BookingTest&, TradeSession&)> book;
    } cases[] = {
        {"a fare near 2^62 for 3", 0, [](BookingTest& t, TradeSession& s) {
             return s.bookPassengers(t.market.passengerOffers[0], t.profileOf(kTwoAway)); }},
        {"credits near the maximum", kMax - 50, [](BookingTest& t, TradeSession& s) {
             return s.bookPassengers(t.market.passengerOffers[1], t.profileOf(kTwoAway)); }},
        {"freight", 0, [](BookingTest& t, TradeSession& s) {
             return s.acceptFreightLot(t.market.freightLots[0], t.profileOf(kOneAway)); }},
        {"mail", 0, [](BookingTest&, TradeSession& s) { return s.acceptMail(std::nullopt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ship has room for the offers, so that money is the one reason left for refusing. The
        // check of the heavy lot below confirms this for freight.
        TradeSession& s = open([](ShipDesign& d) {
            d.tonnage = 400;
            d.highStateroomCount = 5;
        }, c.credits);
        const std::uint64_t saves = campaigns->latestSaveRequest();
        const Campaign before = campaign();
        ASSERT_TRUE(s.freightLotFits(heavy));
        EXPECT_FALSE(c.book(*this, s));
        EXPECT_EQ(*s.market(), market);
        EXPECT_EQ(marketOnDisk(), market);
        EXPECT_EQ(campaign(), before);
        EXPECT_EQ(campaigns->latestSaveRequest(), saves);
    }
    // A total that cannot be held is shown as a dash instead of a wrong number.
    EXPECT_EQ(totalText(bookingTotal(3, std::int64_t{1} << 62)), "—");
    EXPECT_EQ(totalText(bookingTotal(3, 100)), "Cr300");
}

TEST_F(BookingTest, NothingIsBookedWithoutACampaignAMarketOrAWorld) {
    const PassengerOffer offer = passengers(kTwoAway, Class::high, 1, 100);
    market.passengerOffers = {offer};
    market.mailContainers = 1;
    const FreightLot small = lot(kOneAway, 1, 10);
    market.freightLots = {small};
    TradeSession& s = open(threeHighStaterooms);
    // A copy, so that it does not depend on the session's candidates after the campaign has been
    // deselected.
    const TradeWorldProfile efate = profileOf(kTwoAway);
    campaigns->setSelectedCampaignCode(std::nullopt);
    EXPECT_FALSE(s.bookPassengers(offer, efate));
    EXPECT_FALSE(s.acceptFreightLot(small, efate));
    EXPECT_FALSE(s.acceptMail(efate));
    EXPECT_EQ(*s.market(), market);
    // The campaign is selected again so that the missing market alone is the reason for refusal,
    // and so that campaign() can be read at the end.
    campaigns->setSelectedCampaignCode("C1");
    s.discardMarket();
    EXPECT_FALSE(s.bookPassengers(offer, efate));
    EXPECT_FALSE(s.acceptMail(efate));
    EXPECT_TRUE(campaign().notes.empty());
    EXPECT_TRUE(campaign().manifest.entries.empty());
}

// Makes the three kinds of booking in turn, then reads the market and campaign files afresh
// instead of trusting what the session holds.
TEST_F(BookingTest, TheFilesReadBackHoldEveryBookingAndTheMarketOffersNoneOfThem) {
    const PassengerOffer fare = passengers(kOneAway, Class::middle, 2, 700);
    const FreightLot small = lot(kTwoAway, 4, 100);
    market.passengerOffers = {fare};
    market.freightLots = {small};
    market.mailContainers = 2;
    // The shared shape gives the berths, and the larger hull gives room for the 4 tons of freight.
    TradeSession& s = open([](ShipDesign& d) {
        threeHighStaterooms(d);
        d.tonnage = 200;
    });
    ASSERT_TRUE(s.bookPassengers(fare, profileOf(kOneAway)));
    ASSERT_TRUE(s.acceptFreightLot(small, profileOf(kTwoAway)));
    ASSERT_TRUE(s.acceptMail(profileOf(kTwoAway)));

    const TradeMarket onDisk = marketOnDisk();
    EXPECT_TRUE(onDisk.passengerOffers.empty());
    EXPECT_TRUE(onDisk.freightLots.empty());
    EXPECT_EQ(onDisk.mailContainers, 0);
    const CampaignFilesRead read =
        readCampaignFiles(campaigns->campaignsPath().parent_path(), std::chrono::system_clock::now(), log);
    ASSERT_TRUE(read.list);
    ASSERT_EQ(read.list->campaigns.size(), 1u);
    const Campaign& stored = *read.list->campaigns.begin();
    // The entries stand in the order of booking.
    ASSERT_EQ(stored.manifest.entries.size(), 3u);
    EXPECT_EQ(stored.manifest.entries[0].kind, ManifestEntry::Kind::passengers);
    EXPECT_EQ(stored.manifest.entries[1].kind, ManifestEntry::Kind::freight);
    EXPECT_EQ(stored.manifest.entries[2].kind, ManifestEntry::Kind::mail);
    // The notes are numbered from 1 in the order they were added, one for each booking.
    std::vector<std::int64_t> numbers;
    for (const CampaignNote& note : stored.notes)
        numbers.push_back(note.number);
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{1, 2, 3}));
    // Two fares of 700 are the only income so far; freight and mail add nothing until delivery.
    EXPECT_EQ(stored.commonCredits, 1000 + 2 * 700);
}

// The singular is used for 1 alone, so 0 takes the plural as well.
TEST(TradeBookingTexts, CountsTitlesAndLines) {
    EXPECT_EQ(countedText(1, "offer"), "1 offer");
    EXPECT_EQ(countedText(2, "offer"), "2 offers");
    EXPECT_EQ(countedText(1, "lot"), "1 lot");
    EXPECT_EQ(countedText(3, "lot"), "3 lots");
    EXPECT_EQ(countedText(0, "lot"), "0 lots");
    EXPECT_EQ(mailLineText(1), "Mail: 1 container available — Cr25,000 each, 5 tons each, all-or-none.");
    EXPECT_EQ(mailLineText(2), "Mail: 2 containers available — Cr25,000 each, 5 tons each, all-or-none.");
    EXPECT_EQ(freightSizeDisplayName(FreightLot::Size::incidental), "Incidental");
    // Without a ship the capacity is ignored, so the 4 does not appear in the text.
    EXPECT_EQ(passengerCapacityText(false, 4), "No ship selected");
    EXPECT_EQ(cargoSpaceLineText(20, 35), "Ship cargo space: 20 tons (offered lots total 35 tons across every destination).");
    TradeDestination efate;
    efate.profile.systemName = "Efate";
    efate.parsecs = 2;
    EXPECT_EQ(destinationGroupTitle(efate, true), "Efate — 2 PC");
    EXPECT_EQ(destinationGroupTitle(efate, false), "Efate — 2 LY");
}

// Without a focus nothing counts as bound for it, and without a ship nothing is within a jump. A
// distance equal to the jump rating is still within reach.
TEST(TradeBookingTexts, FocusJumpBadgeAndCargoSpaceFigures) {
    EXPECT_TRUE(boundForFocus({kOneAway, kTwoAway}, kTwoAway));
    EXPECT_FALSE(boundForFocus({kOneAway}, kTwoAway));
    EXPECT_FALSE(boundForFocus({kOneAway}, std::nullopt));
    ShipDesign ship;
    ship.jumpDriveRating = 2;
    EXPECT_TRUE(withinOneJump(&ship, 1));
    EXPECT_TRUE(withinOneJump(&ship, 2));  // equal to the rating
    EXPECT_FALSE(withinOneJump(&ship, 3));
    EXPECT_FALSE(withinOneJump(nullptr, 1));

    ship.tonnage = 200;
    const auto spare = static_cast<std::int64_t>(std::trunc(ship.cargoSpace()));
    EXPECT_EQ(hullFreeTons(ship), spare);
    ship.tonnage = 1;  // parts beyond the hull
    // Parts that outweigh the hull would make the space negative; the figure stops at 0.
    EXPECT_EQ(hullFreeTons(ship), 0);
    EXPECT_EQ(offeredFreightTons({lot(kOneAway, 20, 1), lot(kTwoAway, 15, 1)}), 35);
    // The sum stays at the maximum when another ton would overflow it.
    EXPECT_EQ(offeredFreightTons({lot(kOneAway, std::numeric_limits<std::int64_t>::max(), 1), lot(kTwoAway, 1, 1)}),
              std::numeric_limits<std::int64_t>::max());
}

// Two figures that are easily confused: the hull figure comes from the ship's design and stays the
// same, while the free tons take account of what is aboard and drop by the 2 tons accepted. The
// offered total falls from 5 to 3.
TEST_F(BookingTest, TheCargoSpaceLineKeepsTheHullFigureWhileTheOfferedTonsDrop) {
    const FreightLot first = lot(kOneAway, 2, 100);
    const FreightLot second = lot(kTwoAway, 3, 100);
    market.freightLots = {first, second};
    TradeSession& s = open([](ShipDesign& d) { d.tonnage = 200; });
    const std::int64_t hull = hullFreeTons(*s.cachedShip());
    EXPECT_EQ(cargoSpaceLineText(hull, offeredFreightTons(s.market()->freightLots)),
              "Ship cargo space: " + std::to_string(hull) + " tons (offered lots total 5 tons across every destination).");
    const std::int64_t freeBefore = s.freeCargoTons();
    ASSERT_TRUE(s.acceptFreightLot(first, profileOf(kOneAway)));
    EXPECT_EQ(hullFreeTons(*s.cachedShip()), hull);
    EXPECT_EQ(offeredFreightTons(s.market()->freightLots), 3);
    EXPECT_EQ(s.freeCargoTons(), freeBefore - 2);
}

// Groups appear in the order of the candidates, one for each destination that has something bound
// for it. Alpha 9 is named twice but gets one group, and the second candidate gets none.
TEST(TradeBookingTexts, GroupsFollowTheCandidatesAndRowsThePassageClasses) {
    std::vector<TradeDestination> candidates(3);
    candidates[0].profile.coordinates = kOneAway;
    candidates[1].profile.coordinates = kTwoAway;
    candidates[2].profile.coordinates = kAlpha9;
    // Market order differs from candidate order; Alpha 10 is no candidate.
    const auto groups = destinationGroups(candidates, {kAlpha9, kAlpha10, kOneAway, kAlpha9});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].profile.coordinates, kOneAway);
    EXPECT_EQ(groups[1].profile.coordinates, kAlpha9);

    const PassengerOffer low = passengers(kOneAway, Class::low, 1, 1);
    const PassengerOffer firstBasic = passengers(kOneAway, Class::basic, 1, 1);
    const PassengerOffer elsewhere = passengers(kTwoAway, Class::high, 1, 1);
    const PassengerOffer secondBasic = passengers(kOneAway, Class::basic, 2, 1);
    const PassengerOffer high = passengers(kOneAway, Class::high, 1, 1);
    // Rows are sorted high, basic, low, and the two basic offers keep their market order. The
    // offer for the other destination is left out.
    EXPECT_EQ(passengerGroupRows({low, firstBasic, elsewhere, secondBasic, high}, kOneAway),
              (std::vector<PassengerOffer>{high, firstBasic, secondBasic, low}));
    const FreightLot a = lot(kOneAway, 5, 1);
    const FreightLot b = lot(kTwoAway, 5, 1);
    const FreightLot c = lot(kOneAway, 1, 1);
    // Freight is filtered but not sorted: the 5 ton lot stays ahead of the 1 ton lot, as in the
    // market.
    EXPECT_EQ(freightGroupRows({a, b, c}, kOneAway), (std::vector<FreightLot>{a, c}));
}

}  // namespace
}  // namespace orv::test
