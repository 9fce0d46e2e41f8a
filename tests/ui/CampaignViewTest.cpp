// The campaign screen in the running application, driven by the keyboard: three campaigns in
// two universes; choosing one of the other universe opens it and migrates its legacy players;
// each campaign keeps its own feedback; the bar steps back through five messages; a ship is
// linked and opened in the designer; the section switches outlive the screen.

#include "core/app/Destination.h"
#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/designer/DefaultShipDesign.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "support/AppTestBase.h"
#include "support/TempFolder.h"
#include "ui/app/ControlView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/WindowRegistry.h"
#include "ui/campaign/CampaignFeedbackBar.h"
#include "ui/campaign/CampaignLine.h"
#include "ui/campaign/CampaignPicker.h"
#include "ui/campaign/CampaignView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::TempFolder;

// Walks the campaign screen of a started application through one long scenario, checking widgets
// against the campaign store and the open universe. The fixture writes two universes and a
// hand-made campaign list to disk, then starts the application, which reads them. The test then
// presses buttons and lets pending work finish before looking at the outcome. Choosing a campaign
// can replace the open universe, and the feedback bar, ship picker and section switches are
// checked against the campaign chosen at that point. Each stage therefore depends on the selection
// left by the one before.
std::string campaignObject(const std::string& code, const std::string& name, const Uuid& universe,
                           const std::string& more = "") {
    // The extra text lands directly after the universe id, so it must be empty or begin with a
    // comma. Nothing is escaped, so a quote or backslash in the name or code would break the JSON.
    // The ids are random, so two calls never describe the same campaign.
    return R"({"id": ")" + Uuid::random().toString() + R"(", "name": ")" + name + R"(", "code": ")" + code +
           R"(", "created": "2024-05-06T07:08:09Z", "date": {"id": ")" + Uuid::random().toString() +
           R"(", "day": 40, "year": 1106, "hour": 8, "minute": 30}, "universeID": ")" + universe.toString() + "\"" +
           more + "}";
}

// The two universe ids are drawn when the fixture is constructed, so the saved universes, the
// settings and the campaign list all agree on them.
struct CampaignViewApp : testing::AppTestBase {
    CampaignViewApp() : AppTestBase("orv-campaign-view") {}
    Uuid here = Uuid::random();
    Uuid there = Uuid::random();

    // The ASSERT macros need a function returning void, and a failure leaves only this function.
    // That is why SetUp wraps its calls in ASSERT_NO_FATAL_FAILURE.
    void saveUniverse(const Uuid& id, const std::string& name) {
        UniverseStorage storage(root / "docs", scheduler, log);
        auto universe = VelmariUniverse::make();
        universe->setId(id);
        universe->setName(name);
        ASSERT_TRUE(storage.save(*universe));
    }
    // Universes, settings and campaign files must all be in place before startApp(), which reads
    // them.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(saveUniverse(here, "Here"));
        ASSERT_NO_FATAL_FAILURE(saveUniverse(there, "There"));
        settings.setString(UniverseManager::kLastUniverseIDKey, here.toString());
        const std::string legacy = R"(, "players": [{"id": ")" + Uuid::random().toString() +
                                   R"(", "name": "Ann", "characterName": "Jax"}])";
        // 200 wide letters can't fit the campaign line, which forces the name to be elided.
        const std::string longName(200, 'W');
        // The order here fixes the picker's indices: 0 is ONE, 1 is TWO, 2 is THREE. ONE and THREE
        // share a universe and TWO lies in the other. THREE has no stored feedback, so its bar
        // should start empty.
        TempFolder::write(root / "data/OV_campaigns.json",
                          "[" + campaignObject("ONE", longName, here, R"(, "lastFeedback": "one's last")") + "," +
                              campaignObject("TWO", "Two", there, legacy + R"(, "lastFeedback": "two's last")") +
                              "," + campaignObject("THREE", "Three", here) + "]");
        TempFolder::write(root / "data/OV_selectedCampaignCode.txt", "ONE");
        ASSERT_NO_FATAL_FAILURE(startApp());
        ASSERT_EQ(app->gamemastering().campaigns().size(), 3u);
    }
    // Gives null when the detail screen is not a campaign view, so callers check the result before
    // using it.
    CampaignView* show() {
        main->controlView()->model().select(Destination::of(Destination::Kind::campaign));
        auto* view = qobject_cast<CampaignView*>(main->controlView()->detailScreen());
        return view;
    }
    // Space activates a button when the key is released, and keyClick sends both the press and the
    // release.
    static void press(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    }
};

