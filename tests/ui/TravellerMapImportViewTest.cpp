/*
 * Runs sector imports from the form against a local HTTP server and checks the messages, the
 * universe's contents and the star map frame built from them. The fixture fills the server with
 * prepared answers and stores its address in the settings before the application starts, then
 * selects the import screen. A click or Return only begins an import; drain() runs the scheduled
 * work to its end, so results are checked after it.
 */
#include "core/map/scene/StarMapSession.h"
#include "core/sectors/TravellerMapClient.h"
#include "core/sectors/TravellerMapImportSession.h"
#include "core/universe/UniverseManager.h"
#include "support/AppTestBase.h"
#include "support/LocalHttpServer.h"
#include "support/RunUntilIdle.h"
#include "support/TravellerMapFixture.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WrappingText.h"
#include "ui/map/StarMapView.h"
#include "ui/sectors/TravellerMapImportView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orv {
namespace {

using testing::LocalHttpServer;
using testing::TravellerMapFixture;

// Scene items are variants, so the role is read by a generic visitor, which compiles as long as
// each alternative has a `role` member.
std::size_t countOf(const MapScene& scene, SceneRole role) {
    std::size_t n = 0;
    for (const SceneItem& item : scene.items())
        n += std::visit([role](const auto& i) { return i.role == role ? 1 : 0; }, item);
    return n;
}

struct TravellerMapScreenFixture : testing::AppTestBase {
    TravellerMapScreenFixture() : AppTestBase("orv-ui-tmap") {}

    LocalHttpServer server;

    void SetUp() override {
        TravellerMapFixture::serveAll(server);
        // Stored ahead of startApp(), so that the importer asks the local server from its first
        // request.
        settings.setString(TravellerMapImporter::kBaseAddressSettingKey, server.baseAddress());
        ASSERT_NO_FATAL_FAILURE(startApp());
        main->controlView()->model().select(Destination::of(Destination::Kind::importTravellerMap));
    }
    TravellerMapImportView* screen() {
        return qobject_cast<TravellerMapImportView*>(main->controlView()->detailScreen());
    }
    UniverseManager& manager() { return *app->context().manager; }
    // The button's accessible name changes while an import runs, so either name is accepted. Null
    // if neither is found.
    QPushButton* importButton() {
        for (auto* b : screen()->findChildren<QPushButton*>())
            if (b->accessibleName() == "Import" || b->accessibleName() == QStringLiteral("Importing\u2026"))
                return b;
        return nullptr;
    }
    QCheckBox* toggle(const QString& text) {
        for (auto* c : screen()->findChildren<QCheckBox*>())
            if (c->text() == text)
                return c;
        return nullptr;
    }
    void drain() { testing::runUntilIdle(scheduler, tasks); }
    QStringList shownMessages() {
        QStringList texts;
        for (auto* text : screen()->findChildren<WrappingText*>())
            if (text->isVisibleTo(screen()))
                texts << text->text();
        return texts;
    }
};

TEST_F(TravellerMapScreenFixture, ImportsASectorIntoTheOpenUniverse) {
    ASSERT_NE(screen(), nullptr);
    QPushButton* import = importButton();
    ASSERT_NE(import, nullptr);
    EXPECT_FALSE(import->isEnabled());  // no name yet

    auto* name = screen()->findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "   ");
    EXPECT_FALSE(import->isEnabled());  // blanks only
    QTest::keyClicks(name, "Fixture Marches");
    EXPECT_TRUE(import->isEnabled());

    QTest::mouseClick(import, Qt::LeftButton);
    // Checked before drain(), while the requests are still open: the click alone must put the form
    // into its busy state.
    EXPECT_TRUE(screen()->session().isImporting());
    EXPECT_FALSE(import->isEnabled());
    EXPECT_EQ(import->accessibleName(), QStringLiteral("Importing\u2026"));
    drain();

