/*
 * Drives the system generator screen inside the running application with key presses, clicks and
 * direct widget calls, then checks the widgets, the current universe, its saved file and the star
 * map's scene. The fixture starts the application, selects the generator and finds controls by
 * accessible name or text, always through the main window's current detail screen. The order of
 * steps matters: the hex and name are entered before generating, edits go into the preview, and
 * the commit button stores the result. That commit also ends the free choice of tech level scale,
 * so the scale test makes its switch checks first.
 */
#include "ui/generation/SystemGeneratorView.h"

#include "core/map/scene/StarMapSession.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/MainWindow.h"
#include "ui/app/NumberStepper.h"
#include "ui/map/StarMapView.h"
#include "ui/systems/WorldEditPanel.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace orv {
namespace {

struct GeneratorScreen : testing::AppTestBase {
    GeneratorScreen() : AppTestBase("orv-ui-generator") {}

    void SetUp() override {
        TextServices::setLocale("en_US");
        ASSERT_NO_FATAL_FAILURE(startApp());
        select(Destination::Kind::generator);
    }
    void select(Destination::Kind kind) {
        main->controlView()->model().select(Destination::of(kind));
        QCoreApplication::processEvents();  // the screen's first roll runs after it is shown
    }
    // Null whenever the detail pane shows another screen, as after selecting the star map. The
    // lookups below dereference the result, so they work only while the generator is selected.
    SystemGeneratorView* screen() {
        return qobject_cast<SystemGeneratorView*>(main->controlView()->detailScreen());
    }
    VelmariUniverse& universe() { return *app->context().manager->current(); }
    // The match is exact and the first hit wins. A renamed control gives null, which type() and
    // the direct uses below don't check for.
    template <class W>
    W* named(const QString& accessibleName) {
        for (W* w : screen()->findChildren<W*>())
            if (w->accessibleName() == accessibleName)
                return w;
        return nullptr;
    }
    QCheckBox* toggle(const QString& text) {
        for (QCheckBox* box : screen()->findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        return nullptr;
    }
    // Selecting the old text first makes the new text replace it, and Return commits the entry.
    // Without Return the column could still read 33 instead of the corrected 32.
    void type(NumberStepper* field, const QString& text) {
        QLineEdit* edit = field->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString hexText() {
        for (ElidedText* label : screen()->findChildren<ElidedText*>())
            if (label->text().startsWith("HEX: "))
                return label->text();
        return {};
    }
};

TEST_F(GeneratorScreen, ChooseAHexGenerateEditTheMainWorldSaveAndFindItOnTheMapAndInTheFile) {
    ASSERT_NE(screen(), nullptr);
    ASSERT_NE(screen()->worldEditor(), nullptr) << "the screen opens on a rolled system";
    EXPECT_EQ("Save", screen()->commitButton()->text());

    // The hex: a column past the sector's edge is pulled back, a negative sector reads as a letter.
    type(named<NumberStepper>("Column"), "33");
    type(named<NumberStepper>("Row"), "7");
    named<NumberStepper>("Sector X")->stepBy(-1);
    EXPECT_EQ("32", named<NumberStepper>("Column")->findChild<QLineEdit*>()->text());
    // A for sector X -1, 0 for sector Y, then column 32 and row 7 padded to two digits: A0-3207.
    EXPECT_EQ("HEX: A0-3207", hexText());
    QTest::keyClicks(named<QLineEdit>("System Name"), "Zarushagar Prime");

    QTest::mouseClick(screen()->generateButton(), Qt::LeftButton);
    WorldEditPanel* editor = screen()->worldEditor();
    ASSERT_NE(editor, nullptr);

    // The referee edits the main world in the preview.
    QToolButton* starport = nullptr;
    for (QToolButton* b : editor->findChildren<QToolButton*>())
        if (b->accessibleName() == "Edit Starport")
            starport = b;
    ASSERT_NE(starport, nullptr);
    // The menu is never opened here, so its signal is sent by hand. Slots connected to it run
    // before the actions are read.
    Q_EMIT starport->menu()->aboutToShow();
    QAction* excellent = nullptr;
    for (QAction* a : starport->menu()->actions())
        if (a->text() == "A: Excellent")
            excellent = a;
    ASSERT_NE(excellent, nullptr);
    excellent->trigger();
    // No Return follows, so the commit must pick up the name as typed. The text isn't selected
    // first either, and the later check wants exactly "Prime", so no earlier name may remain in
    // the field.
    QTest::keyClicks(editor->findChild<QLineEdit*>(), "Prime");

    QTest::mouseClick(screen()->commitButton(), Qt::LeftButton);
    EXPECT_EQ("Replace", screen()->commitButton()->text());

    const GalacticCoordinates at{-1, 0, 32, 7};
    const HexData* stored = universe().hexDataAt(at);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ("Zarushagar Prime", stored->starSystem.name);
    const auto world = stored->starSystem.mainWorld();
    ASSERT_TRUE(world);
    EXPECT_EQ(Starport::typeA, world->uwp.starport);
    EXPECT_EQ("Prime", world->name);

    // Saved at once: the file holds the edited system.
    const auto reloaded = loadUniverseFile(universe().storage()->universeFileURL(universe().id()));
    ASSERT_TRUE(reloaded) << reloaded.error();
    const HexData* inFile = (*reloaded)->hexDataAt(at);
    ASSERT_NE(inFile, nullptr);
    // Compares the whole hex, so a field lost in writing or reading fails here even if the name
    // and starport survive.
    EXPECT_EQ(*stored, *inFile);

    // And the star map draws it with its name.
    select(Destination::Kind::starmap);
    // From here on screen() gives null, because the map has taken the generator's place in the
    // detail pane.
    auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
    ASSERT_NE(map, nullptr);
    map->session().setViewSize(800, 600);
    const MapScene& scene = map->session().buildFrame(std::nullopt, MapColors::groupLocation);
    std::vector<std::string> names;
    for (const SceneItem& item : scene.items())
        if (const auto* text = std::get_if<SceneText>(&item); text && text->role == SceneRole::systemName)
            names.push_back(TextServices::uppercased(text->text));  // populous worlds' names are upper case
    // Comparing the full list also fails on a second system or a name drawn twice. Uppercasing
    // beforehand keeps the result independent of the rolled population.
    EXPECT_EQ(std::vector<std::string>{"ZARUSHAGAR PRIME"}, names);
}

TEST_F(GeneratorScreen, StarOptionsEnableEachOtherAndTheScaleSwitchOffersItsLevels) {
    QCheckBox* randomStar = toggle("Random star");
    QCheckBox* binary = toggle("Binary");
    QCheckBox* randomLuminosity = toggle("Random Luminosity");
    QComboBox* spectral = named<QComboBox>("Spectral Type");
    ASSERT_TRUE(randomStar && binary && randomLuminosity && spectral);
    // The starting state has the random roll on. One click on it must flip all three dependent
    // controls.
    EXPECT_TRUE(binary->isEnabled());
    EXPECT_FALSE(randomLuminosity->isEnabled());
    EXPECT_FALSE(spectral->isEnabled());
    randomStar->click();
    EXPECT_FALSE(binary->isEnabled());
    EXPECT_TRUE(randomLuminosity->isEnabled());
    EXPECT_TRUE(spectral->isEnabled());

    // An empty universe: the switch shows, and turning it off offers the Traveller levels.
    QCheckBox* swn = toggle("SWN");
    ASSERT_NE(swn, nullptr);
    EXPECT_TRUE(swn->isVisible());
    QComboBox* levels = named<QComboBox>("Max TL");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(8, levels->count());
    swn->click();
    EXPECT_EQ(23, levels->count());
    EXPECT_EQ("TL15", levels->currentText());
    // The column takes the width of the longer heading the switch sets: nothing of it is cut.
    QCoreApplication::processEvents();
    QLabel* heading = nullptr;
    for (QLabel* label : screen()->findChildren<QLabel*>())
        if (label->text() == "Tech Level (Traveller)")
            heading = label;
    ASSERT_NE(heading, nullptr);
    // The width is read only after pending events have run, since the new heading text changes the
    // layout through them.
    EXPECT_GE(heading->width(), heading->sizeHint().width());

    // Once a system is stored the scale is locked.
    QTest::mouseClick(screen()->generateButton(), Qt::LeftButton);
    QTest::mouseClick(screen()->commitButton(), Qt::LeftButton);
    // The switch is hidden, not destroyed, so the pointer found earlier still serves.
    EXPECT_FALSE(swn->isVisible());
    bool locked = false;
    // Visibility counts as well as text, since a hidden label with the same words would prove
    // nothing to the user.
    for (QLabel* label : screen()->findChildren<QLabel*>())
        locked = locked || (label->text() == "Locked to Traveller" && label->isVisible());
    EXPECT_TRUE(locked);
    EXPECT_NE(nullptr, toggle("Imperium")) << "the universe is now on the Traveller scale";
}

TEST_F(GeneratorScreen, AtTheDefaultWindowWidthNothingIsCutOrScrolledSideways) {
    main->resize(1200, 800);
    main->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();  // the layouts after the first roll
    ASSERT_NE(screen(), nullptr);
    auto* scroll = screen()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Guards the test itself: in a wider pane the header would fit on one line, and the checks
    // below would pass without trying the narrow case.
    ASSERT_LT(scroll->viewport()->width(), 1000) << "the detail pane must be narrower than the header's one line";
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    // The header's texts and the options' headings show whole (the scale's heading on either
    // scale); the world panel's rows are its own.
    for (QLabel* label : screen()->findChildren<QLabel*>()) {
        // Wrapped labels are skipped because their text may span several lines, so its one-line
        // width isn't what they need.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            screen()->worldEditor()->isAncestorOf(label))
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // Maps the label's right edge into the scrolled content. A label at x 700 that is 350 wide
        // ends at 1050 and would fail in a viewport 980 wide.
        EXPECT_GE(scroll->viewport()->width(), label->mapTo(scroll->widget(), QPoint(label->width(), 0)).x());
    }
}

}  // namespace
}  // namespace orv
