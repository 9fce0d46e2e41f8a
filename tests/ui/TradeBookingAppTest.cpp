// The market sections in the running application, driven by the keyboard alone: over a
// generated market, passengers are booked (fares credited), a freight lot and the mail accepted
// (credits unchanged); the campaign file read back holds the three manifest entries and notes,
// and the universe file's market no longer offers them.

#include "TradeAppFixture.h"
#include "core/campaign/CampaignFiles.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/screen/TradeSession.h"
#include "ui/app/ControlView.h"
#include "ui/app/LayoutButton.h"
#include "ui/trade/TradeFreightSection.h"
#include "ui/trade/TradeHeaderView.h"
#include "ui/trade/TradeMailRow.h"
#include "ui/trade/TradeMarketSections.h"
#include "ui/trade/TradePassengerSection.h"
#include "ui/trade/TradeView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace orv {
namespace {

using testing::processEventsUntil;
using testing::busiestMailWorld;
using testing::retiredAdmiral;
using testing::TradeApp;
using testing::isEnabledButton;
using testing::isGroupButton;
using testing::tabUntil;

TEST_F(TradeApp, BooksPassengersFreightAndMailByKeyboardAndBothFilesHoldThem) {
    const std::optional<Uuid> started = startOverGeneratedUniverse();
    ASSERT_TRUE(started);
    const Uuid id = *started;
    VelmariUniverse& universe = *app->manager().current();
    // The ship goes into the library first, because the campaign refers to it by this id.
    const Uuid shipID = saveFarTrader();
    const TradeSkillSet admiral = retiredAdmiral();
    // Chosen with the same negotiator the campaign gets below: whether a typed 12 finds mail
    // depends on both the world and the negotiator.
    const HexData* world = busiestMailWorld(universe, admiral);
    ASSERT_NE(world, nullptr);

    Campaign campaign;
    campaign.code = "TRADE";
    campaign.name = "Merchants";
    campaign.universeID = id;
    campaign.hex = *world;
    campaign.date.year = 1105;
    campaign.date.day = 40;
    // The starting sum for the credit checks further down.
    campaign.commonCredits = 1000;
    campaign.shipDesignID = shipID;
    campaign.tradeNegotiator = TradeSkillSource::outside(admiral);
    ASSERT_TRUE(app->gamemastering().insert(campaign).ok());
    app->gamemastering().setSelectedCampaignCode("TRADE");

    main->controlView()->model().select(Destination::of(Destination::Kind::trade));
    auto* view = qobject_cast<TradeView*>(main->controlView()->detailScreen());
    ASSERT_NE(view, nullptr);
    TradeSession& session = view->session();
    // The ship reaches the session through the event loop; its free cargo is read only once it is
    // there.
    ASSERT_TRUE(processEventsUntil([&] { return session.cachedShip().has_value(); }));
    ASSERT_GT(session.freeCargoTons(), 100);

    // Generate, by keyboard, until the market offers passengers, freight and mail. Mail needs
    // 12 or more: the referee types a 12 for its roll.
    session.setCategoryChosen(TradeCategory::mail, true);
    QPushButton* generate = view->header()->generateButton();
    const auto offersAll = [&] {
        const auto& m = session.market();
        return m && !m->passengerOffers.empty() && !m->freightLots.empty() && m->mailContainers > 0;
    };
    // Passengers and freight are left to the dice, so one market may lack either. Each round
    // discards the last market and generates another, up to 40 times, and the loop stops at the
    // first that has all three.
    for (int attempt = 0; attempt < 40 && !offersAll(); ++attempt) {
        if (session.market())
            session.discardMarket();
        TradeManualRolls typed;
        typed.mail = 12;
        session.setManualRolls(typed);
        generate->setFocus();
        QTest::keyClick(generate, Qt::Key_Space);
        // Generation ends through the event loop, so the offers can be judged only after this
        // wait.
        ASSERT_TRUE(processEventsUntil([&] { return !session.isGenerating(); }));
    }
    ASSERT_TRUE(offersAll());
    // A copy taken before anything is booked; the stored market is compared with it at the end.
    const TradeMarket generated = *session.market();

    // Passengers: open the section and a group, book the first bookable row.
    TradePassengerSection* passengers = view->offers()->passengers();
    // Focus is placed on the header so that Space opens the section and the Tab walk starts from
    // there.
    passengers->headerButton()->setFocus();
    QTest::keyClick(passengers->headerButton(), Qt::Key_Space);
    ASSERT_TRUE(session.passengersExpanded());
    ASSERT_TRUE(tabUntil([&](QWidget* w) { return isGroupButton(w, passengers->body()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(session.expandedPassengerWorlds().size(), 1u);
    // Matches enabled buttons only, so a row that cannot be booked is passed over.
    ASSERT_TRUE(tabUntil([](QWidget* w) { return isEnabledButton(w, "Book"); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const Campaign* c = session.selectedCampaign();
    ASSERT_EQ(c->manifest.entries.size(), 1u);
    // Copied, because the manifest grows below and the entry is compared again with the file.
    const ManifestEntry booked = c->manifest.entries[0];
    EXPECT_EQ(booked.kind, ManifestEntry::Kind::passengers);
    // Fares are paid on booking: three passengers at 1500 each would turn 1000 credits into 5500.
    EXPECT_EQ(c->commonCredits, 1000 + booked.count * booked.creditsPerUnit);
    ASSERT_EQ(c->notes.size(), 1u);
    EXPECT_EQ(c->notes[0].number, 1);

    // Freight: the first lot that fits.
    TradeFreightSection* freight = view->offers()->freight();
    freight->headerButton()->setFocus();
    QTest::keyClick(freight->headerButton(), Qt::Key_Space);
    ASSERT_TRUE(session.freightExpanded());
    ASSERT_TRUE(tabUntil([&](QWidget* w) { return isGroupButton(w, freight->body()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(tabUntil([](QWidget* w) { return isEnabledButton(w, "Accept"); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Fetched again after each acceptance, so the checks read the campaign as it now stands.
    c = session.selectedCampaign();
    ASSERT_EQ(c->manifest.entries.size(), 2u);
    const ManifestEntry accepted = c->manifest.entries[1];
    EXPECT_EQ(accepted.kind, ManifestEntry::Kind::freight);
    // Still the sum after the fares: freight is paid on delivery, as the note's ending says.
    EXPECT_EQ(c->commonCredits, 1000 + booked.count * booked.creditsPerUnit);
    ASSERT_EQ(c->notes.size(), 2u);
    EXPECT_TRUE(c->notes[1].content.ends_with(" total due on delivery**."));

    // Mail: the menu opens from the keyboard; its first item is the nearest candidate.
    ASSERT_NE(freight->mailRow(), nullptr);
    QPushButton* mail = freight->mailRow()->acceptButton();
    freight->headerButton()->setFocus();
    ASSERT_TRUE(tabUntil([&](QWidget* w) { return w == mail; }));
    // Queued before the key press, because a menu running its own event loop would hold keyClick()
    // until it closes. The timer fires inside that loop and picks the item.
    QTimer::singleShot(0, [] {
        QWidget* menu = QApplication::activePopupWidget();
        // A failure here leaves only the lambda; the wait for the third entry then runs out and
        // ends the test.
        ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(mail, Qt::Key_Space);
    ASSERT_TRUE(processEventsUntil([&] { return session.selectedCampaign()->manifest.entries.size() == 3; }));
    c = session.selectedCampaign();
    const ManifestEntry mailEntry = c->manifest.entries[2];
    EXPECT_EQ(mailEntry.kind, ManifestEntry::Kind::mail);
    // The whole mail offer goes into one entry, with no containers left over.
    EXPECT_EQ(mailEntry.containers, generated.mailContainers);
    EXPECT_EQ(mailEntry.destination, session.candidates().front().profile.coordinates);
    EXPECT_EQ(freight->mailRow(), nullptr);  // no mail left to show

    // The universe file: the market offers none of the three any more.
    std::vector<TradeMarket> stored = marketsOnDisk();
    // Exactly one market is stored, so those discarded while generating have left nothing behind.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], *session.market());
    EXPECT_EQ(stored[0].mailContainers, 0);
    EXPECT_EQ(stored[0].freightLots.size(), generated.freightLots.size() - 1);
    std::vector<FreightLot> gone;
    // Finds the lot that left the market by comparing contents, not positions, then matches it
    // with the accepted entry.
    for (const FreightLot& lot : generated.freightLots)
        if (std::ranges::find(stored[0].freightLots, lot) == stored[0].freightLots.end())
            gone.push_back(lot);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].tons, accepted.tons);
    EXPECT_EQ(gone[0].destination, accepted.destination);
    // Heads are summed over all offers, so the check holds whether the booking shrinks an offer or
    // removes it. With offers of 4 and 3, booking 2 must leave 5.
    std::int64_t passengersBefore = 0;
    std::int64_t passengersAfter = 0;
    for (const PassengerOffer& o : generated.passengerOffers)
        passengersBefore += o.count;
    for (const PassengerOffer& o : stored[0].passengerOffers)
        passengersAfter += o.count;
    EXPECT_EQ(passengersAfter, passengersBefore - booked.count);

    // The campaign file read back.
    Gamemastering& campaigns = app->gamemastering();
    // Saves are numbered requests; once the latest written equals the latest asked for, the files
    // hold the last change.
    ASSERT_TRUE(processEventsUntil([&] { return campaigns.latestWrittenRequest() == campaigns.latestSaveRequest(); }));
    const CampaignFilesRead read =
        readCampaignFiles(campaigns.campaignsPath().parent_path(), std::chrono::system_clock::now(), log);
    ASSERT_TRUE(read.list);
    ASSERT_EQ(read.list->campaigns.size(), 1u);
    const Campaign& onDisk = *read.list->campaigns.begin();
    ASSERT_EQ(onDisk.manifest.entries.size(), 3u);
    // Entries keep the order in which they were accepted: passengers, freight, mail.
    EXPECT_EQ(onDisk.manifest.entries[0], booked);
    EXPECT_EQ(onDisk.manifest.entries[1], accepted);
    EXPECT_EQ(onDisk.manifest.entries[2], mailEntry);
    // The test set the ship on the campaign only, so the manifest's own id was filled in along the
    // way.
    EXPECT_EQ(onDisk.manifest.shipDesignID, shipID);
    ASSERT_EQ(onDisk.notes.size(), 3u);
    EXPECT_EQ(onDisk.notes[2].number, 3);
    EXPECT_EQ(onDisk.notes[2].title, "Mail Contract");
    // The fares remain the only change to the credits, on disk as in memory.
    EXPECT_EQ(onDisk.commonCredits, 1000 + booked.count * booked.creditsPerUnit);
}

}  // namespace
}  // namespace orv
