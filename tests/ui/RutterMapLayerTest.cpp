// A rutter created in the running application's Rutters tool is drawn on the star map, and goes
// from it when deleted.

#include "core/map/scene/MapScene.h"
#include "core/map/scene/StarMapSession.h"
#include "core/model/HexLayout.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/RecordListScreen.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/StarMapOverlays.h"
#include "ui/map/StarMapView.h"
#include "ui/regions/HexPositionFieldsView.h"
#include "ui/travel/RutterEditingView.h"
#include "ui/travel/RuttersView.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <variant>

namespace orv {
namespace {

// Column and row are global here; HexLayout turns them into sector and hex. The system gets one
// star with one world, marked as its main world.
HexData systemAt(std::int64_t column, std::int64_t row, const std::string& name) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = HexLayout::coordinatesFromGlobal(column, row);
    h.starSystem.id = Uuid::random();
    h.starSystem.name = name;
    h.starSystem.velmaris = true;
    h.starSystem.surveyed = true;
    Star star;
    star.id = Uuid::random();
    WorldData main;
    main.id = Uuid::random();
    main.name = name;
    main.mainWorld = true;
    main.uwp.size = 7;
    star.worlds = {main};
    h.starSystem.stars = {star};
    return h;
}

struct RutterMapLayer : testing::AppTestBase {
    RutterMapLayer() : AppTestBase("orv-ui-rutter-map") {}

    void SetUp() override {
        TextServices::setLocale("en_US");
        ASSERT_NO_FATAL_FAILURE(startApp());
        main->resize(1200, 800);
        Faction navy;
        navy.name = "Navy";
        universe().setFactions({navy});
        // The rutter form offers no fields while the universe has no faction, so one is put in
        // along with the two end systems.
        universe().setData({regina, efate});
    }
    VelmariUniverse& universe() { return *app->manager().current(); }
    QWidget* select(Destination::Kind kind) {
        main->controlView()->model().select(Destination::of(kind));
        return main->controlView()->detailScreen();
    }
    // The rutter lines the map draws now.
    std::size_t rutterLines() {
        auto* map = qobject_cast<StarMapView*>(select(Destination::Kind::starmap));
        // EXPECT and a plain return are used because gtest's ASSERT macros need a function that
        // returns void.
        EXPECT_NE(map, nullptr);
        if (!map)
            return 0;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        map->overlays()->beep = [] {};
        map->overlays()->selectionSound = [] {};
        // A frame is drawn before the scene is read, so the count reflects the universe as it is
        // at this call.
        map->canvas()->grabFrame();
        std::size_t lines = 0;
        // The generic lambda reads role from each kind of scene item, so a new kind without that
        // member stops this from compiling.
        for (const SceneItem& item : map->session().scene().items())
            std::visit([&](const auto& p) { lines += p.role == SceneRole::rutterLine ? 1 : 0; }, item);
        return lines;
    }
    // Replaces the number in both steppers and commits each with Return. The sector is not typed,
    // so the hex must lie in the sector the form already shows. A failed ASSERT leaves this
    // function alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    static void type(HexPositionFieldsView* fields, const GalacticCoordinates& at) {
        for (auto [field, value] : {std::pair{fields->columnField(), at.column}, std::pair{fields->rowField(), at.row}}) {
            QLineEdit* edit = field->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::number(value));
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    HexData regina = systemAt(0, 0, "Regina");
    HexData efate = systemAt(4, 2, "Efate");
};

TEST_F(RutterMapLayer, ACreatedRutterIsDrawnOnTheMapAndGoesWhenDeleted) {
    // The count before there is a rutter is the baseline. The call also leaves the star map
    // selected, so the rutters screen is selected after it.
    EXPECT_EQ(rutterLines(), 0u);

    auto* rutters = qobject_cast<RuttersView*>(select(Destination::Kind::rutters));
    ASSERT_NE(rutters, nullptr);
    auto* form = qobject_cast<RutterEditingView*>(rutters->screen()->detail());
    ASSERT_NE(form, nullptr);
    main->activateWindow();
    // Keyboard focus takes effect only in the active window, and the keys below depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    form->factionPicker()->setFocus();
    QTest::keyClick(form->factionPicker(), Qt::Key_Down);
    ASSERT_EQ(form->factionPicker()->currentText(), "Navy");
    ASSERT_NO_FATAL_FAILURE(type(form->startFields(), regina.coordinates));
    ASSERT_NO_FATAL_FAILURE(type(form->endFields(), efate.coordinates));
    form->saveButton()->setFocus();
    QTest::keyClick(form->saveButton(), Qt::Key_Space);
    ASSERT_EQ(universe().rutters().size(), 1u);
    EXPECT_EQ(universe().rutters()[0].start, regina.coordinates);
    EXPECT_EQ(universe().rutters()[0].end, efate.coordinates);

    // A lower bound keeps the test independent of how many scene items one rutter is drawn with.
    EXPECT_GE(rutterLines(), 1u);
    // The rutter is removed from the universe while the star map is still the selected screen, so
    // the map has to follow the change itself.
    universe().remove<Rutter>(universe().rutters()[0].id);
    EXPECT_EQ(rutterLines(), 0u);
}

}  // namespace
}  // namespace orv
