// The trade screen's manifest section and cargo sheet over a small map, driven by the keyboard:
// deliveries, jettisons confirmed or cancelled, a tank dumped, a failed search for a buyer, a
// sale and a purchase through the sheet, each leaving its note and the campaign file.

#include "core/campaign/CampaignFiles.h"
#include "core/campaign/Gamemastering.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/trade/TradeFixtures.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/RandomSource.h"
#include "core/util/Settings.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"
#include "ui/app/AppContext.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/WholeNumberField.h"
#include "ui/trade/CargoTradeSheet.h"
#include "ui/trade/ShipManifestSection.h"
#include "ui/trade/TradeView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace orv {
namespace {

using Kind = ManifestEntry::Kind;
// Campaign and market both sit at Regina in this fixture, so freight bound there can be delivered
// at once while freight for Efate has to wait.
const GalacticCoordinates kRegina{0, 0, 10, 10};
const GalacticCoordinates kEfate{0, 0, 10, 12};

HexData world(std::string name, GalacticCoordinates at) {
    test::TradeWorld w;
    w.at = at;
    // The name is copied here before the next line moves it away; swapped round, the system name
    // would be read from a moved-from string.
    w.systemName = name;
    w.worldName = std::move(name);
    w.starport = Starport::typeC;
    return test::tradeHex(w);
}

// Passing nullopt for `to` makes an entry with no destination, as the speculative cargo below has.
// The fresh random id matters to the tests, because row widgets are looked up by it through
// idName().
ManifestEntry entry(Kind kind, std::optional<GalacticCoordinates> to, std::string toName, std::int64_t tons,
                    std::int64_t perUnit) {
    ManifestEntry e;
    e.id = Uuid::random();
    e.kind = kind;
    e.destination = to;
    e.destinationName = std::move(toName);
    e.tons = tons;
    e.creditsPerUnit = perUnit;
    return e;
}

// Builds a complete trade screen on temporary folders, in-memory settings and scripted dialogs.
// SetUp() wires the stores into an AppContext of raw pointers and shows a TradeView on it. The
// tests then press widgets found by object name and read the outcome back through campaign(),
// lastNote() and the campaign file.
struct TradeManifestView : ::testing::Test {
    testing::TempFolder folder{"orv-trade-manifest"};
    MemorySettings settings;
    ManualScheduler scheduler;
    CapturedLog log;
    // Members are initialised in declaration order, so this has to stay below the scheduler and
    // the log it is built from.
    ManualTaskRunner tasks{scheduler, log};
    testing::ScriptedDialogService dialogs;
    std::unique_ptr<UniverseManager> manager;
    std::unique_ptr<Gamemastering> campaigns;
    std::unique_ptr<SavedShipDesignsStore> ships;
    AppContext context;
    // Declared after the stores and the context so that it would also be destroyed before them;
    // TearDown() resets it explicitly in any case.
    std::unique_ptr<TradeView> view;

    // 12 tons at Cr1000 a ton, so delivery pays Cr12000.
    ManifestEntry freightHere = entry(Kind::freight, kRegina, "Regina", 12, 1000);
    ManifestEntry freightThere = entry(Kind::freight, kEfate, "Efate", 5, 500);
    ManifestEntry cargo = entry(Kind::cargo, std::nullopt, "", 10, 4000);
    // SetUp() fills this in and puts a copy with the same id in the market, so a test can hand
    // this member to the session as the offer on sale.
    CargoOffer offer;

