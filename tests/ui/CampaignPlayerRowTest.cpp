// The player row in the running application, hosted as the campaign screen hosts it: a roster of
// 50 with one open slot, the money buttons and their badges, the bank sheet, the Traveller
// editor (the money locked meanwhile), the study prompt, crew roles, a missing Traveller, failed
// writes, the keyboard alone and the window's sizes.

#include "CampaignRowsHost.h"

#include "core/campaign/CampaignList.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "support/AppTestBase.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "ui/app/ElidedText.h"
#include "ui/app/WholeNumberField.h"
#include "ui/campaign/BankTransferSheet.h"
#include "ui/campaign/CampaignPlayerRow.h"
#include "ui/campaign/MonthsOwedBadge.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerEditingView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::TempFolder;

// The 120 letters at the end hold no space or hyphen, so the name cannot be made to fit a column
// by wrapping. At 172 characters it is wider than both name columns.
const std::string kLongName = "Alexandrina Vasquez-Okonkwo of the Spinward Marches " + std::string(120, 'y');

// Starts the application on a saved universe and drives its player rows by mouse and key. A test
// calls makeRoster() first, since showHost() and the helpers below look things up by the ids it
// fills in. After a click, settle() has to run before the files are read. Results are then
// compared in memory and, through listFile() and travellerOnDisk(), in what was written.
struct PlayerRowTest : testing::AppTestBase {
    PlayerRowTest() : AppTestBase("orv-player-rows") {}

    // Chosen before the application starts, because the saved universe, the lastUniverseID setting
    // and the file path read back later must all carry the same id.
    Uuid universeID = Uuid::random();
    Uuid campaign;
    // Index i is the Traveller of roster slot i. makeRoster() appends without clearing, so a
    // second call in one test would shift the pairing.
    std::vector<Uuid> travellers;
    std::unique_ptr<QScrollArea> window;
    // Belongs to the scroll area once setWidget() has taken it, so it dangles after window is
    // reset.
    CampaignRowsHost* host = nullptr;

    // The storage is confined to the inner block so that the file is written and the storage gone
    // before the application opens the same folder.
    void SetUp() override {
        {
            UniverseStorage storage(root / "docs", scheduler, log);
            auto u = VelmariUniverse::make();
            u->setId(universeID);
            u->setName("Home");
            ASSERT_TRUE(storage.save(*u));
        }
        settings.setString("lastUniverseID", universeID.toString());
        ASSERT_NO_FATAL_FAILURE(startApp());
    }
    // The window goes first: its rows hold the application's context and must not outlive what the
    // base class takes down.
    void TearDown() override {
        window.reset();
        AppTestBase::TearDown();
    }
    VelmariUniverse& universe() { return *app->manager().current(); }

