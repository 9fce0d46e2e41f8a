/*
 * Exercises the form behind the sheets for buying and selling cargo, first alone and then as the
 * trade session opens it. A form is made from an offer or a manifest lot plus its inputs: the
 * world, the negotiator's skills, the other side's broker skill, the free tons and the current
 * month. Rolls and tons are then set on it, and the quote, the total, the texts and the permission
 * to confirm follow from them. A purchase is bounded by the free space, while a sale depends on a
 * passed buyer check.
 */
#include "TradeScreenFixture.h"
#include "core/trade/TradeGood.h"
#include "core/trade/screen/CargoTradeForm.h"
#include "core/trade/screen/TradeSkillSourceForm.h"
#include "core/util/RandomSource.h"

namespace orv::test {
namespace {

using Mode = CargoTradeForm::Mode;
constexpr std::int64_t kElectronics = 11;  // purchase In +2, Ht +3; sale Lt +1; Cr20000
constexpr std::int64_t kWeapons = 24;      // sale Po +1; banned from law level 3; Cr150000

// Without arguments this is a world with no trade codes, starport C and law level 0, so a test
// names just the facts it is about.
TradeWorldProfile world(std::set<TradeClass> codes = {}, Starport starport = Starport::typeC, std::int64_t law = 0) {
    TradeWorldProfile p;
    p.systemName = "Regina";
    p.tradeCodes = std::move(codes);
    p.starport = starport;
    p.lawLevel = law;
    return p;
}

// Streetwise and carouse stay at -3 unless given, so a test that names only broker has no other
// skill to lift its result.
TradeSkillSet skills(std::int64_t broker, std::int64_t streetwise = -3, std::int64_t carouse = -3) {
    TradeSkillSet s;
    s.broker = broker;
    s.streetwise = streetwise;
    s.carouse = carouse;
    return s;
}

// The month is what a lot's buyer attempts are compared with, and the free tons are the limit for
// a purchase.
CargoTradeInputs inputs(TradeWorldProfile at, TradeSkillSet negotiator, std::int64_t counterparty,
                        std::int64_t free = 100, std::int64_t month = 14370) {
    return {std::move(at), negotiator, "Outside / NPC", counterparty, free, month};
}

CargoOffer offer(std::int64_t tons, std::int64_t good = kElectronics) {
    CargoOffer o;
    o.id = Uuid::random();
    o.goodD66 = good;
    o.tons = tons;
    return o;
}

// An empty good makes a lot that cannot be priced. Attempts count together with the month they
// were made in, so a test that wants them to matter gives both.
ManifestEntry lot(std::int64_t tons, std::optional<std::int64_t> good = kElectronics, std::int64_t attempts = 0,
                  std::int64_t month = 0) {
    ManifestEntry e;
    e.id = Uuid::random();
    e.kind = ManifestEntry::Kind::cargo;
    e.goodD66 = good;
    e.tons = tons;
    e.buyerAttempts = attempts;
    e.buyerAttemptsMonth = month;
    return e;
}

// Keeps the order of the quote's components, so a comparison also covers the order of the rows and
// the way a zero is written, as +0.
std::vector<std::pair<std::string, std::string>> componentRows(const TradeQuote& quote) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& c : quote.components)
        rows.emplace_back(c.label, signedModifierText(c.value));
    return rows;
}

// What favours the other side is subtracted: broker 1, plus 2 for buying on an industrial world,
// minus 1 for the sale DM of a low technology world, minus the supplier's broker 2, makes 0. The
// price roll of 8 therefore stays 8, which is 100% of the base price.
TEST(CargoTradeForm, PurchaseQuoteAddsUpItsFourComponents) {
    CargoTradeForm form =
        CargoTradeForm::purchase(offer(10), inputs(world({TradeClass::industrial, TradeClass::lowTechnology}), skills(1), 2));
    form.enterPriceRoll(8);
    const auto quote = form.quote();
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->modifier, 0);
    EXPECT_EQ(componentRows(*quote), (std::vector<std::pair<std::string, std::string>>{
                                         {"Broker", "+1"},
                                         {"Purchase DM (Common Electronics)", "+2"},
                                         {"Sale DM (here)", "-1"},
                                         {"Supplier's Broker", "-2"},
                                     }));
    EXPECT_EQ(form.title(), "Buy Common Electronics");
    EXPECT_EQ(form.priceHeading(), "Purchase Price");
    EXPECT_EQ(form.priceLine(), "→ 100% of Cr20000 base — Cr20000/ton");
    form.setTons(3);
    EXPECT_EQ(form.totalLabel(), "Total for 3 tons");
    EXPECT_EQ(form.totalText(), "Cr60000");
    EXPECT_EQ(form.confirmTitle(), "Buy");
    // No buyer roll was entered: a purchase does not wait for one.
    EXPECT_TRUE(form.canConfirm());

    // A world with none of the good's codes: every row still there, the DMs at +0.
    CargoTradeForm plain = CargoTradeForm::sale(lot(5), inputs(world(), skills(0), 0));
    EXPECT_EQ(componentRows(*plain.quote()), (std::vector<std::pair<std::string, std::string>>{
                                                 {"Broker", "+0"},
                                                 {"Sale DM (Common Electronics)", "+0"},
                                                 {"Purchase DM (there)", "+0"},
                                                 {"Buyer's Broker", "+0"},
                                             }));
    EXPECT_EQ(plain.priceHeading(), "Sale Price");
}

