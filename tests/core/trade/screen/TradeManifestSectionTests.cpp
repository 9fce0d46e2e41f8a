/*
 * Pins the texts, flags and row order that the trade screen's manifest section derives from a
 * ShipManifest. Small builders make entries with just the fields a case needs, and the tests pass
 * them with a ship to manifestCapacityLine or with a ManifestRowContext to manifestGroups. The
 * context carries what the manifest lacks: the current position, the candidate distances, the
 * balance and whether sales are on offer. Sums that leave the 64-bit range are expected as a dash,
 * not as a number.
 */
#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeManifestSection.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv::test {
namespace {

using Kind = ManifestEntry::Kind;
using Class = TradeTables::PassageClass;
using Tank = ShipManifest::AuxiliaryTank;

// Serves both as a destination and as the current position, so entries bound here count as arrived
// once context.here is set to it.
const GalacticCoordinates kHere{0, 0, 5, 5};

GalacticCoordinates hexAt(std::int64_t column) {
    return {0, 0, column, 1};
}

ManifestEntry entryOf(Kind kind, std::optional<GalacticCoordinates> to = std::nullopt, std::string toName = {}) {
    ManifestEntry e;
    e.id = Uuid::random();
    e.kind = kind;
    e.destination = to;
    e.destinationName = std::move(toName);
    return e;
}

// Leaves revenueCollected at its default, so tons × perTon is still owed: 12 tons at 1000 give
// Cr12000 due.
ManifestEntry freight(std::int64_t tons, std::int64_t perTon, std::optional<GalacticCoordinates> to = std::nullopt) {
    ManifestEntry e = entryOf(Kind::freight, to, "Regina");
    e.tons = tons;
    e.creditsPerUnit = perTon;
    return e;
}

// Fares count as already collected, which keeps passengers out of the due-on-delivery sum.
ManifestEntry passengers(Class passageClass, std::int64_t count) {
    ManifestEntry e = entryOf(Kind::passengers, kHere, "Regina");
    e.passageClass = passageClass;
    e.count = count;
    e.revenueCollected = true;
    return e;
}

TradeDestination candidate(GalacticCoordinates at, std::int64_t parsecs) {
    TradeDestination d;
    d.profile.coordinates = at;
    d.parsecs = parsecs;
    return d;
}

// A ship whose parts fill its hull, so its cargo space is only the containers: 40 tons.
ShipDesign fortyTonShip() {
    ShipDesign d;
    d.tonnage = 1;
    d.highGuard.fuelCargoContainerCapacityTons = 40;
    d.highStateroomCount = 4;
    d.stateroomCount = 6;
    // A fixed crew of zero leaves all 4, 6 and 8 berths to passengers; a crew would take
    // staterooms away first.
    d.overrideActualCrewCount = true;
    d.actualCrewCount = 0;
    d.lowBerthCount = 8;
    return d;
}

TEST(TradeManifestSection, CapacityLineCountsHoldBerthsAndMoneyDue) {
    const ShipDesign ship = fortyTonShip();
    ShipManifest manifest;
    manifest.entries = {freight(12, 1000, kHere), passengers(Class::high, 2), passengers(Class::middle, 3),
                        passengers(Class::basic, 2)};
    // Basic passengers share the middle staterooms: 3 + 2 = 5 of 6. The hold has 40 - 12 = 28 tons
    // free, and the money due is the freight's 12 × 1000 alone.
    const ManifestCapacityLine line = manifestCapacityLine(&ship, manifest);
    EXPECT_EQ(line.text, "Cargo 12/40 tons (28 free) · High 2/4 · Middle 5/6 · Low 0/8 · Due on delivery Cr12000");
    EXPECT_FALSE(line.exceeded);

    // Cargo aboard takes space and shows its cost; fuel in the container takes container space.
    ManifestEntry cargo = entryOf(Kind::cargo);
    cargo.goodD66 = 11;
    cargo.tons = 5;
    cargo.creditsPerUnit = 100;
    manifest.entries.push_back(cargo);
    manifest.containerRefinedFuelTons = 30;
    // Now 12 + 5 = 17 tons stand against 40 - 30 = 10. The free figure stops at 0 instead of going
    // to -7, and the excess sets the flag. The cargo's 5 × 100 appears as its own cost, apart from
    // the money due.
    const ManifestCapacityLine full = manifestCapacityLine(&ship, manifest);
    EXPECT_EQ(full.text,
              "Cargo 17/10 tons (0 free) · High 2/4 · Middle 5/6 · Low 0/8 · Due on delivery Cr12000 · In cargo Cr500");
    EXPECT_TRUE(full.exceeded);

    // With no ship there are no limits to compare with, so the result is a fixed message and is
    // flagged as exceeded.
    const ManifestCapacityLine none = manifestCapacityLine(nullptr, manifest);
    EXPECT_EQ(none.text, "No ship selected — capacity can't be checked.");
    EXPECT_TRUE(none.exceeded);
}

TEST(TradeManifestSection, BerthsTakenByTheCrewTurnTheLineOrange) {
    ShipDesign ship = fortyTonShip();
    ship.stateroomCount = 10;
    ship.doubleOccupancy = true;
    // The override set in fortyTonShip makes this count apply. Even two to a room, 25 crew need
    // more than 10 staterooms, and the passenger limit then ends at 0, not below.
    ship.actualCrewCount = 25;
    ShipManifest manifest;
    manifest.entries = {passengers(Class::middle, 2)};
    const ManifestCapacityLine line = manifestCapacityLine(&ship, manifest);
    EXPECT_NE(line.text.find("Middle 2/0"), std::string::npos) << line.text;
    EXPECT_TRUE(line.exceeded);
}

TEST(TradeManifestSection, DifferentShipWarning) {
    const Uuid a = Uuid::random();
    const Uuid b = Uuid::random();
    ShipManifest manifest;
    // A manifest with no ship recorded has nothing to compare, so there is no warning. Once it
    // names a ship, having no current ship counts as a different one.
    EXPECT_FALSE(differentShipWarning(manifest, a));
    EXPECT_FALSE(differentShipWarning(manifest, std::nullopt));
    manifest.shipDesignID = a;
    EXPECT_FALSE(differentShipWarning(manifest, a));
    EXPECT_EQ(differentShipWarning(manifest, b),
              "These entries were booked against a different ship than the campaign's current one.");
    EXPECT_TRUE(differentShipWarning(manifest, std::nullopt));
}

TEST(TradeManifestSection, GroupsOrderedByDistanceThenUnknownThenUnspecified) {
    ShipManifest manifest;
    ManifestEntry unnamed = entryOf(Kind::mail, hexAt(9));  // no candidate has it
    unnamed.containers = 1;
    // The entry without a destination comes first and the distances run 4, 1, 2, 1, so the
    // expected order can't come from the manifest's own.
    manifest.entries = {entryOf(Kind::cargo), unnamed, freight(1, 1, hexAt(4)), freight(2, 1, hexAt(1)),
                        freight(3, 1, hexAt(2)), freight(4, 1, hexAt(1))};
    ManifestRowContext context;
    context.here = hexAt(1);
    context.candidates = {candidate(hexAt(4), 4), candidate(hexAt(2), 2), candidate(hexAt(1), 1)};
    context.distanceUnit = "LY";
    const std::vector<ManifestGroup> groups = manifestGroups(manifest, context);
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].destination, hexAt(1));
    EXPECT_EQ(groups[0].badge, ManifestGroup::Badge::here);
    EXPECT_EQ(groups[0].badgeText, "HERE");
    EXPECT_EQ(groups[0].itemsText, "2 items");
    ASSERT_EQ(groups[0].rows.size(), 2u);  // in manifest order
    EXPECT_EQ(groups[0].rows[0].entry.tons, 2);
    EXPECT_EQ(groups[0].rows[1].entry.tons, 4);
    EXPECT_EQ(groups[1].badgeText, "2 LY");
    EXPECT_EQ(groups[1].itemsText, "1 item");
    EXPECT_EQ(groups[2].badgeText, "4 LY");
    // No candidate gives column 9 a distance, so it follows the known ones and has no badge; its
    // empty destinationName leads to the placeholder title.
    EXPECT_EQ(groups[3].destination, hexAt(9));
    EXPECT_EQ(groups[3].title, "Unnamed System");
    EXPECT_EQ(groups[3].badge, ManifestGroup::Badge::none);
    EXPECT_EQ(groups[4].title, "Unspecified Destination");
    EXPECT_EQ(groups[4].badge, ManifestGroup::Badge::none);
    EXPECT_EQ(groups[0].title, "Regina");
}

