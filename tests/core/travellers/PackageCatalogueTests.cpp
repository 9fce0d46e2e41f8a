/*
 * Guards the fixed tables behind package creation: backgrounds, careers, skill pairs, finish
 * options and mustering benefits. Sizes are checked table by table, then single entries whose
 * exact wording or value matters, then the mapping between pairs and raw numbers. The last test
 * covers skill ids, which must stay the same between look-ups because merged skills carry them on.
 */
#include "core/travellers/PackageCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orv::packages {
namespace {

TEST(PackageCatalogue, EveryTableHasItsEntries) {
    // Indexed by the enumerator's numeric value, so the numbers must stay in enum order. A new
    // background needs its own number here, or the look-up below runs past the end.
    const std::size_t backgroundCounts[] = {10, 10, 10, 7, 12, 9, 10, 9};
    for (Background background : allBackgrounds()) {
        SCOPED_TRACE(std::string(title(background)));
        EXPECT_EQ(backgroundSkills(background).size(),
                  backgroundCounts[static_cast<std::size_t>(background)]);
        // No background gives a rank, contacts or allies.
        EXPECT_EQ(backgroundBenefits(background).rank, std::nullopt);
        EXPECT_EQ(backgroundBenefits(background).contacts, 0);
        EXPECT_EQ(backgroundBenefits(background).allies, 0);
        EXPECT_EQ(modifiers(background)[3], 0);  // no background changes INT
    }
    // Seventeen counts, again in enum order; SCOPED_TRACE names the career when one is off.
    const std::size_t careerCounts[] = {11, 12, 10, 15, 13, 10, 10, 11, 11, 10, 10, 10, 11, 13, 10, 11, 13};
    for (Career career : allCareers()) {
        SCOPED_TRACE(std::string(title(career)));
        EXPECT_EQ(careerSkills(career).size(), careerCounts[static_cast<std::size_t>(career)]);
        for (const Skill& skill : careerSkills(career))
            EXPECT_EQ(skill.description, "");
    }
    for (TravellerSkillPair pair : allSkillPairs()) {
        ASSERT_EQ(skillPairSkills(pair).size(), 2u);
        for (const Skill& skill : skillPairSkills(pair))
            EXPECT_EQ(skill.rank, 1);
    }
    EXPECT_EQ(allCareerFinishOptions().size(), 3u);
    EXPECT_EQ(allMusteringBenefits().size(), 6u);
}

TEST(PackageCatalogue, EntriesThatAreEasyToGetWrong) {
    // The scholar holds "Science" (any) twice, 3 then 1.
    std::vector<std::int64_t> science;
    // Collects ranks in table order, so the comparison fixes both the duplicate and its order.
    // Folding the two into one entry here would change which of them a finish option raises.
    for (const Skill& skill : careerSkills(Career::scholar))
        if (skill.name == "Science" && skill.speciality == "any")
            science.push_back(skill.rank);
    EXPECT_EQ(science, (std::vector<std::int64_t>{3, 1}));

    // An empty speciality and "any" are different values. Skills merge by name and speciality
    // together, so swapping one for the other would split or join entries.
    const auto& pilotElectronics = skillPairSkills(TravellerSkillPair::pilotElectronics);
    EXPECT_EQ(pilotElectronics[0].name, "Pilot");
    EXPECT_EQ(pilotElectronics[0].speciality, "");
    EXPECT_EQ(skillPairSkills(TravellerSkillPair::gunnerMechanic)[0].speciality, "any");

    EXPECT_EQ(backgroundBenefits(Background::waterWorld).equipment, std::vector<std::string>{});
    EXPECT_EQ(backgroundBenefits(Background::waterWorld).credits, 5000);

    EXPECT_EQ(modifiers(Career::wanderer), (CharacteristicModifiers{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(careerBenefits(Career::wanderer).contacts, 3);
    EXPECT_EQ(careerBenefits(Career::wanderer).allies, 1);
    // The six modifiers run STR, DEX, END, INT, EDU, SOC, so fringe gives DEX +1, EDU -2 and SOC
    // -2.
    EXPECT_EQ(modifiers(Background::fringe), (CharacteristicModifiers{0, 1, 0, 0, -2, -2}));
    EXPECT_EQ(careerBenefits(Career::spacerCommand).rank, "Rank 2 (lieutenant or 4th officer)");

    EXPECT_EQ(title(MusteringBenefit::combatImplant), "Combat implant");  // the item is "Combat Implant"
    EXPECT_EQ(title(Career::militaryEnlisted), "Military (Enlisted)");
    EXPECT_EQ(caseName(Career::militaryEnlisted), "militaryEnlisted");
    EXPECT_EQ(title(TravellerSkillPair::medicAdmin), "Medic and Admin");
}

TEST(PackageCatalogue, SkillPairsByRawValue) {
    EXPECT_EQ(rawValue(TravellerSkillPair::vaccSuitSteward), 1);
    EXPECT_EQ(rawValue(TravellerSkillPair::medicAdmin), 12);
    EXPECT_EQ(skillPairFromRawValue(1), TravellerSkillPair::vaccSuitSteward);
    EXPECT_EQ(skillPairFromRawValue(12), TravellerSkillPair::medicAdmin);
    // Raw values run from 1 to 12, so 0 and 13 are the nearest numbers outside and must give no
    // pair.
    EXPECT_EQ(skillPairFromRawValue(0), std::nullopt);
    EXPECT_EQ(skillPairFromRawValue(13), std::nullopt);
    for (TravellerSkillPair pair : allSkillPairs())
        EXPECT_EQ(skillPairFromRawValue(rawValue(pair)), pair);
}

TEST(PackageCatalogue, TablesAreBuiltOnceWithIdsOfTheirOwn) {
    // The same ids on every look-up, and no two skills of the run share one.
    EXPECT_EQ(careerSkills(Career::scout).front().id, careerSkills(Career::scout).front().id);
    // A set drops repeated ids while count goes up for each skill seen, so the two agree only if
    // no id occurs twice across the three kinds of table.
    std::set<Uuid> ids;
    std::size_t count = 0;
    auto collect = [&](const std::vector<Skill>& skills) {
        for (const Skill& skill : skills) {
            ids.insert(skill.id);
            ++count;
        }
    };
    for (Background background : allBackgrounds())
        collect(backgroundSkills(background));
    for (Career career : allCareers())
        collect(careerSkills(career));
    for (TravellerSkillPair pair : allSkillPairs())
        collect(skillPairSkills(pair));
    EXPECT_EQ(ids.size(), count);
}

}  // namespace
}  // namespace orv::packages
