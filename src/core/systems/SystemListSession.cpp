#include "core/systems/SystemListSession.h"

#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"

namespace orv {

SystemListSession::SystemListSession(VelmariUniverse& universe) : universe_(universe) {
    connection_ = universe_.changed.connect([this](const UniverseChange& change) {
        if (change.contains(UniverseField::data)) {
            const RecordChanges& hexes = change.records(UniverseField::data);
            if (hexes.wholeList) {
                hexesChanged();
            } else {
                std::unordered_set<Uuid> ids(hexes.inserted.begin(), hexes.inserted.end());
                ids.insert(hexes.changed.begin(), hexes.changed.end());
                ids.insert(hexes.removed.begin(), hexes.removed.end());
                hexesChanged(&ids);
            }
        }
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

void SystemListSession::hexesChanged(const std::unordered_set<Uuid>* ids) {
    if (!indexStale_ && ids) {
        pendingIds_ = *ids;
    } else if (indexStale_ && ids && pendingIds_) {
        pendingIds_->insert(ids->begin(), ids->end());
    } else {
        pendingIds_.reset();
    }
    indexStale_ = true;
    rowsStale_ = true;
    shapes_.clear();
    changed(Change::rows);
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
    const auto last = static_cast<std::int64_t>(data.size()) - 1;
    const auto index = static_cast<std::size_t>(RandomSource::current().uniformInt(0, last));
    setSearchText(data[index].starSystem.name);
}

void SystemListSession::deleteSystem(const Uuid& hexId) {
    // Saved at once; a failure reaches the main window's message bar through the store.
    universe_.remove<HexData>(hexId);
}

}  // namespace orv