    // `count` slots; Traveller i is "Traveller i" with 1,000 cash and 500 living expenses.
    void makeRoster(int count, std::int64_t day = 1) {
        Campaign c;
        c.name = "Rim Run";
        c.code = "RIMR";
        c.universeID = universeID;
        c.date.year = 1105;
        c.date.day = day;
        c.commonCredits = 1000;
        for (int i = 0; i < count; ++i) {
            Traveller t;
            t.name = "Traveller " + std::to_string(i);
            t.cash = 1000;
            t.livingExpenses = 500;
            t.pension = 250;
            // The id is noted before the Traveller is moved into the universe; the slot below
            // refers to it by this id alone.
            travellers.push_back(t.id);
            CampaignPlayer p;
            p.playerName = "Player " + std::to_string(i);
            p.travellerID = t.id;
            c.players.push_back(p);
            universe().insert(std::move(t));
        }
        // Taken before the move, since c is not to be read once insert() has had it.
        campaign = c.id;
        {
            auto scope = app->gamemastering().beginEdit();
            ASSERT_TRUE(app->gamemastering().insert(std::move(c)));
            app->gamemastering().setSelectedCampaignCode("RIMR");
        }
        // Runs after the edit scope has closed, so the tests start from a finished edit.
        settle();
    }
    // The size matters to the layout tests; the others take the default. A failed wait returns
    // from this helper alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void showHost(QSize size = {1100, 800}) {
        window = std::make_unique<QScrollArea>();
        // Lets the host follow the viewport's width, down to its own minimum; below that the area
        // scrolls.
        window->setWidgetResizable(true);
        host = new CampaignRowsHost(app->context(), campaign);
        window->setWidget(host);
        window->resize(size);
        window->show();
        window->activateWindow();
        // Key events and focus checks depend on the window being active, not merely shown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
    }
    // Called before showHost(), the day is the one the markers start from; called after it, the
    // markers stay behind and months become owed.
    void setDay(std::int64_t day) {
        (void)app->gamemastering().edit(campaign, [day](Campaign& c) { c.date.day = day; });
        settle();
    }
    // Changes the Traveller through the universe, past the row's own buttons, so a row already on
    // screen has to pick the change up by itself.
    void changeTraveller(const Uuid& id, const std::function<void(Traveller&)>& change) {
        (void)universe().edit<Traveller>(id, change);
        settle();
    }
    // Returns a copy that later edits leave alone. An unknown id gives a default Traveller, so a
    // comparison fails where a null pointer would end the run.
    Traveller traveller(const Uuid& id) {
        const Traveller* t = universe().find<Traveller>(id);
        return t ? *t : Traveller{};
    }
    // The reference points into the store's campaign, so the tests read it at once and do not keep
    // it across an edit. An index past the roster throws.
    const CampaignPlayer& entry(std::size_t i) { return app->gamemastering().find(campaign)->players.at(i); }
    // Finds the row by Traveller id, not by position. The result is null once the slot has left
    // the roster.
    CampaignPlayerRow* row(std::size_t i) { return host->playerRow(travellers.at(i)); }
    std::string listFile() { return TempFolder::read(root / "data/OV_campaigns.json"); }
    std::string universeFile() {
        return TempFolder::read(root / "docs/Universes" / (universeID.toString() + ".json"));
    }
    // Loads the file anew at each call, so it sees what was written and not what the application
    // holds. An unreadable file and an absent Traveller both give nullopt. Callers dereference the
    // result directly and so count on the save having happened.
    std::optional<Traveller> travellerOnDisk(const Uuid& id) {
        auto read = loadUniverseFile(root / "docs/Universes" / (universeID.toString() + ".json"));
        if (!read)
            return std::nullopt;
        const Traveller* t = (*read)->find<Traveller>(id);
        return t ? std::optional(*t) : std::nullopt;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // isVisibleTo() asks whether the widget would show if top did, so neither scrolling nor the
    // state of the outer window affects the answer. A null widget counts as not shown.
    static bool shownIn(QWidget* w, QWidget* top) { return w && w->isVisibleTo(top); }
};

// The host keeps a single open slot, so the clicks run 7 open, then 9 open with 7 closed, then
// none. Fifty rows show that opening one reaches the others.
TEST_F(PlayerRowTest, ARosterOfFiftyWithOneOpenSlot) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(50));
    ASSERT_NO_FATAL_FAILURE(showHost());
    ASSERT_EQ(host->playerRows().size(), 50u);
    // Every slot's markers start at the current month once its row is shown: nothing owed.
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(entry(i).livingExpensesAccruedMonth, 14365) << i;
    EXPECT_EQ(row(7)->playerNameLabel()->text(), "Player 7");
    EXPECT_EQ(row(7)->travellerNameLabel()->text(), "Traveller 7");

    QTest::mouseClick(row(7)->header(), Qt::LeftButton);
    EXPECT_TRUE(row(7)->showInfo());
    ASSERT_NE(row(7)->detailView(), nullptr);
    QTest::mouseClick(row(9)->header(), Qt::LeftButton);
    EXPECT_FALSE(row(7)->showInfo());
    EXPECT_TRUE(row(9)->showInfo());
    QTest::mouseClick(row(9)->header(), Qt::LeftButton);
    EXPECT_FALSE(row(9)->showInfo());
    // The host's own record must be empty too; a leftover id would open the slot again when the
    // roster is next rebuilt.
    EXPECT_FALSE(host->openSlot.has_value());
}

