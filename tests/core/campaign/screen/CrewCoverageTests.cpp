/*
 * Checks which crew roles a campaign's roster fills, which of its people hold the best rank in
 * each, how the unfilled roles are worded and in what order roster rows appear. Crew puts
 * Travellers with chosen skills into a SheetWorld and keeps their ids on a roster, then coverage()
 * works out the roles afresh from the roster and the universe as they stand. That map goes on to
 * the missing-role texts, so a Traveller added or removed between two calls changes the next
 * result. Row ordering needs no universe and runs on a bare roster.
 */
#include "core/campaign/screen/CrewCoverage.h"

#include "../sheets/SheetWorld.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

Skill skill(std::string name, std::string speciality, std::int64_t rank) {
    Skill s;
    s.name = std::move(name);
    s.speciality = std::move(speciality);
    s.rank = rank;
    return s;
}

// A Traveller with these skills, on the roster of a campaign; the roster.
struct Crew {
    // Held by reference, so the world must outlive the Crew. Tests declare the world first and may
    // change it directly between coverage() calls.
    SheetWorld& world;
    std::vector<CampaignPlayer> roster;

    Uuid add(const std::string& name, std::vector<Skill> skills, bool npc = false) {
        // The skills go in through a second step, an edit by id, so the Traveller has to exist in
        // the universe before the edit runs.
        const Uuid id = world.traveller(name, 0, npc);
        (void)world.universe().edit<Traveller>(id, [&](Traveller& t) { t.skills = skills; });
        // The player is called "Player Ann" while the Traveller is "Ann". The expected assignments
        // read "Ann", which proves that coverage takes the Traveller's name and not the player's.
        roster.push_back(CampaignPlayer{"Player " + name, id});
        return id;
    }
    CrewCoverage coverage() const { return crewCoverage(roster, world.universe()); }
};

TEST(CrewCoverage, EachSkillFillsItsRoleOnlyByNameAndSpeciality) {
    struct Case {
        const char* name;
        const char* speciality;
        std::optional<CrewRole> role;
    };
    // A role of nullopt means that the skill must fill nothing. Pilot and Electronics need the
    // right speciality, while Engineer and Admin count with an empty one or another one. Case is
    // ignored in both fields, but near names such as "adm" or "Medicine" do not match.
    const Case cases[] = {
        {"Pilot", "Starship", CrewRole::pilot},
        {"PILOT", "starship", CrewRole::pilot},
        {"Pilot", "", std::nullopt},
        {"Pilot", "Small Craft", std::nullopt},
        {"Pilot", "Starship ", std::nullopt},  // no trimming
        {"Electronics", "Sensors", CrewRole::sensorOperator},
        {"electronics", "SENSORS", CrewRole::sensorOperator},
        {"Electronics", "Comms", std::nullopt},
        {"Electronics", "", std::nullopt},
        {"Engineer", "J-Drive", CrewRole::engineer},
        {"Engineer", "", CrewRole::engineer},
        {"admin", "", CrewRole::administrator},
        {"ADMIN", "Anything", CrewRole::administrator},
        {"Administration", "", std::nullopt},
        {"adm", "", std::nullopt},
        {"Astrogation", "", CrewRole::astrogator},
        {"Gunner", "Turret", CrewRole::gunner},
        {"Steward", "", CrewRole::steward},
        {"Medic", "", CrewRole::medic},
        {"Medicine", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.speciality);
        // A new world and roster for each case, so a role filled by an earlier row cannot hide a
        // failure in this one.
        SheetWorld world;
        Crew crew{world, {}};
        crew.add("Ann", {skill(c.name, c.speciality, 0)});  // rank 0 still counts
        const CrewCoverage coverage = crew.coverage();
        // A role nobody fills has no key in the map at all, rather than a key with an empty list.
        if (!c.role) {
            EXPECT_TRUE(coverage.empty());
            continue;
        }
        // Stops the test here if the map is empty, because the next lines dereference begin().
        ASSERT_EQ(coverage.size(), 1u);
        EXPECT_EQ(coverage.begin()->first, *c.role);
        EXPECT_EQ(coverage.begin()->second, (std::vector<RoleAssignment>{{"Ann", 0, true}}));
    }
}

