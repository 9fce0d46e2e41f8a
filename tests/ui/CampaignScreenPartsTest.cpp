// The parts of the campaign screen's roster, notes and campaign line in the running application:
// the purse field written only on commit and following the store, the Actions menu, the notes
// list that makes rows only for what is in view, and the roster's three bodies.

#include "core/app/FocusedActions.h"
#include "core/app/ShellCommands.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignNotesPanel.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "support/AppTestBase.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/WholeNumberField.h"
#include "ui/campaign/CampaignCreditsGroup.h"
#include "ui/campaign/CampaignNoteRow.h"
#include "ui/campaign/CampaignNotesSection.h"
#include "ui/campaign/CampaignNotesView.h"
#include "ui/campaign/CampaignRosterSection.h"
#include "ui/campaign/LazyRowList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// Every test gets the running application with one selected campaign in its store. The tests build
// the screen's parts themselves on the application's context, so the store is what joins them: a
// test changes the campaign there and reads the part, or works the part and reads the campaign.
struct CampaignScreenPartsTest : testing::AppTestBase {
    CampaignScreenPartsTest() : AppTestBase("orv-campaign-parts") {}

    Uuid campaignID;

    void SetUp() override {
        // A fatal assertion inside startApp() leaves just that function; this wrapper ends SetUp
        // too, before the lines below use an application that did not start.
        ASSERT_NO_FATAL_FAILURE(startApp());
        Campaign c;
        c.name = "Spinward";
        c.code = "SPIN";
        c.commonCredits = 1500;
        c.date.year = 1105;
        c.universeID = app->manager().current()->id();
        // The id is copied here because the campaign is moved into the store below and must not be
        // read afterwards.
        campaignID = c.id;
        auto& store = app->gamemastering();
        {
            auto scope = store.beginEdit();
            ASSERT_TRUE(store.insert(std::move(c)));
            store.setSelectedCampaignCode("SPIN");
        }
        settle();
    }
    Gamemastering& store() { return app->gamemastering(); }
    // Looked up anew on each call, so an expectation sees the state after the last edit. The
    // result of find() is dereferenced unchecked: the campaign must still be in the store.
    const Campaign& campaign() { return *store().find(campaignID); }
};

TEST_F(CampaignScreenPartsTest, ThePurseIsWrittenOnCommitAndFollowsTheStore) {
    int sheets = 0, edits = 0, exports = 0;
    // The callbacks are, in order, the common credits button, the menu's Edit and its Export
    // Backup. One counter each shows at the end that no two of them are swapped.
    CampaignCreditsGroup group(app->context(), {[&] { ++sheets; }, [&] { ++edits; }, [&] { ++exports; }});
    group.show();
    WholeNumberField* field = group.creditsField();
    // The expected text goes through the formatter as well, so the check does not depend on how
    // digits are grouped.
    EXPECT_EQ(field->text().toStdString(), TextServices::formatInteger(1500));

    field->setFocus();
    // With everything selected the typed digits replace the old amount; otherwise they would be
    // added to the 1500 already there.
    field->selectAll();
    QTest::keyClicks(field, "2500");
    EXPECT_EQ(campaign().commonCredits, 1500);  // not per keystroke
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(campaign().commonCredits, 2500);
    settle();
    // After settle() the last save asked for is also the last one written, so the commit reached
    // the store's saving and not just its memory.
    EXPECT_EQ(store().latestWrittenRequest(), store().latestSaveRequest());

    field->selectAll();
    QTest::keyClicks(field, "99999999999999999999");  // beyond 64 bits: not taken
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(campaign().commonCredits, 2500);

    (void)store().edit(campaignID, [](Campaign& c) { c.commonCredits = -4000; });
    // This change came from the store and not from the keyboard: the field has to drop the
    // rejected digits' story and show the new amount, here a negative one.
    EXPECT_EQ(field->text().toStdString(), TextServices::formatInteger(-4000));

    group.commonCreditsButton()->click();
    QMenu* menu = group.actionsButton()->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Edit");
    EXPECT_EQ(menu->actions()[1]->text(), "Export Backup...");
    // The actions are triggered directly. Opening the menu by its button would start the popup's
    // own event loop and hold the test there.
    menu->actions()[0]->trigger();
    menu->actions()[1]->trigger();
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(exports, 1);
}

