// The market sections over a small map (Regina; Boughene 1 away, Efate 2 away; Alpha 10 out of
// range), with hand-made markets: what each row shows and enables, how a booking redraws them,
// the mail menu, and the cargo badges, order and evaluations.

#include "core/trade/screen/TradeScreenFixture.h"
#include "core/campaign/Campaign.h"
#include "core/trade/CargoProspect.h"
#include "core/trade/screen/TradeBookingTexts.h"
#include "ui/app/LayoutButton.h"
#include "ui/app/Theme.h"
#include "ui/trade/TradeCargoOffersSection.h"
#include "ui/trade/TradeFreightSection.h"
#include "ui/trade/TradeMailRow.h"
#include "ui/trade/TradeMarketSections.h"
#include "ui/trade/TradePassengerSection.h"
#include "ui/trade/TradeSectionParts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace orv::test {
namespace {

using Class = TradeTables::PassageClass;
// The largest amount a 64-bit total can hold. The tests go past it to see that such rows show a
// dash and cannot be booked.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

PassengerOffer passengers(GalacticCoordinates to, Class passageClass, std::int64_t count, std::int64_t fare) {
    return {Uuid::random(), to, passageClass, count, fare};
}

// The size is minor whatever the tons, so a test can choose tonnage and price freely.
FreightLot lot(GalacticCoordinates to, std::int64_t tons, std::int64_t perTon) {
    return {Uuid::random(), to, FreightLot::Size::minor, tons, perTon};
}

// Every label text under `w`, in the order they were made, joined by " | ".
std::string texts(const QWidget* w) {
    std::string out;
    // Visibility is judged relative to the window, so labels in closed groups are left out even if
    // the window itself is not on screen. Empty labels are skipped too, which keeps doubled
    // separators out of the expected strings.
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(w->window()))
            out += (out.empty() ? "" : " | ") + label->text().toStdString();
    return out;
}

// Leaves out rows that are hidden somewhere below the section, so the tests count what a player
// would see and not everything that exists as a child widget.
QList<QWidget*> rowsNamed(const QWidget* section, const char* name) {
    QList<QWidget*> rows;
    for (QWidget* w : section->findChildren<QWidget*>(QLatin1String(name)))
        if (w->isVisibleTo(section))
            rows.push_back(w);
    return rows;
}

// The row's action button: Book, Accept or Buy….
QPushButton* button(const QWidget* row) {
    // LayoutButtons among the children are the ones that open and close things, so the first push
    // button of another kind is taken. A row without one gives nullptr, which the callers do not
    // check for.
    for (QPushButton* b : row->findChildren<QPushButton*>())
        if (!qobject_cast<LayoutButton*>(b))
            return b;
    return nullptr;
}

QLabel* labelNamed(const QWidget* row, const char* name) {
    return row->findChild<QLabel*>(QLatin1String(name));
}

// The section's group buttons, in order.
QList<LayoutButton*> groups(const TradeMarketSection* section) {
    // Meant for the passenger and freight sections, where the visible LayoutButtons head the
    // destination groups; in the cargo section they belong to the rows themselves.
    QList<LayoutButton*> out;
    for (LayoutButton* b : section->body()->findChildren<LayoutButton*>())
        if (b->isVisibleTo(section))
            out.push_back(b);
    return out;
}

void press(QWidget* w) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Space);
}

// Three high staterooms give three high berths, and four ordinary ones less one for the single
// crew member give three more. The override flag goes with the fixed crew count of 1. Jump 2
// reaches both Boughene and Efate in one jump.
void threeBerthsEach(ShipDesign& d) {
    d.highStateroomCount = 3;
    d.stateroomCount = 4;
    d.overrideActualCrewCount = true;
    d.actualCrewCount = 1;
    d.jumpDriveRating = 2;
    d.tonnage = 200;
}

