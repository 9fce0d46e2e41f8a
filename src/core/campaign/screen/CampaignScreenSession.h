#pragma once
// The campaign screen without its widgets: the screen's own state (the section switches, the
// clock fields, copies of the campaign's place, the feedback line, the cached ship, the notes'
// and roster's open rows), how it follows the selected campaign, and the operations that change
// that campaign.
//
// The session holds no campaign. Every operation looks up the store's selectedCampaign() when
// it runs and changes it with edit(id, …); the edits and messages of one user action go in one
// action scope, so the campaign list is written once and `changed` is told once:
//
//     {
//         auto action = session.beginAction();
//         session.editSelected([](Campaign& c) { c.commonCredits -= 500; });
//         session.post("Paid Cr500 for fuel.");
//     }   // one CampaignChange, one write, one CampaignScreenChange
//
// The copies (clock fields, place, travel state, hours to destination) follow the campaign
// whoever changes it, so a later clock change never writes a stale field over another writer's.
// While the campaign's universe is not the open one (being read, or unknown), campaignUniverse()
// is null and nothing of the open universe is read or written for it.

#include "core/campaign/CampaignNote.h"
#include "core/campaign/CampaignPlayer.h"
#include "core/campaign/TravelState.h"
#include "core/campaign/screen/CampaignFeedback.h"
#include "core/campaign/screen/CampaignShipLink.h"
#include "core/campaign/screen/LegacyPlayerMigration.h"
#include "core/campaign/screen/ClockFields.h"
#include "core/campaign/screen/NoteSortOrder.h"
#include "core/campaign/screen/RosterAvailability.h"
#include "core/campaign/Gamemastering.h"
#include "core/model/HexData.h"
#include "core/model/Orbits.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class SavedShipDesignsStore;
class Settings;
class UniverseManager;
class VelmariUniverse;

// What a CampaignScreenChange names.
enum class CampaignScreenField : std::uint8_t {
    campaign,   // the selection, the list, or a field of the selected campaign
    switches,   // the four section switches, the cheat sheet
    clock,      // year, month, day, hour, minutes
    place,      // hex, orbit, satellite, star, travel state, hours to destination
    feedback,   // the current message, the history, the offset shown
    ship,       // the cached ship, its id, the jump distance, the designs listed
    notes,      // the open, edited and pending note, the order, the search text
    roster,     // the open roster row, the entry to remove
    universe,   // another universe open, or the known universes changed
    jump,       // the jump roll, whether jump time logs a note
};
inline constexpr std::size_t kCampaignScreenFieldCount = 10;

class CampaignScreenChange {
public:
    bool contains(CampaignScreenField field) const { return bits_.test(static_cast<std::size_t>(field)); }
    bool containsAny(std::initializer_list<CampaignScreenField> fields) const;
    bool empty() const { return bits_.none(); }
    void add(CampaignScreenField field) { bits_.set(static_cast<std::size_t>(field)); }
    void add(const CampaignScreenChange& other) { bits_ |= other.bits_; }

private:
    std::bitset<kCampaignScreenFieldCount> bits_;
};

// The four section switches, in the user defaults, shared by every campaign screen.
enum class CampaignSection : std::uint8_t { description, controls, players, notes };
std::string_view campaignSectionKey(CampaignSection section);  // "campaign.showNotes"


// The screen's copies of the campaign's place.
struct CampaignPlaceCopies {
    std::optional<HexData> hex;
    std::optional<Orbits> orbit;
    std::optional<PlanetOrbits> satellite;
    std::int64_t starIndex = 0;
    TravelState travelState = TravelState::landed;
    double hoursToDestination = 0;
};

class CampaignScreenSession {
public:
    static constexpr double kNoteNumberWidth = 40;
    static constexpr double kTravelFlowHelpMinWidth = 1111;
    static constexpr double kTravelFlowNumberSpacing = 4;
    static constexpr double kTravelFlowNumberWidth = 6;