    EXPECT_EQ(shownMessages(), QStringList{"6 worlds, 3 routes, 2 regions, 4 labels; created 5 factions."});
    EXPECT_TRUE(import->isEnabled());
    const auto& universe = *manager().current();
    // These sizes have to agree with the message: 6 worlds, 3 routes stored as rutters, and 2
    // regions, in one sector.
    EXPECT_EQ(universe.data().size(), 6u);
    EXPECT_EQ(universe.rutters().size(), 3u);
    EXPECT_EQ(universe.regions().size(), 2u);
    EXPECT_EQ(universe.sectors().size(), 1u);

    // The star map draws what came in.
    main->controlView()->model().select(Destination::of(Destination::Kind::starmap));
    auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
    ASSERT_NE(map, nullptr);
    // Sets the size that the frame is built for, without relying on the layout of a shown window.
    map->session().setViewSize(1200, 900);
    drain();  // the region outlines are traced off the main thread
    const MapScene& scene = map->session().buildFrame(std::nullopt, MapColors::groupLocation);
    EXPECT_EQ(countOf(scene, SceneRole::systemName), 6u);
    // Lower bounds for lines and outlines, whose number of scene items may differ from the number
    // of records; the names are counted exactly.
    EXPECT_GE(countOf(scene, SceneRole::rutterLine), 2u);
    EXPECT_GE(countOf(scene, SceneRole::regionOutline), 2u);
}

TEST_F(TravellerMapScreenFixture, TheFormShowsWhatTheChoicesAllow) {
    ASSERT_NE(screen(), nullptr);
    QCheckBox* overwrite = toggle("Overwrite existing hexes");
    ASSERT_NE(overwrite, nullptr);
    EXPECT_TRUE(overwrite->isVisibleTo(screen()));
    // Clicks near the left edge, on the box itself. The default is the widget's centre, which can
    // lie outside the part that a QCheckBox reacts to when it is stretched wide.
    QTest::mouseClick(toggle("Worlds"), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_FALSE(overwrite->isVisibleTo(screen()));
    EXPECT_FALSE(screen()->session().form().importWorlds);

    QLabel* note = nullptr;
    for (auto* label : screen()->findChildren<QLabel*>())
        if (label->text().startsWith("The Interstellar Wars milieu"))
            note = label;
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisibleTo(screen()));
    auto pickers = screen()->findChildren<QComboBox*>();
    // Guards the fixed positions used below: the subsector picker is first, the milieu picker
    // second.
    ASSERT_EQ(pickers.size(), 2);
    QComboBox* milieu = pickers[1];
    EXPECT_EQ(milieu->currentText(), "M1105");
    milieu->setCurrentIndex(0);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice by the user, so the
    // test sends it itself.
    Q_EMIT milieu->activated(0);
    EXPECT_EQ(screen()->session().form().milieu, "IW");
    EXPECT_TRUE(note->isVisibleTo(screen()));

    QComboBox* subsector = pickers[0];
    // "Whole sector" and the 16 subsectors A to P. With A at index 1, index 3 is "C".
    EXPECT_EQ(subsector->count(), 17);
    EXPECT_EQ(subsector->itemText(0), "Whole sector");
    subsector->setCurrentIndex(3);
    Q_EMIT subsector->activated(3);
    EXPECT_EQ(screen()->session().form().subsector, "C");

    // Replaces the prepared answer, so that the name lookup fails and the form has to show the
    // message for an unknown sector.
    server.serve("/api/coordinates", {404, ""});
    QTest::keyClicks(screen()->findChild<QLineEdit*>(), "Nowhere");
    QTest::keyClick(screen()->findChild<QLineEdit*>(), Qt::Key_Return);  // Return imports too
    drain();
    EXPECT_EQ(
        shownMessages(),
        QStringList{QStringLiteral("Couldn't find a sector named \u201CNowhere\u201D on Traveller Map.")});
}

}  // namespace
}  // namespace orv