    void SetUp() override {
        const AppPaths paths{folder / "docs", folder / "data"};
        manager = std::make_unique<UniverseManager>(paths, settings, scheduler, log);
        // The whole map is these two worlds.
        manager->current()->setData({world("Regina", kRegina), world("Efate", kEfate)});
        SavedShipDesignsStore::Options options;
        options.directoryOverride = folder / "ships";
        options.log = &log;
        ships = std::make_unique<SavedShipDesignsStore>(paths, options);
        SavedShipDesign design;
        design.shipName = "Free Trader";
        design.design.tonnage = 200;
        // The design is saved before the campaign is made because the campaign refers to its ship
        // by the id that comes back from the store.
        const Uuid shipID = ships->save(design).id;

        cargo.goodD66 = 11;  // Common Electronics
        offer.id = Uuid::random();
        offer.goodD66 = 11;
        offer.tons = 4;
        TradeMarket market;
        market.id = Uuid::random();
        market.coordinates = kRegina;
        market.generatedOn.year = 1105;
        market.generatedOn.day = 100;
        market.cargoOffers = {offer};
        manager->current()->upsertTradeMarket(market);

        Campaign campaign;
        campaign.code = "C1";
        campaign.name = "Spinward";
        campaign.hex = world("Regina", kRegina);
        campaign.date.year = 1105;
        campaign.date.day = 120;
        // Every balance checked below starts from this Cr1000.
        campaign.commonCredits = 1000;
        campaign.shipDesignID = shipID;
        // The entries are copies, taken after goodD66 was set on the cargo. The cargo goes last,
        // and the sale test relies on that when it reads entries.back().
        campaign.manifest.entries = {freightHere, freightThere, cargo};
        // The two fuels add up to 3.7 tons while the dump's note speaks of 3, so a figure rounded
        // to the nearest ton would fail the test.
        campaign.manifest.collapsibleTankRefinedFuelTons = 2.5;
        campaign.manifest.collapsibleTankUnrefinedFuelTons = 1.2;
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{campaign},
                                                    AppPaths{folder / "docs", folder / "campaigns"}, log);
        // campaign() dereferences the selected campaign without a check, so one has to be selected
        // before any test uses it.
        campaigns->setSelectedCampaignCode("C1");

        // The context only borrows these objects; the fixture owns them and has to keep them alive
        // for as long as the view exists.
        context.manager = manager.get();
        context.gamemastering = campaigns.get();
        context.shipDesigns = ships.get();
        context.tasks = &tasks;
        context.dialogs = &dialogs;
        view = std::make_unique<TradeView>(context);
        view->resize(1200, 900);
        // isVisible() is true only inside a shown window, and setFocus() gives real keyboard focus
        // only in the active one, so the view needs both steps before the tests press anything.
        view->show();
        QApplication::setActiveWindow(view.get());
    }
    // The view goes first, while the stores its context points to still exist. Widgets waiting on
    // deleteLater() are then destroyed by hand, as no event loop is running to do it, and the task
    // runner is shut down last.
    void TearDown() override {
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tasks.shutdown();
    }

    const Campaign& campaign() { return *campaigns->selectedCampaign(); }
    // Needs at least one note, since stepping back from the end of an empty list is undefined.
    const CampaignNote& lastNote() { return *(campaign().notes.end() - 1); }
    ShipManifestSection& section() { return *view->manifestSection(); }
    // Finds a widget in the manifest section by object name, or gives nullptr when there is none
    // of that name and type. Pending deletions are carried out first, so a row that has just been
    // removed is not found by mistake. The QWidget default suits checks that nothing at all has
    // the name.
    template <class W = QWidget>
    W* named(const QString& name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return section().content()->findChild<W*>(name);
    }
    static QString idName(const char* prefix, const ManifestEntry& e) {
        return QString::fromLatin1(prefix) + QString::fromStdString(e.id.toString());
    }
    // Focus and press a control the way the keyboard does.
    static void press(QWidget* w) {
        // A fatal failure here leaves press() but not the calling test, which carries on with its
        // next line.
        ASSERT_NE(w, nullptr);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
    }
    // Reads the campaign back from its files instead of from memory. When the read fails or finds
    // nothing the result is a default Campaign, so the caller's own check has to tell the
    // difference.
    Campaign campaignOnDisk() {
        const CampaignFilesRead read =
            readCampaignFiles(campaigns->campaignsPath().parent_path(), std::chrono::system_clock::now(), log);
        return read.list && !read.list->campaigns.empty() ? *read.list->campaigns.begin() : Campaign{};
    }
};

