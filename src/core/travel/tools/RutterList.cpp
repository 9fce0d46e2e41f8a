/*
 * Keeps one entry of ready-made texts per rutter in stored order, plus a separate list of
 * positions sorted by faction label. update() reads a universe change and renews only the parts it
 * touches, sorting again when labels or positions may have moved. filtered() walks the sorted
 * positions and rows() turns what passes into display rows. The static functions read the universe
 * directly and do not use the entries.
 */
#include "core/travel/tools/RutterList.h"

#include "core/regions/editing/HexPositionFields.h"
#include "core/systems/RutterDestinations.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orv {

namespace {

bool sameFields(const Rutter& a, const Rutter& b) {
    return a == b;
}

// Returns a view into the caller's text, so that text must outlive it. For " 0101 " the first kept
// position is 1 and the last 4, which gives 4 characters from position 1; text of blanks alone
// gives an empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

}  // namespace

RutterList::RutterList(const VelmariUniverse& universe) {
    entries_.reserve(universe.rutters().size());
    for (const Rutter& rutter : universe.rutters())
        entries_.push_back(entryOf(universe, rutter));
    sortOrder();
}

// The rutter is stored in the entry first, because nameEnds() and labelFaction() read the
// endpoints and the faction from there.
RutterList::Entry RutterList::entryOf(const VelmariUniverse& universe, const Rutter& rutter) const {
    Entry entry;
    entry.rutter = rutter;
    entry.rutter.legacyFaction.reset();
    entry.startCode = HexPositionFields::hexText(rutter.start);
    entry.endCode = HexPositionFields::hexText(rutter.end);
    nameEnds(universe, entry);
    labelFaction(universe, entry);
    return entry;
}

// Kept apart from entryOf() so that a change of the hex data can renew the names alone, without
// touching codes or labels.
void RutterList::nameEnds(const VelmariUniverse& universe, Entry& entry) const {
    entry.startName = HexPositionFields::systemNameAtHex(universe, entry.rutter.start);
    entry.endName = HexPositionFields::systemNameAtHex(universe, entry.rutter.end);
}

// The label, its sort key and the colour are set together, so a renamed or deleted faction cannot
// leave one of them behind. The order has to be sorted again afterwards if the key changed.
void RutterList::labelFaction(const VelmariUniverse& universe, Entry& entry) const {
    const Faction* faction = universe.factionOfRutter(entry.rutter);
    entry.factionLabel = faction ? factionShownName(*faction) : std::string("Unknown Faction");
    entry.sortKey = TextServices::lowercased(entry.factionLabel);
    entry.color = faction ? faction->color : FactionColor::grey;
}

// Sorts positions and leaves the entries in place, since update() pairs entries with stored
// rutters by index. Keys "b", "a", "b" give the order 1, 0, 2: the stable sort keeps stored order
// among equals.
void RutterList::sortOrder() {
    order_.resize(entries_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::size_t a, std::size_t b) { return entries_[a].sortKey < entries_[b].sortKey; });
}

bool RutterList::update(const VelmariUniverse& universe, const UniverseChange& change) {
    const bool rutters = change.contains(UniverseField::rutters);
    const bool data = change.contains(UniverseField::data);
    const bool factions = change.contains(UniverseField::factions);
    if (!rutters && !data && !factions)
        return false;
    // A faction change may rename any label, so it forces a new sort from the outset.
    bool reorder = factions;
    if (rutters) {
        // Texts of rutters that did not change are kept; only the others are worked out again.
        const RecordChanges& records = change.records(UniverseField::rutters);
        const auto& stored = universe.rutters();
        const bool sameLength = stored.size() == entries_.size();
        // Without insertions, removals or a change of length, entry i can be matched with stored
        // rutter i and replaced in place.
        if (!records.wholeList && records.inserted.empty() && records.removed.empty() && sameLength) {
            const std::unordered_set<Uuid> changed(records.changed.begin(), records.changed.end());
            for (std::size_t i = 0; i < stored.size(); ++i) {
                // A rutter not listed as changed is still compared, so an entry that differs from
                // what is stored at its position is rebuilt anyway.
                if (!changed.contains(stored[i].id) && sameFields(entries_[i].rutter, stored[i]))
                    continue;
                Entry fresh = entryOf(universe, stored[i]);
                // The order depends on the sort key alone; a new endpoint or age with the same
                // label needs no sort.
                reorder = reorder || fresh.sortKey != entries_[i].sortKey;
                entries_[i] = std::move(fresh);
            }
        } else {
            // Finds old entries by id once positions no longer match. Each id holds a list, so
            // rutters sharing an id can each claim an entry of their own. The pointers lead into
            // entries_, which must stay as it is until the new list is complete.
            std::unordered_map<Uuid, std::vector<Entry*>> old;
            for (Entry& entry : entries_)
                old[entry.rutter.id].push_back(&entry);
            std::vector<Entry> next;
            next.reserve(stored.size());
            for (const Rutter& rutter : stored) {
                Entry* kept = nullptr;
                if (auto it = old.find(rutter.id); it != old.end())
                    for (Entry*& candidate : it->second)
                        if (candidate && sameFields(candidate->rutter, rutter)) {
                            // Clearing the slot keeps a second rutter with the same id and fields
                            // from claiming an entry that may already have been moved out.
                            kept = std::exchange(candidate, nullptr);
                            break;
                        }
                // An old entry's texts can be reused only if neither the hex data, which supplies
                // its names, nor the factions, which supply its label, changed as well.
                next.push_back(kept && !data && !factions ? std::move(*kept) : entryOf(universe, rutter));
            }
            entries_ = std::move(next);
            // The old positions may now point at other entries or past the end, so the order has
            // to be rebuilt.
            reorder = true;
        }
    }
    if (data)
        for (Entry& entry : entries_)
            nameEnds(universe, entry);
    if (factions)
        for (Entry& entry : entries_)
            labelFaction(universe, entry);
    if (reorder)
        sortOrder();
    return true;
}