TEST(CrewCoverage, ANameCarriesItsBestRankAndEveryBestRankIsHighest) {
    SheetWorld world;
    Crew crew{world, {}};
    crew.add("Bea", {skill("Medic", "", 2)});
    crew.add("Cyd", {skill("Medic", "", 2)}, /*npc=*/true);  // NPCs crew like anyone
    // Three skills, two of them Engineer: the better rank, 3, must win over 0 whatever the
    // speciality.
    crew.add("Dax", {skill("Medic", "", 1), skill("Engineer", "M-Drive", 0), skill("Engineer", "Power", 3)});
    crew.add("Dax", {skill("Engineer", "", 1)});  // another Traveller of the same name: one assignment
    const CrewCoverage coverage = crew.coverage();
    ASSERT_EQ(coverage.size(), 2u);
    // The best medic rank is 2, so Bea and Cyd are both flagged highest and Dax with 1 is not. For
    // engineer, the two Travellers named Dax offer 0, 3 and 1, which merge into one entry of rank
    // 3.
    EXPECT_EQ(coverage.at(CrewRole::medic),
              (std::vector<RoleAssignment>{{"Bea", 2, true}, {"Cyd", 2, true}, {"Dax", 1, false}}));
    EXPECT_EQ(coverage.at(CrewRole::engineer), (std::vector<RoleAssignment>{{"Dax", 3, true}}));
}

TEST(CrewCoverage, MissingRolesCaptionListsWhatNobodyFills) {
    SheetWorld world;
    Crew crew{world, {}};
    // With an empty roster all eight roles are missing, listed alphabetically by their display
    // names.
    EXPECT_EQ(missingCrewRolesCaption(crew.coverage()),
              "Missing crew role(s): Administrator, Astrogator, Engineer, Gunner, Medic, Pilot, Sensor Operator, "
              "Steward.");

    // Eve covers six of the eight roles alone, leaving Administrator and Gunner for Fay. Her id is
    // kept so that she can be removed later.
    const Uuid medic = crew.add("Eve", {skill("Medic", "", 1), skill("Pilot", "Starship", 1), skill("Astrogation", "", 1),
                                        skill("Engineer", "", 1), skill("Electronics", "Sensors", 1),
                                        skill("Steward", "", 1)});
    EXPECT_EQ(missingCrewRolesText(crew.coverage()), "Administrator, Gunner.");
    crew.add("Fay", {skill("Admin", "", 1), skill("Gunner", "", 1)});
    // A full crew gives an empty text, and the caption then drops its "Missing crew role(s):"
    // prefix too instead of showing it with nothing behind it.
    EXPECT_EQ(missingCrewRolesText(crew.coverage()), "");
    EXPECT_EQ(missingCrewRolesCaption(crew.coverage()), "");

    // The only medic's Traveller deleted: its entry stays on the roster and covers nothing.
    (void)world.universe().remove<Traveller>(medic);
    EXPECT_EQ(crew.roster.size(), 2u);
    // Fay still covers Administrator and Gunner, so exactly Eve's six roles come back as missing.
    EXPECT_EQ(missingCrewRolesText(crew.coverage()), "Astrogator, Engineer, Medic, Pilot, Sensor Operator, Steward.");
}

TEST(CrewCoverage, RowsShowInLowerCaseNameOrderEqualNamesAsListed) {
    std::vector<CampaignPlayer> roster;
    for (const char* name : {"bob", "Alice", "zed", "alice", "Bob", "", "ALICE"})
        roster.push_back(CampaignPlayer{name, Uuid::random()});
    // The result holds indices into the roster. The empty name (5) sorts first, then the three
    // spellings of alice in stored order (1, 3, 6), then bob and Bob (0, 4), then zed (2), so the
    // sort has to be stable.
    EXPECT_EQ(rosterRowOrder(roster), (std::vector<std::size_t>{5, 1, 3, 6, 0, 4, 2}));
    // The stored order is the campaign's; only the rows are sorted.
    EXPECT_EQ(roster[0].playerName, "bob");
}

}  // namespace
}  // namespace orv
