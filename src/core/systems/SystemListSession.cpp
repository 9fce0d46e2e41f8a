#include "core/systems/SystemListSession.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"

#include <algorithm>

namespace orv {

SystemListSession::SystemListSession(VelmariUniverse& universe) : universe_(universe) {
    connection_ = universe_.changed.connect([this](const UniverseChange& change) {
        if (change.contains(UniverseField::data))
            hexesChanged(change.records(UniverseField::data));
        if (change.containsAny({UniverseField::factions, UniverseField::rutters, UniverseField::sectors,
                                UniverseField::locationShowsSectorCode}))
            appearanceChanged();
    });
}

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

void SystemListSession::hexesChanged(const RecordChanges& hexes) {
    std::unordered_set<Uuid> ids;
    if (!hexes.wholeList) {
        ids.insert(hexes.inserted.begin(), hexes.inserted.end());
        ids.insert(hexes.changed.begin(), hexes.changed.end());
        ids.insert(hexes.removed.begin(), hexes.removed.end());
    }
    // Many hexes at once (an import) are cheaper to index again, taking over the others' entries.
    const bool few = ids.size() <= std::max<std::size_t>(64, index_.size() / 64);
    if (!indexStale_ && !hexes.wholeList && few) {
        if (!followHexes(hexes)) {
            indexStale_ = true;
            pendingIds_.reset();
            shapes_.clear();
        }
    } else if (!indexStale_ && !hexes.wholeList) {
        indexStale_ = true;
        pendingIds_ = std::move(ids);
        shapes_.clear();
    } else {
        if (hexes.wholeList || !pendingIds_)
            pendingIds_.reset();
        else
            pendingIds_->insert(ids.begin(), ids.end());
        indexStale_ = true;
        shapes_.clear();
    }
    rowsStale_ = true;
    changed(Change::rows);
}

bool SystemListSession::followHexes(const RecordChanges& hexes) {
    const auto& data = universe_.data();
    // Row shapes are kept by position and move with the entries.
    const bool moveShapes = shapes_.size() == index_.size();
    if (!moveShapes)
        shapes_.clear();
    if (!hexes.removed.empty()) {
        const std::unordered_set<Uuid> removed(hexes.removed.begin(), hexes.removed.end());
        const std::vector<std::size_t> gone = index_.remove(removed);
        for (auto it = gone.rbegin(); moveShapes && it != gone.rend(); ++it)
            shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    if (!hexes.inserted.empty()) {
        // New hexes only: an id the index still holds would stand twice.
        if (index_.holdsAny(std::unordered_set<Uuid>(hexes.inserted.begin(), hexes.inserted.end())))
            return false;
        std::vector<std::size_t> positions;
        for (const Uuid& id : hexes.inserted) {
            const auto position = universe_.indexOf<HexData>(id);
            if (!position)
                return false;
            positions.push_back(*position);
        }
        std::sort(positions.begin(), positions.end());
        if (std::adjacent_find(positions.begin(), positions.end()) != positions.end() ||
            index_.size() + positions.size() != data.size())
            return false;
        for (std::size_t k = 0; k < positions.size(); ++k)
            if (positions[k] > index_.size() + k)
                return false;
        index_.insert(data, positions);
        for (std::size_t position : positions)
            if (moveShapes)
                shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(position), std::nullopt);
    }
    if (index_.size() != data.size())
        return false;
    std::vector<std::size_t> positions;
    for (const Uuid& id : hexes.changed) {
        const auto position = universe_.indexOf<HexData>(id);
        if (!position || index_.idAt(*position) != id)
            return false;
        positions.push_back(*position);
    }
    index_.replace(data, positions);
    for (std::size_t position : positions)
        if (moveShapes)
            shapes_[position].reset();
    for (const Uuid& id : hexes.inserted)
        if (index_.idAt(*universe_.indexOf<HexData>(id)) != id)
            return false;
    return true;
}

void SystemListSession::appearanceChanged() {
    shapeContext_.reset();
    shapes_.clear();
    changed(Change::appearance);
}

void SystemListSession::refresh() const {
    if (indexStale_) {
        index_.rebuild(universe_.data(), pendingIds_ ? &*pendingIds_ : nullptr);
        indexStale_ = false;
        pendingIds_.reset();
        rowsStale_ = true;
    }
    if (rowsStale_) {
        rows_ = index_.visible(subsectorFilter_, searchText_, sortOrder_);
        rowsStale_ = false;
    }
}

SystemListSession::Content SystemListSession::content() const {
    if (universe_.data().empty())
        return Content::noSystems;
    return rows().empty() ? Content::noResults : Content::list;
}

bool SystemListSession::showsToolbar() const {
    return !universe_.data().empty();
}

const std::vector<std::size_t>& SystemListSession::rows() const {
    refresh();
    return rows_;
}

const HexData& SystemListSession::hexAt(std::size_t row) const {
    return universe_.data()[rows()[row]];
}

const std::vector<SubsectorKey>& SystemListSession::subsectorOptions() const {
    refresh();
    return index_.subsectorOptions();
}

SystemListRow SystemListSession::rowTexts(std::size_t row) const {
    return systemListRow(universe_, hexAt(row));
}

SystemListRowShape SystemListSession::rowShape(std::size_t row) const {
    const std::size_t position = rows()[row];
    if (!shapeContext_)
        shapeContext_ = SystemListRowShapeContext::of(universe_);
    if (shapes_.size() != universe_.data().size())
        shapes_.assign(universe_.data().size(), std::nullopt);
    auto& shape = shapes_[position];
    if (!shape)
        shape = systemListRowShape(universe_.data()[position], *shapeContext_);
    return *shape;
}

void SystemListSession::pickRandomSystem() {
    const auto& data = universe_.data();
    if (data.empty())
        return;
    const auto last = static_cast<std::int64_t>(data.size()) - 1;
    const auto index = static_cast<std::size_t>(RandomSource::current().uniformInt(0, last));
    setSearchText(data[index].starSystem.name);
}

void SystemListSession::deleteSystem(const Uuid& hexId) {
    // Saved at once; a failure reaches the main window's message bar through the store.
    universe_.remove<HexData>(hexId);
}

}  // namespace orv
