// The trade screen in the running application, with its real task runner: it opens on the
// campaign's world, Generate stores a market that the universe file holds, Regenerate rolls
// only what failed, and Discard takes the market out of the file. Driven by the keyboard.

#include "TradeAppFixture.h"
#include "core/campaign/Gamemastering.h"
#include "core/generation/SystemGenerator.h"
#include "core/trade/screen/TradeSession.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/RandomSource.h"
#include "core/wiki/TravellerWikiService.h"
#include "support/RefusingPort.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtTaskRunner.h"
#include "ui/app/Theme.h"
#include "core/trade/screen/TradeChecksList.h"
#include "core/travellers/Traveller.h"
#include "ui/trade/TradeChecksGroup.h"
#include "ui/trade/TradeHeaderView.h"
#include "ui/trade/TradeInputsPanel.h"
#include "ui/trade/TradePlayerRollsPanel.h"
#include "ui/trade/TradeView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <cmath>
#include <thread>

namespace orv {
namespace {

using testing::processEventsUntil;
using testing::saveGeneratedUniverse;
using testing::TradeApp;
using Step = TradeCheck::Step;

// How well text in `text` reads on `background`: the ratio of their relative luminances, from
// 1 (none) to 21; 4.5 is what small text needs.
double contrast(const QColor& text, const QColor& background) {
    // Each channel is made linear and then weighted; the weights add up to 1, so black gives 0 and
    // white gives 1. White on black is therefore 1.05 / 0.05 = 21.
    const auto luminance = [](const QColor& c) {
        // Takes a channel from 0 to 1: a straight line near black, a power curve above it. A
        // half-bright 0.5 comes out at about 0.21, so averaging the raw values would misjudge mid
        // tones.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // The 0.05 also keeps the divisor above zero: black on black is 0.05 / 0.05 = 1.
    const double a = luminance(text) + 0.05;
    const double b = luminance(background) + 0.05;
    // The lighter colour goes on top whichever argument it is, so the order of the arguments does
    // not matter and the result is never below 1.
    return std::max(a, b) / std::min(a, b);
}

// The steps build on each other in one running application: the market generated first is the one
// regenerated, and what that leaves is discarded. After each step the session is compared with the
// universe file read back, so a change that reaches only the screen or only the disk fails.
TEST_F(TradeApp, OpensOnTheCampaignsWorldGeneratesRegeneratesAndDiscardsByKeyboard) {
    settings.setString(kWikiBaseAddressSettingKey, noWiki.baseAddress() + "/");
    const Uuid id = saveGeneratedUniverse(root / "docs", scheduler, log);
    // Stored before the application is built, so that start() opens this universe without a dialog
    // or a choice; the ID check below confirms it.
    settings.setString(UniverseManager::kLastUniverseIDKey, id.toString());
    app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks, dialogs,
                                        log);
    main = app->start();
    ASSERT_NE(main, nullptr);
    // Opening and loading finish through the event loop. current() is dereferenced straight after,
    // so the wait has to come first.
    ASSERT_TRUE(processEventsUntil([&] { return !app->manager().opening() && app->gamemastering().loaded(); }));
    VelmariUniverse& universe = *app->manager().current();
    ASSERT_EQ(universe.id(), id);

    // A campaign at a world with neighbours, selected.
    ASSERT_EQ(universe.data().size(), 300u);
    const HexData* world = &universe.data()[150];
    Campaign campaign;
    campaign.code = "TRADE";
    campaign.name = "Merchants";
    campaign.universeID = id;
    campaign.hex = *world;
    campaign.date.year = 1105;
    campaign.date.day = 40;
    // The campaign has to be in the list before its code is selected, and selected before the
    // trade screen opens, because the screen takes its world from the selected campaign.
    ASSERT_TRUE(app->gamemastering().insert(campaign).ok());
    app->gamemastering().setSelectedCampaignCode("TRADE");

    main->controlView()->model().select(Destination::of(Destination::Kind::trade));
    // The cast gives null if the control view shows some other screen, which the assertion turns
    // into a failure before the view is used.
    auto* view = qobject_cast<TradeView*>(main->controlView()->detailScreen());
    ASSERT_NE(view, nullptr);
    TradeSession& session = view->session();
    EXPECT_EQ(session.coordinates(), world->coordinates);
    EXPECT_EQ(view->header()->worldMenu()->text().toStdString(), session.worldMenuTitle());
    // isHidden() looks at the widget's own flag and not at whether its ancestors are on screen, so
    // it tests what the view decided even if the window is covered or not shown.
    EXPECT_FALSE(view->noMarketPanel()->isHidden());

    // Generate: the market shows, and the universe file read back holds it.
    QPushButton* generate = view->header()->generateButton();
    ASSERT_TRUE(generate->isEnabled());
    generate->setFocus();
    QTest::keyClick(generate, Qt::Key_Space);
    // Checked before any events are processed here: the key press only starts the generation, and
    // the progress row has to be up while it runs.
    EXPECT_TRUE(session.isGenerating());
    EXPECT_FALSE(view->progressRow()->isHidden());
    ASSERT_TRUE(processEventsUntil([&] { return !session.isGenerating(); }));
    ASSERT_TRUE(session.market());
    EXPECT_FALSE(view->marketSections()->isHidden());
    EXPECT_EQ(generate->text(), "Regenerate Market");
    // A copy, because the regeneration below replaces the session's market and the old checks are
    // still needed for comparison.
    const TradeMarket first = *session.market();
    std::vector<TradeMarket> stored = marketsOnDisk();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], first);