// One long run in which each part starts from what the last one left: three entries, two after the
// delivery, one after the jettison, and then the tank.
TEST_F(TradeManifestView, DeliversJettisonsAndDumpsFuelByKeyboard) {
    ASSERT_TRUE(section().isVisible());
    // The section is on screen but folded, with its capacity line still readable; the title button
    // unfolds it.
    EXPECT_FALSE(section().content()->isVisible());
    EXPECT_EQ(section().capacityLine()->text().left(6), QStringLiteral("Cargo "));
    press(section().titleButton());
    ASSERT_TRUE(section().content()->isVisible());

    // Groups start closed; the one here opens and its Deliver is enabled, Efate's is not.
    EXPECT_EQ(named(idName("manifestAction ", freightHere)), nullptr);
    press(named<QToolButton>(ShipManifestSection::groupToggleName(kRegina)));
    press(named<QToolButton>(ShipManifestSection::groupToggleName(kEfate)));
    auto* deliver = named<QPushButton>(idName("manifestAction ", freightHere));
    ASSERT_NE(deliver, nullptr);
    EXPECT_TRUE(deliver->isEnabled());
    EXPECT_FALSE(named<QPushButton>(idName("manifestAction ", freightThere))->isEnabled());
    press(deliver);
    // 1000 + 12 × 1000 = 13000.
    EXPECT_EQ(campaign().commonCredits, 13000);
    EXPECT_EQ(lastNote().content, "12 tons freight delivered at Regina — **Cr12000 collected**.");
    EXPECT_EQ(named(idName("manifestAction ", freightHere)), nullptr);
    EXPECT_NE(QApplication::focusWidget(), nullptr);  // the keyboard is not lost with the row

    // Jettison from the row menu: cancelled first, then confirmed.
    dialogs.confirmWith(false);
    // The scripted answer has to be set before the question is put, because the checks that follow
    // expect it to have been answered already.
    section().askToJettison(freightThere);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().title, "Jettison Cargo");
    EXPECT_EQ(dialogs.asked.back().message, "Jettison 5 tons freight? This can't be undone and pays nothing.");
    EXPECT_TRUE(dialogs.asked.back().destructive);
    // The refused jettison leaves Efate's freight and the cargo; only the delivered lot has gone.
    EXPECT_EQ(campaign().manifest.entries.size(), 2u);
    dialogs.confirmWith(true);
    auto* menuButton = named<QToolButton>(idName("manifestMenu ", freightThere));
    ASSERT_NE(menuButton, nullptr);
    ASSERT_EQ(menuButton->menu()->actions().size(), 1);
    EXPECT_EQ(menuButton->menu()->actions().front()->text(), QStringLiteral("Jettison"));
    menuButton->menu()->actions().front()->trigger();
    // Comparing the whole list shows that the cargo entry is unchanged as well as that the freight
    // is gone.
    EXPECT_EQ(campaign().manifest.entries, std::vector<ManifestEntry>{cargo});
    EXPECT_EQ(lastNote().title, "Jettisoned 5 tons freight");

    // The collapsible tank: 3 whole tons dumped.
    auto* dump = named<QPushButton>(QStringLiteral("manifestTank Collapsible Tank"));
    ASSERT_NE(dump, nullptr);
    dialogs.confirmWith(false);
    press(dump);
    // 2.5 has an exact binary form, so plain equality is sound here.
    EXPECT_EQ(campaign().manifest.collapsibleTankRefinedFuelTons, 2.5);
    dialogs.confirmWith(true);
    // The button is looked up again in case the cancelled attempt redrew the row.
    press(named<QPushButton>(QStringLiteral("manifestTank Collapsible Tank")));
    EXPECT_EQ(lastNote().content, "3 tons of fuel jettisoned from the Collapsible Tank. No credits changed hands.");
    EXPECT_EQ(named(QStringLiteral("manifestTank Collapsible Tank")), nullptr);
    // The test asks for no save, so this shows that the changes reached the file by themselves.
    EXPECT_EQ(campaignOnDisk().manifest.entries.size(), 1u);
}

