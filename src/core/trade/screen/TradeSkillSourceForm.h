#pragma once
// The panel that chooses where a negotiator's or steward's trade levels come from, without its
// widgets: the source menu (the campaign's players, then an outside NPC), its label, the eight
// levels shown for a chosen Traveller or typed for an outside NPC, and the crew overview that
// ranks the roster for the role. The form only computes; the screen owns the source and takes
// every choice back through the value these functions return.

#include "core/campaign/CampaignPlayer.h"
#include "core/trade/TradeSkillSource.h"
#include "core/trade/screen/CrewSuggestion.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Traveller;

// "+0", "+2", "-3".
std::string signedModifierText(std::int64_t value);

class TradeSkillSourceForm {
public:
    enum class Level { broker, streetwise, carouse, steward, admin, socialStanding, navalRank, scoutRank };
    static constexpr std::size_t kLevelCount = 8;
    static const std::array<Level, kLevelCount>& levels();
    // "Broker", …, "Social Standing", "Naval Rank", "Scout Rank".
    static std::string_view levelLabel(Level level);

    // Under the source's levels: typed ones, a chosen Traveller's, or nothing for a player whose
    // Traveller is not in the universe.
    enum class Body { levelEditor, levelSummary, nothing };

    struct MenuItem {
        std::string title;  // the Traveller's name, or "Unnamed Traveller"
        Uuid travellerID;
    };

    static constexpr std::string_view kOutsideItem = "Outside / NPC\u2026";
    static constexpr std::string_view kOutsideLabel = "Outside / NPC";
    static constexpr std::string_view kUnknownLabel = "Unknown";
    static constexpr std::string_view kUnnamedTraveller = "Unnamed Traveller";
    static constexpr std::string_view kOverviewTitle = "Crew Overview";
    static constexpr std::string_view kNoCrew = "No crew on the roster.";

    // The spans must outlive the form (it is made afresh for every redraw).
    TradeSkillSourceForm(std::string title, TradeSkillSource source, std::span<const CampaignPlayer> players,
                         std::span<const Traveller> travellers);

    const std::string& title() const { return title_; }
    const TradeSkillSource& source() const { return source_; }
    // The title begins with "Negotiator": Broker, Streetwise and Carouse, and the mail columns.
    bool negotiatorRole() const;
    // The overview's "Best DM" column: left out when the title begins with "Steward".
    bool showsBestDM() const;
    // The overview's widest, in points.
    int overviewMaximumWidth() const { return negotiatorRole() ? 500 : 400; }

    // The first Traveller of the universe with the player's Traveller id, or null.
    const Traveller* travellerOfPlayer(const CampaignPlayer& player) const;

    // --- the source menu ---
    std::string sourceLabel() const;
    // One per roster player whose Traveller is found, in roster order.
    std::vector<MenuItem> menuItems() const;
    static TradeSkillSource chosenPlayer(const Uuid& travellerID) { return TradeSkillSource::player(travellerID); }
    // Always the default levels, also over levels typed before.
    static TradeSkillSource chosenOutside() { return TradeSkillSource{}; }

    // --- the levels ---
    Body body() const;
    // A chosen Traveller's level as the summary shows it; 0 without one.
    std::int64_t summaryLevel(Level level) const;
    // An outside source's typed level, or the default's when the source is no outside one.
    std::int64_t level(Level level) const;
    // The outside source with one level typed (any value), the others as they were.
    TradeSkillSource withLevel(Level level, std::int64_t value) const;

    // --- the crew overview ---
    // The role's skills: "Broker", "Streetwise", "Carouse", or "Steward".
    std::vector<std::string_view> roleSkills() const;
    // In crewSuggestionOrder; roster players without a Traveller are left out.
    std::vector<CrewSuggestion> crewSuggestions() const;
    // The header cells: an empty one, the role's skills, "Best DM" when shown, and in the
    // negotiator role "Rank (Mail)" and "SOC (Mail)".
    std::vector<std::string> overviewHeader() const;
    // One row's cells: the name, then every number as signedModifierText.
    std::vector<std::string> overviewRow(const CrewSuggestion& suggestion) const;
    // The first row's name is bold when no other row shares its sum.
    static bool emphasizesFirst(const std::vector<CrewSuggestion>& suggestions);

private:
    const Traveller* travellerWithId(const Uuid& id) const;

    std::string title_;
    TradeSkillSource source_;
    std::span<const CampaignPlayer> players_;
    std::span<const Traveller> travellers_;
};

}  // namespace orv