TEST(TradeManifestSection, ActionsAreEnabledOnlyWhereTheEntryCanAct) {
    ShipManifest manifest;
    manifest.entries = {freight(1, 1, kHere), freight(1, 1, hexAt(3)), entryOf(Kind::cargo)};
    ManifestRowContext context;
    context.here = kHere;
    context.candidates = {candidate(hexAt(3), 3)};
    const auto groups = manifestGroups(manifest, context);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].rows[0].actionTitle, "Deliver");
    EXPECT_TRUE(groups[0].rows[0].actionEnabled);
    EXPECT_EQ(groups[1].badgeText, "3 PC");
    EXPECT_FALSE(groups[1].rows[0].actionEnabled);
    EXPECT_EQ(groups[2].rows[0].actionTitle, "Sell…");
    EXPECT_TRUE(groups[2].rows[0].actionEnabled);  // cargo without a destination sells anywhere

    context.salesOffered = false;  // a generation runs
    EXPECT_FALSE(manifestGroups(manifest, context)[2].rows[0].actionEnabled);
    // Without a position nothing has arrived, so freight can't be delivered, while cargo with no
    // destination can still be sold.
    context.here.reset();
    context.salesOffered = true;
    const auto nowhere = manifestGroups(manifest, context);
    EXPECT_FALSE(nowhere[0].rows[0].actionEnabled);
    EXPECT_TRUE(nowhere[2].rows[0].actionEnabled);
}