TEST_F(CampaignScreenPartsTest, TwentyThousandRowsMakeOnlyWhatIsInView) {
    std::vector<Uuid> ids(20'000);
    for (Uuid& id : ids)
        id = Uuid::random();
    // Row 15,000 lies far below the first screenful, so a widget for it can only come from the
    // second callback, which names the row that has to exist even out of view.
    std::optional<Uuid> open = ids[15'000];
    int made = 0;
    LazyRowList list(
        [&](const Uuid& id, QWidget* parent) -> QWidget* {
            ++made;
            auto* label = new QLabel(QString::fromStdString(id.toString()), parent);
            // The open row is four times as high as the others, so the list cannot work out
            // positions from one common row height.
            label->setFixedHeight(id == open ? 120 : 30);
            return label;
        },
        [&](const Uuid& id) { return id == open; });
    // The size is set before the rows: 300 points hold ten rows of 30, and the limit of 12 below
    // leaves two for the edges.
    list.resize(400, 300);
    list.show();
    list.setRows(ids);
    EXPECT_LE(list.madeRows(), 12u + 1u);  // a screenful and the open row
    EXPECT_NE(list.rowWidget(ids[0]), nullptr);
    EXPECT_NE(list.rowWidget(ids[15'000]), nullptr);
    EXPECT_EQ(list.rowWidget(ids[14'000]), nullptr);

    list.scrollToRow(ids[14'000]);
    EXPECT_NE(list.rowWidget(ids[14'000]), nullptr);
    // Scrolling away releases the rows left behind; without that the count would grow with every
    // scroll.
    EXPECT_EQ(list.rowWidget(ids[0]), nullptr);
    EXPECT_LE(list.madeRows(), 13u);

    // Both callbacks hold `open` by reference, so from the next setRows() no row has to be kept
    // out of view.
    open.reset();
    ids.erase(ids.begin() + 14'000);  // a row goes while in view
    list.setRows(ids);
    EXPECT_EQ(list.rows().size(), 19'999u);
    EXPECT_LE(list.madeRows(), 13u);
    // `made` counts every row created during the test. Three complete fillings of 13 would come to
    // 39, so 60 leaves some slack while still ruling out making rows on the way to row 14,000.
    EXPECT_LT(made, 60);
}

TEST_F(CampaignScreenPartsTest, NotesSectionShowsPendingFirstAndFollowsSearchAndOrder) {
    (void)store().edit(campaignID, [](Campaign& c) {
        for (int n = 1; n <= 3; ++n) {
            CampaignNote note;
            note.number = n;
            note.title = n == 2 ? "Regina" : "Note " + std::to_string(n);
            c.notes.push_back(note);
        }
    });
    // Panel and section are given the same ids. Declared first, the ids are destroyed after both.
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    CampaignNotesSection::Actions actions;
    actions.addNote = [&] { panel.addNote(store().selectedCampaign()); };
    actions.makeRow = [&](const Uuid& id, bool isNew, QWidget* parent) -> QWidget* {
        // A pending note is not yet among the campaign's notes, so the lookup below cannot find
        // it; the flag alone gives it its text.
        QString text = isNew ? "new" : "?";
        for (const CampaignNote& n : campaign().notes)
            if (n.id == id)
                text = QString::fromStdString(n.title);
        return new QLabel(text, parent);
    };
    CampaignNotesSection section(app->context(), panel, ids, actions);
    section.resize(900, 500);
    section.show();
    // Reads the titles in list order from the rows that have widgets; a row the list has not made
    // would be left out, which is why the section is tall enough for all of them.
    const auto shown = [&] {
        QStringList titles;
        for (const Uuid& id : section.list()->rows())
            if (auto* label = qobject_cast<QLabel*>(section.list()->rowWidget(id)))
                titles << label->text();
        return titles;
    };
    // The notes were stored as 1, 2, 3; the section starts with the highest number first.
    EXPECT_EQ(shown(), (QStringList{"Note 3", "Regina", "Note 1"}));
    EXPECT_FALSE(section.emptyLabel()->isVisible());
    EXPECT_TRUE(section.numberButton()->isChecked());

    section.directionButton()->click();
    EXPECT_EQ(shown(), (QStringList{"Note 1", "Regina", "Note 3"}));
    QTest::keyClicks(section.searchField(), "REG");
    EXPECT_EQ(shown(), (QStringList{"Regina"}));
    EXPECT_TRUE(section.clearSearchButton()->isVisible());
    // These keys follow the earlier ones, making the search "REGxx", which matches no title.
    QTest::keyClicks(section.searchField(), "xx");
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(section.emptyLabel()->text(), "No notes match your search");

    // Adding clears the search, which would otherwise hide the new row. The pending note stands
    // first even though the order is ascending by now.
    section.addNoteButton()->click();
    EXPECT_EQ(section.searchField()->text(), "");
    EXPECT_EQ(shown(), (QStringList{"new", "Note 1", "Regina", "Note 3"}));
    EXPECT_FALSE(section.emptyLabel()->isVisible());

    store().setSelectedCampaignCode(std::nullopt);
    EXPECT_FALSE(section.addNoteButton()->isEnabled());
}

TEST_F(CampaignScreenPartsTest, RosterShowsOneOfThreeBodiesUnderTheHeader) {
    VelmariUniverse& universe = *app->manager().current();
    Traveller npc;
    npc.name = "Ysolde";
    npc.npc = true;
    npc.salary = 2000;
    const Uuid npcID = npc.id;
    universe.insert(std::move(npc));
    RosterAvailability body = RosterAvailability::ready;
    int rows = 0;
    CampaignRosterSection::Actions actions;
    actions.makeRow = [&](const CampaignPlayer& entry, const CrewCoverage&, QWidget* parent) -> QWidget* {
        ++rows;
        return new QLabel(QString::fromStdString(entry.playerName), parent);
    };
    // The section asks these two functions for the state and the universe. Both read `body`, and
    // the universe is null unless the state is ready.
    CampaignRosterSection section(app->context(),
                                  {[&] { return body; },
                                   [&]() -> VelmariUniverse* {
                                       return body == RosterAvailability::ready ? &universe : nullptr;
                                   }},
                                  actions);
    section.show();
    EXPECT_TRUE(section.emptyBody()->isVisible());
    EXPECT_EQ(section.emptyBody()->title(), "No players");
    EXPECT_TRUE(section.missingRolesCaption()->text().startsWith("Missing crew role(s): Administrator, Astrogator"));
    EXPECT_EQ(section.salariesButton()->text(), "Salaries Due (Cr0)");
    EXPECT_FALSE(section.salariesButton()->isEnabled());

    (void)store().edit(campaignID, [&](Campaign& c) {
        CampaignPlayer entry{"Ann", npcID};
        // Three unpaid months at the Traveller's salary of 2000 make the 6000 expected on the
        // button.
        entry.salaryAccruedMonth = tradeMonthIndex(c.date) - 3;
        c.players.push_back(entry);
    });
    EXPECT_TRUE(section.rowsBody()->isVisible());
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(section.salariesButton()->text().toStdString(), "Salaries Due (Cr" + TextServices::formatInteger(6000) + ")");
    EXPECT_TRUE(section.salariesButton()->isEnabled());
    (void)universe.edit<Traveller>(npcID, [](Traveller& t) { t.cash = 10; });
    EXPECT_EQ(rows, 1);  // the rows stay while the roster's Travellers do

    body = RosterAvailability::loading;
    // `body` is a plain local variable that announces no change, so the section has to be told to
    // read it again.
    section.refresh();
    EXPECT_TRUE(section.loadingBody()->isVisible());
    EXPECT_FALSE(section.salariesButton()->isEnabled());  // waits for the campaign's universe
    EXPECT_FALSE(section.trainingButton()->isEnabled());
    body = RosterAvailability::missing;
    section.refresh();
    EXPECT_TRUE(section.missingBody()->isVisible());
    // Reset stays available even when the campaign's universe is missing, unlike salaries while it
    // is loading.
    EXPECT_TRUE(section.resetButton()->isEnabled());
}

TEST_F(CampaignScreenPartsTest, NewNoteIsWrittenSavedReorderedAndDeleted) {
    const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1798387500));
    // The clock is passed in and stands still. The view is held by pointer so that the test can
    // destroy it at the end and look at what remains registered.
    auto view = std::make_unique<CampaignNotesView>(app->context(), [at] { return at; });
    view->resize(1000, 600);
    view->show();
    FocusedActions& focus = *app->context().focus;
    ASSERT_TRUE(focus.has(commands::newNote));

    ASSERT_TRUE(focus.run(commands::newNote));  // Ctrl+N
    settle();
    ASSERT_TRUE(view->panel().pendingNote());
    // Copied now, because saving clears the pending note; the stored note keeps this id, and the
    // row is found by it again below.
    const Uuid id = view->panel().pendingNote()->id;
    auto* row = qobject_cast<CampaignNoteRow*>(view->section()->list()->rowWidget(id));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->session().isNew());
    row->titleField()->setFocus();
    QTest::keyClicks(row->titleField(), "Arrival at Regina");
    ASSERT_TRUE(row->saveButton()->isEnabled());
    QTest::mouseClick(row->saveButton(), Qt::LeftButton);
    // Saving replaces the new note's row. Queued deletions are delivered here and the event loop
    // runs once, so `row` must not be used from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(1);
    ASSERT_EQ(campaign().notes.size(), 1u);
    EXPECT_EQ(campaign().notes[0].title, "Arrival at Regina");
    EXPECT_FALSE(view->panel().pendingNote());
    auto* stored = qobject_cast<CampaignNoteRow*>(view->section()->list()->rowWidget(id));
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->session().isNew());

    view->endSession();
    ASSERT_EQ(campaign().notes.size(), 2u);
    EXPECT_EQ(campaign().notes[1].number, 2);
    EXPECT_TRUE(campaign().notes[1].title.starts_with("End of session (RL Date: "));
    (void)store().edit(campaignID, [](Campaign& c) { c.notes.mutableAt(1).number = 9; });
    // The second note was given number 9 to leave a gap after 1; reordering closes it and makes
    // the number 2 again.
    view->reorder();
    EXPECT_EQ(campaign().notes[1].number, 2);

    // The answer has to be set before the click, since the delete button asks for confirmation
    // first.
    dialogs.confirmWith(true);
    QTest::mouseClick(stored->deleteButton(), Qt::LeftButton);
    QTest::qWait(1);
    ASSERT_EQ(campaign().notes.size(), 1u);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().title, "Delete Note");
    EXPECT_EQ(dialogs.asked.back().message,
              "Are you sure you want to delete \u201CArrival at Regina\u201D? This action cannot be undone.");

    store().setSelectedCampaignCode(std::nullopt);
    EXPECT_FALSE(focus.has(commands::newNote));
    store().setSelectedCampaignCode("SPIN");
    EXPECT_TRUE(focus.has(commands::newNote));
    // The shortcut's action must go with the view, even while a campaign is selected; left
    // registered, it would call into a destroyed view.
    view.reset();
    EXPECT_FALSE(focus.has(commands::newNote));
}

}  // namespace
}  // namespace orv