// The pointers lead into entries_ and hold until the next update(), which may replace the entries
// or the whole list.
std::vector<const RutterList::Entry*> RutterList::filtered(const std::optional<Uuid>& factionFilter,
                                                           std::string_view query) const {
    const std::string_view q = trimmed(query);
    std::vector<const Entry*> out;
    out.reserve(order_.size());
    for (std::size_t position : order_) {
        const Entry& entry = entries_[position];
        if (factionFilter && entry.rutter.factionID != *factionFilter)
            continue;
        // An empty query lets everything through. Otherwise one match among the two codes and two
        // names is enough; the faction label is not searched, as the filter covers it.
        if (!q.empty() && !TextServices::containsCaseInsensitive(entry.startCode, q) &&
            !TextServices::containsCaseInsensitive(entry.endCode, q) &&
            !TextServices::containsCaseInsensitive(entry.startName, q) &&
            !TextServices::containsCaseInsensitive(entry.endName, q))
            continue;
        out.push_back(&entry);
    }
    return out;
}

RecordListRow RutterList::row(const Entry& entry) {
    RecordListRow row;
    row.id = entry.rutter.id;
    row.title = entry.factionLabel;
    row.subtitle = entry.startCode + " \u2192 " + entry.endCode;
    row.detail = entry.startName + " \u2192 " + entry.endName;
    // The note starts with the age, and a main trade route adds its mark after it.
    row.note = std::string(displayText(entry.rutter.age));
    if (entry.rutter.mainTradeRoute)
        row.note += " \u00b7 Main Trade Route";
    row.swatch = color(entry.color);
    row.squareSwatch = true;
    return row;
}

std::vector<RecordListRow> RutterList::rows(const std::optional<Uuid>& factionFilter,
                                            std::string_view query) const {
    std::vector<RecordListRow> out;
    const auto kept = filtered(factionFilter, query);
    out.reserve(kept.size());
    for (const Entry* entry : kept)
        out.push_back(row(*entry));
    return out;
}

RecordListTexts RutterList::texts(const VelmariUniverse& universe) {
    const std::string plural = rutterSectionTitle(universe);
    RecordListTexts texts;
    texts.header = plural;
    texts.emptyText = "No " + TextServices::lowercased(plural);
    texts.newRowTitle = "New " + plural;
    texts.placeholderTitle = "No Rutter Selected";
    texts.placeholderSymbol = "point.topleft.down.to.point.bottomright.curvepath";
    texts.placeholderDescription = "Choose a rutter or create a new one.";
    return texts;
}

std::string RutterList::emptyText(const VelmariUniverse& universe) {
    const std::string plural = TextServices::lowercased(rutterSectionTitle(universe));
    // Looks at the universe only, not at the filter or the query, so it fits a list already known
    // to have no rows.
    return universe.rutters().empty() ? "No " + plural : "No matching " + plural;
}

std::vector<FactionMenuRow> RutterList::filterFactions(const VelmariUniverse& universe) {
    std::vector<const Faction*> owners;
    std::unordered_set<Uuid> seen;
    // insert() reports true only for an id not seen before, so each owner is added once. Rutters
    // whose faction is not found add nothing to the menu.
    for (const Rutter& rutter : universe.rutters())
        if (const Faction* faction = universe.factionOfRutter(rutter); faction && seen.insert(faction->id).second)
            owners.push_back(faction);
    std::vector<FactionMenuRow> rows;
    for (const Faction* faction : sortedByFactionName(std::move(owners)))
        rows.push_back(factionMenuRow(*faction));
    return rows;
}

std::string RutterList::filterTitle(const VelmariUniverse& universe, const std::optional<Uuid>& factionFilter) {
    if (!factionFilter)
        return "All Factions";
    const Faction* faction = universe.find<Faction>(*factionFilter);
    return faction ? factionShownName(*faction) : std::string("All Factions");
}

SaveWatch RutterList::deleteRutters(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    // The watch is set up before the edit begins, so it is in place when the removals happen.
    SaveWatch watch(universe);
    {
        // The inner scope ends the edit before the watch is asked for its result; asking earlier
        // would come while the edit is still open. The result of each removal is ignored, so one
        // id does not stop the others.
        auto edit = universe.beginEdit();
        for (const Uuid& id : ids)
            (void)universe.remove<Rutter>(id);
    }
    (void)watch.result();
    return watch;
}

}  // namespace orv