// Adds the market sections to the trade screen fixture. A test edits the `market` member first and
// then calls open(), which stores it and builds a new view over it. Bookings change the stored
// market and not this member, so a later open() starts from the member's full offers again.
struct MarketSectionsTest : TradeScreenTest {
    TradeMarket market = storedMarket(kRegina);
    Uuid shipID;
    std::unique_ptr<TradeMarketSections> view;

    // The sections are built on the base fixture's session, so they have to go before the base
    // class takes that down.
    void TearDown() override {
        view.reset();
        TradeScreenTest::TearDown();
    }

    // The campaign at Regina with the ship (or none) and `credits`; the market stored; the
    // sections open on it, every section and group open.
    template <class Shape>
    TradeMarketSections& open(Shape shape, std::int64_t credits = 1000, bool withShip = true, bool withCampaign = true) {
        // The old sections still refer to the session they were built on, so they are dropped
        // before show() sets one up again. Section pointers a test kept from an earlier open() are
        // dead from here on.
        view.reset();
        // The ship is saved even when it is not to be used; withShip only decides whether anything
        // refers to it.
        shipID = savedShip(shape);
        Campaign campaign = campaignAt(kRegina);
        campaign.commonCredits = credits;
        if (withShip)
            campaign.shipDesignID = shipID;
        useCampaigns({campaign});
        universe().upsertTradeMarket(market);
        TradeSession& s = show();
        if (!withCampaign) {
            // With no campaign selected there is nothing to supply a place or a ship, so both are
            // set on the session directly.
            campaigns->setSelectedCampaignCode(std::nullopt);
            s.setCoordinates(kRegina);
            if (withShip)
                s.setShipID(shipID);
        }
        view = std::make_unique<TradeMarketSections>(s);
        view->resize(1200, 800);
        view->show();
        view->activateWindow();
        // Key presses and focus checks need an active window. This is an EXPECT because the ASSERT
        // macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        s.setPassengersExpanded(true);
        s.setFreightExpanded(true);
        s.setCargoExpanded(true);
        // Each world's group has its own open state, kept separately for passengers and for
        // freight, so every candidate is opened in both.
        for (const TradeDestination& d : s.candidates()) {
            s.setPassengerWorldExpanded(d.profile.coordinates, true);
            s.setFreightWorldExpanded(d.profile.coordinates, true);
        }
        return *view;
    }
    const TradeWorldProfile& profileOf(const GalacticCoordinates& at) {
        for (const TradeDestination& d : session->candidates())
            if (d.profile.coordinates == at)
                return d.profile;
        ADD_FAILURE() << "not a candidate";
        return session->candidates().front().profile;
    }
};

