/*
 * Exercises the session that gathers package choices and turns them into a Traveller. The first
 * tests drive the setters and compare choices, captions and enabled boxes without a universe; the
 * later ones call create() against a universe that counts its writes and can be read back. Dice
 * are scripted before a session is built, because the constructor rolls the age. Where a callback
 * is given, the host decides what follows; without one, the session clears its own selections.
 */
#include "core/travellers/editing/TravellerPackageSession.h"

#include "support/SavedUniverse.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace packages;

struct TravellerPackageSessionTest : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }

    // A session whose age dice are 4, 4 and 4 (34).
    static TravellerPackageSession session(std::function<void(const Traveller&)> onSave = {},
                                           std::function<void()> onCancel = {}) {
        // The session takes no random source as an argument, so the script has to be alive while
        // the constructor runs. The returned object is built before this local goes away. The age
        // is 22 plus the dice: 22 + 4 + 4 + 4 = 34.
        ScriptedRandom random;
        random.ints({4, 4, 4});
        return TravellerPackageSession(std::move(onSave), std::move(onCancel));
    }
    // Everything chosen for a Traveller without associates (a barbarian).
    static void chooseAll(TravellerPackageSession& s) {
        // Choosing a different career clears the finish option and the bumped skills, so the
        // career has to come before them. One bumped skill is enough for create(), though three
        // are allowed.
        s.selectBackground(Background::lowTech);
        s.selectCareer(Career::barbarian);
        s.setFinishOption(CareerFinishOption::bumpThreeSkills);
        s.setBumped("Carouse", true);
        s.setSkillPair(TravellerSkillPair::survivalNavigation);
        s.setMusteringBenefit(MusteringBenefit::shipShare);
    }
};

