/*
 * Builds the sidebar's rows as plain values and keeps no state between calls. Tool and footer rows
 * come from fixed lists, while faction records are reduced to the fields shown, gathered by
 * category and turned into rows only where the category is expanded. Categories are matched by
 * their stored text, so the set of expanded ones must hold that text and not the displayed title.
 * Every row carries the destination it leads to.
 */
#include "core/app/Sidebar.h"

#include "core/factions/Faction.h"
#include "core/util/TextServices.h"

#include <algorithm>

namespace orv {

namespace {

using K = Destination::Kind;

SidebarFaction fieldsOf(const Faction& record) {
    return SidebarFaction{record.name, record.short_, std::string(toString(record.category)), record.color};
}

}  // namespace

std::vector<SidebarRow> toolRows(bool traveller) {
    std::vector<SidebarRow> rows{
        {"Star Map", "hexagon", Destination::of(K::starmap)},
        {"Campaign", "books.vertical.fill", Destination::of(K::campaign)},
    };
    // Added between the two fixed parts so that Trade stands third; without it, Starships takes
    // that place.
    if (traveller) rows.push_back({"Trade", "shippingbox", Destination::of(K::trade)});
    // The Routes or Rutters row leads to the same destination under either name; only the label
    // follows the scale.
    rows.insert(rows.end(), {
        {"Starships", "paperplane.fill", Destination::of(K::starships)},
        {"Travellers", "person.fill", Destination::of(K::travellers)},
        {"Route Planner", "arrow.triangle.turn.up.right.diamond", Destination::of(K::routePlanner)},
        {"Systems", "list.star", Destination::of(K::systems)},
        {"Information", "info.circle.text.page.rtl", Destination::of(K::information)},
        {traveller ? "Routes" : "Rutters", "point.topleft.down.to.point.bottomright.curvepath",
         Destination::of(K::rutters)},
        {"Nebulae", "circles.hexagongrid.fill", Destination::of(K::nebulae)},
        {"Regions", "skew", Destination::of(K::regions)},
        {"Labels", "textformat", Destination::of(K::labels)},
        {"Generator", "sparkles", Destination::of(K::generator)},
        {"Traveller Map", "square.and.arrow.down", Destination::of(K::importTravellerMap)},
        {"SEC Files", "doc.badge.gearshape", Destination::of(K::importExportSEC)},
    });
    return rows;
}

std::string factionRowLabel(const SidebarFaction& faction) {
    // Tested before the short name, so a faction with a short name but no name still shows as
    // unnamed.
    if (faction.name.empty()) return "Unnamed Faction";
    if (!faction.shortName.empty()) return faction.shortName;
    return faction.name;
}

SidebarFaction sidebarFaction(const VelmariUniverse::Faction& record) { return fieldsOf(record); }

std::vector<FactionGroup> factionGroups(const std::vector<VelmariUniverse::Faction>& factions,
                                        const std::set<std::string>& expanded) {
    // The record pointer refers into the caller's vector and is used for the id alone; no Entry
    // outlives the call.
    struct Entry {
        SidebarFaction fields;
        std::string sortKey;
        const VelmariUniverse::Faction* record;
    };
    std::vector<Entry> entries;
    entries.reserve(factions.size());
    for (const auto& record : factions) {
        SidebarFaction fields = fieldsOf(record);
        // Lower-cased once per record here, not again in every comparison of the sort.
        std::string key = TextServices::lowercased(fields.name);
        entries.push_back({std::move(fields), std::move(key), &record});
    }

    std::vector<FactionGroup> groups;
    for (const FactionCategory category : allFactionCategories()) {
        FactionGroup group;
        group.category = std::string(toString(category));
        group.title = std::string(heading(category));
        group.symbol = std::string(symbol(category));
        group.expanded = expanded.contains(group.category);
        // Points into entries, which is complete by now; adding to it after this could leave the
        // pointers dangling.
        std::vector<const Entry*> members;
        for (const auto& e : entries)
            if (e.fields.category == group.category) members.push_back(&e);
        // Set before the expanded test, so a collapsed group still tells whether it has factions.
        group.hasFactions = !members.empty();
        if (group.expanded) {
            // Lower-cased names compared by code point (byte order of UTF-8); ties keep list order.
            std::stable_sort(members.begin(), members.end(),
                             [](const Entry* a, const Entry* b) { return a->sortKey < b->sortKey; });
            // Order follows the full name while the label prefers the short one, so the visible
            // labels can look unsorted: "Zeta Corp" with the short name "ABC" comes after "Beta".
            // Factions without a name have an empty key and come first.
            for (const Entry* e : members)
                group.rows.push_back({factionRowLabel(e->fields), group.symbol, e->fields.color,
                                      Destination::forFaction(e->record->id)});
        }
        // Groups without factions are kept as well.
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<SidebarRow> factionFooterRows() {
    return {{"Factions Lists", "flag.2.crossed", Destination::of(K::factionLists)},
            {"New Faction", "plus", Destination::of(K::newFaction)}};
}

bool sidebarUsesTravellerTechLevels(const VelmariUniverse& universe) { return universe.usesTravellerTechLevels(); }

}  // namespace orv