// Follows one set of offers through three bookings, then opens the screen afresh for a
// shorter-ranged ship and for an empty market.
TEST_F(MarketSectionsTest, PassengerGroupsFollowTheCandidatesAndABookingRedrawsTheRows) {
    const PassengerOffer high = passengers(kTwoAway, Class::high, 5, 1000);
    const PassengerOffer basic = passengers(kOneAway, Class::basic, 2, 300);
    const PassengerOffer middle = passengers(kOneAway, Class::middle, 1, 800);
    market.passengerOffers = {high, basic, middle, passengers(kAlpha10, Class::low, 1, 100)};
    TradePassengerSection* section = open(threeBerthsEach).passengers();

    // Counted with the offer bound beyond range, listed without it; nearer candidates first.
    EXPECT_EQ(section->countLabel()->text(), "(4)");
    EXPECT_TRUE(section->focusLabel()->isHidden());
    session->setDestinationFocus(kTwoAway);
    EXPECT_FALSE(section->focusLabel()->isHidden());
    const QList<LayoutButton*> labels = groups(section);
    // Setting a focus on Efate shows the focus label but does not filter the groups; both worlds
    // are still listed.
    ASSERT_EQ(labels.size(), 2);
    EXPECT_NE(texts(labels[0]).find("Boughene — 1"), std::string::npos) << texts(labels[0]);
    EXPECT_NE(texts(labels[0]).find("1 jump | 2 offers"), std::string::npos) << texts(labels[0]);
    EXPECT_NE(texts(labels[1]).find("Efate — 2"), std::string::npos);
    EXPECT_NE(texts(labels[1]).find("1 jump | 1 offer"), std::string::npos);  // 2 parsecs, jump 2

    // Rows in passage-class order; middle and basic share the three ordinary berths.
    QList<QWidget*> rows = rowsNamed(section, "passengerRow");
    ASSERT_EQ(rows.size(), 3);
    // The market holds high, basic, middle. The rows come out by world first, so Boughene's middle
    // and basic stand ahead of Efate's high passage.
    EXPECT_EQ(texts(rows[0]), "Middle Passage | 1 pax | Cr800 each | Cr800 total | Ship capacity: 3");
    EXPECT_EQ(texts(rows[1]), "Basic Passage | 2 pax | Cr300 each | Cr600 total | Ship capacity: 3");
    // The row still shows all five passengers and their full Cr5000 although only three berths are
    // free.
    EXPECT_EQ(texts(rows[2]), "High Passage | 5 pax | Cr1000 each | Cr5000 total | Ship capacity: 3");

    // Book the five high passengers from the keyboard: three go, two stay on offer.
    press(button(rows[2]));
    // Fares are paid on booking: 1000 + 3 × 1000 = 4000.
    ASSERT_EQ(campaigns->selectedCampaign()->commonCredits, 4000);
    rows = rowsNamed(section, "passengerRow");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(texts(rows[2]), "High Passage | 2 pax | Cr1000 each | Cr2000 total | Ship capacity: 0");
    EXPECT_FALSE(button(rows[2])->isEnabled());
    EXPECT_EQ(labelNamed(rows[2], "capacity")->palette().color(QPalette::WindowText), Theme::orange());
    // The booking redraws the rows, and the keyboard focus must land on something visible instead
    // of vanishing with the pressed button.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());

    // The middle passenger takes a berth from the basic row; a whole offer leaves its group.
    press(button(rows[0]));
    rows = rowsNamed(section, "passengerRow");
    ASSERT_EQ(rows.size(), 2);
    // One of the three ordinary berths has gone to the middle passenger, so the two basic
    // passengers fit exactly.
    EXPECT_EQ(texts(rows[0]), "Basic Passage | 2 pax | Cr300 each | Cr600 total | Ship capacity: 2");
    press(button(rows[0]));
    EXPECT_EQ(groups(section).size(), 1);  // Boughene has nothing left

    // A ship that jumps one parsec reaches Boughene only.
    market.passengerOffers = {basic, high};
    open([](ShipDesign& d) {
        threeBerthsEach(d);
        // Applied after the shared shape, which had set the rating to 2.
        d.jumpDriveRating = 1;
    });
    const QList<LayoutButton*> reach = groups(view->passengers());
    ASSERT_EQ(reach.size(), 2);
    EXPECT_NE(texts(reach[0]).find("1 jump"), std::string::npos);
    // Efate is out of reach in a single jump but keeps its group; only the text about one jump is
    // missing.
    EXPECT_EQ(texts(reach[1]).find("1 jump"), std::string::npos);

    market.passengerOffers.clear();
    open(threeBerthsEach);
    EXPECT_EQ(texts(view->passengers()->body()), "No passengers seeking transport right now.");
}

