/*
 * Presses the delivery, jettison, buyer check, purchase and sale actions of a trade session and
 * compares what they leave behind: hold entries, credits, notes, market checks, save requests and
 * the files on disk. Most tests prepare a manifest, and lots where needed, then call open(), which
 * stores ship, campaign and market before the screen is shown. An action is handed a copy of an
 * entry or lot but works on the stored one with the same id, so the copy may be out of date. An
 * accepted trade moves goods and credits together and writes a note; a refused one changes
 * nothing.
 */
#include "TradeScreenFixture.h"
#include "core/campaign/CampaignFiles.h"
#include "core/trade/screen/TradeManifestSection.h"

#include <functional>
#include <limits>

namespace orv::test {
namespace {

using Kind = ManifestEntry::Kind;
using Tank = ShipManifest::AuxiliaryTank;
using Outcome = CargoTradeOutcome;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The name is kept only when there is a destination, so an entry without one has no place to put
// in its note.
ManifestEntry entryOf(Kind kind, std::optional<GalacticCoordinates> to, std::string toName = "Regina") {
    ManifestEntry e;
    e.id = Uuid::random();
    e.kind = kind;
    e.destination = to;
    e.destinationName = to ? std::move(toName) : std::string();
    return e;
}

// The price paid per ton goes into creditsPerUnit, and a later sale is weighed against it: 10 tons
// at 4000 cost 40000. A lot without a good has no name to look up and is called plain cargo in its
// note.
ManifestEntry cargoAboard(std::int64_t tons, std::int64_t paid, std::optional<std::int64_t> good = 11) {
    ManifestEntry e = entryOf(Kind::cargo, std::nullopt);
    e.goodD66 = good;
    e.tons = tons;
    e.creditsPerUnit = paid;
    return e;
}

// A new id for each call keeps lots apart, since a purchase finds its lot by id. The 1000 is the
// price on the offer; what a purchase pays is the price passed to the confirmation.
CargoOffer cargoOffer(std::int64_t tons, std::int64_t good = 11) {
    CargoOffer o;
    o.id = Uuid::random();
    o.goodD66 = good;
    o.tons = tons;
    o.purchasePricePerTon = 1000;
    return o;
}

// A campaign at Regina with a 200-ton hull ship, `manifest` aboard and a market shown there.
struct ManifestActionTest : TradeScreenTest {
    // Stored by open(), so a test that needs lots on sale fills them in before it calls that.
    TradeMarket market = storedMarket(kRegina);
    Uuid shipID;