// The session, picker and bar are all reached through the first view, so they are used only until
// the test leaves the campaign screen.
TEST_F(CampaignViewApp, ChoosingSwitchingSteppingLinkingAndTheSwitches) {
    CampaignView* view = show();
    ASSERT_NE(view, nullptr);
    CampaignScreenSession& session = view->session();
    CampaignPicker* picker = view->picker();
    ASSERT_EQ(picker->count(), 3);
    EXPECT_TRUE(picker->button(0)->isChecked());
    EXPECT_EQ(view->campaignLine()->name()->toolTip().size(), 200);  // elided, whole in the tool tip
    EXPECT_EQ(view->feedbackBar()->message()->text(), "one's last");
    EXPECT_EQ(session.clock(), (ClockFields{1106, 40, 8, 30}));
    EXPECT_EQ(session.month(), 2);

    // The campaign of the other universe: its universe is read, then its players migrate.
    press(picker->button(1));
    // This state can be seen only before finishOpening() lets the read of the other universe
    // complete.
    EXPECT_EQ(session.availability(), RosterAvailability::loading);
    finishOpening();
    settle();
    EXPECT_EQ(app->manager().current()->id(), there);
    EXPECT_TRUE(picker->button(1)->isChecked());
    ASSERT_EQ(app->manager().current()->travellers().size(), 1u);
    // The legacy player is split in two: the character name Jax becomes a traveller of the
    // universe, while the player's name Ann stays with the campaign.
    EXPECT_EQ(app->manager().current()->travellers()[0].name, "Jax");
    EXPECT_EQ(app->gamemastering().selectedCampaign()->players.at(0).playerName, "Ann");
    EXPECT_EQ(view->feedbackBar()->message()->text(), "two's last");

    // Back and forth, each with its own line.
    press(picker->button(2));
    finishOpening();
    settle();
    EXPECT_EQ(app->manager().current()->id(), here);
    // An empty line shows that the feedback of TWO was not carried over to THREE.
    EXPECT_EQ(view->feedbackBar()->message()->text(), "");
    // Six messages are the latest plus five older ones, so five steps back from message 6 end at
    // message 1, where the button goes dead.
    for (int i = 1; i <= 6; ++i)
        session.post("message " + std::to_string(i));
    CampaignFeedbackBar* bar = view->feedbackBar();
    for (int i = 0; i < 5; ++i)
        press(bar->olderButton());
    EXPECT_EQ(bar->message()->text(), "message 1");
    EXPECT_FALSE(bar->olderButton()->isEnabled());
    press(bar->latestButton());
    EXPECT_EQ(bar->message()->text(), "message 6");
    // ONE lies in the universe that is already open, so there is no opening to wait for. Its line
    // must be untouched by the six messages posted to THREE.
    press(picker->button(0));
    settle();
    EXPECT_EQ(bar->message()->text(), "one's last");
    // A ship linked from the keyboard, then opened in the designer.
    SavedShipDesign record;
    record.shipName = "Beowulf";
    record.design = defaultShipDesign();
    record.design.jumpDriveRating = 2;
    // The saved record is taken back because its id is what the link and the designer window are
    // compared with below.
    record = app->context().shipDesigns->save(record);
    settle();
    QComboBox* ships = view->campaignLine()->shipPicker();
    // One design is saved but the picker has two entries. The first stands for no linked ship,
    // which is why the designer button is disabled and one Down key reaches Beowulf.
    ASSERT_EQ(ships->count(), 2);
    EXPECT_FALSE(view->campaignLine()->designerButton()->isEnabled());
    ships->setFocus();
    QTest::keyClick(ships, Qt::Key_Down);
    settle();
    EXPECT_EQ(app->gamemastering().selectedCampaign()->shipDesignID, record.id);
    // Linking the ship also sets the jump distance, here to the design's jump rating of 2.
    EXPECT_EQ(session.jumpDistance(), 2);
    EXPECT_EQ(ships->currentText(), "Beowulf");
    press(view->campaignLine()->designerButton());
    EXPECT_NE(app->windows().window(windows::shipDesigner, record.id), nullptr);

    // The switches: hidden sections stay hidden on a new screen.
    press(view->sectionToggle(static_cast<int>(CampaignSection::notes)));
    EXPECT_EQ(view->sectionToggle(static_cast<int>(CampaignSection::notes))->text(), "Show Campaign Notes");
    // Going to another screen and back makes show() fetch the view afresh. The label and the
    // session are then both checked, so the hidden state must have been kept outside the first
    // screen.
    main->controlView()->model().select(Destination::of(Destination::Kind::trade));
    CampaignView* again = show();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->sectionToggle(static_cast<int>(CampaignSection::notes))->text(), "Show Campaign Notes");
    EXPECT_FALSE(again->session().isShown(CampaignSection::notes));
}

}  // namespace
}  // namespace orv