// The badge shows the current month less the month the slot is settled up to. Paying moves that
// marker on by one and moves money; resetting brings it to the current month and moves none.
TEST_F(PlayerRowTest, PayingMonthByMonthAndTheBadges) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(2));
    ASSERT_NO_FATAL_FAILURE(showHost());
    // Set after the rows were shown, so the markers already stand at 14365. Day 57 gives (57 - 1)
    // / 28 = 2, month 14367, and two months are owed.
    setDay(57);  // two months on
    CampaignPlayerRow* r = row(0);
    QTest::mouseClick(r->header(), Qt::LeftButton);
    MonthsOwedBadge* badge = r->badge(FinanceAction::payLivingExpenses);
    EXPECT_EQ(badge->text(), QString::fromUtf8("\u00d72"));
    EXPECT_FALSE(shownIn(r->financeButton(FinanceAction::paySalary), r));  // a player character
    EXPECT_EQ(r->badge(FinanceAction::receivePension)->text(), QString::fromUtf8("\u00d72"));

    struct Step {
        std::int64_t cash;
        const char* badge;  // empty: hidden
    };
    // Each click takes 500: 1000 falls to 500, 0 and then -500. Cash may go below zero. The third
    // click finds nothing owed and pays a month ahead, which leaves the badge hidden.
    for (const Step& step : {Step{500, "\u00d71"}, Step{0, ""}, Step{-500, ""}}) {
        SCOPED_TRACE(step.cash);
        QTest::mouseClick(r->financeButton(FinanceAction::payLivingExpenses), Qt::LeftButton);
        settle();
        EXPECT_EQ(traveller(travellers[0]).cash, step.cash);
        EXPECT_EQ(travellerOnDisk(travellers[0])->cash, step.cash);
        EXPECT_EQ(badge->isVisible(), *step.badge != '\0');
        if (*step.badge) {
            EXPECT_EQ(badge->text(), QString::fromUtf8(step.badge));
        }
    }
    // The month paid ahead counts as settled when it comes.
    setDay(85);
    // Day 85 is month 14368. Three payments have brought the marker from 14365 to the same month,
    // so nothing is owed.
    EXPECT_FALSE(badge->isVisible());
    // Reset forgives the rest; no money moves.
    EXPECT_TRUE(r->badge(FinanceAction::receivePension)->isVisible());
    // The pension was not touched until now, so it stands three months behind, 14365 against
    // 14368.
    QTest::mouseClick(r->resetButton(), Qt::LeftButton);
    settle();
    for (const FinanceAction a : {FinanceAction::receivePension, FinanceAction::payMonthlyPayment,
                                  FinanceAction::payLivingExpenses})
        EXPECT_FALSE(r->badge(a)->isVisible());
    EXPECT_EQ(traveller(travellers[0]).cash, -500);
    // Read back from the written list, to show that the reset was saved and not just displayed.
    EXPECT_EQ(decodeCampaignList(listFile(), CampaignReading{})->campaigns.toVector()[0].players[0].pensionAccruedMonth,
              14368);

    // Paying off the debt from cash, the three ways.
    struct Debt {
        std::int64_t cash, debt, cashAfter, debtAfter;
    };
    // What moves is the smaller of cash and debt: 300 against 1000 leaves 700 owed, 1500 against
    // 1000 leaves 500 in hand. Negative cash turns into debt, so -200 becomes 0 with a debt of
    // 200.
    for (const Debt d : {Debt{300, 1000, 0, 700}, Debt{1500, 1000, 500, 0}, Debt{-200, 0, 0, 200}}) {
        SCOPED_TRACE(d.cash);
        // Cash and debt are set in one edit, so a case does not depend on what the one before it
        // left.
        changeTraveller(travellers[0], [&](Traveller& t) {
            t.cash = d.cash;
            t.debt = d.debt;
        });
        QTest::mouseClick(r->financeButton(FinanceAction::payOffDebt), Qt::LeftButton);
        settle();
        EXPECT_EQ(traveller(travellers[0]).cash, d.cashAfter);
        EXPECT_EQ(traveller(travellers[0]).debt, d.debtAfter);
    }
}

// The salary leaves the campaign's common credits, 1000 - 2000 = -1000, which may go negative just
// as cash may. The NPC receives it, 1000 + 2000 = 3000.
TEST_F(PlayerRowTest, AnNpcsSalaryComesOutOfTheCommonCredits) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(1));
    changeTraveller(travellers[0], [](Traveller& t) {
        t.npc = true;
        t.salary = 2000;
    });
    ASSERT_NO_FATAL_FAILURE(showHost());
    QTest::mouseClick(row(0)->header(), Qt::LeftButton);
    ASSERT_TRUE(shownIn(row(0)->financeButton(FinanceAction::paySalary), row(0)));
    QTest::mouseClick(row(0)->financeButton(FinanceAction::paySalary), Qt::LeftButton);
    settle();
    EXPECT_EQ(app->gamemastering().find(campaign)->commonCredits, -1000);
    EXPECT_EQ(traveller(travellers[0]).cash, 3000);
    EXPECT_EQ(travellerOnDisk(travellers[0])->cash, 3000);
    // Nothing was owed on day 1, so the one payment puts the marker a month ahead, 14365 + 1.
    EXPECT_EQ(entry(0).salaryAccruedMonth, 14366);
}