    // Regenerate rolls only the steps whose checks failed: the others keep their checks.
    const TradeSteps toRoll = session.checkedRows();
    // The rows to roll were read before this press, since the new results can change which rows
    // are checked.
    QTest::keyClick(generate, Qt::Key_Space);
    ASSERT_TRUE(processEventsUntil([&] { return !session.isGenerating(); }));
    ASSERT_TRUE(session.market());
    for (Step step : marketSteps()) {
        const TradeCheck* before = firstCheckOf(first, step);
        const TradeCheck* after = firstCheckOf(*session.market(), step);
        // Two kinds of step are passed over: one that was to be rolled again may have a new check,
        // and one with no check in the first market has nothing to compare. For the rest an equal
        // ID shows that the check was kept and not rolled afresh with the same result.
        if (before && !toRoll.contains(step)) {
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(after->id, before->id) << static_cast<int>(step);
        }
    }
    stored = marketsOnDisk();
    // Still one: the regenerated market takes the place of the stored one and is not added beside
    // it.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], *session.market());

    // Discard, from the keyboard: the file holds no market, the screen none.
    QToolButton* discard = view->header()->discardButton();
    ASSERT_FALSE(discard->isHidden());
    discard->setFocus();
    QTest::keyClick(discard, Qt::Key_Space);
    // No wait is needed, unlike after Generate: the market is gone from the session by the time
    // the key press returns.
    EXPECT_FALSE(session.market());
    EXPECT_FALSE(view->noMarketPanel()->isHidden());
    EXPECT_EQ(generate->text(), "Generate Market");
    EXPECT_TRUE(marketsOnDisk().empty());
}

