/*
 * Checks how a campaign's link to a saved ship design is followed, cached and shown in the picker.
 * The campaign stores only the design's ID, while the session keeps the decoded design and derives
 * the allowed jump distance from it. The tests change or damage designs through the store or on
 * disk and then ask the session to reload, since that is when it looks at the design again.
 */
#include "CampaignScreenFixture.h"

#include "core/ships/designer/DefaultShipDesign.h"

#include <filesystem>

namespace orv::test {
namespace {

struct CampaignShipTest : CampaignScreenTest {
    SavedShipDesign saveShip(std::string name, std::int64_t rating, std::string configuration = "Far Trader") {
        SavedShipDesign record;
        record.shipName = std::move(name);
        record.configurationName = std::move(configuration);
        record.design = defaultShipDesign();
        record.design.jumpDriveRating = rating;
        return ships->save(record);
    }
    // Changes the stored design only. The session still holds the old one until the test calls
    // loadCachedShip().
    void setRating(const SavedShipDesign& record, std::int64_t rating) {
        ships->updateDesign(record, [rating](SavedShipDesign& r) { r.design.jumpDriveRating = rating; });
    }
};

// Reloading the same ship can only lower the distance to the new rating, while choosing another
// ship sets it to that ship's rating, with 1 as the minimum. With "Two" the distance goes from 2
// to a chosen 1, is kept by a reload, drops from 2 to 1 with the rating, and stays 1 when the
// rating rises to 3. Coming back from "Zero" counts as another ship and gives 3.
TEST_F(CampaignShipTest, TheJumpDistanceFollowsTheShipsRating) {
    const SavedShipDesign two = saveShip("Two", 2);
    const SavedShipDesign zero = saveShip("Zero", 0);
    useCampaigns({campaign("A")});
    CampaignScreenSession& s = show();
    EXPECT_EQ(s.jumpDistance(), 1);

    s.chooseShip(two.id);
    EXPECT_EQ(selected().shipDesignID, two.id);
    EXPECT_EQ(s.jumpDistance(), 2);
    EXPECT_EQ(s.lastCachedShipID(), two.id);
    s.setJumpDistance(1);
    s.loadSelectedCampaignState();  // a reload keeps the distance chosen
    EXPECT_EQ(s.jumpDistance(), 1);
    s.setJumpDistance(2);
    setRating(two, 1);  // changed in the designer: the next reload lowers the distance
    s.loadCachedShip();
    EXPECT_EQ(s.jumpDistance(), 1);
    setRating(two, 3);
    s.loadCachedShip();
    EXPECT_EQ(s.jumpDistance(), 1);  // the same ship: a distance chosen earlier stays

    s.chooseShip(zero.id);  // another ship: its rating, at least 1
    EXPECT_EQ(s.jumpDistance(), 1);
    s.chooseShip(two.id);
    EXPECT_EQ(s.jumpDistance(), 3);

    s.chooseShip(std::nullopt);
    EXPECT_FALSE(s.cachedShip());
    EXPECT_FALSE(s.lastCachedShipID());
    EXPECT_EQ(s.jumpDistance(), 1);
    EXPECT_FALSE(selected().shipDesignID);
}

// The counter shows how often a design was decoded. Neither kind of reload may decode an unchanged
// file, and a saved change must cost exactly one decode.
TEST_F(CampaignShipTest, AnUnchangedDesignIsNotReadAgain) {
    const SavedShipDesign ship = saveShip("Beowulf", 2);
    Campaign c = campaign("A");
    c.shipDesignID = ship.id;
    useCampaigns({c});
    CampaignScreenSession& s = show();
    const auto decodes = s.shipLink().decodes();
    s.loadCachedShip();
    s.loadSelectedCampaignState();
    EXPECT_EQ(s.shipLink().decodes(), decodes);
    setRating(ship, 4);  // a new file: read again
    s.loadCachedShip();
    EXPECT_EQ(s.shipLink().decodes(), decodes + 1);
    EXPECT_EQ(s.cachedShip()->jumpDriveRating, 4);
}

// A design that can't be read clears the cached ship and sets the distance back to 1, but the
// campaign keeps the ID. Clearing the link would lose the player's choice over a file that may
// come back.
TEST_F(CampaignShipTest, AnUnreadableOrMissingDesignGivesTheStoresSentenceAndKeepsTheLink) {
    const SavedShipDesign ship = saveShip("Beowulf", 2);
    Campaign c = campaign("A");
    c.shipDesignID = ship.id;
    useCampaigns({c});
    CampaignScreenSession& s = show();
    ASSERT_TRUE(s.cachedShip());
    testing::TempFolder::write(ships->designFileURL(ship.id), "{ not json");
    // The last error is cleared before each reload, so the sentence found afterwards must come
    // from that reload.
    ships->clearLastError();
    s.loadCachedShip();
    EXPECT_FALSE(s.cachedShip());
    EXPECT_EQ(s.jumpDistance(), 1);
    EXPECT_EQ(ships->lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
    EXPECT_EQ(selected().shipDesignID, ship.id);

    std::filesystem::remove_all(ships->designFileURL(ship.id).parent_path());
    ships->clearLastError();
    s.loadCachedShip();
    EXPECT_EQ(ships->lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
    EXPECT_EQ(selected().shipDesignID, ship.id);
}

// An entry shows the ship's name, or the configuration name when the ship has none, as with "Far
// Trader". "None" takes index 0, so the second header is found at index 2.
TEST_F(CampaignShipTest, ThePickersChoices) {
    SavedShipDesign::Header a{Uuid::random(), "Scout", "", "Alpha", {}};
    SavedShipDesign::Header unnamed{Uuid::random(), "Far Trader", "", "", {}};
    const std::vector<SavedShipDesign::Header> headers{a, unnamed};
    auto titles = [](const CampaignShipChoices& choices) {
        std::vector<std::string> out;
        for (const ShipPickerEntry& e : choices.entries)
            out.push_back(e.title);
        return out;
    };
    CampaignShipChoices none = campaignShipChoices(headers, std::nullopt);
    EXPECT_EQ(titles(none), (std::vector<std::string>{"None", "Alpha", "Far Trader"}));
    EXPECT_EQ(none.selected, 0u);
    EXPECT_EQ(campaignShipChoices(headers, unnamed.id).selected, 2u);
    // A linked ID without a header gets an entry of its own at the end. It carries the missing ID,
    // so the picker shows the link as it is and does not fall back to "None".
    const Uuid gone = Uuid::random();
    CampaignShipChoices missing = campaignShipChoices(headers, gone);
    EXPECT_EQ(titles(missing), (std::vector<std::string>{"None", "Alpha", "Far Trader", "Missing ship"}));
    EXPECT_EQ(missing.selected, 3u);
    EXPECT_EQ(missing.entries[3].design, gone);
}

}  // namespace
}  // namespace orv::test
