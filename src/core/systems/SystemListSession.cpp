/*
 * Holds the search text, sort order and subsector filter of one list and serves its rows from a
 * cache that several sessions can share. A changed setting or a hex change reported by the cache
 * only marks the rows stale and signals; the next read through rows() fetches them. Row numbers
 * given to the other methods index those rows, which in turn hold positions in the universe's
 * hexes.
 */
#include "core/systems/SystemListSession.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"

namespace orv {

SystemListSession::SystemListSession(VelmariUniverse& universe)
    : SystemListSession(universe, std::make_shared<SystemListCache>(universe)) {}

SystemListSession::SystemListSession(VelmariUniverse& universe, std::shared_ptr<SystemListCache> cache)
    : universe_(universe), cache_(std::move(cache)) {
    connection_ = cache_->changed.connect([this](SystemListCache::Change change) {
        if (change == SystemListCache::Change::hexes) {
            // Marked before the signal, so a listener that reads rows() while handling it gets the
            // new ones. An appearance change leaves the rows as they are.
            rowsStale_ = true;
            changed(Change::rows);
        } else {
            changed(Change::appearance);
        }
    });
}

// An equal value returns early in all three setters, without a signal or a new query.
void SystemListSession::setSearchText(std::string text) {
    if (text == searchText_)
        return;
    searchText_ = std::move(text);
    rowsStale_ = true;
    changed(Change::rows);
}

void SystemListSession::setSortOrder(SystemSort sort) {
    if (sort == sortOrder_)
        return;
    sortOrder_ = sort;
    rowsStale_ = true;
    changed(Change::rows);
}

void SystemListSession::setSubsectorFilter(std::optional<SubsectorKey> key) {
    if (key == subsectorFilter_)
        return;
    subsectorFilter_ = std::move(key);
    rowsStale_ = true;
    changed(Change::rows);
}

// Several changes between two reads cost one query, made with the settings as they stand at the
// read.
void SystemListSession::refresh() const {
    if (rowsStale_) {
        rows_ = cache_->visible(subsectorFilter_, searchText_, sortOrder_);
        rowsStale_ = false;
    }
}

// The universe is asked first, so an empty one is not reported as a search without results.
SystemListSession::Content SystemListSession::content() const {
    if (universe_.data().empty())
        return Content::noSystems;
    return rows().empty() ? Content::noResults : Content::list;
}

bool SystemListSession::showsToolbar() const {
    return !universe_.data().empty();
}

// The reference is to the session's own vector, whose contents the next refresh replaces.
const std::vector<std::size_t>& SystemListSession::rows() const {
    refresh();
    return rows_;
}

// `row` must be below rows().size(); it is not checked. If rows() is {4, 0, 2}, row 1 is the hex
// at position 0.
const HexData& SystemListSession::hexAt(std::size_t row) const {
    return universe_.data()[rows()[row]];
}

const std::vector<SubsectorKey>& SystemListSession::subsectorOptions() const {
    return cache_->subsectorOptions();
}

SystemListRow SystemListSession::rowTexts(std::size_t row) const {
    return systemListRow(universe_, hexAt(row));
}

SystemListRowShape SystemListSession::rowShape(std::size_t row) const {
    // The cache counts by hex position, so the row number is translated first.
    return cache_->rowShape(rows()[row]);
}

std::size_t SystemListSession::indexEntriesBuilt() const {
    return cache_->entriesBuilt();
}

std::optional<std::string> SystemListSession::wikiTerm(std::size_t row) const {
    const std::string& name = hexAt(row).starSystem.name;
    if (name.empty())
        return std::nullopt;
    return name;
}

void SystemListSession::pickRandomSystem() {
    const auto& data = universe_.data();
    if (data.empty())
        return;
    // Converted to signed before the subtraction to suit the signed bounds; three hexes give 0 to
    // 2.
    const auto last = static_cast<std::int64_t>(data.size()) - 1;
    const auto index = static_cast<std::size_t>(RandomSource::current().uniformInt(0, last));
    // The draw covers all hexes, not just the visible rows, and the filter stays set. An unnamed
    // system clears the search text.
    setSearchText(data[index].starSystem.name);
}

void SystemListSession::deleteSystem(const Uuid& hexId) {
    // Saved at once; a failure reaches the main window's message bar through the store.
    universe_.remove<HexData>(hexId);
}

}  // namespace orv