TEST_F(TravellerPackageSessionTest, StartsWithSevensAndAnAgeRolledOnce) {
    // Only the first pair spells out its type; the others convert to it from their braces. The
    // ages pin both ends, 22 + 3 = 25 and 22 + 18 = 40, and one mixed roll, 22 + 2 + 5 + 3 = 32.
    for (auto [dice, age] :
         {std::pair{std::vector<std::int64_t>{1, 1, 1}, 25}, {{6, 6, 6}, 40}, {{2, 5, 3}, 32}}) {
        ScriptedRandom random;
        for (std::int64_t die : dice)
            random.ints({die});
        TravellerPackageSession s;
        EXPECT_EQ(s.choices().age, age);
        EXPECT_EQ(random.remainingInts(), 0u);
    }
    TravellerPackageSession s = session();
    EXPECT_EQ(s.choices().characteristics, (std::array<std::int64_t, 6>{7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(s.choices().boons, (std::array<bool, 6>{}));
    for (Characteristic c : kCharacteristics)
        EXPECT_EQ(s.finalValueCaption(c), "\u2014");
    // Nothing else rolls the age again: twelve dice for the characteristics and no more.
    ScriptedRandom random;
    // Six characteristics take two dice each, which uses up the script exactly. Rolling the age
    // again would call for a thirteenth die.
    random.ints({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6});
    chooseAll(s);
    s.rollCharacteristics();
    s.resetSelections();
    EXPECT_EQ(random.remainingInts(), 0u);
    EXPECT_EQ(s.choices().age, 34);
}

TEST_F(TravellerPackageSessionTest, CaptionsFollowThePackages) {
    TravellerPackageSession s = session();
    s.setCharacteristic(Characteristic::str, 15);
    s.selectBackground(Background::colonist);
    // A background alone is not enough; the captions stay dashes until a career is there too.
    EXPECT_EQ(s.finalValueCaption(Characteristic::str), "\u2014");
    s.selectCareer(Career::barbarian);
    // STR stays at 15 although a barbarian has STR+1, while END goes from 7 to 10.
    EXPECT_EQ(s.finalValueCaption(Characteristic::str), "15");
    EXPECT_EQ(s.finalValueCaption(Characteristic::end), "10");
    s.setMusteringBenefit(MusteringBenefit::socBonus);
    EXPECT_EQ(s.finalValueCaption(Characteristic::soc), "8");
}

TEST_F(TravellerPackageSessionTest, OnlyAnotherCareerClearsTheFinishChoices) {
    TravellerPackageSession s = session();
    s.selectBackground(Background::belter);
    s.selectCareer(Career::agent);
    s.setFinishOption(CareerFinishOption::bumpThreeSkills);
    s.setBumped("Carouse", true);
    s.setMaximizedSkillKey("Stealth");
    s.setSkillPair(TravellerSkillPair::brokerAdmin);
    s.setMusteringBenefit(MusteringBenefit::cash);
    const PackageChoices chosen = s.choices();

    s.selectCareer(Career::agent);  // the same card again
    s.selectBackground(Background::fringe);
    PackageChoices expected = chosen;
    expected.selectedBackground = Background::fringe;
    EXPECT_EQ(s.choices(), expected);

    // Switching the option keeps both options' skills for a return.
    s.setFinishOption(CareerFinishOption::maximizeSkill);
    s.setFinishOption(CareerFinishOption::bumpThreeSkills);
    EXPECT_EQ(s.choices(), expected);

    // A different career drops the option, the maximized skill and the bumped skills together. The
    // skill pair and the mustering benefit survive it.
    s.selectCareer(Career::scout);
    EXPECT_EQ(s.choices().selectedCareer, Career::scout);
    EXPECT_EQ(s.choices().selectedCareerFinishOption, std::nullopt);
    EXPECT_EQ(s.choices().maximizedCareerSkillKey, std::nullopt);
    EXPECT_TRUE(s.choices().bumpedCareerSkillKeys.empty());
    EXPECT_EQ(s.choices().selectedSkillPair, TravellerSkillPair::brokerAdmin);
    EXPECT_EQ(s.choices().selectedMusteringBenefit, MusteringBenefit::cash);
    EXPECT_FALSE(s.canCreate());
}

TEST_F(TravellerPackageSessionTest, AtMostThreeSkillsAreBumped) {
    TravellerPackageSession s = session();
    s.selectCareer(Career::agent);
    s.setFinishOption(CareerFinishOption::bumpThreeSkills);
    // setBumped() reports whether the set changed, so a repeated check or uncheck returns false
    // just as a refused fourth skill does.
    EXPECT_TRUE(s.setBumped("Carouse", true));
    EXPECT_FALSE(s.setBumped("Carouse", true));  // already held
    EXPECT_TRUE(s.setBumped("Drive", true));
    EXPECT_TRUE(s.isBumpBoxEnabled("Recon"));
    EXPECT_TRUE(s.setBumped("Recon", true));
    EXPECT_FALSE(s.setBumped("Stealth", true));  // a fourth is refused
    EXPECT_EQ(s.choices().bumpedCareerSkillKeys, (std::set<std::string>{"Carouse", "Drive", "Recon"}));
    // With three held, an unheld skill's box is disabled. Unchecking Drive frees a place, and
    // Stealth can then be chosen.
    EXPECT_FALSE(s.isBumpBoxEnabled("Stealth"));
    EXPECT_TRUE(s.isBumpBoxEnabled("Drive"));  // a checked box can always be unchecked
    EXPECT_TRUE(s.setBumped("Drive", false));
    EXPECT_FALSE(s.setBumped("Drive", false));
    EXPECT_TRUE(s.isBumpBoxEnabled("Stealth"));
    EXPECT_TRUE(s.setBumped("Stealth", true));
}

TEST_F(TravellerPackageSessionTest, CancelTellsTheHostOrClears) {
    int cancelled = 0;
    TravellerPackageSession hosted = session({}, [&] { ++cancelled; });
    chooseAll(hosted);
    const PackageChoices chosen = hosted.choices();
    hosted.cancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(hosted.choices(), chosen);

    TravellerPackageSession alone = session();
    alone.setCharacteristic(Characteristic::int_, 12);
    alone.setBoon(Characteristic::dex, true);
    chooseAll(alone);
    alone.cancel();
    // Starts from default choices, whose characteristics are all 7, and adds back what a cancel
    // without a host keeps: the age, the characteristics and the boons. Background, career, finish
    // choices, skill pair and benefit are gone.
    PackageChoices expected;
    expected.age = 34;
    expected.value(Characteristic::int_) = 12;
    expected.boon(Characteristic::dex) = true;
    EXPECT_EQ(alone.choices(), expected);
}

struct TravellerPackageCreation : TravellerPackageSessionTest {
    testing::SavedUniverse saved;
    VelmariUniverse& universe() { return *saved.universe; }
};

TEST_F(TravellerPackageCreation, IncompleteChoicesCreateNothing) {
    int told = 0;
    TravellerPackageSession s = session([&](const Traveller&) { ++told; });
    chooseAll(s);
    s.setMusteringBenefit(std::nullopt);
    EXPECT_EQ(s.create(universe()), std::nullopt);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(universe().travellers().empty());
    EXPECT_EQ(saved.writes, 0);
}

TEST_F(TravellerPackageCreation, WithOnSaveTheHostGetsTheSavedTraveller) {
    Traveller other;
    universe().insert(other);
    // Inserting the first Traveller may itself write, so the count is taken after it and the later
    // check asks for one more.
    const int writesBefore = saved.writes;
    std::vector<Traveller> told;
    TravellerPackageSession s = session([&](const Traveller& t) {
        // Already in the universe when the host hears of it.
        EXPECT_NE(universe().find<Traveller>(t.id), nullptr);
        told.push_back(t);
    });
    chooseAll(s);
    const PackageChoices chosen = s.choices();
    const auto id = s.create(universe());
    ASSERT_TRUE(id);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id, *id);
    ASSERT_EQ(universe().travellers().size(), 2u);
    EXPECT_EQ(universe().travellers().back(), told[0]);  // appended at the end
    EXPECT_EQ(told[0].cash, 6000);
    EXPECT_EQ(told[0].age, 34);
    EXPECT_EQ(saved.writes, writesBefore + 1);  // saved at once
    const auto reread = saved.reread();
    ASSERT_TRUE(reread);
    ASSERT_NE(reread->find<Traveller>(*id), nullptr);
    EXPECT_EQ(*reread->find<Traveller>(*id), told[0]);
    EXPECT_EQ(s.choices(), chosen);  // the host decides what comes next
}

TEST_F(TravellerPackageCreation, WithoutOnSaveTheChoicesClearForTheNext) {
    TravellerPackageSession s = session();
    // Shows two things: 3 + 1 = 4 reaches the Traveller, and the 3 stays in the session after the
    // selections are cleared.
    s.setCharacteristic(Characteristic::str, 3);
    chooseAll(s);
    const auto id = s.create(universe());
    ASSERT_TRUE(id);
    ASSERT_EQ(universe().travellers().size(), 1u);
    const Traveller& made = universe().travellers().front();
    EXPECT_EQ(made.id, *id);
    EXPECT_EQ(made.str, 4);  // barbarian STR+1
    // No associates: the notes end with the benefits line.
    const std::string last =
        "\nTotal benefits: Rank 2 (warrior), Cr6,000, Blade, Club or Dagger, Blade or Staff, 1 Ship Share  ";
    EXPECT_TRUE(made.notes.ends_with(last)) << made.notes;
    // With no save callback create() clears the selections as cancel() does, so the next create()
    // returns nothing until new choices are made.
    EXPECT_EQ(s.choices().selectedCareer, std::nullopt);
    EXPECT_EQ(s.choices().value(Characteristic::str), 3);
    EXPECT_FALSE(s.canCreate());
    EXPECT_EQ(s.create(universe()), std::nullopt);  // a second needs new choices
    EXPECT_EQ(universe().travellers().size(), 1u);
}

}  // namespace
}  // namespace orv
