// One whole trade round in the running application, by keyboard: generate a market, book
// passengers, accept freight and mail, buy cargo; choose the freight's destination in the
// header; deliver the freight and the mail there, fail to find a buyer once, then sell. Every
// transaction leaves a numbered note, the balance is the sum of what moved, and the campaign and
// universe files read back agree with the screen.

#include "TradeAppFixture.h"
#include "core/campaign/CampaignFiles.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/trade/TradeStepModifiers.h"
#include "core/trade/screen/TradeSession.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "ui/app/ControlView.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/WholeNumberField.h"
#include "ui/regions/SystemsMenuPopup.h"
#include "ui/trade/CargoTradeSheet.h"
#include "ui/trade/ShipManifestSection.h"
#include "ui/trade/TradeCargoOffersSection.h"
#include "ui/trade/TradeFreightSection.h"
#include "ui/trade/TradeHeaderView.h"
#include "ui/trade/TradeMailRow.h"
#include "ui/trade/TradeMarketSections.h"
#include "ui/trade/TradePassengerSection.h"
#include "ui/trade/TradeView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace orv {
namespace {

using testing::isEnabledButton;
using testing::isGroupButton;
using testing::processEventsUntil;
using testing::busiestMailWorld;
using testing::retiredAdmiral;
using testing::tabUntil;
using testing::TradeApp;

// The window of `w` is the active one (a closed menu or sheet leaves none), then Space on it.
void press(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Space);
}

// Types `text` over a roll field's value and commits it with Tab.
void typeRoll(WholeNumberField* field, const char* text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, Qt::Key_Tab);
}

