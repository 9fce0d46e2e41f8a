// The campaign screen in windows 1,200 and 1,000 pixels wide: a long campaign name takes a line of
// its own rather than being cut short beside the ship picker, without a ship the jump row's
// warning wraps inside the travel column instead of running past its edge, no row is wider than
// the screen, and Tab walks the time buttons in the order they stand.

#include "core/app/Destination.h"
#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/ElidedText.h"
#include "ui/app/MainWindow.h"
#include "ui/campaign/CampaignControlsPanel.h"
#include "ui/campaign/CampaignLine.h"
#include "ui/campaign/CampaignTravelRows.h"
#include "ui/campaign/CampaignView.h"
#include "ui/campaign/TimeButtonsView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace orv {
namespace {

struct CampaignLayoutApp : testing::AppTestBase {
    CampaignLayoutApp() : AppTestBase("orv-campaign-layout") {}
    CampaignView* view = nullptr;

    void open(const std::string& name, int width) {
        const Uuid universeID = Uuid::random();
        UniverseStorage storage(root / "docs", scheduler, log);
        auto universe = VelmariUniverse::make();
        universe->setId(universeID);
        universe->setName("Here");
        ASSERT_TRUE(storage.save(*universe));
        settings.setString(UniverseManager::kLastUniverseIDKey, universeID.toString());
        ASSERT_NO_FATAL_FAILURE(startApp());
        Campaign c;
        c.name = name;
        c.code = "LONG";
        c.universeID = universeID;
        {
            auto scope = app->gamemastering().beginEdit();
            ASSERT_TRUE(app->gamemastering().insert(std::move(c)));
            app->gamemastering().setSelectedCampaignCode("LONG");
        }
        settle();
        main->resize(width, 800);
        main->show();
        main->controlView()->model().select(Destination::of(Destination::Kind::campaign));
        view = qobject_cast<CampaignView*>(main->controlView()->detailScreen());
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();  // the line settles after its first width
    }
};

// Whether `label` has the room to show all of its text.
bool showsWhole(const QLabel* label) {
    if (label->wordWrap())
        return label->height() >= label->heightForWidth(label->width());
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
}

TEST_F(CampaignLayoutApp, ALongNameTakesItsOwnLineAndTheNoShipWarningWraps) {
    ASSERT_NO_FATAL_FAILURE(open("The Long Voyage of the Beowulf", 1200));
    CampaignLine* line = view->campaignLine();
    EXPECT_TRUE(line->nameAbove());
    EXPECT_FALSE(line->name()->isElided());
    EXPECT_GT(line->shipPicker()->geometry().top(), line->name()->geometry().bottom());

    auto* rows = view->findChild<CampaignTravelRows*>();
    ASSERT_NE(rows, nullptr);
    QLabel* warning = rows->noShipText();
    ASSERT_TRUE(warning->isVisible());
    EXPECT_TRUE(showsWhole(warning));
    // Its right edge stays inside the column that holds it.
    const QWidget* column = warning->parentWidget()->parentWidget();
    EXPECT_LE(warning->mapTo(column, warning->rect().topRight()).x(), column->width());

    // A small window: the clock and travel columns stand one above the other, the notes' buttons
    // go below their title, and nothing is wider than the screen.
    for (const int width : {1200, 1000}) {
        SCOPED_TRACE(width);
        main->resize(width, 700);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_LE(view->widget()->width(), view->viewport()->width());
        EXPECT_TRUE(showsWhole(warning));
    }

    // Tab walks the time buttons row by row: the clock steps, the advances, the timed actions.
    auto* panel = view->findChild<CampaignControlsPanel*>();
    ASSERT_NE(panel, nullptr);
    TimeButtonsView* times = panel->timeButtons();
    std::vector<QWidget*> expected(times->stepButtons().begin(), times->stepButtons().end());
    expected.insert(expected.end(), times->advanceButtons().begin(), times->advanceButtons().end());
    expected.insert(expected.end(), {times->takeOffButton(), times->astrogationButton(), times->brokerButton(),
                                     times->cargoButton()});
    QWidget* at = expected.front();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        at = at->nextInFocusChain();
        EXPECT_EQ(at, expected[i]) << i;
    }

    // A window wide enough keeps the name beside the ship picker.
    main->resize(2400, 800);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(line->nameAbove());
    EXPECT_FALSE(line->name()->isElided());
    EXPECT_TRUE(showsWhole(warning));
}

}  // namespace
}  // namespace orv
