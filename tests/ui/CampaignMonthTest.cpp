// A whole campaign month in the running application, by the keyboard alone: the focus moves by
// Tab and shortcuts, every button is pressed with Space, menus are answered with the arrows and
// Return. From noon on day 1 of 1105 with empty tanks: refined fuel at Alpha, the jump to Beta,
// refined fuel and berthing there, "+1M", the three payments, a note and the end of the session;
// then the campaign is exported, deleted and imported again, and comes back as it was.

#include "core/campaign/CampaignList.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignBackupTransfer.h"
#include "core/campaign/screen/RosterActions.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/ShipFuelFixtures.h"
#include "core/campaign/screen/TravelFixtures.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"
#include "support/AppTestBase.h"
#include "support/TempFolder.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WholeNumberField.h"
#include "ui/campaign/CalendarBlockView.h"
#include "ui/campaign/CampaignControlsPanel.h"
#include "ui/campaign/CampaignCreditsGroup.h"
#include "ui/campaign/CampaignFeedbackBar.h"
#include "ui/campaign/CampaignNoteRow.h"
#include "ui/campaign/CampaignNotesSection.h"
#include "ui/campaign/CampaignRosterSection.h"
#include "ui/campaign/CampaignTravelRows.h"
#include "ui/campaign/CampaignView.h"
#include "ui/campaign/LazyRowList.h"
#include "ui/campaign/SegmentedGauge.h"
#include "ui/campaign/TimeButtonsView.h"
#include "ui/campaign/TravelBlockView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace orv {
namespace {

using testing::TempFolder;

struct CampaignMonthApp : testing::AppTestBase {
    CampaignMonthApp() : AppTestBase("orv-campaign-month") {}

    Uuid universeID = Uuid::random();
    Uuid npcID;
    HexData alphaHex = test::alpha();
    HexData betaHex = test::alpha("Beta", Starport::typeB);
    CampaignView* view = nullptr;

    void SetUp() override {
        alphaHex.coordinates = GalacticCoordinates{0, 0, 5, 7};
        betaHex.coordinates = GalacticCoordinates{0, 0, 5, 9};
        UniverseStorage storage(root / "docs", scheduler, log);
        auto universe = VelmariUniverse::make();
        universe->setId(universeID);
        universe->setName("Here");
        universe->setData({alphaHex, betaHex});
        Traveller npc;
        npc.name = "Hired Pilot";
        npc.npc = true;
        npc.salary = 2000;
        npcID = npc.id;
        universe->insert(std::move(npc));
        ASSERT_TRUE(storage.save(*universe));
        settings.setString(UniverseManager::kLastUniverseIDKey, universeID.toString());
        ASSERT_NO_FATAL_FAILURE(startApp());

        SavedShipDesign record;
        record.shipName = "Beowulf";
        record.design = test::discountedTrader();
        const Uuid ship = app->context().shipDesigns->save(record).id;
        Campaign c;
        // Made in an earlier session: the list holds its creation in whole seconds.
        c.created = RealTime{std::floor(realTimeNow().secondsSinceReferenceDate)};
        c.name = "Spinward Run";
        c.code = "SPIN";
        c.universeID = universeID;
        c.date.year = 1105;
        c.date.day = 1;
        c.date.hour = 12;
        c.commonCredits = 100'000;
        c.hex = alphaHex;
        c.orbit = Orbits::starOrbit7;
        c.shipDesignID = ship;
        c.players.push_back(CampaignPlayer{"Pilot", npcID});
        {
            auto scope = app->gamemastering().beginEdit();
            ASSERT_TRUE(app->gamemastering().insert(std::move(c)));
            app->gamemastering().setSelectedCampaignCode("SPIN");
        }
        settle();

        main->resize(1400, 1000);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        // The sidebar has the keyboard at start; one row down is the campaign screen.
        QTreeWidget* sidebar = main->controlView()->sidebarList();
        sidebar->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(sidebar, Qt::Key_Down);
        QCoreApplication::processEvents();
        view = qobject_cast<CampaignView*>(main->controlView()->detailScreen());
        ASSERT_NE(view, nullptr);
        QCoreApplication::processEvents();
    }

    const Campaign& selected() { return *app->gamemastering().selectedCampaign(); }
    template <class T>
    T* part() {
        T* found = view->findChild<T*>();
        EXPECT_NE(found, nullptr);
        return found;
    }
    std::string feedback() { return view->feedbackBar()->message()->text().toStdString(); }