// A payment touches two files, the Traveller's cash in the universe and the month marker in the
// campaign list. A refused or failed one must leave both alone, in memory and on disk.
TEST_F(PlayerRowTest, RefusedOrFailedClicksChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(2));
    ASSERT_NO_FATAL_FAILURE(showHost());
    CampaignPlayerRow* r = row(0);
    QTest::mouseClick(r->header(), Qt::LeftButton);
    // Compares all four places where half a payment could show. The marker stays at 14365
    // throughout, while the cash is passed in because the cases set it.
    auto unchanged = [&](const char* what, std::int64_t cash) {
        SCOPED_TRACE(what);
        EXPECT_EQ(traveller(travellers[0]).cash, cash);
        EXPECT_EQ(travellerOnDisk(travellers[0])->cash, cash);
        EXPECT_EQ(entry(0).pensionAccruedMonth, 14365);
        EXPECT_EQ(decodeCampaignList(listFile(), CampaignReading{})->campaigns.toVector()[0].players[0].pensionAccruedMonth,
                  14365);
    };

    // A pension that would take the cash past the 64-bit range.
    changeTraveller(travellers[0], [](Traveller& t) {
        // One credit is the least that overflows: 0 plus the largest 64-bit value would still fit.
        t.cash = 1;
        t.pension = std::numeric_limits<std::int64_t>::max();
    });
    QTest::mouseClick(r->financeButton(FinanceAction::receivePension), Qt::LeftButton);
    settle();
    EXPECT_EQ(r->messageLabel()->text().toStdString(), kOutOfRangeText);
    unchanged("out of range", 1);

    // The campaign list cannot be written: the click is taken back, both files as before.
    changeTraveller(travellers[0], [](Traveller& t) { t.pension = 250; });
    {
        testing::FileSizeLimit full(16);
        QTest::mouseClick(r->financeButton(FinanceAction::receivePension), Qt::LeftButton);
        // Settles while the limit is still in force, so the write is tried and fails inside the
        // block.
        settle();
    }
    // Settles again with the limit lifted; a payment written late would show in the checks that
    // follow.
    settle();
    unchanged("unwritable list", 1);
    EXPECT_FALSE(r->messageLabel()->text().isEmpty());

    // The Traveller removed after the row was drawn: a click on what was shown does nothing.
    CampaignPlayerRow* other = row(1);
    QTest::mouseClick(other->header(), Qt::LeftButton);
    // Taken before the Traveller goes: removing a Traveller must not alter the campaign list
    // either.
    const std::string list = listFile();
    (void)universe().remove<Traveller>(travellers[1], SaveMode::now);
    settle();
    // Taken after the removal has settled, so the removal itself is part of the state compared
    // with. The slot is still in the roster, so the host keeps this row and the pointer to it
    // stays good.
    const std::string saved = universeFile();
    // click() emits for an enabled button even when it is hidden, which a simulated mouse press
    // would not do reliably. The handlers themselves therefore have to notice that the Traveller
    // is gone.
    other->financeButton(FinanceAction::receivePension)->click();
    other->financeButton(FinanceAction::payOffDebt)->click();
    other->passedButton()->click();
    settle();
    EXPECT_EQ(listFile(), list);
    EXPECT_EQ(universeFile(), saved);
    EXPECT_EQ(other->missingLabel()->text(), "Missing Traveller");
    EXPECT_TRUE(shownIn(other->missingLabel(), other));
    EXPECT_TRUE(shownIn(other->missingInfoLabel(), other));
    EXPECT_EQ(other->missingInfoLabel()->text().toStdString(), kMissingTravellerText);
    EXPECT_FALSE(shownIn(other->financeBox(), other));
    EXPECT_EQ(other->detailView(), nullptr);
}