    // Sets up a new ship and campaign on every call, so a test can start again from known amounts
    // inside a loop. Pass withMarket as false for a world that has no market yet.
    TradeSession& open(ShipManifest manifest = {}, std::int64_t credits = 1000, bool withMarket = true,
                       std::int64_t day = 120) {
        shipID = savedShip([](ShipDesign& d) { d.tonnage = 200; });
        Campaign campaign = campaignAt(kRegina, day);
        campaign.commonCredits = credits;
        campaign.shipDesignID = shipID;
        campaign.manifest = std::move(manifest);
        CampaignNote earlier;
        earlier.campaignCode = campaign.code;
        // A single note with the number 7 tells numbering from counting: the next note must be 8,
        // while the count goes from 1 to 2.
        earlier.number = 7;
        campaign.notes.push_back(earlier);
        useCampaigns({campaign});
        if (withMarket)
            universe().upsertTradeMarket(market);
        return show();
    }
    // Gives the live campaign by reference, so a test that compares before and after has to keep a
    // copy. A campaign must be selected, as the pointer is dereferenced unchecked.
    const Campaign& campaign() { return *campaigns->selectedCampaign(); }
    const CampaignNote& lastNote() { return *(campaign().notes.end() - 1); }
    std::size_t noteCount() { return campaign().notes.size(); }
    // Reads the campaign back through the file reader, which shows that a change was written and
    // not merely held in memory. An unreadable list fails the test; then, as for an empty list, a
    // default campaign is returned so that nothing absent is dereferenced.
    Campaign campaignOnDisk() {
        const CampaignFilesRead read =
            readCampaignFiles(campaigns->campaignsPath().parent_path(), std::chrono::system_clock::now(), log);
        EXPECT_TRUE(read.list);
        if (!read.list || read.list->campaigns.empty())
            return {};
        return *read.list->campaigns.begin();
    }
    TradeMarket marketOnDisk() {
        for (const TradeMarket& m : marketsOnDisk())
            if (m.coordinates == kRegina)
                return m;
        return {};
    }
};

TEST_F(ManifestActionTest, DeliveriesCollectWhatIsDueAndWriteTheirNote) {
    ManifestEntry freight = entryOf(Kind::freight, kRegina);
    freight.tons = 12;
    freight.creditsPerUnit = 1000;
    ManifestEntry passengers = entryOf(Kind::passengers, kRegina);
    passengers.passageClass = TradeTables::PassageClass::high;
    passengers.count = 2;
    passengers.creditsPerUnit = 9000;
    // Already paid: delivery must not credit the 2 × 9000 = 18000 again, yet it still removes the
    // entry and writes a note with Cr0.
    passengers.revenueCollected = true;
    ManifestEntry collected = freight;
    collected.revenueCollected = true;
    ManifestEntry mail = entryOf(Kind::mail, std::nullopt);  // no destination: no place in the note
    // Mail is paid by the container: 2 × 25000 = 50000. The 10 tons take no part in the sum.
    mail.containers = 2;
    mail.tons = 10;
    mail.creditsPerUnit = 25000;
    struct Case {
        ManifestEntry entry;
        std::int64_t collected;
        std::string title;
        std::string content;
    } const cases[] = {
        {freight, 12000, "Delivered 12 tons freight", "12 tons freight delivered at Regina — **Cr12000 collected**."},
        {passengers, 0, "Delivered 2 × High Passage", "2 × High Passage delivered at Regina — **Cr0 collected**."},
        {collected, 0, "Delivered 12 tons freight", "12 tons freight delivered at Regina — **Cr0 collected**."},
        {mail, 50000, "Delivered 2 mail containers", "2 mail containers delivered — **Cr50000 collected**."},
    };
    for (const Case& c : cases) {
        ShipManifest manifest;
        ManifestEntry stays = entryOf(Kind::freight, kTwoAway);
        manifest.entries = {stays, c.entry};
        TradeSession& s = open(manifest);
        // Read after open(), because the setup may request saves of its own.
        const std::uint64_t saves = campaigns->latestSaveRequest();
        ASSERT_TRUE(s.deliverEntry(c.entry)) << c.title;
        EXPECT_EQ(campaign().manifest.entries, std::vector<ManifestEntry>{stays});
        EXPECT_EQ(campaign().commonCredits, 1000 + c.collected);
        EXPECT_EQ(lastNote().number, 8);
        EXPECT_EQ(lastNote().date, campaign().date);
        EXPECT_EQ(lastNote().title, c.title);
        EXPECT_EQ(lastNote().content, c.content);
        // Removing the entry, adding the credits and writing the note share one save request, so
        // no save is asked for with half a delivery done.
        EXPECT_EQ(campaigns->latestSaveRequest(), saves + 1);
        // Once gone, a second press finds nothing.
        EXPECT_FALSE(s.deliverEntry(c.entry));
        EXPECT_EQ(noteCount(), 2u);
    }
}

TEST_F(ManifestActionTest, JettisoningALotRemovesItWithoutMoney) {
    ManifestEntry freight = entryOf(Kind::freight, kTwoAway);
    freight.tons = 12;
    freight.creditsPerUnit = 1000;
    ShipManifest manifest;
    manifest.entries = {freight};
    TradeSession& s = open(manifest);
    ASSERT_TRUE(s.jettisonEntry(freight));
    EXPECT_TRUE(campaign().manifest.entries.empty());
    EXPECT_EQ(campaign().commonCredits, 1000);
    EXPECT_EQ(lastNote().title, "Jettisoned 12 tons freight");
    EXPECT_EQ(lastNote().content, "12 tons freight jettisoned. No credits changed hands.");
    EXPECT_FALSE(s.jettisonEntry(freight));
}

// Refined and unrefined fuel are added before the test for a whole ton: 0.6 + 0.3 = 0.9 is too
// little, exactly 1.0 is enough. The note cuts the sum, so 2.5 + 1.2 = 3.7 reads as 3 tons.
TEST_F(ManifestActionTest, AuxiliaryFuelIsDumpedOnlyFromOneWholeTon) {
    struct Case {
        Tank tank;
        double refined, unrefined;
        std::string content;  // empty: nothing happens
    } const cases[] = {
        {Tank::collapsibleTank, 2.5, 1.2,
         "3 tons of fuel jettisoned from the Collapsible Tank. No credits changed hands."},
        {Tank::dropTank, 1.0, 0, "1 tons of fuel jettisoned from the Drop Tank. No credits changed hands."},
        {Tank::container, 0.99, 0, ""},
        {Tank::container, 0.6, 0.3, ""},
    };
    for (const Case& c : cases) {
        ShipManifest manifest;
        manifest.dropTankRefinedFuelTons = 9;  // untouched unless it is the tank
        manifest.collapsibleTankRefinedFuelTons = 8;
        manifest.containerRefinedFuelTons = 7;
        const auto set = [&](double& refined, double& unrefined) {
            refined = c.refined;
            unrefined = c.unrefined;
        };
        if (c.tank == Tank::dropTank)
            set(manifest.dropTankRefinedFuelTons, manifest.dropTankUnrefinedFuelTons);
        else if (c.tank == Tank::collapsibleTank)
            set(manifest.collapsibleTankRefinedFuelTons, manifest.collapsibleTankUnrefinedFuelTons);
        else
            set(manifest.containerRefinedFuelTons, manifest.containerUnrefinedFuelTons);
        TradeSession& s = open(manifest);
        const ShipManifest before = campaign().manifest;
        const bool done = s.jettisonAuxiliaryFuel(c.tank);
        EXPECT_EQ(done, !c.content.empty()) << c.refined;
        if (!done) {
            EXPECT_EQ(campaign().manifest, before);
            EXPECT_EQ(noteCount(), 1u);
            continue;
        }
        // The tank is emptied completely: the 0.7 tons that the note leaves out go as well.
        EXPECT_EQ(auxiliaryTankFuelTons(campaign().manifest, c.tank), 0.0);
        for (const Tank other : allAuxiliaryTanks()) {
            if (other != c.tank) {
                EXPECT_EQ(auxiliaryTankFuelTons(campaign().manifest, other), auxiliaryTankFuelTons(before, other));
            }
        }
        EXPECT_EQ(lastNote().title, "Jettisoned fuel from " + std::string(auxiliaryTankName(c.tank)));
        EXPECT_EQ(lastNote().content, c.content);
        EXPECT_EQ(campaign().commonCredits, 1000);
        // Dumping the fuel of the drop tank does not drop the tank itself.
        EXPECT_FALSE(campaign().manifest.dropTankJettisoned);
    }
}

TEST_F(ManifestActionTest, WithoutACampaignTheActionsDoNothing) {
    ManifestEntry freight = entryOf(Kind::freight, kRegina);
    // No campaign is set up here, so there is no hold to change: the four actions that answer with
    // a flag return false, and the sale returns ignored.
    TradeSession& s = show();
    EXPECT_FALSE(s.deliverEntry(freight));
    EXPECT_FALSE(s.jettisonEntry(freight));
    EXPECT_FALSE(s.jettisonAuxiliaryFuel(Tank::dropTank));
    EXPECT_FALSE(s.recordFailedBuyerCheck(freight, check(TradeCheck::Step::buyer, 2, 0, 8)));
    EXPECT_EQ(s.confirmCargoSale(freight, 1, 1, TradeCheck{}, TradeCheck{}), Outcome::ignored);
}

TEST_F(ManifestActionTest, RequestingASaleOnlyOpensTheSheet) {
    const ManifestEntry lot = cargoAboard(10, 4000);
    ShipManifest manifest;
    manifest.entries = {lot};
    TradeSession& s = open(manifest);
    const std::uint64_t saves = campaigns->latestSaveRequest();
    s.requestSale(lot);
    EXPECT_EQ(s.entryToSell(), lot);
    s.setEntryToSell(std::nullopt);  // closing the sheet
    EXPECT_EQ(campaign().manifest.entries, std::vector<ManifestEntry>{lot});
    EXPECT_EQ(campaigns->latestSaveRequest(), saves);
}

TEST_F(ManifestActionTest, FailedBuyerChecksCountPerMonthAndJoinTheMarket) {
    ManifestEntry lot = cargoAboard(10, 4000);
    ShipManifest manifest;
    manifest.entries = {lot};
    // Day 141 of 1105: month 13 × 1105 + 5.
    TradeSession& s = open(manifest, 1000, true, 141);
    // 13 × 1105 = 14365, and 5 more makes 14370. Attempts are stored together with this index, so
    // a count belongs to one month.
    ASSERT_EQ(tradeMonthIndex(campaign().date), 14370);
    const std::uint64_t saves = campaigns->latestSaveRequest();
    const TradeCheck failed = check(TradeCheck::Step::buyer, 2, 1, 8);
    // The same copy of the lot is passed both times and its own counter is not updated, so
    // reaching 2 shows that the stored entry does the counting.
    ASSERT_TRUE(s.recordFailedBuyerCheck(lot, failed));
    ASSERT_TRUE(s.recordFailedBuyerCheck(lot, failed));
    EXPECT_EQ(campaign().manifest.entries[0].buyerAttempts, 2);
    EXPECT_EQ(campaign().manifest.entries[0].buyerAttemptsMonth, 14370);
    EXPECT_EQ(campaigns->latestSaveRequest(), saves + 2);
    // The same check is recorded twice and kept as two: the market appends checks and does not
    // merge those with equal ids.
    EXPECT_EQ(s.market()->checks.size(), 2u);
    EXPECT_EQ(marketOnDisk().checks.size(), 2u);
    EXPECT_EQ(campaignOnDisk().manifest.entries[0].buyerAttempts, 2);
    EXPECT_EQ(noteCount(), 1u);
    EXPECT_EQ(campaign().commonCredits, 1000);

    // 28 days later the index is 14371. The stored month no longer matches, so the count starts
    // again at 1 instead of rising to 3.
    campaigns->edit(campaign().id, [](Campaign& c) { c.date.day += 28; });
    ASSERT_TRUE(s.recordFailedBuyerCheck(lot, failed));
    EXPECT_EQ(campaign().manifest.entries[0].buyerAttempts, 1);
    EXPECT_EQ(campaign().manifest.entries[0].buyerAttemptsMonth, 14371);
}

TEST_F(ManifestActionTest, AFailedBuyerCheckWithoutAMarketStillCounts) {
    ManifestEntry lot = cargoAboard(10, 4000);
    ShipManifest manifest;
    manifest.entries = {lot};
    TradeSession& s = open(manifest, 1000, false);
    ASSERT_FALSE(s.market());
    // The attempt is counted in the campaign file, and no market is created merely to hold the
    // check.
    ASSERT_TRUE(s.recordFailedBuyerCheck(lot, check(TradeCheck::Step::buyer, 2, 1, 8)));
    EXPECT_EQ(campaignOnDisk().manifest.entries[0].buyerAttempts, 1);
    EXPECT_TRUE(marketsOnDisk().empty());
}


// A price roll has three dice and no target to reach, hence the empty last argument; a total of 10
// appears in the notes as 3D 10 +0 = 10.
TradeCheck priceCheck(TradeCheck::Step step, std::int64_t dice) {
    TradeCheck c = check(step, dice, 0, std::nullopt);
    c.diceCount = 3;
    return c;
}

TEST_F(ManifestActionTest, APurchaseTakesTheLotIntoTheHoldAndPays) {
    const CargoOffer whole = cargoOffer(10);
    const CargoOffer part = cargoOffer(20, 24);
    market.cargoOffers = {whole, part};
    TradeSession& s = open({}, 1000);
    s.setExpandedCargoID(part.id);
    const std::uint64_t saves = campaigns->latestSaveRequest();

    const TradeCheck bought = priceCheck(TradeCheck::Step::purchase, 10);
    ASSERT_EQ(s.confirmCargoPurchase(part, 5, 3800, bought), Outcome::done);
    ASSERT_EQ(s.market()->cargoOffers.size(), 2u);
    EXPECT_EQ(s.market()->cargoOffers[1].id, part.id);
    EXPECT_EQ(s.market()->cargoOffers[1].tons, 15);
    EXPECT_EQ(s.market()->checks, std::vector<TradeCheck>{bought});
    EXPECT_EQ(marketOnDisk(), *s.market());
    EXPECT_FALSE(s.expandedCargoID());
    EXPECT_EQ(campaigns->latestSaveRequest(), saves + 1);

    // This refers into the live manifest, so its checks come before the next purchase, which may
    // move the entries.
    const ManifestEntry& entry = campaign().manifest.entries.back();
    EXPECT_EQ(entry.kind, Kind::cargo);
    EXPECT_EQ(entry.origin, kRegina);
    EXPECT_EQ(entry.originName, "Regina");
    EXPECT_FALSE(entry.destination);
    EXPECT_EQ(entry.acceptedOn, campaign().date);
    EXPECT_EQ(entry.tons, 5);
    // The agreed price is kept, not the offer's 1000, because the profit of a later sale is
    // reckoned from it.
    EXPECT_EQ(entry.creditsPerUnit, 3800);
    EXPECT_EQ(entry.goodD66, 24);
    EXPECT_FALSE(entry.revenueCollected);
    EXPECT_EQ(campaign().manifest.shipDesignID, shipID);
    EXPECT_EQ(campaign().commonCredits, 1000 - 19000);  // may go below zero
    EXPECT_EQ(lastNote().title, "Purchased Advanced Weapons on Regina");
    EXPECT_EQ(lastNote().content,
              "5 tons of Advanced Weapons purchased at Cr3800/ton (3D 10 +0 = 10) — **Cr19000 total**.");

    // Taking all 10 tons removes the offer, so no lot of 0 tons is left for sale; its check joins
    // the earlier one.
    ASSERT_EQ(s.confirmCargoPurchase(whole, 10, 100, priceCheck(TradeCheck::Step::purchase, 9)), Outcome::done);
    ASSERT_EQ(s.market()->cargoOffers.size(), 1u);
    EXPECT_EQ(s.market()->checks.size(), 2u);
    EXPECT_EQ(campaignOnDisk().manifest.entries.size(), 2u);

    // The illegal flag comes from the good, not the lot.
    CargoOffer illegal = cargoOffer(3, 61);
    market.cargoOffers = {illegal};
    TradeSession& again = open({}, 1000);
    ASSERT_EQ(again.confirmCargoPurchase(illegal, 3, 10, bought), Outcome::done);
    EXPECT_TRUE(campaign().manifest.entries.back().illegal);
}

TEST_F(ManifestActionTest, ALotOfAGoodMissingFromTheTableIsNotBought) {
    const CargoOffer unknown = cargoOffer(10, 99);
    market.cargoOffers = {unknown};
    TradeSession& s = open();
    // One ton at 100 fits both the lot and the credits, so the missing good is the reason for the
    // refusal.
    EXPECT_EQ(s.confirmCargoPurchase(unknown, 1, 100, TradeCheck{}), Outcome::ignored);
    EXPECT_EQ(s.market()->cargoOffers.size(), 1u);
    EXPECT_TRUE(campaign().manifest.entries.empty());
}

TEST_F(ManifestActionTest, ASaleCreditsTheRevenueAndWeighsItAgainstTheCost) {
    ManifestEntry lot = cargoAboard(10, 4000);
    lot.buyerAttempts = 2;
    lot.buyerAttemptsMonth = 14370;
    ManifestEntry other = cargoAboard(3, 10, std::nullopt);
    ShipManifest manifest;
    manifest.entries = {lot, other};
    TradeSession& s = open(manifest, 1000);
    const TradeCheck buyer = check(TradeCheck::Step::buyer, 9, 0, 8);
    const TradeCheck sold = priceCheck(TradeCheck::Step::sale, 10);

    ASSERT_EQ(s.confirmCargoSale(lot, 4, 3500, buyer, sold), Outcome::done);
    ASSERT_EQ(campaign().manifest.entries.size(), 2u);
    EXPECT_EQ(campaign().manifest.entries[0].id, lot.id);
    EXPECT_EQ(campaign().manifest.entries[0].tons, 6);
    EXPECT_EQ(campaign().manifest.entries[0].buyerAttempts, 2);
    EXPECT_EQ(s.market()->checks, (std::vector<TradeCheck>{buyer, sold}));
    EXPECT_EQ(marketOnDisk().checks.size(), 2u);

    lot.tons = 6;
    // Revenue of 6 × 4500 = 27000 against a cost of 6 × 4000 = 24000 leaves 3000: the cost is
    // taken for the tons sold, not for the original 10.
    ASSERT_EQ(s.confirmCargoSale(lot, 6, 4500, buyer, sold), Outcome::done);
    EXPECT_EQ(lastNote().content, "6 tons of Common Electronics sold at Cr4500/ton (3D 10 +0 = 10) — **Cr27000 total**, "
                                  "a profit of Cr3000 against Cr24000 paid.");
    // Selling at the price paid, 3 × 10 = 30 on both sides, counts as a profit of Cr0 and not as a
    // loss.
    ASSERT_EQ(s.confirmCargoSale(other, 3, 10, buyer, sold), Outcome::done);
    EXPECT_EQ(lastNote().title, "Sold Cargo on Regina");
    EXPECT_EQ(lastNote().content,
              "3 tons of cargo sold at Cr10/ton (3D 10 +0 = 10) — **Cr30 total**, a profit of Cr0 against Cr30 paid.");
    EXPECT_TRUE(campaign().manifest.entries.empty());
    EXPECT_EQ(campaign().commonCredits, 1000 + 14000 + 27000 + 30);
}

TEST_F(ManifestActionTest, SellingAtALossWithoutAMarketLeavesTheUniverseAlone) {
    const ManifestEntry lot = cargoAboard(10, 4000);
    ShipManifest manifest;
    manifest.entries = {lot};
    TradeSession& s = open(manifest, 1000, false);
    // 35000 − 40000 = −5000 is written as the word loss with a positive amount. With no market
    // there is nowhere to put the two checks, and the sale goes through all the same.
    ASSERT_EQ(s.confirmCargoSale(lot, 10, 3500, check(TradeCheck::Step::buyer, 9, 0, 8),
                                 priceCheck(TradeCheck::Step::sale, 8)),
              Outcome::done);
    EXPECT_TRUE(campaign().manifest.entries.empty());
    EXPECT_EQ(campaign().commonCredits, 36000);
    EXPECT_EQ(lastNote().title, "Sold Common Electronics on Regina");
    EXPECT_EQ(lastNote().content, "10 tons of Common Electronics sold at Cr3500/ton (3D 8 +0 = 8) — **Cr35000 total**, "
                                  "a loss of Cr5000 against Cr40000 paid.");
    EXPECT_TRUE(marketsOnDisk().empty());
    EXPECT_EQ(campaignOnDisk().commonCredits, 36000);
}

// Every refusal leaves the session, the campaign and both files as they were.
TEST_F(ManifestActionTest, RefusedPurchasesAndSalesChangeNothing) {
    const CargoOffer lot = cargoOffer(50);
    const CargoOffer big = cargoOffer(5000);
    market.cargoOffers = {lot, big};
    const ManifestEntry aboard = cargoAboard(10, 4000);
    // At kMax / 5 a ton, 10 tons cost about twice kMax, so the cost paid overflows even when the
    // sale price is 1.
    const ManifestEntry dear = cargoAboard(10, kMax / 5);
    ShipManifest manifest;
    manifest.entries = {aboard, dear};
    TradeSession& probe = open(manifest);
    // The bounds below keep the reasons for refusal apart. Free space above 51 lets the 51-ton
    // purchase fit the hold, so the stored 50 tons refuse it; with free space below 5000, one ton
    // too many for the hold still lies within the big lot.
    const std::int64_t free = probe.freeCargoTons();
    ASSERT_GT(free, 51);
    ASSERT_LT(free, 5000);
    CargoOffer gone = lot;
    gone.id = Uuid::random();
    ManifestEntry goneEntry = aboard;
    goneEntry.id = Uuid::random();
    CargoOffer staleTons = lot;
    staleTons.tons = 500;  // the sheet's copy; the market holds 50

    struct Case {
        std::string name;
        std::int64_t credits;
        std::function<Outcome(TradeSession&)> run;
        Outcome expected;
    } const cases[] = {
        {"buy 0 tons", 1000, [&](TradeSession& s) { return s.confirmCargoPurchase(lot, 0, 10, {}); },
         Outcome::tonsOutOfRange},
        {"buy above the free space", 1000, [&](TradeSession& s) { return s.confirmCargoPurchase(big, free + 1, 10, {}); },
         Outcome::tonsOutOfRange},
        {"buy above the stored lot", 1000, [&](TradeSession& s) { return s.confirmCargoPurchase(staleTons, 51, 10, {}); },
         Outcome::tonsOutOfRange},
        {"buy a lot that has gone", 1000, [&](TradeSession& s) { return s.confirmCargoPurchase(gone, 1, 10, {}); },
         Outcome::gone},
        {"purchase total overflows", 1000, [&](TradeSession& s) { return s.confirmCargoPurchase(lot, 2, kMax, {}); },
         Outcome::tooLarge},
        {"credits fall past the range", -kMax, [&](TradeSession& s) { return s.confirmCargoPurchase(lot, 2, 10, {}); },
         Outcome::tooLarge},
        {"sell 0 tons", 1000, [&](TradeSession& s) { return s.confirmCargoSale(aboard, 0, 10, {}, {}); },
         Outcome::tonsOutOfRange},
        {"sell above the entry", 1000, [&](TradeSession& s) { return s.confirmCargoSale(aboard, 11, 10, {}, {}); },
         Outcome::tonsOutOfRange},
        {"sell an entry that has gone", 1000, [&](TradeSession& s) { return s.confirmCargoSale(goneEntry, 1, 10, {}, {}); },
         Outcome::gone},
        {"sale revenue overflows", 1000, [&](TradeSession& s) { return s.confirmCargoSale(aboard, 10, kMax / 5, {}, {}); },
         Outcome::tooLarge},
        {"cost paid overflows", 1000, [&](TradeSession& s) { return s.confirmCargoSale(dear, 10, 1, {}, {}); },
         Outcome::tooLarge},
        {"profit overflows", 1000, [&](TradeSession& s) { return s.confirmCargoSale(dear, 4, -kMax / 2, {}, {}); },
         Outcome::tooLarge},
        {"credits rise past the range", kMax - 5, [&](TradeSession& s) { return s.confirmCargoSale(aboard, 1, 10, {}, {}); },
         Outcome::tooLarge},
    };
    // The range is tested at more than one point of the sum: 10 × (kMax / 5) overflows the
    // product, −kMax − 20 falls below the minimum of −kMax − 1, and kMax − 5 + 10 passes the
    // maximum.
    for (const Case& c : cases) {
        TradeSession& s = open(manifest, c.credits);
        // Copies, since a reference would compare the live state with itself after the action.
        const Campaign before = campaign();
        const TradeMarket marketBefore = *s.market();
        const TradeMarket diskBefore = marketOnDisk();
        const std::uint64_t saves = campaigns->latestSaveRequest();
        EXPECT_EQ(c.run(s), c.expected) << c.name;
        EXPECT_EQ(campaign(), before) << c.name;
        EXPECT_EQ(*s.market(), marketBefore) << c.name;
        EXPECT_EQ(marketOnDisk(), diskBefore) << c.name;
        EXPECT_EQ(campaigns->latestSaveRequest(), saves) << c.name;
    }
}

// A delivery can fail to fit in two ways: 3 × (kMax / 2) overflows the product, while 10 is small
// but no longer fits on a balance of kMax − 5. Both entries stay aboard and no note is written, so
// the revenue is not lost.
TEST_F(ManifestActionTest, ADeliveryWhoseRevenueDoesNotFitIsRefused) {
    ManifestEntry freight = entryOf(Kind::freight, kRegina);
    freight.tons = 3;
    freight.creditsPerUnit = kMax / 2;
    ManifestEntry small = entryOf(Kind::freight, kRegina);
    small.tons = 1;
    small.creditsPerUnit = 10;
    ShipManifest manifest;
    manifest.entries = {freight, small};
    TradeSession& s = open(manifest, kMax - 5);
    EXPECT_FALSE(s.deliverEntry(freight));
    EXPECT_FALSE(s.deliverEntry(small));
    EXPECT_EQ(campaign().manifest.entries.size(), 2u);
    EXPECT_EQ(noteCount(), 1u);
}

}  // namespace
}  // namespace orv::test
