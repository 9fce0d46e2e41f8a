#pragma once
// The new player sheet's form: the real person's name, checked against the selected campaign's
// roster as it is typed, and the Traveller they play: one of the open universe's that is not on
// this roster yet, or a new one made with a name and the starting values. Add appends the roster
// entry (after writing the new Traveller into the universe, when there is one). It adds only to
// a campaign set in the open universe or naming none: a roster entry must find its Traveller.

#include "core/campaign/CampaignPlayer.h"
#include "core/campaign/sheets/CampaignSheetText.h"
#include "core/travellers/Traveller.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Gamemastering;
class UniverseManager;
struct Campaign;

// Which Traveller the new player gets: none chosen yet, one of the universe's, or a new one.
struct TravellerChoice {
    enum class Kind { none, existing, created };
    Kind kind = Kind::none;
    Uuid id;  // of the existing Traveller; nil for the others

    static TravellerChoice none() { return {}; }
    static TravellerChoice existing(const Uuid& id) { return {Kind::existing, id}; }
    static TravellerChoice created() { return {Kind::created, Uuid{}}; }

    friend bool operator==(const TravellerChoice&, const TravellerChoice&) = default;
};

class NewPlayerForm {
public:
    static constexpr std::string_view kTitle = "Add Player";
    static constexpr std::string_view kPlayerNameLabel = "Player Name";
    static constexpr std::string_view kNameHint = "Enter the real person's name.";
    static constexpr std::string_view kNameTaken = "A player with this name already exists";
    static constexpr std::string_view kElsewhereHint =
        "This campaign is set in another universe; open it to add players.";
    static constexpr std::string_view kTravellerLabel = "Traveller";
    static constexpr std::string_view kChoose = "Choose\u2026";
    static constexpr std::string_view kExistingSection = "Existing";
    static constexpr std::string_view kUnnamed = "Unnamed Traveller";
    static constexpr std::string_view kCreateNew = "Create New Traveller\u2026";
    static constexpr std::string_view kNewTravellerLabel = "New Traveller's name";
    static constexpr std::string_view kTravellerNote =
        "Pick an existing Traveller, or create a new one \u2014 its full character sheet can be filled in "
        "afterward from this roster entry or the Travellers tool.";
    static constexpr std::string_view kCancel = "Cancel";
    static constexpr std::string_view kAdd = "Add";

    NewPlayerForm(Gamemastering& store, UniverseManager& manager);

    // Each time the sheet is shown: every field empty, "Choose…", no error.
    void reset();

    const std::string& playerName() const { return playerName_; }
    // Runs the name check on the new text.
    void setPlayerName(std::string text);
    TravellerChoice selection;
    std::string newTravellerName;  // as typed

    const std::optional<std::string_view>& nameError() const { return nameError_; }
    // The error, else the hint; the hint names the other universe while the campaign is set there.
    FieldMessage nameMessage() const;

    // The selected campaign names a universe other than the open one.
    bool campaignElsewhere() const;

    // A Traveller the picker offers, with the text its row shows.
    struct Offered {
        Uuid id;
        std::string label;  // its name, or kUnnamed
        friend bool operator==(const Offered&, const Offered&) = default;
    };
    // The open universe's Travellers that are not on the selected campaign's roster, by name in
    // code-point order of the composed names (no case folding: "Zed" before "amy"; an empty name
    // first), read afresh at each call.
    std::vector<Offered> availableTravellers() const;

    // No name error, a name that is not blank, and an existing Traveller or a new one with a name
    // that is not blank; never while the campaign is set in another universe.
    bool canAdd() const;

    // Appends the roster entry to the selected campaign, first writing a new Traveller into the
    // universe (one edit, saved at once) when one is to be made. False, and nothing changed,
    // without a selected campaign or a Traveller choice: the sheet stays open. True: it closes.
    bool add();

    // The Traveller "Add" makes for a new player: the name as typed and the starting values.
    static Traveller newTraveller(std::string name);
    // The roster entry for a person and a Traveller: the name as typed, the markers unset.
    static CampaignPlayer rosterEntry(std::string playerName, const Uuid& travellerID);

private:
    const Campaign* selectedCampaign() const;

    Gamemastering* store_;
    UniverseManager* manager_;
    std::string playerName_;
    std::optional<std::string_view> nameError_;
};

}  // namespace orv
