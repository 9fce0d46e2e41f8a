#pragma once
// What the Travellers list derives from each Traveller, computed once per record and taken over
// when others change: whether it is crew, its sort keys (the plain name order) and its folded
// search texts, with each sort order kept until a record changes. A keystroke in the search then
// only scans folded texts along an order already sorted.

#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orv {

struct Traveller;

// The three orders of the NPC list; the raw value is the picker's label.
enum class TravellerSort { name, location, adventure };
inline constexpr std::array<TravellerSort, 3> kAllTravellerSorts{TravellerSort::name, TravellerSort::location,
                                                                  TravellerSort::adventure};
std::string_view toString(TravellerSort sort);  // "name", "location", "adventure"
// The sort whose raw value is exactly `text`.
std::optional<TravellerSort> travellerSortNamed(std::string_view text);

// Crew: every player character, and an NPC whose adventure, lower-cased, holds "crew member".
bool isCrew(const Traveller& t);

// Which NPCs the list shows.
struct TravellerNpcQuery {
    // The selected campaign's system name: only NPCs there (case ignored, in the user's locale).
    // None or empty: no NPC is left out for its location.
    std::optional<std::string> hereName;
    std::string search;  // as typed; trimmed here
    TravellerSort sort = TravellerSort::name;
};

class TravellerListIndex {
public:
    // Indexes `travellers` in universe order. With `changed`, entries of other ids are taken over
    // from the previous index instead of being computed again.
    void rebuild(const std::vector<Traveller>& travellers, const std::unordered_set<Uuid>* changed = nullptr);

    std::size_t size() const { return entries_.size(); }
    const Uuid& idAt(std::size_t position) const { return entries_[position].id; }
    // How many entries have been computed since construction.
    std::size_t entriesBuilt() const { return entriesBuilt_; }

    // Positions of the crew in name order (equal names in universe order).
    std::vector<std::size_t> crew() const;
    // Positions of the NPCs that are not crew and pass the query, in its order (stable).
    std::vector<std::size_t> npcs(const TravellerNpcQuery& query) const;

private:
    struct Entry {
        Uuid id;
        bool crew = false;
        bool npc = false;
        std::array<std::string, 3> keys;    // name, location, adventure: canonically composed
        std::array<std::string, 3> search;  // the same, case-folded
        std::string location;               // as stored, for the "Here" key made on first use
        mutable std::optional<std::string> hereKey;
    };

    Entry makeEntry(const Traveller& t);
    const std::vector<std::uint32_t>& order(TravellerSort sort) const;

    std::vector<Entry> entries_;
    mutable std::array<std::optional<std::vector<std::uint32_t>>, 3> orders_;
    std::size_t entriesBuilt_ = 0;
};

}  // namespace orv