TEST_F(MarketSectionsTest, RowsThatCannotBeBookedSayWhyAndTheirButtonsAreOff) {
    // Three fares of 2^62 come to more than 2^63 - 1, the top of the range. Three passengers also
    // match the three berths, so space is not what stops this booking.
    const std::int64_t nearTop = std::int64_t{1} << 62;
    // Each case closes off booking in a different way and names the total and capacity texts its
    // row should show. In the last one the Cr200 fits by itself, but added to kMax - 150 it would
    // pass the top by 50, so the total becomes a dash as well.
    struct Case {
        const char* name;
        bool ship;
        bool campaign;
        std::int64_t credits;
        PassengerOffer offer;
        const char* total;
        const char* capacity;
    } cases[] = {
        {"no ship", false, true, 0, passengers(kOneAway, Class::high, 2, 100), "Cr200 total", "No ship selected"},
        {"no campaign", true, false, 0, passengers(kOneAway, Class::high, 2, 100), "Cr200 total", "Ship capacity: 0"},
        {"fare × count too large", true, true, 0, passengers(kOneAway, Class::high, 3, nearTop), "—", "Ship capacity: 3"},
        {"credits near the top", true, true, kMax - 150, passengers(kOneAway, Class::high, 2, 100), "—",
         "Ship capacity: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        market.passengerOffers = {c.offer};
        // Every case gets its own view, so nothing carries over from the one before.
        open(threeBerthsEach, c.credits, c.ship, c.campaign);
        const QList<QWidget*> rows = rowsNamed(view->passengers(), "passengerRow");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(labelNamed(rows[0], "total")->text(), c.total);
        EXPECT_EQ(labelNamed(rows[0], "capacity")->text(), c.capacity);
        EXPECT_FALSE(button(rows[0])->isEnabled());
    }
    // A disabled Book pressed anyway changes nothing.
    QTest::keyClick(button(rowsNamed(view->passengers(), "passengerRow")[0]), Qt::Key_Space);
    EXPECT_TRUE(campaigns->selectedCampaign()->notes.empty());
    // The view is still that of the last case, hence its starting credits.
    EXPECT_EQ(campaigns->selectedCampaign()->commonCredits, kMax - 150);

    // Freight and mail whose totals pass the range.
    market.passengerOffers.clear();
    // Two tons at kMax each are already twice the range.
    market.freightLots = {lot(kOneAway, 2, kMax)};
    // At Cr25,000 a container this comes to about 25 times kMax.
    market.mailContainers = kMax / 1000;
    open(threeBerthsEach);
    const QList<QWidget*> rows = rowsNamed(view->freight(), "freightRow");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(labelNamed(rows[0], "total")->text(), "—");
    EXPECT_FALSE(button(rows[0])->isEnabled());
    ASSERT_NE(view->freight()->mailRow(), nullptr);
    EXPECT_EQ(labelNamed(view->freight()->mailRow(), "total")->text(), "—");
    EXPECT_FALSE(view->freight()->mailRow()->acceptButton()->isEnabled());
}

TEST_F(MarketSectionsTest, FreightRowsFollowTheFreeCargoSpaceWhileTheHullLineKeepsItsFigure) {
    // The hull's spare tons, to size the lots.
    const std::int64_t spare = [&] {
        ShipDesign d;
        threeBerthsEach(d);
        return static_cast<std::int64_t>(d.cargoSpace());
    }();
    // Keeps the three lots, of spare, spare + 1 and 1 tons, different in size from one another.
    ASSERT_GT(spare, 2);
    const FreightLot exact = lot(kOneAway, spare, 500);
    const FreightLot tooBig = lot(kOneAway, spare + 1, 500);
    const FreightLot small = lot(kTwoAway, 1, 500);
    market.freightLots = {exact, tooBig, small};
    TradeFreightSection* section = open(threeBerthsEach).freight();
    EXPECT_EQ(section->countLabel()->text(), "(3)");
    EXPECT_EQ(section->mailRow(), nullptr);
    EXPECT_NE(texts(groups(section)[0]).find("2 lots"), std::string::npos);

    const auto spaceLine = [&]() -> QLabel* {
        // Searched afresh on every call because a booking redraws the body, and limited to visible
        // labels so that a replaced line is not picked up.
        for (QLabel* l : section->body()->findChildren<QLabel*>(QStringLiteral("cargoSpaceLine")))
            if (l->isVisibleTo(section))
                return l;
        return nullptr;
    };
    const std::string hull = "Ship cargo space: " + std::to_string(spare) + " tons";
    ASSERT_NE(spaceLine(), nullptr);
    // The lots add up to spare + (spare + 1) + 1 = 2 × spare + 2 tons, including the one too big
    // to take.
    EXPECT_EQ(spaceLine()->text().toStdString(),
              hull + " (offered lots total " + std::to_string(2 * spare + 2) + " tons across every destination).");
    QList<QWidget*> rows = rowsNamed(section, "freightRow");
    ASSERT_EQ(rows.size(), 3);
    // A lot exactly as large as the free space may be booked; one more ton may not.
    EXPECT_TRUE(button(rows[0])->isEnabled());
    EXPECT_EQ(labelNamed(rows[0], "status")->text(), "");
    EXPECT_FALSE(button(rows[1])->isEnabled());
    EXPECT_EQ(labelNamed(rows[1], "status")->text(), "Exceeds cargo space");
    EXPECT_TRUE(button(rows[2])->isEnabled());

    press(button(rows[0]));
    ASSERT_EQ(campaigns->selectedCampaign()->manifest.entries.size(), 1u);
    // Freight is paid for on delivery, so booking it leaves the credits as they were.
    EXPECT_EQ(campaigns->selectedCampaign()->commonCredits, 1000);
    rows = rowsNamed(section, "freightRow");
    ASSERT_EQ(rows.size(), 2);
    // The first lot has filled the hold, so even a single ton is now too much. The line above the
    // rows still gives the hull's full figure, and just the offered total drops, to spare + 2.
    EXPECT_EQ(labelNamed(rows[1], "status")->text(), "Exceeds cargo space");  // the 1-ton lot
    EXPECT_FALSE(button(rows[1])->isEnabled());
    EXPECT_EQ(spaceLine()->text().toStdString(),
              hull + " (offered lots total " + std::to_string(spare + 2) + " tons across every destination).");

    // Without a ship every row says so; mail without lots shows its line and no space line.
    open(threeBerthsEach, 1000, false);
    for (QWidget* row : rowsNamed(view->freight(), "freightRow"))
        EXPECT_EQ(labelNamed(row, "status")->text(), "No ship selected");
    market.freightLots.clear();
    market.mailContainers = 2;
    open(threeBerthsEach);
    ASSERT_NE(view->freight()->mailRow(), nullptr);
    EXPECT_EQ(texts(view->freight()->body()),
              "Mail: 2 containers available — Cr25,000 each, 5 tons each, all-or-none. | "
              "No freight lots on offer right now.");
}

// The mail button opens a menu of destinations, and choosing one accepts all the containers
// together.
TEST_F(MarketSectionsTest, TheMailMenuListsTheCandidatesThenAnUnspecifiedDestination) {
    market.mailContainers = 3;
    open(threeBerthsEach);
    TradeMailRow* mail = view->freight()->mailRow();
    ASSERT_NE(mail, nullptr);
    ASSERT_TRUE(mail->acceptButton()->isEnabled());
    QMenu* menu = mail->acceptButton()->menu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    // A separator has no text of its own, so it is written as a dash to let one comparison check
    // its place too.
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("—") : a->text());
    EXPECT_EQ(items, (QStringList{"Boughene", "Efate", "—", "Unspecified Destination"}));

    // The last item accepts the mail without naming a world, so the manifest entry below has no
    // destination.
    menu->actions().back()->trigger();
    const ManifestEntry& entry = campaigns->selectedCampaign()->manifest.entries.back();
    EXPECT_EQ(entry.kind, ManifestEntry::Kind::mail);
    EXPECT_EQ(entry.containers, 3);
    EXPECT_FALSE(entry.destination);
    // 3 × 25,000 = 75,000, noted as due and not yet collected.
    EXPECT_EQ(campaigns->selectedCampaign()->notes.back().content,
              "3 mail container(s) accepted for an unspecified destination, Cr25,000 each — **Cr75000 total due on "
              "delivery**.");
    // Mail is taken all or none, so accepting it leaves no row behind.
    EXPECT_EQ(view->freight()->mailRow(), nullptr);

    market.mailContainers = 1;
    open(threeBerthsEach, 1000, true, false);
    // Without a campaign there is no manifest to put mail on: the row is still shown, but its
    // button is off.
    EXPECT_FALSE(view->freight()->mailRow()->acceptButton()->isEnabled());
}

