/*
 * Checks the texts and the effects of three destructive actions: deleting a note, removing a
 * player and deleting the selected campaign. The texts are compared as plain strings, with null
 * and empty names among the inputs. The actions run on a SheetWorld, and each test compares the
 * store in memory with what was written to disk. The note and player actions also take the
 * caller's view state (expanded or edited ids), which may be cleared only when it names the thing
 * that went.
 */
#include "core/campaign/screen/CampaignAlerts.h"

#include "../sheets/SheetWorld.h"
#include "core/campaign/sheets/NoteRowSession.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

TEST(CampaignAlerts, MessagesNameWhatGoesOrSayThis) {
    CampaignNote titled;
    titled.title = "Arrival";
    // An empty title is quoted as it stands, while a null note falls back to "this note".
    CampaignNote untitled;
    Campaign spinward;
    spinward.name = "Spinward Run";
    const CampaignPlayer ann{"Ann", Uuid::random()};
    // For players an empty name and a null pointer share one fallback text, unlike the notes
    // above.
    const CampaignPlayer nameless{"", Uuid::random()};
    struct Case {
        std::string message, expected;
    };
    const Case cases[] = {
        {deleteNoteMessage(&titled), "Are you sure you want to delete \u201CArrival\u201D? This action cannot be undone."},
        {deleteNoteMessage(&untitled), "Are you sure you want to delete \u201C\u201D? This action cannot be undone."},
        {deleteNoteMessage(nullptr), "Are you sure you want to delete \u201Cthis note\u201D? This action cannot be undone."},
        {deleteCampaignMessage(&spinward), "Are you sure you want to delete Spinward Run? This action cannot be undone."},
        {deleteCampaignMessage(nullptr), "Are you sure you want to delete this campaign? This action cannot be undone."},
        {removePlayerMessage(&ann), "Remove Ann from the campaign roster? The Traveller itself isn't deleted."},
        {removePlayerMessage(&nameless), "Remove this player from the campaign roster? The Traveller itself isn't deleted."},
        {removePlayerMessage(nullptr), "Remove this player from the campaign roster? The Traveller itself isn't deleted."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.message, c.expected);
}

TEST(CampaignAlerts, DeletingANoteClearsOnlyTheIdsThatNamedIt) {
    SheetWorld world;
    const Uuid id = world.campaign("LOG");
    CampaignNote a, b, c;
    a.number = 1;
    b.number = 2;
    c.number = 5;
    (void)world.store->edit(id, [&](Campaign& camp) {
        // The copies pushed here carry the ids of a, b and c, so the locals can name the stored
        // notes below.
        for (const CampaignNote& n : {a, b, c})
            camp.notes.push_back(n);
    });
    SharedNoteIDs ids;
    // Both ids name b, so deleting a must leave them and deleting b must clear the two together.
    ids.set(b.id, b.id);
    EXPECT_TRUE(deleteNote(*world.store, a.id, ids));  // another note: the ids stay
    EXPECT_EQ(ids.expanded(), b.id);
    EXPECT_EQ(ids.editing(), b.id);
    EXPECT_TRUE(deleteNote(*world.store, b.id, ids));
    EXPECT_EQ(ids.expanded(), std::nullopt);
    EXPECT_EQ(ids.editing(), std::nullopt);
    ASSERT_EQ(world.campaignOf(id).notes.size(), 1u);
    EXPECT_EQ(world.campaignOf(id).notes[0].number, 5);  // the gap stays
    EXPECT_EQ(world.campaignsOnDisk().at(0).notes.size(), 1u);

    // The note is no longer in the selected campaign (the selection moved while the alert was open).
    const auto before = world.campaignsFile();
    // b is already deleted, so the call reports false and the file must keep the same bytes.
    EXPECT_FALSE(deleteNote(*world.store, b.id, ids));
    // c still exists in the campaign, but deleteNote looks in the selected campaign, and with none
    // selected it finds nothing.
    world.store->setSelectedCampaignCode(std::nullopt);
    EXPECT_FALSE(deleteNote(*world.store, c.id, ids));
    EXPECT_EQ(world.campaignOf(id).notes.size(), 1u);
    EXPECT_EQ(world.campaignsFile(), before);
}

TEST(CampaignAlerts, RemovingAPlayerTakesEveryEntryOfItsTravellerAndKeepsTheTraveller) {
    SheetWorld world;
    const Uuid shared = world.traveller("Ysolde");
    const Uuid other = world.traveller("Bram");
    // Two of the three entries share one traveller. Removal goes by traveller id, so one call
    // takes both and leaves Bob.
    const Uuid id = world.campaign("ROS", {{"Ann", shared}, {"Bob", other}, {"Ann again", shared}});
    std::optional<Uuid> expanded = shared;
    EXPECT_TRUE(removePlayer(*world.store, shared, expanded));
    EXPECT_EQ(expanded, std::nullopt);
    ASSERT_EQ(world.campaignOf(id).players.size(), 1u);
    EXPECT_EQ(world.campaignOf(id).players[0].playerName, "Bob");
    EXPECT_NE(world.universe().find<Traveller>(shared), nullptr);
    // A removal that finds no entry must not touch an expanded id that names someone else.
    expanded = other;
    EXPECT_FALSE(removePlayer(*world.store, shared, expanded));  // nothing left of it
    EXPECT_EQ(expanded, other);
    EXPECT_EQ(world.campaignsOnDisk().at(0).players.size(), 1u);
}

TEST(CampaignAlerts, DeletingTheCampaignSelectsTheFirstLeft) {
    SheetWorld world;
    // The false keeps this campaign from being selected, so TWO is the selected one when the
    // deletion runs, although THREE is added later.
    world.campaign("ONE", {}, false);
    const Uuid two = world.campaign("TWO");
    world.campaign("THREE", {}, false);
    EXPECT_TRUE(deleteSelectedCampaign(*world.store));
    EXPECT_EQ(world.store->find(two), nullptr);
    EXPECT_EQ(world.store->selectedCampaignCode(), "ONE");
    EXPECT_EQ(world.selectedCodeFile(), "ONE");
    // No campaign has this code, so nothing counts as selected and the two remaining campaigns
    // stay.
    world.store->setSelectedCampaignCode("NONE");
    EXPECT_FALSE(deleteSelectedCampaign(*world.store));
    EXPECT_EQ(world.store->campaigns().size(), 2u);
}

}  // namespace
}  // namespace orv
