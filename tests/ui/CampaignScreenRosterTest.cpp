// The campaign screen's roster, purse and backups in the running application, keyboard first:
// salaries paid from the purse, a week of training, the reset, a player removed after its
// confirmation, the campaign exported, deleted and imported back.

#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WholeNumberField.h"
#include "ui/campaign/CampaignCreditsGroup.h"
#include "ui/campaign/CampaignPlayerRow.h"
#include "ui/campaign/CampaignRosterSection.h"
#include "ui/campaign/CampaignRosterView.h"
#include "ui/campaign/CampaignView.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orv {
namespace {

// Drives the campaign screen through one long story in which each stage starts from what the stage
// before left behind. The fixture starts the application, puts an NPC with a salary into the open
// universe and a campaign that lists them into the campaign list, then selects it. The test
// presses buttons by keyboard and checks both the widgets and the stored data, which the small
// lookups fetch afresh by ID. Order matters: the overdrawn purse left by paying salaries is what
// the exported backup must bring back, and the removal runs on the imported campaign.
struct CampaignScreenRosterApp : testing::AppTestBase {
    CampaignScreenRosterApp() : AppTestBase("orv-campaign-roster") {}
    Uuid campaignID;
    Uuid npcID;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startApp());
        VelmariUniverse& universe = *app->manager().current();
        Traveller npc;
        npc.name = "Ysolde of the Long Reach " + std::string(120, 'y');
        npc.npc = true;
        npc.salary = 2000;
        npc.cash = 50;
        npc.training.name = "Medic";
        // Seven weeks are already done, so the single week added later by the training button is
        // enough to set pendingEDUCheck.
        npc.weeks = 7;
        Skill medic;
        medic.name = "Medic";
        // Medic at rank 2 keeps that role out of the missing roles caption until this NPC leaves
        // the roster.
        medic.rank = 2;
        npc.skills.push_back(medic);
        // Both IDs are read before their objects are moved away, because the lookups below depend
        // on them.
        npcID = npc.id;
        universe.insert(std::move(npc));
        Campaign c;
        c.name = "Spinward " + std::string(200, 'S');
        c.code = "SPIN";
        c.commonCredits = 1000;
        c.date.year = 1105;
        c.date.day = 90;
        c.universeID = universe.id();
        CampaignPlayer entry{"Ann", npcID};
        // Three months behind the campaign date at 2000 a month makes the Cr6000 that the salaries
        // button shows.
        entry.salaryAccruedMonth = tradeMonthIndex(c.date) - 3;
        c.players.push_back(entry);
        campaignID = c.id;
        {
            // The edit scope closes at the end of this block, so the insertion and the selection
            // are both complete before settle() runs.
            auto scope = app->gamemastering().beginEdit();
            ASSERT_TRUE(app->gamemastering().insert(std::move(c)));
            app->gamemastering().setSelectedCampaignCode("SPIN");
        }
        settle();
    }
    CampaignView* show() {
        main->controlView()->model().select(Destination::of(Destination::Kind::campaign));
        settle();
        return qobject_cast<CampaignView*>(main->controlView()->detailScreen());
    }
    // Gives null once the campaign is deleted. Deleting and importing can replace the object, so
    // the pointer is looked up for each check and not kept.
    const Campaign* campaign() { return app->gamemastering().find(campaignID); }
    const Traveller& npc() { return *app->manager().current()->find<Traveller>(npcID); }
    static void press(QWidget* widget) {
        // The key click goes to this widget, and giving it focus first makes the press follow the
        // path of a keyboard user.
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    }
};

TEST_F(CampaignScreenRosterApp, PaysTrainsResetsRemovesExportsAndImportsBack) {
    CampaignView* view = show();
    ASSERT_NE(view, nullptr);
    auto* roster = view->findChild<CampaignRosterSection*>();
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->salariesButton()->text().toStdString(), "Salaries Due (Cr" + TextServices::formatInteger(6000) + ")");
    EXPECT_FALSE(roster->missingRolesCaption()->text().contains("Medic"));
    ASSERT_NE(view->findChild<CampaignPlayerRow*>(), nullptr);

    // Lays the screen out small and large with the very long names in place; the wait lets the
    // resize events be handled.
    for (const QSize size : {QSize(700, 500), QSize(1600, 1000)}) {
        main->resize(size);
        QTest::qWait(1);
    }

    press(roster->salariesButton());
    settle();
    // The purse may go below zero: 1000 - 6000 = -5000, while the NPC's cash rises from 50 to
    // 6050.
    EXPECT_EQ(campaign()->commonCredits, -5000);
    EXPECT_EQ(npc().cash, 6050);
    EXPECT_EQ(view->session().displayedFeedback(),
              "Paid Cr" + TextServices::formatInteger(6000) + " in overdue NPC salaries.");
    EXPECT_FALSE(roster->salariesButton()->isEnabled());
    auto* credits = view->findChild<CampaignCreditsGroup*>();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->creditsField()->text().toStdString(), TextServices::formatInteger(-5000));

    press(roster->trainingButton());
    EXPECT_TRUE(npc().pendingEDUCheck);
    EXPECT_EQ(view->session().displayedFeedback(), "Added 1 week of training progress for all players.");
    press(roster->resetButton());
    EXPECT_EQ(campaign()->maintenanceAccruedMonth, tradeMonthIndex(campaign()->date));
    EXPECT_EQ(view->session().displayedFeedback(), "Reset all accrual markers to the current month.");

    // Export, delete the campaign (confirmed), import the file back.
    const auto file = root / "spin-backup.json";
    // The answer for the file dialog has to be set before the action that asks for it; the
    // confirmations below work the same way.
    dialogs.choosePath(file);
    QMenu* menu = credits->actionsButton()->menu();
    // The export action is found by its position, second in the menu, so reordering that menu
    // breaks this step.
    menu->actions()[1]->trigger();
    settle();
    ASSERT_TRUE(std::filesystem::exists(file));
    dialogs.confirmWith(true);
    press(view->deleteCampaignButton());
    settle();
    EXPECT_EQ(campaign(), nullptr);
    dialogs.choosePath(file);
    press(view->importBackupButton());
    settle();
    // The lookup uses the original ID, so finding the campaign shows that the import kept its
    // identity as well as its contents.
    ASSERT_NE(campaign(), nullptr);
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), "SPIN");
    EXPECT_EQ(campaign()->commonCredits, -5000);
    EXPECT_EQ(campaign()->players.size(), 1u);

    // Remove the player, confirmed: the Traveller stays.
    view = show();
    ASSERT_NE(view, nullptr);
    auto* row = view->findChild<CampaignPlayerRow*>();
    ASSERT_NE(row, nullptr);
    dialogs.confirmWith(true);
    row->onRemove();
    QTest::qWait(5);
    settle();
    EXPECT_TRUE(campaign()->players.empty());
    EXPECT_NE(app->manager().current()->find<Traveller>(npcID), nullptr);
    roster = view->findChild<CampaignRosterSection*>();
    EXPECT_TRUE(roster->missingRolesCaption()->text().contains("Medic"));
    bool askedRemove = false;
    // The list also holds the earlier question about deleting the campaign, so the loop looks for
    // a match anywhere in it.
    for (const auto& asked : dialogs.asked)
        askedRemove = askedRemove || (asked.title == "Remove Player" && asked.button == "Remove");
    EXPECT_TRUE(askedRemove);
}

}  // namespace
}  // namespace orv
