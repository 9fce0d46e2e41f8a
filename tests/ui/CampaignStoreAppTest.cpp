// The campaign store in the running application: read at start-up beside the universe, the
// selected campaign's place outlined on the star map, the selection following a switch of
// universe, and the quit writing what was still to be written.

#include "core/campaign/CampaignList.h"
#include "core/campaign/Gamemastering.h"
#include "core/map/scene/StarMapSession.h"
#include "core/util/JsonWriter.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "support/AppTestBase.h"
#include "support/TempFolder.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/StarMapView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::TempFolder;

const GalacticCoordinates kHere{0, 0, 5, 7};
const GalacticCoordinates kThere{0, 0, 12, 3};

HexData systemAt(const GalacticCoordinates& at) {
    HexData hex;
    hex.coordinates = at;
    hex.starSystem.name = "Regina";
    return hex;
}

std::string campaignObject(const char* code, const Uuid& universe, const GalacticCoordinates& at) {
    JsonWriter hex(JsonWriter::KeyOrder::AsWritten);
    writeJson(hex, systemAt(at));
    return R"({"id": ")" + Uuid::random().toString() + R"(", "name": "Campaign )" + code + R"(", "code": ")" + code +
           R"(", "created": "2024-05-06T07:08:09Z", "date": {"id": ")" + Uuid::random().toString() +
           R"(", "day": 1, "year": 1105, "hour": 0, "minute": 0}, "universeID": ")" + universe.toString() +
           R"(", "hex": )" + *hex.finish() + "}";
}

// Each test prepares the folders, then starts the application once: its task runner does not
// outlive a first application.
struct CampaignApp : testing::AppTestBase {
    CampaignApp() : AppTestBase("orv-campaign-app") {}
    // A universe file with one system, as an earlier run left it.
    void saveUniverse(const Uuid& id, const std::string& name, const GalacticCoordinates& at) {
        UniverseStorage storage(root / "docs", scheduler, log);
        auto universe = VelmariUniverse::make();
        universe->setId(id);
        universe->setName(name);
        universe->setData({systemAt(at)});
        ASSERT_TRUE(storage.save(*universe));
    }
    std::string listFile() { return TempFolder::read(root / "data/OV_campaigns.json"); }
    std::string codeFile() { return TempFolder::read(root / "data/OV_selectedCampaignCode.txt"); }
    // How many outlines of the campaign's place the star map draws now.
    std::size_t outlines() {
        auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
        if (!map || !map->canvas())
            return 0;
        (void)map->canvas()->grabFrame();
        std::size_t n = 0;
        for (const SceneItem& item : map->session().scene().items())
            std::visit([&](const auto& part) { n += part.role == SceneRole::campaignLocation; }, item);
        return n;
    }
};

TEST_F(CampaignApp, TheSelectionIsOutlinedAndFollowsASwitchOfUniverseAndTheQuitWritesWhatWaits) {
    // Two universes, each with a system, the first open last.
    const Uuid here = Uuid::random();
    const Uuid there = Uuid::random();
    ASSERT_NO_FATAL_FAILURE(saveUniverse(here, "Here", kHere));
    ASSERT_NO_FATAL_FAILURE(saveUniverse(there, "There", kThere));
    settings.setString(UniverseManager::kLastUniverseIDKey, here.toString());
    // A list on disk, written by hand: one campaign in each universe, the first selected.
    TempFolder::write(root / "data/OV_campaigns.json",
                      "[" + campaignObject("HERE", here, kHere) + "," + campaignObject("THERE", there, kThere) + "]");
    TempFolder::write(root / "data/OV_selectedCampaignCode.txt", "HERE");
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_TRUE(app->gamemastering().loaded());
    ASSERT_EQ(app->gamemastering().campaigns().size(), 2u) << app->gamemastering().lastError().value_or("");
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), "HERE");
    EXPECT_EQ(app->manager().current()->id(), here);
    EXPECT_EQ(outlines(), 1u);
    EXPECT_EQ(listFile().find("[\n"), std::string::npos);  // nothing written at start-up

    // The switch selects the campaign set there and rewrites both files in one write.
    int writes = 0;
    ScopedConnection counted = app->gamemastering().saved.connect([&](const CampaignSaveOutcome&) { ++writes; });
    main->controlView()->universeMenu().switchTo(there);
    finishOpening();
    settle();
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), "THERE");
    EXPECT_EQ(app->gamemastering().selectedLocation(there), kThere);
    EXPECT_EQ(codeFile(), "THERE");
    EXPECT_TRUE(listFile().starts_with("[\n  {\n"));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(outlines(), 1u);

    // An edit whose write has not run when the application quits is on disk after it.
    const Uuid edited = app->gamemastering().selectedCampaign()->id;
    ASSERT_TRUE(app->gamemastering().edit(edited, [](Campaign& c) { c.commonCredits = 4200; }));
    ASSERT_FALSE(app->gamemastering().latestWrittenRequest() == app->gamemastering().latestSaveRequest());
    app->quit();
    for (int i = 0; i < 50 && !tasks.isShutDown(); ++i) {
        QCoreApplication::processEvents();
        settle();
    }
    ASSERT_TRUE(tasks.isShutDown());
    app.reset();
    auto read = decodeCampaignList(listFile(), CampaignReading{});
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->campaigns.size(), 2u);
    EXPECT_EQ(read->campaigns[1].commonCredits, 4200);
    EXPECT_EQ(codeFile(), "THERE");
}

TEST_F(CampaignApp, TheCampaignFilesAreReadBesideTheUniverseAndViewsWaitForThem) {
    TempFolder::write(root / "data/OV_campaigns.json", "[" + campaignObject("A", Uuid::random(), kHere) + "]");
    app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks, dialogs,
                                        log);
    main = app->start();
    // Both reads wait on workers; nothing of the campaigns is there yet.
    EXPECT_FALSE(app->gamemastering().loaded());
    EXPECT_TRUE(app->gamemastering().campaigns().empty());
    finishOpening();
    EXPECT_TRUE(app->gamemastering().loaded());
    EXPECT_EQ(app->gamemastering().campaigns().size(), 1u);
    EXPECT_EQ(app->gamemastering().selectedCampaignCode(), std::nullopt);
    EXPECT_TRUE(log.contains("No selected campaign code file found on disk"));
}

}  // namespace
}  // namespace orv