// Cargo lots of one good at three prices, and one of a good the table lacks.
struct CargoSectionTest : MarketSectionsTest {
    // The numbers after the id are the good, the tons and the price per ton. Cheap, fair and dear
    // share good 11 and 10 tons, so their price of 100, 10,000 or 1,000,000 is what sets them
    // apart in the badge order.
    CargoOffer cheap{Uuid::random(), 11, 10, 100, false};
    CargoOffer dear{Uuid::random(), 11, 10, 1000000, true};
    CargoOffer unknown{Uuid::random(), 99, 5, 100, false};
    CargoOffer fair{Uuid::random(), 11, 10, 10000, false};

};

TEST_F(CargoSectionTest, LotsGoInBadgeOrderAndOpenOnTheirEvaluations) {
    // Stored in an order that differs from the expected one, so the checks below can pass only if
    // the section sorts.
    market.cargoOffers = {dear, unknown, fair, cheap};
    TradeCargoOffersSection* section = open(threeBerthsEach).cargo();
    EXPECT_EQ(section->countLabel()->text(), "(4)");
    const QList<QWidget*> rows = rowsNamed(section, "cargoRow");
    ASSERT_EQ(rows.size(), 4);
    // Most profitable first; the unknown good has no prospect, so no badge, and goes last.
    ASSERT_EQ(section->rows().size(), 4u);
    EXPECT_EQ(section->rows()[0].offer.id, cheap.id);
    EXPECT_EQ(section->rows()[1].offer.id, fair.id);
    EXPECT_EQ(section->rows()[2].offer.id, dear.id);
    EXPECT_EQ(section->rows()[3].offer.id, unknown.id);
    EXPECT_EQ(texts(rows[3]).substr(0, 12), "Unknown Good");
    EXPECT_EQ(rows[3]->findChild<QLabel*>(QStringLiteral("profitBadge")), nullptr);
    const auto* badge = rows[2]->findChild<QLabel*>(QStringLiteral("profitBadge"));
    ASSERT_NE(badge, nullptr);
    const QColor fill = badge->palette().color(QPalette::Window);
    // The badge is a quarter opaque; the tolerance allows for colours being stored in whole steps.
    EXPECT_NEAR(fill.alphaF(), 0.25, 0.01);
    // rgb() disregards transparency, so this compares the colour alone.
    EXPECT_EQ(fill.rgb(), Theme::red().rgb());  // a dear lot loses
    const std::optional<CargoProspect>& best = section->rows()[0].headline;
    ASSERT_TRUE(best);
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("profitBadge"))->text().toStdString(),
              profitBadgeText(profitPercentage(*best)));

    // Open the cheap lot from the keyboard: every candidate, most profitable first.
    const int runs = section->headlineRuns();
    press(rows[0]->findChild<LayoutButton*>());
    EXPECT_EQ(session->expandedCargoID(), cheap.id);
    QList<QWidget*> lines = rowsNamed(section, "evaluation");
    ASSERT_EQ(lines.size(), 2);
    // The expected texts are built from the same prospect function and the session's own skills,
    // so no profit figures are fixed in the test.
    const auto all = cargoProspects(cheap, session->candidates(), session->negotiatorSkills(),
                                    session->counterpartyBrokerSkill());
    EXPECT_EQ(texts(lines[0]).substr(0, texts(lines[0]).find(" |")),
              cargoEvaluationDestination(all[0], universe().usesTravellerTechLevels()));
    EXPECT_NE(texts(lines[0]).find(averageRevenueText(all[0])), std::string::npos);

    // A focus moves the badges to that destination; the evaluations still list every one.
    session->setDestinationFocus(kTwoAway);
    // With Efate as the sole destination passed in, one prospect comes back, and it has to equal
    // the headline on the fair lot's row.
    const auto atEfate = cargoProspects(fair, {*focusedCandidate(session->candidates(), kTwoAway)},
                                        session->negotiatorSkills(), session->counterpartyBrokerSkill());
    ASSERT_EQ(atEfate.size(), 1u);
    ASSERT_EQ(section->rows()[1].offer.id, fair.id);
    EXPECT_EQ(*section->rows()[1].headline, atEfate[0]);
    EXPECT_EQ(rowsNamed(section, "evaluation").size(), 2);
    // The one extra run belongs to the change of focus.
    EXPECT_EQ(section->headlineRuns(), runs + 1);  // opening a lot computed no headlines

    // Opening another closes the first; toggling the section recomputes nothing.
    press(rowsNamed(section, "cargoRow")[1]->findChild<LayoutButton*>());
    // The session keeps a single expanded id, so opening the fair lot replaces the cheap one.
    EXPECT_EQ(session->expandedCargoID(), fair.id);
    session->setCargoExpanded(false);
    session->setCargoExpanded(true);
    EXPECT_EQ(section->headlineRuns(), runs + 1);
}