TEST_F(TradeManifestView, TheSaleSheetRecordsAFailedSearchThenSells) {
    press(section().titleButton());
    // Entries without a destination share the group whose toggle is named for nullopt.
    press(named<QToolButton>(ShipManifestSection::groupToggleName(std::nullopt)));
    press(named<QPushButton>(idName("manifestAction ", cargo)));
    CargoTradeSheet* sheet = view->cargoSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet is a window of its own and has to become the active one before its fields can take
    // focus.
    QApplication::setActiveWindow(sheet);
    EXPECT_EQ(view->session().entryToSell(), cargo);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Sell Common Electronics"));
    EXPECT_EQ(sheet->tonsLabel()->text(), QStringLiteral("10 of 10 available"));

    // Negotiator untrained (-3) at a class C port: DM -1; a 2 fails.
    sheet->buyerField()->setFocus();
    sheet->buyerField()->selectAll();
    QTest::keyClicks(sheet->buyerField(), QStringLiteral("2"));
    QTest::keyClick(sheet->buyerField(), Qt::Key_Tab);
    EXPECT_TRUE(sheet->noBuyerNote()->isVisible());
    // With no buyer the sheet hides Sell and offers to record the failed attempt instead.
    EXPECT_FALSE(sheet->confirmButton()->isVisible());
    ASSERT_TRUE(sheet->failedAttemptButton()->isVisible());
    // It must not be the default button, or Return pressed in a field could record a failure
    // nobody chose.
    EXPECT_FALSE(sheet->failedAttemptButton()->isDefault());
    press(sheet->failedAttemptButton());
    // The closed sheet is deleted later, so the deletion is forced before checking that the view
    // has let go of it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->cargoSheet(), nullptr);
    EXPECT_FALSE(view->session().entryToSell());
    EXPECT_EQ(campaign().manifest.entries.back().buyerAttempts, 1);
    EXPECT_EQ(view->session().market()->checks.size(), 1u);

    // Again: the DM is one lower; a typed 12 passes and Return sells half the lot.
    press(named<QPushButton>(idName("manifestAction ", cargo)));
    sheet = view->cargoSheet();
    ASSERT_NE(sheet, nullptr);
    QApplication::setActiveWindow(sheet);
    // The first search had -1 and the recorded failure takes off one more. The 12 typed below
    // comes to 10, where the earlier 2 came to 1.
    EXPECT_EQ(sheet->form()->buyerModifier(), -2);
    sheet->buyerField()->setFocus();
    sheet->buyerField()->selectAll();
    QTest::keyClicks(sheet->buyerField(), QStringLiteral("12"));
    QTest::keyClick(sheet->buyerField(), Qt::Key_Tab);
    ASSERT_TRUE(sheet->confirmButton()->isVisible());
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Sell"));
    sheet->tonsStepper()->setFocus();
    // The stepper starts at the whole lot, so five steps down go from 10 tons to 5.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(sheet->tonsStepper(), Qt::Key_Down);
    EXPECT_EQ(sheet->tonsLabel()->text(), QStringLiteral("5 of 10 available"));
    // Price and check are copied out now because the form goes away with the sheet once Return
    // completes the sale.
    const std::int64_t price = sheet->form()->quote()->pricePerTon;
    const TradeCheck buyer = sheet->form()->buyerCheck();
    QTest::keyClick(sheet->tonsStepper(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->cargoSheet(), nullptr);
    // Half the lot stays aboard, so the entry remains with 5 tons and the count is still three.
    ASSERT_EQ(campaign().manifest.entries.size(), 3u);
    EXPECT_EQ(campaign().manifest.entries.back().tons, 5);
    EXPECT_EQ(campaign().commonCredits, 1000 + 5 * price);
    EXPECT_EQ(lastNote().title, "Sold Common Electronics on Regina");
    // One check came from the failed search and the sale added two; the buyer check is the first
    // of those, at index 1.
    EXPECT_EQ(view->session().market()->checks.size(), 3u);
    EXPECT_EQ(view->session().market()->checks[1].dice, buyer.dice);
}

TEST_F(TradeManifestView, ThePurchaseSheetBuysOnReturnAndCancelHandsNothing) {
    // Asking the session to buy is enough to make the view open its sheet; no row has to be
    // pressed.
    ASSERT_TRUE(view->session().buyCargoOffer(offer));
    CargoTradeSheet* sheet = view->cargoSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Buy"));
    EXPECT_TRUE(sheet->confirmButton()->isDefault());
    EXPECT_EQ(sheet->tonsLabel()->text(), QStringLiteral("4 of 4 available"));
    QTest::keyClick(sheet->cancelButton(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->cargoSheet(), nullptr);
    // Cancelling also clears the offer held by the session, and the same offer can then be asked
    // for again below.
    EXPECT_FALSE(view->session().offerToBuy());
    EXPECT_EQ(campaign().manifest.entries.size(), 3u);
    EXPECT_EQ(campaign().commonCredits, 1000);

    ASSERT_TRUE(view->session().buyCargoOffer(offer));
    sheet = view->cargoSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->priceField()->setFocus();
    sheet->priceField()->selectAll();
    QTest::keyClicks(sheet->priceField(), QStringLiteral("10"));
    // A single Return both takes the typed 10 and presses Buy, the default button.
    QTest::keyClick(sheet->priceField(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->cargoSheet(), nullptr);
    ASSERT_EQ(campaign().manifest.entries.size(), 4u);
    const ManifestEntry& bought = campaign().manifest.entries.back();
    EXPECT_EQ(bought.tons, 4);
    // The price is read from the new entry, so the test holds whatever the dice result of 10 makes
    // the goods cost.
    EXPECT_EQ(campaign().commonCredits, 1000 - 4 * bought.creditsPerUnit);
    // All 4 tons were bought, so nothing of the offer is left on the market.
    EXPECT_TRUE(view->session().market()->cargoOffers.empty());
    EXPECT_EQ(view->session().market()->checks.front().dice, 10);
    EXPECT_EQ(view->session().market()->checks.front().source, TradeCheck::Source::entered);
}

}  // namespace
}  // namespace orv
