/*
 * Adds a person to the selected campaign's roster together with the Traveller they play.
 * setPlayerName() compares the name with the roster and keeps the error that nameMessage() and
 * canAdd() read, while availableTravellers() lists the choices for the selection. add() asks
 * canAdd() first, then settles on a Traveller id, making the Traveller if need be, and appends the
 * roster entry last.
 */
#include "core/campaign/sheets/NewPlayerForm.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <unordered_set>

namespace orv {

NewPlayerForm::NewPlayerForm(Gamemastering& store, UniverseManager& manager) : store_(&store), manager_(&manager) {}

void NewPlayerForm::reset() {
    playerName_.clear();
    selection = TravellerChoice::none();
    newTravellerName.clear();
    nameError_.reset();
}

const Campaign* NewPlayerForm::selectedCampaign() const {
    return store_->selectedCampaign();
}

void NewPlayerForm::setPlayerName(std::string text) {
    playerName_ = std::move(text);
    const std::string trimmed = trimBlanksAndTabs(playerName_);
    // A blank name is no error, so the hint shows again; canAdd() refuses it by its own test.
    if (trimmed.empty()) {
        nameError_.reset();
        return;
    }
    const Campaign* campaign = selectedCampaign();
    if (!campaign)
        return;  // nothing to compare with: the message stays as it was
    const std::string key = nameComparisonKey(trimmed);
    for (const CampaignPlayer& player : campaign->players) {
        // Roster names are stored as typed, so they are trimmed here as well: " Ann " on the
        // roster matches a typed "Ann".
        if (nameComparisonKey(trimBlanksAndTabs(player.playerName)) == key) {
            nameError_ = kNameTaken;
            return;
        }
    }
    nameError_.reset();
}

FieldMessage NewPlayerForm::nameMessage() const {
    if (nameError_)
        return {std::string(*nameError_), true};
    return {std::string(campaignElsewhere() ? kElsewhereHint : kNameHint), false};
}

bool NewPlayerForm::campaignElsewhere() const {
    const Campaign* campaign = selectedCampaign();
    // A campaign that names no universe does not count as elsewhere, so players can be added to it
    // whichever universe is open.
    return campaign && campaign->universeID && *campaign->universeID != manager_->current()->id();
}

std::vector<NewPlayerForm::Offered> NewPlayerForm::availableTravellers() const {
    // Collected once, so each Traveller needs one lookup and not a walk through the roster.
    std::unordered_set<Uuid> onRoster;
    if (const Campaign* campaign = selectedCampaign())
        for (const CampaignPlayer& player : campaign->players)
            onRoster.insert(player.travellerID);
    struct Row {
        std::string key;  // composed: its bytes compare in code-point order
        Offered offered;
    };
    std::vector<Row> rows;
    for (const Traveller& traveller : manager_->current()->travellers()) {
        if (onRoster.contains(traveller.id))
            continue;
        // The key comes from the real name, not the label, so a Traveller without a name sorts by
        // the empty string and comes first, not among the names with U.
        rows.push_back({TextServices::normalized(traveller.name),
                        {traveller.id, traveller.name.empty() ? std::string(kUnnamed) : traveller.name}});
    }
    // Stable, so Travellers with equal names keep the universe's order and do not swap places
    // between calls.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    std::vector<Offered> offered;
    offered.reserve(rows.size());
    for (Row& row : rows)
        offered.push_back(std::move(row.offered));
    return offered;
}

bool NewPlayerForm::canAdd() const {
    if (nameError_ || trimBlanksAndTabs(playerName_).empty() || campaignElsewhere())
        return false;
    // An existing choice is accepted by kind alone; add() is what looks the Traveller up.
    switch (selection.kind) {
        case TravellerChoice::Kind::existing:
            return true;
        case TravellerChoice::Kind::created:
            return !trimBlanksAndTabs(newTravellerName).empty();
        case TravellerChoice::Kind::none:
            break;
    }
    return false;
}

bool NewPlayerForm::add() {
    const Campaign* campaign = selectedCampaign();
    if (!campaign || !canAdd())
        return false;
    // The campaign is addressed by id from here on, so the pointer need not outlive the universe
    // edit below.
    const Uuid campaignID = campaign->id;
    Uuid travellerID = selection.id;
    VelmariUniverse& universe = *manager_->current();
    // canAdd() has already ruled out no choice, so the other branch is always a new Traveller.
    if (selection.kind == TravellerChoice::Kind::existing) {
        if (!universe.find<Traveller>(travellerID))
            return false;  // deleted while the sheet was open
    } else {
        Traveller made = newTraveller(newTravellerName);
        // The id is read before the record is moved into the universe; the roster entry needs it
        // to find the Traveller.
        travellerID = made.id;
        universe.insert(std::move(made), SaveMode::now);  // written before the entry exists
    }
    (void)store_->edit(campaignID, [&](Campaign& c) { c.players.push_back(rosterEntry(playerName_, travellerID)); });
    return true;
}

Traveller NewPlayerForm::newTraveller(std::string name) {
    Traveller made;  // the record's starting values: a human of 18, all 7s, no money, in training of nothing
    made.name = std::move(name);
    return made;
}

// The name is not trimmed here, which is why comparisons against the roster have to trim it.
CampaignPlayer NewPlayerForm::rosterEntry(std::string playerName, const Uuid& travellerID) {
    CampaignPlayer entry;
    entry.playerName = std::move(playerName);
    entry.travellerID = travellerID;
    return entry;
}

}  // namespace orv