TEST_F(CargoSectionTest, WithoutCandidatesLotsKeepTheMarketOrderAndHaveNoBadges) {
    // Done before open(), so the session finds no other world to list as a candidate.
    universe().setData({namedWorld("Regina", kRegina)});
    market.cargoOffers = {dear, cheap};
    TradeCargoOffersSection* section = open(threeBerthsEach).cargo();
    ASSERT_TRUE(session->candidates().empty());
    ASSERT_EQ(section->rows().size(), 2u);
    // Dear comes first as stored; sorted by profit, cheap would have led.
    EXPECT_EQ(section->rows()[0].offer.id, dear.id);
    const QList<QWidget*> rows = rowsNamed(section, "cargoRow");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("profitBadge")), nullptr);
    press(rows[0]->findChild<LayoutButton*>());
    // The row is fetched again after the press, and the text following the last separator is the
    // message in its opened part.
    EXPECT_EQ(texts(rowsNamed(section, "cargoRow")[0]).substr(texts(rowsNamed(section, "cargoRow")[0]).rfind("| ") + 2),
              "No destinations to evaluate — generate a market first.");

    market.cargoOffers.clear();
    open(threeBerthsEach);
    EXPECT_EQ(texts(view->cargo()->body()), "No goods available from this supplier.");
}