    // Everything given must outlive the session; `ships` may be null (no ship ever loads).
    // `migration` is shared by the application's campaign screens, so that a screen closed while
    // its migration waits for the universe's write does not let the next one migrate again; none:
    // the session keeps its own.
    CampaignScreenSession(UniverseManager& manager, Gamemastering& campaigns, SavedShipDesignsStore* ships,
                          Settings& settings, std::shared_ptr<LegacyPlayerMigration> migration = nullptr);
    ~CampaignScreenSession();
    CampaignScreenSession(const CampaignScreenSession&) = delete;
    CampaignScreenSession& operator=(const CampaignScreenSession&) = delete;

    // Told once per action, naming what changed.
    Signal<const CampaignScreenChange&> changed;

    // The screen is shown: opens the selected campaign's universe, migrates its legacy players,
    // loads the copies and restores its messages. Run again by the session whenever the
    // selection changes or the campaigns come in.
    void appear();

    // --- the stores ---
    UniverseManager& manager() const { return *manager_; }
    Gamemastering& campaigns() const { return *campaigns_; }
    SavedShipDesignsStore* ships() const { return ships_; }
    const Campaign* selectedCampaign() const { return campaigns_->selectedCampaign(); }
    // For the selected campaign (none: ready).
    RosterAvailability availability() const;
    // The open universe while the selected campaign is set in it (or in none) and it is no
    // start-up placeholder; null otherwise: what the roster and every universe action use.
    VelmariUniverse* campaignUniverse() const;

    // --- one action, one write ---
    class [[nodiscard]] Action {
    public:
        Action(Action&& other) noexcept;
        Action& operator=(Action&&) = delete;
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;
        ~Action();

    private:
        friend class CampaignScreenSession;
        explicit Action(CampaignScreenSession& session);
        CampaignScreenSession* session_;
        std::optional<Gamemastering::Edit> edit_;
    };
    Action beginAction() { return Action(*this); }
    // Changes the selected campaign (looked up now); false without one or when nothing changed.
    bool editSelected(const std::function<void(Campaign&)>& change);

    // --- the picker ---
    // Selects the first campaign with `code`, writes both campaign files and opens its universe
    // when that is known and not open; a campaign of the open universe drops a read under way,
    // so the last choice wins. Nothing for a code no campaign has.
    void selectCampaign(std::string_view code);

    // --- the section switches ---
    bool isShown(CampaignSection section) const;
    void toggle(CampaignSection section);
    bool showTravelCheatSheet() const { return showTravelCheatSheet_; }
    void toggleTravelCheatSheet();

    // --- the clock ---
    const ClockFields& clock() const { return clock_; }
    std::int64_t month() const { return month_; }
    // The one way the year, day, hour and minute change: the fields that differ are written into
    // the campaign's date at once; a new day recomputes the month from the written date; the
    // markers are lowered once, from the final date; one write. Without a campaign only the
    // fields change.
    void applyClockFields(const ClockFields& fields);
    // Copies the selected campaign into the screen (clock, month, place, travel state, hours),
    // closes the note rows, reloads the ship and fills and lowers its markers. Nothing without one.
    void loadSelectedCampaignState();

    // --- the place copies (the controls change the campaign; these follow it) ---
    const CampaignPlaceCopies& place() const { return place_; }
    void setPlaceCopies(CampaignPlaceCopies place);

    // --- feedback ---
    // Shows `text` as the current message; the one before enters the history; the selected
    // campaign stores both. Each post of an action enters the history.
    void post(std::string text);
    // The selected campaign's stored messages, recording nothing.
    void restoreFeedback();
    const CampaignFeedback& feedback() const { return feedback_; }
    const std::string& displayedFeedback() const { return feedback_.displayed(); }
    void setFeedbackOffset(std::int64_t offset);

