/*
 * Runs the sector file screen inside the started application, importing a small tab-separated file
 * through scripted file dialogs. One path imports into a new universe: the write finishes first,
 * then the universe opens, and the screen is rebuilt on it while the old one waits for deletion.
 * The other path imports into the current universe, where the same screen stays and its controls
 * follow. Since the screen can be replaced, the fixture looks it up at each call instead of
 * keeping a pointer.
 */
#include "core/map/scene/StarMapSession.h"
#include "core/universe/UniverseManager.h"
#include "core/util/FileIO.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/MainWindow.h"
#include "ui/map/StarMapView.h"
#include "ui/sectors/SecFilesView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <set>
#include <string>
#include <variant>

namespace orv {
namespace {

// A header row and two worlds with different allegiances, Im and Zh. Importing it into a new
// universe gives two hexes and two factions, one for each allegiance.
const char* kTwoWorlds =
    "Hex\tName\tUWP\tPBG\tAllegiance\n0101\tAlpha\tA788899-C\t100\tIm\n0102\tBeta\tB788899-C\t100\tZh\n";

struct SecScreenFixture : testing::AppTestBase {
    SecScreenFixture() : AppTestBase("orv-ui-sec") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startApp());
        main->controlView()->model().select(Destination::of(Destination::Kind::importExportSEC));
    }
    // Null when another destination is selected. A pointer kept from before an import into a new
    // universe goes stale, so ask again afterwards.
    SecFilesView* screen() { return qobject_cast<SecFilesView*>(main->controlView()->detailScreen()); }
    UniverseManager& manager() { return *app->context().manager; }
    // Matches the whole text, including the ellipsis character, and gives null when no button has
    // it. It needs the sector file screen to be the selected one.
    QPushButton* button(const QString& text) {
        for (auto* b : screen()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // The name matters beyond the file itself: the imported universe or sector is called after it
    // without the extension, so Frontier.tab gives Frontier.
    std::filesystem::path writeFile(const std::string& name, const std::string& text) {
        const auto path = root.path() / name;
        EXPECT_TRUE(writeFileAtomically(path, text).ok());
        return path;
    }
};

TEST_F(SecScreenFixture, ImportIntoANewUniverseOpensItAndTheRebuiltScreenKeepsTheResult) {
    ASSERT_NE(screen(), nullptr);
    // Copied as a value, because the current universe is another object after the import.
    const Uuid before = manager().current()->id();
    SecFilesView* first = screen();
    QTest::mouseClick(button("New universe"), Qt::LeftButton);
    EXPECT_EQ(first->session().destination(), ImportDestination::newUniverse);

    // The scripted answer must be in place before the click, which asks for the file.
    dialogs.choosePath(writeFile("Frontier.tab", kTwoWorlds));
    // QPointer turns null when the widget is deleted, so it can tell a screen that is waiting for
    // deletion from one that is gone.
    const QPointer<SecFilesView> old(first);
    QTest::mouseClick(button(QStringLiteral("Choose .sec file to import\u2026")), Qt::LeftButton);
    // The universe opens once its file is written.
    EXPECT_EQ(manager().current()->id(), before);
    // Lets the pending work finish, after which the new universe is the current one.
    settle();
    // The screen that opened the universe is deleted after the event under way.
    EXPECT_TRUE(old);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);

    const auto& universe = manager().current();
    EXPECT_NE(universe->id(), before);
    EXPECT_EQ(universe->name(), "Frontier");
    EXPECT_EQ(universe->data().size(), 2u);
    EXPECT_EQ(universe->factions().size(), 2u);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen(), first);  // built on the new universe
    EXPECT_EQ(screen()->session().importResult(), "Created universe \"Frontier\" with 2 worlds.");
    EXPECT_EQ(screen()->session().destination(), ImportDestination::newUniverse);

    // The star map shows the new universe's systems.
    main->controlView()->model().select(Destination::of(Destination::Kind::starmap));
    auto* map = qobject_cast<StarMapView*>(main->controlView()->detailScreen());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->session().universePointer(), universe);
    // The frame is built straight from the session rather than by a painted canvas, so the session
    // is given a view size here.
    map->session().setViewSize(800, 600);
    std::set<std::string> names;
    for (const SceneItem& item : map->session().buildFrame(std::nullopt, MapColors::groupLocation).items()) {
        // Keeps just the system names among the drawn texts. The set makes the comparison
        // independent of drawing order.
        if (const auto* text = std::get_if<SceneText>(&item); text && text->role == SceneRole::systemName)
            names.insert(text->text);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Alpha", "Beta"}));
}

TEST_F(SecScreenFixture, TheFormFollowsTheDestinationAndTheUniverse) {
    ASSERT_NE(screen(), nullptr);
    auto* overwrite = screen()->findChild<QCheckBox*>();
    ASSERT_NE(overwrite, nullptr);
    QPushButton* exportButton = button(QStringLiteral("Export as .sec file\u2026"));
    ASSERT_NE(exportButton, nullptr);
    // isHidden() reports whether the checkbox itself was hidden, whatever the state of its
    // parents, so it shows what the form decided.
    EXPECT_FALSE(overwrite->isHidden());
    EXPECT_FALSE(exportButton->isEnabled());  // no hexes yet

    QTest::mouseClick(button("New universe"), Qt::LeftButton);
    EXPECT_TRUE(overwrite->isHidden());
    QTest::mouseClick(button("Current universe"), Qt::LeftButton);
    EXPECT_FALSE(overwrite->isHidden());
    // Clicks near the left edge, on the check mark, because a checkbox need not react over its
    // full width.
    QTest::mouseClick(overwrite, Qt::LeftButton, {}, QPoint(4, overwrite->height() / 2));
    EXPECT_TRUE(screen()->session().overwriteExisting());

    dialogs.choosePath(writeFile("Frontier.tab", kTwoWorlds));
    QTest::mouseClick(button(QStringLiteral("Choose .sec file to import\u2026")), Qt::LeftButton);
    // Importing into the current universe does not rebuild the screen, so the result is there
    // without settle() and the button found earlier is still the one to check.
    EXPECT_EQ(screen()->session().importResult(), "Imported 2 worlds into \"My Universe\".");
    EXPECT_TRUE(exportButton->isEnabled());
    auto* sectors = screen()->findChild<QComboBox*>();
    ASSERT_NE(sectors, nullptr);
    EXPECT_EQ(sectors->count(), 1);
    EXPECT_EQ(sectors->itemText(0), "Frontier");
}

}  // namespace
}  // namespace orv