// The sale DM is the larger of the code's DM and the distance between the law level and the ban
// level 3. Law 6 is 3 away, which beats the +1 for a poor world; at law 3 the distance is 0 and
// the +1 stands; law 0 is again 3 away, so the distance counts below the ban level too.
TEST(CargoTradeForm, ABannedGoodSellsForAtLeastTheLawDistance) {
    struct Case {
        std::int64_t law;
        std::int64_t saleDM;
    } const cases[] = {{6, 3}, {3, 1}, {0, 3}};
    for (const Case& c : cases) {
        const CargoTradeForm form =
            CargoTradeForm::sale(lot(5, kWeapons), inputs(world({TradeClass::poor}, Starport::typeC, c.law), skills(0), 0));
        EXPECT_EQ(form.quote()->components[1].value, c.saleDM) << c.law;
    }
}

// The skills 0, 1 and 0 bring 1, as the rows for starports D, E and X show. Starport C adds 2, B
// adds 4 and A adds 6. Two attempts in the current month 14370 take C from 3 down to 1, while the
// same two from month 14369 no longer count.
TEST(CargoTradeForm, FindingABuyer) {
    struct Case {
        Starport starport;
        std::int64_t attempts, attemptsMonth;
        std::int64_t modifier;
    } const cases[] = {
        {Starport::typeC, 0, 0, 3},  {Starport::typeC, 2, 14370, 1}, {Starport::typeC, 2, 14369, 3},
        {Starport::typeB, 0, 0, 5},  {Starport::typeA, 0, 0, 7},     {Starport::typeD, 0, 0, 1},
        {Starport::typeE, 0, 0, 1},  {Starport::typeX, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CargoTradeForm form = CargoTradeForm::sale(lot(5, kElectronics, c.attempts, c.attemptsMonth),
                                                   inputs(world({}, c.starport), skills(0, 1, 0), 0, 100, 14370));
        EXPECT_EQ(form.buyerModifier(), c.modifier);
        // Roll plus modifier must reach 8, so this roll just passes and the one below just fails.
        // For starport A they are 1 and 0, less than two dice can show, which works because an
        // entered roll is not corrected.
        form.enterBuyerRoll(8 - c.modifier);
        EXPECT_TRUE(form.buyerCheckPasses());
        EXPECT_EQ(form.confirmTitle(), "Sell");
        EXPECT_TRUE(form.canConfirm());
        form.enterBuyerRoll(7 - c.modifier);
        EXPECT_FALSE(form.buyerCheckPasses());
        // A failed check turns the sale into a recorded attempt: the title changes and the sale
        // itself can no longer be confirmed.
        EXPECT_EQ(form.confirmTitle(), "Record Failed Attempt");
        EXPECT_TRUE(form.offersFailedAttempt());
        EXPECT_FALSE(form.canConfirm());
    }
    // The check handed over: step, source, dice, modifier, target, label; a new id each time.
    CargoTradeForm form = CargoTradeForm::sale(lot(5), inputs(world(), skills(0, 1, 0), 0));
    form.enterBuyerRoll(4);
    const TradeCheck buyer = form.buyerCheck();
    EXPECT_EQ(buyer.step, TradeCheck::Step::buyer);
    EXPECT_EQ(buyer.source, TradeCheck::Source::entered);
    EXPECT_EQ(buyer.diceCount, 2);
    EXPECT_EQ(buyer.dice, 4);
    EXPECT_EQ(buyer.modifier, 3);
    EXPECT_EQ(buyer.target, 8);
    EXPECT_EQ(buyer.label, "Outside / NPC");
    EXPECT_NE(form.buyerCheck().id, buyer.id);
    // There is no buyer to find when buying, so even a poor negotiator is not offered a failed
    // attempt.
    EXPECT_FALSE(CargoTradeForm::purchase(offer(5), inputs(world(), skills(-3), 0)).offersFailedAttempt());
}

// A purchase opens at the smaller of the offer and the free tons: 50 offered with 30 free gives
// 30, and 5 offered gives 5. Later changes are held between 1 and that limit.
TEST(CargoTradeForm, TonsStayWithinWhatIsAvailable) {
    CargoTradeForm fifty = CargoTradeForm::purchase(offer(50), inputs(world(), skills(0), 0, 30));
    EXPECT_EQ(fifty.tons(), 30);
    EXPECT_EQ(fifty.tonsText(), "30 of 30 available");
    fifty.setTons(31);
    EXPECT_EQ(fifty.tons(), 30);
    fifty.setTons(0);
    EXPECT_EQ(fifty.tons(), 1);
    EXPECT_EQ(CargoTradeForm::purchase(offer(5), inputs(world(), skills(0), 0, 30)).tons(), 5);

    // With no free space the tons still start at 1 while the limit is 0. Being over the limit is
    // what blocks the purchase.
    const CargoTradeForm full = CargoTradeForm::purchase(offer(50), inputs(world(), skills(0), 0, 0));
    EXPECT_EQ(full.tons(), 1);
    EXPECT_EQ(full.maxTons(), 0);
    EXPECT_EQ(full.tonsText(), "1 of 0 available");
    EXPECT_FALSE(full.canConfirm());

    // The free space shrinks while the sheet is open: the confirm button follows.
    CargoTradeForm shrinking = CargoTradeForm::purchase(offer(50), inputs(world(), skills(0), 0, 30));
    // 30 tons were chosen and 10 are free now, which is enough to block the purchase.
    shrinking.setInputs(inputs(world(), skills(0), 0, 10));
    EXPECT_FALSE(shrinking.canConfirm());
    // A sale is limited by the lot, not by the free space: all 12 tons can go with 0 tons free.
    EXPECT_EQ(CargoTradeForm::sale(lot(12), inputs(world(), skills(0), 0, 0)).tons(), 12);
}

// Broker -3 against a counterparty's 5 gives a modifier of -8, so a roll of 3 comes to -5. At that
// end of the table the buyer pays 300% and the seller gets 10%.
TEST(CargoTradeForm, RollsAreTakenAsTypedAndTheTableBoundsTheResult) {
    CargoTradeForm buying = CargoTradeForm::purchase(offer(5), inputs(world(), skills(-3), 5));
    CargoTradeForm selling = CargoTradeForm::sale(lot(5), inputs(world(), skills(-3), 5));
    buying.enterPriceRoll(3);
    selling.enterPriceRoll(3);
    EXPECT_EQ(buying.quote()->modifier, -8);
    EXPECT_EQ(buying.quote()->percent, 300);
    EXPECT_EQ(selling.quote()->percent, 10);

    // Three dice cannot show 25, yet the form keeps it and passes it on in the check, marked as
    // entered. A price check carries no target, since it cannot fail.
    buying.enterPriceRoll(25);
    EXPECT_EQ(buying.priceRoll(), 25);
    EXPECT_EQ(buying.priceSource(), TradeCheck::Source::entered);
    const TradeCheck check = buying.purchaseCheck();
    EXPECT_EQ(check.step, TradeCheck::Step::purchase);
    EXPECT_EQ(check.diceCount, 3);
    EXPECT_EQ(check.dice, 25);
    EXPECT_EQ(check.modifier, -8);
    EXPECT_FALSE(check.target);
    EXPECT_EQ(selling.saleCheck().step, TradeCheck::Step::sale);

    ScriptedRandom dice;
    // The first three values are the price roll, 18, and the next two the buyer roll, 3. Calling
    // rollBuyer first would share them out differently.
    dice.ints({6, 6, 6, 1, 2});
    buying.rollPrice();
    buying.rollBuyer();
    EXPECT_EQ(buying.priceRoll(), 18);
    EXPECT_EQ(buying.priceSource(), TradeCheck::Source::rolled);
    EXPECT_EQ(buying.buyerRoll(), 3);
    EXPECT_EQ(buying.buyerSource(), TradeCheck::Source::rolled);
}

// 95% of 3333 is 3166.35, and the fraction is dropped.
TEST(CargoTradeForm, PricesAreCutTowardZeroAndHugeTotalsAreRefused) {
    TradeGood good;
    good.name = "Odd";
    good.basePrice = 3333;
    EXPECT_EQ(purchaseQuote(good, world(), skills(0), 0, 9).percent, 95);
    EXPECT_EQ(purchaseQuote(good, world(), skills(0), 0, 9).pricePerTon, 3166);

    CargoTradeForm form = CargoTradeForm::sale(lot(std::numeric_limits<std::int64_t>::max()), inputs(world(), skills(0), 0));
    // A high buyer roll, so that the refusal below comes from the total that does not fit into 64
    // bits and not from the buyer check.
    form.enterBuyerRoll(12);
    form.setTons(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(form.total());
    EXPECT_EQ(form.totalText(), "—");
    EXPECT_FALSE(form.canConfirm());
}

TEST(CargoTradeForm, WithoutAGoodThereIsNoQuote) {
    CargoTradeForm form = CargoTradeForm::sale(lot(5, std::nullopt), inputs(world(), skills(0), 0));
    form.enterBuyerRoll(12);
    EXPECT_EQ(form.title(), "Sell Cargo");
    EXPECT_FALSE(form.quote());
    EXPECT_TRUE(form.priceLine().empty());
    EXPECT_FALSE(form.canConfirm());
    // A code that is not in the goods table, such as 99, gets the same general title as a lot
    // without a code.
    EXPECT_EQ(CargoTradeForm::purchase(offer(5, 99), inputs(world(), skills(0), 0)).title(), "Buy Cargo");
}

// The screen's side: what it hands to the sheet.
struct CargoSheetTest : TradeScreenTest {
    // The free tons equal the container's capacity, so a test sets them directly through the
    // argument. The ship is chosen on the session as well as named in the campaign.
    TradeSession& open(std::int64_t containerTons, bool withCampaign = true) {
        const Uuid ship = savedShip([&](ShipDesign& d) {
            d.tonnage = 1;  // the parts fill the hull: only the container holds cargo
            d.highGuard.fuelCargoContainerCapacityTons = containerTons;
        });
        Campaign campaign = campaignAt(kRegina);
        campaign.shipDesignID = ship;
        if (withCampaign)
            useCampaigns({campaign});
        TradeSession& s = show();
        s.setShipID(ship);
        return s;
    }
};

// The offer of 40 is cut to the 25 tons free. The values 1, 2 and 3 make the price roll 6, and 4
// and 5 make the buyer roll 9.
TEST_F(CargoSheetTest, SheetsOpenWithTheScreensValuesAndFreshDice) {
    TradeSession& s = open(25);
    ASSERT_EQ(s.freeCargoTons(), 25);
    EXPECT_FALSE(s.purchaseSheet());  // nothing to buy yet
    s.setOfferToBuy(offer(40));
    ScriptedRandom dice;
    dice.ints({1, 2, 3, 4, 5});  // the price roll first, then the buyer's two dice
    const auto sheet = s.purchaseSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tons(), 25);
    EXPECT_EQ(sheet->priceRoll(), 6);
    EXPECT_EQ(sheet->buyerRoll(), 9);
    EXPECT_EQ(sheet->inputs().worldProfile.systemName, "Regina");
    EXPECT_EQ(sheet->inputs().negotiatorLabel, "Outside / NPC");
    EXPECT_EQ(sheet->inputs().counterpartyBrokerSkill, s.counterpartyBrokerSkill());
    EXPECT_EQ(sheet->inputs().currentMonth, tradeMonthIndex(campaigns->selectedCampaign()->date));

    s.setEntryToSell(lot(12));
    // Opening a sheet draws five dice again, so the script needs five new values for the sale.
    dice.ints({1, 1, 1, 1, 1});
    EXPECT_EQ(s.saleSheet()->tons(), 12);
}

TEST_F(CargoSheetTest, NoFreeSpaceOpensAtOneTonWithBuyDisabled) {
    TradeSession& s = open(0);
    s.setOfferToBuy(offer(40));
    const auto sheet = s.purchaseSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tons(), 1);
    EXPECT_FALSE(sheet->canConfirm());
}

// 14365 is 1105 times 13 with nothing added. The session falls back to it when no campaign
// supplies a date.
TEST_F(CargoSheetTest, WithoutACampaignTheMonthIsThatOfYear1105) {
    TradeSession& s = show();
    EXPECT_EQ(s.campaignMonth(), 14365);
    EXPECT_FALSE(s.cargoTradeInputs());  // no world chosen: no origin profile, no sheet
    s.setCoordinates(kRegina);
    ASSERT_TRUE(s.cargoTradeInputs());
    EXPECT_EQ(s.cargoTradeInputs()->currentMonth, 14365);
    s.setEntryToSell(lot(3));
    EXPECT_TRUE(s.saleSheet());
    // The lot to sell is still set; the sheet goes away because the new place gives no world
    // profile for its inputs.
    s.setCoordinates(kEmptyHex);  // no main world
    EXPECT_FALSE(s.saleSheet());
}

}  // namespace
}  // namespace orv::test