TEST_F(TradeApp, AWholeTradeRoundByKeyboardLeavesEveryTransactionInTheFiles) {
    const std::optional<Uuid> started = startOverGeneratedUniverse();
    ASSERT_TRUE(started);
    const Uuid id = *started;
    VelmariUniverse& universe = *app->manager().current();
    const Uuid shipID = saveFarTrader();
    const TradeSkillSet admiral = retiredAdmiral();
    const HexData* world = busiestMailWorld(universe, admiral);
    ASSERT_NE(world, nullptr);
    const GalacticCoordinates origin = world->coordinates;
    Campaign campaign;
    campaign.code = "ROUND";
    campaign.name = "Merchants";
    campaign.universeID = id;
    campaign.hex = *world;
    campaign.date.year = 1105;
    campaign.date.day = 40;
    campaign.commonCredits = 1000000;
    campaign.shipDesignID = shipID;
    campaign.tradeNegotiator = TradeSkillSource::outside(admiral);
    ASSERT_TRUE(app->gamemastering().insert(campaign).ok());
    app->gamemastering().setSelectedCampaignCode("ROUND");

    main->controlView()->model().select(Destination::of(Destination::Kind::trade));
    auto* view = qobject_cast<TradeView*>(main->controlView()->detailScreen());
    ASSERT_NE(view, nullptr);
    TradeSession& session = view->session();
    ASSERT_TRUE(processEventsUntil([&] { return session.cachedShip().has_value(); }));

    // Generate until there are passengers, freight, mail and cargo.
    session.setCategoryChosen(TradeCategory::mail, true);
    session.setCategoryChosen(TradeCategory::cargo, true);
    const auto ready = [&] {
        const auto& m = session.market();
        return m && !m->passengerOffers.empty() && m->mailContainers > 0 && !m->cargoOffers.empty() &&
               !m->freightLots.empty();
    };
    QPushButton* generate = view->header()->generateButton();
    for (int attempt = 0; attempt < 60 && !ready(); ++attempt) {
        if (session.market())
            session.discardMarket();
        TradeManualRolls typed;
        typed.mail = 12;
        typed.supplier = 12;
        session.setManualRolls(typed);
        press(generate);
        ASSERT_TRUE(processEventsUntil([&] { return !session.isGenerating(); }));
    }
    ASSERT_TRUE(ready());
    const GalacticCoordinates there = session.market()->freightLots.front().destination;
    const auto candidate = std::ranges::find_if(
        session.candidates(), [&](const TradeDestination& d) { return d.profile.coordinates == there; });
    ASSERT_NE(candidate, session.candidates().end());
    const std::string thereName = candidate->profile.systemName;
    const auto candidateIndex = static_cast<int>(candidate - session.candidates().begin());

    // Passengers: the first bookable row.
    TradePassengerSection* passengers = view->offers()->passengers();
    press(passengers->headerButton());
    ASSERT_TRUE(tabUntil([&](QWidget* w) { return isGroupButton(w, passengers->body()); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(tabUntil([](QWidget* w) { return isEnabledButton(w, "Book"); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(session.selectedCampaign()->manifest.entries.size(), 1u);
    const ManifestEntry booked = session.selectedCampaign()->manifest.entries[0];

    // Freight: every group opened, then the lots for `there` until one is aboard.
    TradeFreightSection* freight = view->offers()->freight();
    press(freight->headerButton());
    for (const TradeDestination& d : session.candidates())
        session.setFreightWorldExpanded(d.profile.coordinates, d.profile.coordinates == there);
    freight->headerButton()->setFocus();
    ASSERT_TRUE(tabUntil([](QWidget* w) { return isEnabledButton(w, "Accept"); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(session.selectedCampaign()->manifest.entries.size(), 2u);
    const ManifestEntry accepted = session.selectedCampaign()->manifest.entries[1];
    ASSERT_EQ(accepted.destination, there);

    // Mail, bound for the same world, from the row's menu.
    QPushButton* mail = freight->mailRow()->acceptButton();
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(menu->actions().at(candidateIndex));  // one item per candidate, in order
        QTest::keyClick(menu, Qt::Key_Return);
    });
    press(mail);
    ASSERT_TRUE(processEventsUntil([&] { return session.selectedCampaign()->manifest.entries.size() == 3; }));
    const ManifestEntry mailEntry = session.selectedCampaign()->manifest.entries[2];
    ASSERT_EQ(mailEntry.destination, there);

    // Cargo: "Buy…" on the first lot, then Return buys it at the sheet's price.
    TradeCargoOffersSection* cargo = view->offers()->cargo();
    press(cargo->headerButton());
    ASSERT_TRUE(session.cargoExpanded());
    ASSERT_TRUE(tabUntil([](QWidget* w) { return isEnabledButton(w, "Buy…"); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    CargoTradeSheet* sheet = view->cargoSheet();
    ASSERT_NE(sheet, nullptr);
    QApplication::setActiveWindow(sheet);
    const std::int64_t boughtTotal = *sheet->form()->total();
    sheet->tonsStepper()->setFocus();
    QTest::keyClick(sheet->tonsStepper(), Qt::Key_Return);
    ASSERT_TRUE(processEventsUntil([&] { return view->cargoSheet() == nullptr; }));
    ASSERT_EQ(session.selectedCampaign()->manifest.entries.size(), 4u);
    const ManifestEntry bought = session.selectedCampaign()->manifest.entries[3];
    ASSERT_EQ(bought.kind, ManifestEntry::Kind::cargo);
    const TradeMarket originMarket = *session.market();

    // The header: the world menu, searched by name, then down to the row of `there`.
    std::string thereRow;
    for (const HexSystemsMenu::Item& item : session.sortedHexes()->items())
        if (item.coordinates == there)
            thereRow = item.rowText();
    QTimer::singleShot(0, [&] {
        auto* popup = view->header()->findChild<SystemsMenuPopup*>();
        if (!popup) {  // a short list is a plain menu
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().toStdString() == thereRow)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        QTest::keyClicks(popup->searchField(), QString::fromStdString(thereName));
        for (int i = 0; i < 400 && popup->list()->currentIndex().data().toString().toStdString() != thereRow; ++i)
            QTest::keyClick(popup->searchField(), Qt::Key_Down);
        QTest::keyClick(popup->searchField(), Qt::Key_Return);
    });
    press(view->header()->worldMenu());
    ASSERT_TRUE(processEventsUntil([&] { return session.coordinates() == there; }));

    // The manifest: open it and every group; deliver what can be delivered here.
    ShipManifestSection* section = view->manifestSection();
    press(section->titleButton());
    QStringList groups;  // each press builds the rows again: find every toggle afresh by its name
    for (QToolButton* toggle : section->content()->findChildren<QToolButton*>())
        if (toggle->objectName().startsWith(QStringLiteral("manifestGroup ")))
            groups.append(toggle->objectName());
    ASSERT_GE(groups.size(), 2);
    for (const QString& name : groups)
        press(section->content()->findChild<QToolButton*>(name));
    const auto aboard = [&](const ManifestEntry& e) {
        return std::ranges::any_of(session.selectedCampaign()->manifest.entries,
                                   [&](const ManifestEntry& a) { return a.id == e.id; });
    };
    for (int i = 0; i < 3 && (aboard(accepted) || aboard(mailEntry)); ++i) {
        QApplication::setActiveWindow(section->window());
        section->titleButton()->setFocus();
        ASSERT_TRUE(tabUntil([&](QWidget* w) { return isEnabledButton(w, "Deliver") && section->isAncestorOf(w); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    EXPECT_FALSE(aboard(accepted));
    EXPECT_FALSE(aboard(mailEntry));

    // Sell…: a 2 finds no buyer; the attempt is recorded. Then a 12 sells the whole lot.
    const auto sell = [&] {
        QApplication::setActiveWindow(section->window());
        section->titleButton()->setFocus();
        ASSERT_TRUE(tabUntil([&](QWidget* w) { return isEnabledButton(w, "Sell…") && section->isAncestorOf(w); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_NE(view->cargoSheet(), nullptr);
        QApplication::setActiveWindow(view->cargoSheet());
    };
    sell();
    typeRoll(view->cargoSheet()->buyerField(), "2");
    QPushButton* failed = view->cargoSheet()->failedAttemptButton();
    ASSERT_TRUE(failed->isVisible());
    press(failed);
    ASSERT_TRUE(processEventsUntil([&] { return view->cargoSheet() == nullptr; }));
    const auto stored = std::ranges::find_if(session.selectedCampaign()->manifest.entries,
                                             [&](const ManifestEntry& e) { return e.id == bought.id; });
    ASSERT_NE(stored, session.selectedCampaign()->manifest.entries.end());
    EXPECT_EQ(stored->buyerAttempts, 1);
    sell();
    typeRoll(view->cargoSheet()->buyerField(), "12");
    ASSERT_TRUE(view->cargoSheet()->confirmButton()->isVisible());
    const std::int64_t revenue = *view->cargoSheet()->form()->total();
    view->cargoSheet()->tonsStepper()->setFocus();
    QTest::keyClick(view->cargoSheet()->tonsStepper(), Qt::Key_Return);
    ASSERT_TRUE(processEventsUntil([&] { return view->cargoSheet() == nullptr; }));
    EXPECT_FALSE(aboard(bought));

    // Every transaction is one note, numbered in turn; the balance is their sum.
    const Campaign& now = *session.selectedCampaign();
    const std::int64_t fares = booked.count * booked.creditsPerUnit;
    const std::int64_t freightPaid = accepted.tons * accepted.creditsPerUnit;
    const std::int64_t mailPaid = mailEntry.containers * mailEntry.creditsPerUnit;
    EXPECT_EQ(now.commonCredits, 1000000 + fares - boughtTotal + freightPaid + mailPaid + revenue);
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < now.notes.size(); ++i) {
        EXPECT_EQ(now.notes[i].number, static_cast<std::int64_t>(i) + 1);
        titles.push_back(now.notes[i].title);
    }
    ASSERT_GE(titles.size(), 7u);
    EXPECT_TRUE(titles[3].starts_with("Purchased "));
    EXPECT_EQ(titles.back(), "Sold " + bought.tradeGood()->name + " on " + thereName);
    EXPECT_EQ(std::ranges::count_if(titles, [](const std::string& t) { return t.starts_with("Delivered "); }),
              static_cast<std::ptrdiff_t>(titles.size() - 5));

    // The files read back agree with the screen.
    Gamemastering& campaigns = app->gamemastering();
    ASSERT_TRUE(processEventsUntil([&] { return campaigns.latestWrittenRequest() == campaigns.latestSaveRequest(); }));
    const CampaignFilesRead read =
        readCampaignFiles(campaigns.campaignsPath().parent_path(), std::chrono::system_clock::now(), log);
    ASSERT_TRUE(read.list);
    const Campaign& onDisk = *read.list->campaigns.begin();
    EXPECT_EQ(onDisk.commonCredits, now.commonCredits);
    EXPECT_EQ(onDisk.manifest, now.manifest);
    ASSERT_EQ(onDisk.notes.size(), now.notes.size());
    EXPECT_EQ(onDisk.notes[onDisk.notes.size() - 1].content, now.notes[now.notes.size() - 1].content);
    const std::vector<TradeMarket> markets = marketsOnDisk();
    ASSERT_EQ(markets.size(), 1u);  // the sale found no market at `there`: the origin's only
    EXPECT_EQ(markets[0].coordinates, origin);
    EXPECT_EQ(markets[0], originMarket);
}

}  // namespace
}  // namespace orv