// The case table takes away one condition at a time: without a campaign the ship still has space,
// and with a full hull the campaign is still there.
TEST_F(CargoSectionTest, BuyNeedsACampaignAndAFreeTonAndAsksForTheSheet) {
    market.cargoOffers = {fair};
    struct Case {
        const char* name;
        bool campaign;
        bool hullFull;
        bool enabled;
    } cases[] = {
        {"campaign and space", true, false, true},
        {"no campaign", false, false, false},
        {"no free ton", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(
            [&](ShipDesign& d) {
                threeBerthsEach(d);
                // Applied after the shared shape, so the tiny hull replaces its 200 tons and
                // leaves no ton free.
                if (c.hullFull)
                    d.tonnage = 1;
            },
            1000, true, c.campaign);
        EXPECT_EQ(button(rowsNamed(view->cargo(), "cargoRow")[0])->isEnabled(), c.enabled);
    }
    open(threeBerthsEach);
    // The spy is attached after the last open(), since each open() replaces the view that sends
    // the signal.
    QSignalSpy asked(view.get(), &TradeMarketSections::buyRequested);
    press(button(rowsNamed(view->cargo(), "cargoRow")[0]));
    EXPECT_EQ(asked.count(), 1);
    // Pressing Buy leaves the offer in the session and sends one signal; these sections do not
    // open a sheet themselves.
    ASSERT_TRUE(session->offerToBuy());
    EXPECT_EQ(session->offerToBuy()->id, fair.id);
}

}  // namespace
}  // namespace orv::test