TEST(TradeManifestSection, DeliveryThatWouldOverflowIsDisabledAndShowsNoFigure) {
    ShipManifest manifest;
    // Three times half the maximum exceeds the range, so the first row's own product overflows,
    // whatever the balance.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2;
    manifest.entries = {freight(3, big, kHere), freight(1, 10, kHere)};
    ManifestRowContext context;
    context.here = kHere;
    // Only 5 credits of room are left, so the second row's valid Cr10 can't be added. With a
    // balance of 0 the same row is enabled again.
    context.commonCredits = std::numeric_limits<std::int64_t>::max() - 5;
    const auto rows = manifestGroups(manifest, context)[0].rows;
    EXPECT_EQ(rows[0].amountText, "— due");
    EXPECT_FALSE(rows[0].actionEnabled);
    EXPECT_FALSE(rows[1].actionEnabled);  // 10 more would pass the largest balance
    context.commonCredits = 0;
    EXPECT_TRUE(manifestGroups(manifest, context)[0].rows[1].actionEnabled);
    EXPECT_EQ(manifestCapacityLine(nullptr, manifest).text, "No ship selected — capacity can't be checked.");
    const ShipDesign ship = fortyTonShip();
    // A single overflowing entry replaces the whole due sum with a dash, though the other Cr10
    // would fit.
    EXPECT_NE(manifestCapacityLine(&ship, manifest).text.find("Due on delivery —"), std::string::npos);
}

TEST(TradeManifestSection, AmountTexts) {
    ManifestEntry cargo = entryOf(Kind::cargo);
    cargo.tons = 10;
    cargo.creditsPerUnit = 4000;
    ManifestEntry paid = freight(12, 1000);
    paid.revenueCollected = true;
    ManifestEntry mail = entryOf(Kind::mail);
    mail.containers = 2;
    mail.creditsPerUnit = 25000;
    // Cargo shows a cost, 10 × 4000, while freight and mail show income, such as 2 × 25000.
    // Freight of 0 tons has nothing to collect, so it reads as paid even without the flag.
    struct Case {
        ManifestEntry entry;
        std::string text;
    } const cases[] = {
        {cargo, "Cost Cr40000"},
        {freight(12, 1000), "Cr12000 due"},
        {paid, "Paid at booking"},
        {freight(0, 1000), "Paid at booking"},
        {passengers(Class::high, 2), "Paid at booking"},
        {mail, "Cr50000 due"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manifestAmountText(c.entry), c.text) << c.entry.summary();
}

TEST(TradeManifestSection, AuxiliaryTanksListedWithWholeTons) {
    ShipManifest manifest;
    manifest.dropTankRefinedFuelTons = 50;
    EXPECT_TRUE(auxiliaryFuelRows(manifest).empty());  // the drop tank is never listed

    // The tank holds fuel, so it is listed even though each amount is cut to 0 whole tons.
    manifest.collapsibleTankRefinedFuelTons = 0.4;
    manifest.collapsibleTankUnrefinedFuelTons = 0.3;
    // Cut, not rounded: 12.9 reads as 12.
    manifest.containerRefinedFuelTons = 12.9;
    const auto rows = auxiliaryFuelRows(manifest);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Collapsible Tank");
    EXPECT_EQ(rows[0].fuelText, "0t refined, 0t unrefined");
    EXPECT_FALSE(rows[0].canJettison);  // 0.7 t: dumping it would do nothing
    EXPECT_FALSE(rows[0].disabledReason.empty());
    EXPECT_EQ(rows[1].name, "Fuel/Cargo Container");
    EXPECT_EQ(rows[1].fuelText, "12t refined, 0t unrefined");
    EXPECT_TRUE(rows[1].canJettison);
}

TEST(TradeManifestSection, ConfirmationMessages) {
    ManifestEntry cargo = entryOf(Kind::cargo);
    cargo.goodD66 = 11;
    cargo.tons = 12;
    EXPECT_EQ(jettisonCargoMessage(cargo), "Jettison 12 tons Common Electronics? This can't be undone and pays nothing.");
    // With nothing selected the message falls back to general wording instead of reading an empty
    // optional.
    EXPECT_EQ(jettisonCargoMessage(std::nullopt), "Jettison this? This can't be undone and pays nothing.");
    EXPECT_EQ(jettisonFuelMessage(Tank::collapsibleTank),
              "Jettison all fuel from the Collapsible Tank? This can't be undone.");
    EXPECT_EQ(jettisonFuelMessage(std::nullopt), "Jettison all fuel from the tank? This can't be undone.");
}

}  // namespace
}  // namespace orv::test
