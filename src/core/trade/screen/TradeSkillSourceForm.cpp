/*
 * Turns a source of trade levels, a roster and a list of Travellers into the texts, numbers and
 * table cells a panel draws. The title decides the role by its opening word, and the role picks
 * the skills that are looked up and the columns shown. Both the source and the overview reach a
 * Traveller by looking up an id in the given span, so a missing Traveller yields a fallback label,
 * a zero or a skipped row. Nothing here changes the form: a new choice leaves as a new source
 * value, and a row is built from a suggestion made earlier.
 */
#include "core/trade/screen/TradeSkillSourceForm.h"

#include "core/trade/TradeSums.h"
#include "core/trade/screen/TradeOrderings.h"
#include "core/travellers/Traveller.h"

#include <algorithm>

namespace orv {

std::string signedModifierText(std::int64_t value) {
    // std::to_string writes the minus itself, so only zero and above need a sign added.
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// A new level also needs a case in levelLabel, levelOf and, unless it is a skill found by its
// label, travellerLevel.
const std::array<TradeSkillSourceForm::Level, TradeSkillSourceForm::kLevelCount>& TradeSkillSourceForm::levels() {
    static constexpr std::array<Level, kLevelCount> all = {Level::broker,  Level::streetwise,     Level::carouse,
                                                          Level::steward, Level::admin,          Level::socialStanding,
                                                          Level::navalRank, Level::scoutRank};
    return all;
}

// These texts are lookup keys as well as labels: travellerLevel passes them to
// Traveller::skillLevel for the five skills, so rewording one changes which skill is read.
std::string_view TradeSkillSourceForm::levelLabel(Level level) {
    switch (level) {
        case Level::broker: return "Broker";
        case Level::streetwise: return "Streetwise";
        case Level::carouse: return "Carouse";
        case Level::steward: return "Steward";
        case Level::admin: return "Admin";
        case Level::socialStanding: return "Social Standing";
        case Level::navalRank: return "Naval Rank";
        case Level::scoutRank: return "Scout Rank";
    }
    return {};
}

namespace {

// Returns a reference into the given set, so one mapping serves both reading in level() and
// writing in withLevel(). The set must outlive the reference.
std::int64_t& levelOf(TradeSkillSet& set, TradeSkillSourceForm::Level level) {
    using Level = TradeSkillSourceForm::Level;
    switch (level) {
        case Level::broker: return set.broker;
        case Level::streetwise: return set.streetwise;
        case Level::carouse: return set.carouse;
        case Level::steward: return set.steward;
        case Level::admin: return set.admin;
        case Level::socialStanding: return set.socialStanding;
        case Level::navalRank: return set.navalRank;
        case Level::scoutRank: return set.scoutRank;
    }
    return set.broker;
}

std::int64_t travellerLevel(const Traveller& traveller, TradeSkillSourceForm::Level level) {
    using Level = TradeSkillSourceForm::Level;
    switch (level) {
        case Level::socialStanding: return traveller.soc;  // the base value, not the current one
        case Level::navalRank: return traveller.navalRank;
        case Level::scoutRank: return traveller.scoutRank;
        // The remaining five levels are skills, found by their label text; the three above are
        // plain fields of the Traveller.
        default: return traveller.skillLevel(TradeSkillSourceForm::levelLabel(level));
    }
}

}  // namespace

TradeSkillSourceForm::TradeSkillSourceForm(std::string title, TradeSkillSource source,
                                           std::span<const CampaignPlayer> players,
                                           std::span<const Traveller> travellers)
    : title_(std::move(title)), source_(std::move(source)), players_(players), travellers_(travellers) {}

// The match is case-sensitive and looks only at the start of the title. A title that begins with
// neither role word gets the Steward skill from roleSkills, but still the "Best DM" column.
bool TradeSkillSourceForm::negotiatorRole() const {
    return title_.starts_with("Negotiator");
}

bool TradeSkillSourceForm::showsBestDM() const {
    return !title_.starts_with("Steward");
}

// A linear search in which the first match wins if an id occurs twice. The pointer leads into the
// caller's span and lasts only as long as that storage.
const Traveller* TradeSkillSourceForm::travellerWithId(const Uuid& id) const {
    const auto found =
        std::find_if(travellers_.begin(), travellers_.end(), [&id](const Traveller& t) { return t.id == id; });
    return found == travellers_.end() ? nullptr : &*found;
}

const Traveller* TradeSkillSourceForm::travellerOfPlayer(const CampaignPlayer& player) const {
    return travellerWithId(player.travellerID);
}

std::string TradeSkillSourceForm::sourceLabel() const {
    const Uuid* id = source_.travellerId();
    if (!id)
        return std::string(kOutsideLabel);
    const Traveller* traveller = travellerWithId(*id);
    // A Traveller who is not found and one without a name both read "Unknown" here, while
    // menuItems leaves out the first and lists the second as "Unnamed Traveller".
    return traveller && !traveller->name.empty() ? traveller->name : std::string(kUnknownLabel);
}

std::vector<TradeSkillSourceForm::MenuItem> TradeSkillSourceForm::menuItems() const {
    std::vector<MenuItem> items;
    for (const CampaignPlayer& player : players_)
        if (const Traveller* traveller = travellerOfPlayer(player))
            items.push_back({traveller->name.empty() ? std::string(kUnnamedTraveller) : traveller->name,
                             player.travellerID});
    return items;
}

TradeSkillSourceForm::Body TradeSkillSourceForm::body() const {
    if (source_.levels())
        return Body::levelEditor;
    // The dereference relies on a source without typed levels carrying a Traveller id.
    return travellerWithId(*source_.travellerId()) ? Body::levelSummary : Body::nothing;
}

std::int64_t TradeSkillSourceForm::summaryLevel(Level level) const {
    const Uuid* id = source_.travellerId();
    const Traveller* traveller = id ? travellerWithId(*id) : nullptr;
    return traveller ? travellerLevel(*traveller, level) : 0;
}

std::int64_t TradeSkillSourceForm::level(Level level) const {
    TradeSkillSet set = source_.levels() ? *source_.levels() : TradeSkillSet::untrained();
    return levelOf(set, level);
}

TradeSkillSource TradeSkillSourceForm::withLevel(Level level, std::int64_t value) const {
    // Works on a copy, so the form's own source stays as it was. When the source is a player, the
    // other seven levels come from untrained(), not from that player's Traveller, and the result
    // is an outside source.
    TradeSkillSet set = source_.levels() ? *source_.levels() : TradeSkillSet::untrained();
    levelOf(set, level) = value;
    return TradeSkillSource::outside(set);
}

// The names serve both as skillLevel keys and as header cells, and their order fixes the order of
// the modifiers in each row.
std::vector<std::string_view> TradeSkillSourceForm::roleSkills() const {
    if (negotiatorRole())
        return {"Broker", "Streetwise", "Carouse"};
    return {"Steward"};
}

std::vector<CrewSuggestion> TradeSkillSourceForm::crewSuggestions() const {
    const std::vector<std::string_view> skills = roleSkills();
    std::vector<CrewSuggestion> suggestions;
    for (const CampaignPlayer& player : players_) {
        const Traveller* traveller = travellerOfPlayer(player);
        if (!traveller)
            continue;
        CrewSuggestion s;
        s.id = traveller->id;
        s.name = traveller->name.empty() ? std::string(kUnnamedTraveller) : traveller->name;
        for (std::string_view skill : skills)
            s.modifiers.push_back(traveller->skillLevel(skill));
        for (std::int64_t modifier : s.modifiers)
            s.sum = saturatingAdd(s.sum, modifier);
        s.best = s.modifiers.empty() ? 0 : *std::max_element(s.modifiers.begin(), s.modifiers.end());
        // The better of the two services counts: naval rank 1 and scout rank 3 give 3.
        s.rank = std::max(traveller->navalRank, traveller->scoutRank);
        // A scratch set that carries only the social standing, so that the conversion to a
        // modifier stays in TradeSkillSet.
        TradeSkillSet soc;
        soc.socialStanding = traveller->soc;
        s.socialStandingDM = soc.socialStandingDM();
        suggestions.push_back(std::move(s));
    }
    // Stable, so crew members that the order treats as equal stay in roster order from one redraw
    // to the next.
    std::stable_sort(suggestions.begin(), suggestions.end(), crewSuggestionOrder);
    return suggestions;
}

std::vector<std::string> TradeSkillSourceForm::overviewHeader() const {
    std::vector<std::string> cells{std::string()};
    for (std::string_view skill : roleSkills())
        cells.emplace_back(skill);
    if (showsBestDM())
        cells.emplace_back("Best DM");
    if (negotiatorRole()) {
        cells.emplace_back("Rank (Mail)");
        cells.emplace_back("SOC (Mail)");
    }
    return cells;
}

// Must add cells under the same conditions and in the same order as overviewHeader, or values land
// under the wrong heading. A negotiator row has seven cells (name, three skills, best, rank, SOC);
// a steward row has two.
std::vector<std::string> TradeSkillSourceForm::overviewRow(const CrewSuggestion& suggestion) const {
    std::vector<std::string> cells{suggestion.name};
    for (std::int64_t modifier : suggestion.modifiers)
        cells.push_back(signedModifierText(modifier));
    if (showsBestDM())
        cells.push_back(signedModifierText(suggestion.best));
    if (negotiatorRole()) {
        cells.push_back(signedModifierText(suggestion.rank));
        cells.push_back(signedModifierText(suggestion.socialStandingDM));
    }
    return cells;
}

bool TradeSkillSourceForm::emphasizesFirst(const std::vector<CrewSuggestion>& suggestions) {
    if (suggestions.empty())
        return false;
    // Starting at the second row is valid only because the empty list has returned already. A
    // single row has no rival and is emphasized; sums 4, 3, 3 emphasize the first, 4, 4, 1 do not.
    return std::none_of(suggestions.begin() + 1, suggestions.end(),
                        [&](const CrewSuggestion& s) { return s.sum == suggestions.front().sum; });
}

}  // namespace orv