    // Tab from the control that has the keyboard until `target` has it; false when the focus
    // chain never reaches it.
    static bool tabTo(QWidget* target) {
        for (int i = 0; i < 400; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == target)
                return true;
            if (focused == nullptr)
                return false;
            QTest::keyClick(focused, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        return QApplication::focusWidget() == target;
    }
    // Reaches `button` by Tab and presses it with Space.
    void press(QWidget* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        ASSERT_TRUE(tabTo(button)) << "not reachable by Tab";
        QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
        settle();
    }
    // The offscreen platform does not give the main window back its activation and keyboard
    // when a popup closes; a desktop does, to the control that opened it.
    void backFromPopup(QWidget* opener) {
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != main) {
            main->activateWindow();
            QApplication::setActiveWindow(main);
            ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        }
        if (QApplication::focusWidget() == nullptr)
            opener->setFocus(Qt::PopupFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), opener);
    }
    // The open popup menu, walked down with the arrows to the entry whose text has `text`.
    static bool chooseInPopup(const QString& text) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() && menu->activeAction()->text().contains(text)) {
                QTest::keyClick(menu, Qt::Key_Return);
                return true;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        return false;
    }
};

TEST_F(CampaignMonthApp, AMonthByKeyboardThenExportDeleteAndImport) {
    CampaignTravelRows* rows = part<CampaignTravelRows>();
    CampaignControlsPanel* panel = part<CampaignControlsPanel>();
    CampaignRosterSection* roster = part<CampaignRosterSection>();
    CampaignNotesSection* notes = part<CampaignNotesSection>();
    ASSERT_TRUE(rows && panel && roster && notes);
    TravelBlockView* block = panel->travelBlock();
    TimeButtonsView* times = panel->timeButtons();

    press(roster->resetButton());
    EXPECT_EQ(feedback(), kResetFeedback);
    EXPECT_EQ(selected().maintenanceAccruedMonth, 14'365);

    // Refined fuel at Alpha's A starport from empty tanks: 41 tons, a 3 on the die.
    {
        ScriptedRandom dice;
        dice.ints({3});
        press(rows->refuelButtons()[0]);
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
    EXPECT_EQ(feedback(), "41.0 tons of refined fuel added. Time advanced by 3h.");
    EXPECT_EQ(selected().commonCredits, 79'500);
    // Full tanks disable Refined; the keyboard stays in its row, so a second Space pays nothing
    // (the next enabled button would be Pay Maintenance).
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_EQ(selected().commonCredits, 79'500);

    // The jump: take off, 100D out, Depart with the distance of the ship's drive.
    press(times->takeOffButton());
    EXPECT_EQ(feedback(), "Took off. Time advanced by 30m.");
    EXPECT_EQ(rows->hundredDiameterButton()->text().toStdString(), "100D (6h 22m)");
    press(rows->hundredDiameterButton());
    EXPECT_EQ(feedback(), "100D maneuver complete. Time advanced by 6h22m.");
    EXPECT_EQ(rows->jumpDistance()->value(), 2);
    EXPECT_EQ(rows->jumpsGauge()->toolTip().toStdString(), "1 jumps remaining at the current jump distance.");
    press(rows->departButton());
    EXPECT_EQ(feedback(), "Departed Alpha <7>, entering jumpspace. Used 40 refined tons for the jump and 0.25 refined "
                          "tons for a week of power plant operation.");
    EXPECT_DOUBLE_EQ(selected().manifest.refinedFuelTons, 0.75);
    EXPECT_EQ(selected().travelState, TravelState::hyperspace);

    // Beta from the system picker's menu, then Roll (six dice making 21) and Add Jump Time.
    ASSERT_TRUE(tabTo(block->systemButton()));
    QTest::keyClick(block->systemButton(), Qt::Key_Space);
    ASSERT_TRUE(chooseInPopup(QStringLiteral("Beta")));
    settle();
    ASSERT_NO_FATAL_FAILURE(backFromPopup(block->systemButton()));
    EXPECT_EQ(feedback(), "Location (destination) set to Beta.");
    {
        ScriptedRandom dice;
        dice.ints({1, 2, 3, 4, 5, 6});
        press(rows->rollButton());
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
    EXPECT_EQ(feedback(), "Rolled 21 for jump duration (148 + 21 hours).");
    press(rows->addJumpTimeButton());
    EXPECT_EQ(feedback(), "Jumped to Beta <7>. Time advanced by 7d1h.");
    press(rows->departButton());
    EXPECT_EQ(rows->departButton()->text().toStdString(), "Depart");
    EXPECT_EQ(feedback(), "Arrived at Beta <7>.");
    press(rows->hundredDiameterButton());
    press(times->takeOffButton());
    EXPECT_EQ(feedback(), "Landed. Time advanced by 30m.");

    // Refined fuel at Beta's B starport and the week's berthing, each with its die.
    {
        ScriptedRandom dice;
        dice.ints({3});
        press(rows->refuelButtons()[0]);
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
    EXPECT_EQ(feedback(), "40.25 tons of refined fuel added. Time advanced by 2h57m.");
    {
        ScriptedRandom dice;
        dice.ints({4});
        press(block->berthingButton());
        EXPECT_EQ(dice.remainingInts(), 0u);
    }
    EXPECT_EQ(feedback(), "Paid Cr2000 in berthing fees.");
    EXPECT_EQ(selected().commonCredits, 100'000 - 20'500 - 20'125 - 2'000);
    EXPECT_EQ(selected().date.day, 9);

    // A month on, and its three bills.
    press(times->stepButtons().at(0));
    EXPECT_EQ(feedback(), "Time advanced by 28 days.");
    EXPECT_EQ(rows->maintenanceButton()->text().toStdString(), "Pay Maintenance (Cr4274)");
    press(rows->maintenanceButton());
    press(rows->lifeSupportButton());
    EXPECT_EQ(roster->salariesButton()->text().toStdString(), salariesDueLabel(2000));
    press(roster->salariesButton());
    EXPECT_EQ(selected().commonCredits, 30'701);

    // A note by Ctrl+N: its title takes the keyboard a moment after the row shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::processEvents();
    scheduler.advance(std::chrono::milliseconds(100));
    QCoreApplication::processEvents();
    auto* title = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(title, nullptr);
    QTest::keyClicks(title, "Berthed at Beta");
    CampaignNoteRow* noteRow = nullptr;
    for (QWidget* w = title; w && !noteRow; w = w->parentWidget())
        noteRow = qobject_cast<CampaignNoteRow*>(w);
    ASSERT_NE(noteRow, nullptr);
    press(noteRow->saveButton());
    press(notes->endSessionButton());

    // Day 37 of 1105 at 08:41, Cr30,701, notes 1 to 5, full tanks.
    const Campaign month = selected();
    EXPECT_EQ(month.date.year, 1105);
    EXPECT_EQ(month.date.day, 37);
    EXPECT_EQ(month.date.hour, 8);
    EXPECT_EQ(month.date.minute, 41);
    EXPECT_EQ(month.commonCredits, 30'701);
    ASSERT_EQ(month.notes.size(), 5u);
    for (std::size_t i = 0; i < month.notes.size(); ++i)
        EXPECT_EQ(month.notes[i].number, static_cast<std::int64_t>(i) + 1);
    EXPECT_EQ(month.notes[0].title, "Leave Alpha <7>");
    EXPECT_EQ(month.notes[3].title, "Berthed at Beta");
    EXPECT_DOUBLE_EQ(month.manifest.refinedFuelTons, 41);
    EXPECT_DOUBLE_EQ(month.manifest.unrefinedFuelTons, 0);
    EXPECT_EQ(month.maintenanceAccruedMonth, 14'366);
    EXPECT_EQ(month.lifeSupportAccruedMonth, 14'366);
    EXPECT_EQ(month.players.at(0).salaryAccruedMonth, 14'366);
    auto screenShows = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(part<CalendarBlockView>()->clockButton()->text().toStdString(), "Time && Date: 08:41-037-1105");
        EXPECT_EQ(part<CampaignCreditsGroup>()->creditsField()->value(), 30'701);
        EXPECT_EQ(part<CampaignNotesSection>()->list()->rows().size(), 5u);
        EXPECT_EQ(part<CampaignTravelRows>()->jumpsGauge()->toolTip().toStdString(),
                  "1 jumps remaining at the current jump distance.");
        EXPECT_FALSE(part<CampaignTravelRows>()->refuelButtons()[0]->isEnabled());  // full tanks
    };
    screenShows("after the month");

    // Export through the Actions menu, delete, import.
    const std::filesystem::path backup = root / "docs/spin-backup.json";
    dialogs.choosePath(backup);
    QToolButton* actions = part<CampaignCreditsGroup>()->actionsButton();
    ASSERT_TRUE(tabTo(actions));
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] { chosen = chooseInPopup(QStringLiteral("Export Backup")); });
    QTest::keyClick(actions, Qt::Key_Space);
    QCoreApplication::processEvents();
    settle();
    ASSERT_TRUE(chosen);
    ASSERT_NO_FATAL_FAILURE(backFromPopup(actions));
    ASSERT_TRUE(std::filesystem::exists(backup));

    dialogs.confirmWith(true);
    press(view->deleteCampaignButton());
    EXPECT_EQ(app->gamemastering().selectedCampaign(), nullptr);
    EXPECT_TRUE(app->gamemastering().campaigns().empty());

    dialogs.choosePath(backup);
    press(view->importBackupButton());
    finishOpening();
    settle();
    EXPECT_TRUE(dialogs.scriptUsedUp());
    ASSERT_NE(app->gamemastering().selectedCampaign(), nullptr);
    EXPECT_EQ(selected(), month);
    QCoreApplication::processEvents();
    screenShows("after the import");

    auto list = decodeCampaignList(TempFolder::read(root / "data/OV_campaigns.json"), CampaignReading{});
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->campaigns.size(), 1u);
    EXPECT_EQ(list->campaigns[0], month);
}

}  // namespace
}  // namespace orv