    // --- the ship ---
    const std::optional<ShipDesign>& cachedShip() const { return ship_.ship(); }
    const std::optional<Uuid>& lastCachedShipID() const { return ship_.lastLoadedID(); }
    std::int64_t jumpDistance() const { return ship_.jumpDistance(); }
    void setJumpDistance(std::int64_t parsecs);
    const CampaignShipLink& shipLink() const { return ship_; }
    // Reads the selected campaign's design into the cache (the file only when it changed).
    void loadCachedShip();
    // The picker's choice: written into the campaign, which reloads the ship.
    void chooseShip(std::optional<Uuid> design);
    CampaignShipChoices shipChoices() const;

    // --- jump settings ---
    std::int64_t jumpRoll() const { return jumpRoll_; }
    void setJumpRoll(std::int64_t roll);
    bool jumpTimeLogsNote() const { return jumpTimeLogsNote_; }
    void setJumpTimeLogsNote(bool logs);

    // --- notes and roster rows ---
    const std::optional<Uuid>& expandedNoteID() const { return expandedNoteID_; }
    void setExpandedNoteID(std::optional<Uuid> id);
    const std::optional<Uuid>& editingNoteID() const { return editingNoteID_; }
    void setEditingNoteID(std::optional<Uuid> id);
    const std::optional<CampaignNote>& pendingNote() const { return pendingNote_; }
    void setPendingNote(std::optional<CampaignNote> note);
    NoteSortOrder noteSortOrder() const { return noteSortOrder_; }
    void setNoteSortOrder(NoteSortOrder order);
    bool reverseSortOrder() const { return reverseSortOrder_; }
    void setReverseSortOrder(bool reverse);
    const std::string& searchText() const { return searchText_; }
    void setSearchText(std::string text);
    const std::optional<Uuid>& expandedPlayerID() const { return expandedPlayerID_; }
    void setExpandedPlayerID(std::optional<Uuid> id);
    const std::optional<CampaignPlayer>& rosterEntryToRemove() const { return rosterEntryToRemove_; }
    void setRosterEntryToRemove(std::optional<CampaignPlayer> entry);

    // --- legacy players ---
    // Turns the selected campaign's legacy players into Travellers of its universe and roster
    // entries: the Travellers are written first, and only once that write has landed do the
    // roster and the legacy records change; a failed write takes the Travellers out again and
    // keeps the legacy records for the next showing. Never into the start-up placeholder or a
    // universe without storage, never while a migration waits for its write.
    void migrateLegacyPlayers();
    bool migrating() const { return migration_->waiting(); }

private:
    void note(CampaignScreenField field);
    void flush();
    void sync();
    void bindUniverse();
    void campaignsChanged(const CampaignChange& change);
    void followCampaign(const Campaign& campaign, const CampaignFields& fields);

    UniverseManager* manager_;
    Gamemastering* campaigns_;
    SavedShipDesignsStore* ships_;
    Settings* settings_;
    ScopedConnection campaignsConnection_;
    ScopedConnection managerConnection_;
    ScopedConnection shipsConnection_;

    int actions_ = 0;
    CampaignScreenChange pending_;

    bool showTravelCheatSheet_ = true;
    ClockFields clock_{1105, 1, 12, 0};
    std::int64_t month_ = 1;
    CampaignPlaceCopies place_;
    CampaignFeedback feedback_;
    CampaignShipLink ship_;
    std::int64_t jumpRoll_ = 21;
    bool jumpTimeLogsNote_ = true;
    std::optional<Uuid> expandedNoteID_;
    std::optional<Uuid> editingNoteID_;
    std::optional<CampaignNote> pendingNote_;
    NoteSortOrder noteSortOrder_ = NoteSortOrder::byNumber;
    bool reverseSortOrder_ = true;
    std::string searchText_;
    std::optional<Uuid> expandedPlayerID_;
    std::optional<CampaignPlayer> rosterEntryToRemove_;
    std::optional<Uuid> openUniverseID_;  // the open universe last seen
    std::shared_ptr<LegacyPlayerMigration> migration_;
};

}  // namespace orv