TEST_F(PlayerRowTest, TransferAndEditWithTheMoneyLockedMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(3));
    ASSERT_NO_FATAL_FAILURE(showHost());
    CampaignPlayerRow* r = row(1);
    QTest::mouseClick(r->header(), Qt::LeftButton);

    QTest::mouseClick(r->bankButton(), Qt::LeftButton);
    BankTransferSheet* sheet = r->bankSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    // The sheet is a window of its own and has to be on screen before it is sent keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    sheet->amountField()->setFocus();
    QTest::keyClicks(sheet->amountField(), "400");
    QTest::mouseClick(sheet->transferButton(), Qt::LeftButton);
    settle();
    // The sheet starts out moving cash to the bank: 1000 - 400 = 600 in cash, 400 in the bank.
    EXPECT_EQ(traveller(travellers[1]).cash, 600);
    EXPECT_EQ(traveller(travellers[1]).bank, 400);
    EXPECT_EQ(travellerOnDisk(travellers[1])->bank, 400);
    QTest::mouseClick(sheet->doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater() requests here, so they are sent explicitly;
    // until then the closed sheet would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r->bankSheet(), nullptr);

    // The editor: the money box is off until it is saved or cancelled.
    ASSERT_NE(r->detailView(), nullptr);
    QTest::mouseClick(r->detailView()->editButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(r->editingView(), nullptr);
    EXPECT_FALSE(r->financeBox()->isEnabled());
    EXPECT_FALSE(r->bankButton()->isEnabled());
    // A disabled button ignores click(). openBankTransfer() is called directly as well, because it
    // has to refuse by itself and not rely on its button being off.
    r->financeButton(FinanceAction::receivePension)->click();
    r->openBankTransfer();
    settle();
    EXPECT_EQ(traveller(travellers[1]).cash, 600);
    EXPECT_EQ(r->bankSheet(), nullptr);
    QLineEdit* name = r->editingView()->textField("Name");
    ASSERT_NE(name, nullptr);
    // Selects the old name so that the typing replaces it.
    name->selectAll();
    QTest::keyClicks(name, "Renamed");
    r->editingView()->save();
    settle();
    // The editing view is also deleted later, so its pointer becomes null after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r->editingView(), nullptr);
    ASSERT_NE(r->detailView(), nullptr);
    EXPECT_TRUE(r->financeBox()->isEnabled());
    EXPECT_EQ(traveller(travellers[1]).name, "Renamed");
    EXPECT_EQ(traveller(travellers[1]).bank, 400);  // the transfer before the edit stays
    EXPECT_EQ(r->travellerNameLabel()->text(), "Renamed");
}

// Takes one Traveller through the study prompt's answers and checks how roles and empty names are
// shown. The data is prepared before the rows exist, so they are first drawn with it.
TEST_F(PlayerRowTest, StudyPeriodsRolesAndNames) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(2));
    changeTraveller(travellers[0], [](Traveller& t) {
        t.pendingEDUCheck = true;
        t.training.name = "Pilot";
        t.training.rank = 1;
        t.studyPeriod = 0;
    });
    host = nullptr;
    std::map<CrewRole, std::vector<RoleAssignment>> roles;
    roles[CrewRole::pilot] = {RoleAssignment{"Traveller 0", 2, true}};
    // Roles are matched by Traveller name: row 0 appears under both roles, Someone under neither
    // row. The true flag is what makes Pilot bold.
    roles[CrewRole::engineer] = {RoleAssignment{"Someone", 3, true}, RoleAssignment{"Traveller 0", 1, false}};
    (void)app->gamemastering().edit(campaign, [](Campaign& c) { c.players[1].playerName.clear(); });
    changeTraveller(travellers[1], [](Traveller& t) { t.name.clear(); });
    ASSERT_NO_FATAL_FAILURE(showHost());
    // The host hands its roles to rows as it builds them, so the rows already there are set
    // directly below. The host's copy serves the rebuild after the removal.
    host->crewRoles = roles;
    row(0)->setCrewRoles(roles);
    row(1)->setCrewRoles(roles);
    EXPECT_EQ(row(0)->rolesLabel()->text(), "Engineer, <b>Pilot</b>.");
    EXPECT_EQ(row(1)->rolesLabel()->text(), "");
    EXPECT_EQ(row(1)->playerNameLabel()->text(), "Unnamed Player");
    EXPECT_EQ(row(1)->travellerNameLabel()->text(), "Unnamed Traveller");

    CampaignPlayerRow* r = row(0);
    QTest::mouseClick(r->header(), Qt::LeftButton);
    ASSERT_TRUE(shownIn(r->studyPrompt(), r));
    QTest::mouseClick(r->passedButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(shownIn(r->studyPrompt(), r));
    EXPECT_EQ(traveller(travellers[0]).training.rank, 1);
    // The first pass moves the period from 0 to 1 and leaves the rank at 1. The second completes
    // it: the rank rises to 2 and the period returns to 0.
    EXPECT_EQ(traveller(travellers[0]).studyPeriod, 1);
    EXPECT_FALSE(travellerOnDisk(travellers[0])->pendingEDUCheck);
    // An answer clears the flag, so it is set again to bring the prompt back for the next one.
    changeTraveller(travellers[0], [](Traveller& t) { t.pendingEDUCheck = true; });
    ASSERT_TRUE(shownIn(r->studyPrompt(), r));
    QTest::mouseClick(r->passedButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(traveller(travellers[0]).training.rank, 2);
    EXPECT_EQ(traveller(travellers[0]).studyPeriod, 0);
    changeTraveller(travellers[0], [](Traveller& t) { t.pendingEDUCheck = true; });
    QTest::mouseClick(r->failedButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(traveller(travellers[0]).training.rank, 2);
    EXPECT_FALSE(traveller(travellers[0]).pendingEDUCheck);

    // Removing the slot asks first and leaves the Traveller in the universe.
    dialogs.confirmWith(false);
    // Refusing returns before any edit is made, so the count can be checked without settling.
    QTest::mouseClick(row(1)->removeButton(), Qt::LeftButton);
    EXPECT_EQ(app->gamemastering().find(campaign)->players.size(), 2u);
    dialogs.confirmWith(true);
    QTest::mouseClick(row(1)->removeButton(), Qt::LeftButton);
    // The removal rebuilds the roster, so rows taken earlier, r among them, must not be used from
    // here on.
    settle();
    EXPECT_EQ(app->gamemastering().find(campaign)->players.size(), 1u);
    EXPECT_NE(universe().find<Traveller>(travellers[1]), nullptr);
}

TEST_F(PlayerRowTest, KeyboardAloneAtTheSmallestAndALargeWindow) {
    ASSERT_NO_FATAL_FAILURE(makeRoster(3));
    changeTraveller(travellers[0], [](Traveller& t) { t.name = kLongName; });
    (void)app->gamemastering().edit(campaign, [](Campaign& c) { c.players[0].playerName = kLongName; });
    // Set before the rows are shown, so the markers start at this month, (30 - 1) / 28 = 1, and
    // nothing is owed.
    setDay(30);
    ASSERT_NO_FATAL_FAILURE(showHost({1600, 1000}));
    CampaignPlayerRow* r = row(0);
    // Long names keep to their columns.
    EXPECT_LE(r->playerNameLabel()->width(), 150);
    EXPECT_LE(r->travellerNameLabel()->width(), 220);
    EXPECT_TRUE(r->playerNameLabel()->isElided());
    EXPECT_TRUE(r->travellerNameLabel()->isElided());
    // text() gives the whole name back even though the label draws a shortened one.
    EXPECT_EQ(r->travellerNameLabel()->text().toStdString(), kLongName);
    EXPECT_LE(r->width(), window->viewport()->width());

    // Tab reaches the first header; Space opens it; Tab goes on to the money buttons.
    host->addNoteButton()->setFocus();
    // The bound turns a broken tab order into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && focused() != r->header(); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), r->header());
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_TRUE(r->showInfo());
    QPushButton* pension = r->financeButton(FinanceAction::receivePension);
    for (int i = 0; i < 60 && focused() != pension; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), pension);
    QTest::keyClick(focused(), Qt::Key_Space);
    settle();
    // One pension of 250 on top of 1000. With nothing owed it counts as a month ahead, hence no
    // badge.
    EXPECT_EQ(traveller(travellers[0]).cash, 1250);
    EXPECT_FALSE(r->badge(FinanceAction::receivePension)->isVisible());
    // Back to the header; Space closes the slot.
    r->header()->setFocus();
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(r->showInfo());

    // Wide, the money buttons and Cash/Bank stand in one line; in the smallest window the two
    // groups stack and the rows keep a modest width, the window scrolling sideways.
    QTest::keyClick(focused(), Qt::Key_Space);
    ASSERT_TRUE(r->showInfo());
    // The layout has to run before positions are measured.
    QApplication::processEvents();
    // Measured from the row's own top edge, so scrolling the window does not change the result.
    auto top = [r](QWidget* w) { return w->mapTo(r, QPoint(0, 0)).y(); };
    EXPECT_EQ(top(r->bankButton()), top(pension));
    // Takes the larger of the two sizes in each direction, so the window is not asked to go below
    // its own minimum.
    window->resize(window->minimumSizeHint().expandedTo(QSize(360, 300)));
    QApplication::processEvents();
    EXPECT_GT(top(r->bankButton()), top(pension));
    for (CampaignPlayerRow* each : host->playerRows())
        EXPECT_LE(each->minimumSizeHint().width(), 640);
    EXPECT_LE(r->financeBox()->width(), r->width());
}

}  // namespace
}  // namespace orv