// Sets the application's palette to a dark desktop's, white text on near black, for one test.
class DarkDesktop {
public:
    // The whole palette is kept before two roles are changed, so the other roles stay as they were
    // and the destructor can put everything back.
    DarkDesktop() : saved_(QApplication::palette()) {
        QPalette dark = saved_;
        dark.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
    }
    // Runs on an early return from a failed ASSERT too, so a failure cannot leave later tests in
    // the same process with dark colours.
    ~DarkDesktop() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST_F(TradeApp, APlayersTypedSupplierRollFailsStaysAndIsUsedAgainAPointLower) {
    // Declared ahead of the application's widgets so that they are created under the dark palette,
    // and named so that it lasts to the end of the test.
    const DarkDesktop dark;
    const Uuid id = saveGeneratedUniverse(root / "docs", scheduler, log);
    settings.setString(UniverseManager::kLastUniverseIDKey, id.toString());
    app = std::make_unique<OrvandelApp>(AppPaths{root / "docs", root / "data"}, settings, scheduler, tasks, dialogs,
                                        log);
    main = app->start();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return !app->manager().opening() && app->gamemastering().loaded(); }));
    VelmariUniverse& universe = *app->manager().current();

    // A world whose starport gives the supplier search at most +2, so a 5 fails for an
    // untrained player.
    const HexData* world = nullptr;
    // Takes the first hex that has a trade profile and a starport other than A or B. With at most
    // +2, a typed 5 reaches 7 at best, which is a failure.
    for (const HexData& hex : universe.data()) {
        const auto profile = TradeWorldProfile::fromHex(hex);
        if (profile && profile->starport != Starport::typeA && profile->starport != Starport::typeB) {
            world = &hex;
            break;
        }
    }
    ASSERT_NE(world, nullptr);
    Traveller ann;
    ann.name = "Ann Ito";
    // The same ID ties three things together: the traveller in the universe, the player in the
    // campaign and the negotiator. A player as negotiator is what makes the panel for typed rolls
    // appear.
    universe.setTravellers({ann});
    Campaign campaign;
    campaign.code = "TRADE";
    campaign.name = "Merchants";
    campaign.universeID = id;
    campaign.hex = *world;
    campaign.date.year = 1105;
    campaign.date.day = 40;
    campaign.players.push_back(CampaignPlayer{"Ann", ann.id});
    campaign.tradeNegotiator = TradeSkillSource::player(ann.id);
    ASSERT_TRUE(app->gamemastering().insert(campaign).ok());
    app->gamemastering().setSelectedCampaignCode("TRADE");

    main->controlView()->model().select(Destination::of(Destination::Kind::trade));
    auto* view = qobject_cast<TradeView*>(main->controlView()->detailScreen());
    ASSERT_NE(view, nullptr);
    TradeSession& session = view->session();
    ASSERT_EQ(session.coordinates(), world->coordinates);
    EXPECT_FALSE(view->inputs()->playerRollsSlot()->isHidden());

    const TradePlayerRollsPanel::Row* supplier = view->playerRolls()->row(Step::supplier);
    ASSERT_NE(supplier, nullptr);
    supplier->entry->setFocus();
    // A typed result reads green when it succeeds and red when it fails, either readable on
    // the colour drawn behind the panel.
    for (QWidget* up = supplier->status->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up))
            scroll->ensureWidgetVisible(supplier->status);
    // Every enclosing scroll area has been scrolled to the status label first, so the picture
    // contains it. The pixels are looked up by widget coordinates, which match the image at a
    // device pixel ratio of 1.
    const QImage screen = view->grab().toImage();
    // Two pixels in from the label's top right corner, to meet background and not lettering: in a
    // label 100 wide the point is (97, 2).
    const QPoint besideTheText = supplier->status->mapTo(view, supplier->status->rect().topRight() + QPoint(-2, 2));
    ASSERT_TRUE(screen.rect().contains(besideTheText));
    const QColor behind = screen.pixelColor(besideTheText);
    // The rolls stand on a rounded light card, in black even on a dark desktop.
    QWidget* card = view->inputs()->playerRollsSlot();
    const QPoint cardCorner = card->mapTo(view, QPoint(0, 0));
    const auto name = [](const QColor& c) { return c.name().toStdString(); };
    const std::string cardColor = name(Theme::color(ThemeColor::sectorBackground));
    EXPECT_EQ(name(behind), cardColor);
    EXPECT_EQ(name(screen.pixelColor(cardCorner + QPoint(card->width() / 2, 2))), cardColor);
    // The curve leaves the outermost corner pixel outside the card, while the middle of the top
    // edge, two pixels down, is already inside it.
    EXPECT_NE(name(screen.pixelColor(cardCorner)), cardColor) << "square corners";
    EXPECT_EQ(name(view->playerRolls()->palette().color(QPalette::WindowText)), "#000000");
    // A child label is checked as well as the panel, since it is the labels that draw the text and
    // they could still carry the desktop's white.
    EXPECT_EQ(name(view->playerRolls()->findChild<QLabel*>()->palette().color(QPalette::WindowText)), "#000000");
    struct Typed {
        const char* roll;
        bool green;
    };
    // 12 and 2 are the ends of the two-dice range, so the expected colours do not hang on the
    // exact modifier.
    for (const Typed typed : {Typed{"12", true}, Typed{"2", false}}) {
        SCOPED_TRACE(typed.roll);
        // Without the selection the second roll's digit would be typed next to the 12 already in
        // the field.
        supplier->entry->selectAll();
        QTest::keyClicks(supplier->entry, typed.roll);
        // The text colour comes from the palette and not from the picture, where smoothed edges
        // blend it with the background.
        const QColor drawn = supplier->status->palette().color(QPalette::WindowText);
        EXPECT_GE(contrast(drawn, behind), 4.5) << drawn.name().toStdString() << " on " << behind.name().toStdString();
        EXPECT_EQ(drawn.green() > drawn.red(), typed.green) << drawn.name().toStdString();
    }
    supplier->entry->selectAll();
    QTest::keyClicks(supplier->entry, "5");
    // No Tab or Return was sent: typing alone has to bring the roll into the session.
    EXPECT_EQ(session.manualRolls().supplier, 5);
    EXPECT_TRUE(supplier->status->text().startsWith("2D 5 "));

    QPushButton* generate = view->header()->generateButton();
    generate->setFocus();
    QTest::keyClick(generate, Qt::Key_Space);
    ASSERT_TRUE(processEventsUntil([&] { return !session.isGenerating(); }));
    ASSERT_TRUE(session.market());
    const TradeCheck* first = firstCheckOf(*session.market(), Step::supplier);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->succeeded());
    // The row is looked up again after the generation and the earlier pointer is not relied on.
    supplier = view->playerRolls()->row(Step::supplier);
    ASSERT_NE(supplier, nullptr);
    EXPECT_TRUE(supplier->toggle->isChecked());
    EXPECT_EQ(supplier->entry->text(), "5");

    // Regenerate in the same month: 5 again, a point lower, shown as the player's.
    const std::int64_t firstModifier = first->modifier;
    QTest::keyClick(generate, Qt::Key_Space);
    ASSERT_TRUE(processEventsUntil([&] { return !session.isGenerating(); }));
    const TradeCheck* second = firstCheckOf(*session.market(), Step::supplier);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->dice, 5);
    // Only the modifier moves, the dice staying at 5: a +2 the first time has to be +1 now.
    EXPECT_EQ(second->modifier, firstModifier - 1);
    EXPECT_EQ(session.market()->checks.back().step, Step::supplier);

    TradeChecksGroup* checks = view->checksGroup();
    EXPECT_FALSE(checks->isHidden());
    EXPECT_TRUE(checks->list()->isHidden());
    checks->titleButton()->setFocus();
    QTest::keyClick(checks->titleButton(), Qt::Key_Space);
    EXPECT_TRUE(session.checksExpanded());
    EXPECT_FALSE(checks->list()->isHidden());
    const auto notes = checks->list()->findChildren<QLabel*>(QStringLiteral("notFoundNote"));
    // One per failed search: the supplier's, and the black market's when it failed too.
    std::size_t failedSearches = 0;
    for (const TradeCheck& c : session.market()->checks)
        failedSearches += TradeChecksList::notFoundNote(c) ? 1 : 0;
    // The expected number is counted from the market's own checks, because the black market search
    // may or may not have failed in a given run.
    EXPECT_EQ(static_cast<std::size_t>(notes.size()), failedSearches);
    bool supplierNote = false;
    for (QLabel* note : notes)
        supplierNote = supplierNote || note->text().startsWith("No supplier found");
    EXPECT_TRUE(supplierNote);
    bool player = false;
    for (QLabel* label : checks->list()->findChildren<QLabel*>())
        player = player || label->text() == "Player";
    EXPECT_TRUE(player);

    // An outside negotiator hides the panel; the rolls stay for the next generation.
    session.setNegotiator(TradeSkillSource{});
    // The panel reacts to the change of negotiator at once, and hiding it must not clear the typed
    // 5 or uncheck the supplier's row.
    EXPECT_TRUE(view->inputs()->playerRollsSlot()->isHidden());
    EXPECT_EQ(session.manualRolls().supplier, 5);
    EXPECT_TRUE(session.checkedRows().contains(Step::supplier));
}

}  // namespace
}  // namespace orv
