/*
 * Holds the state behind the Travellers screen and tells listeners through one signal which part
 * of it changed. Filter setters store their value and call refreshLists(), which asks the cache
 * for both lists; selection and editing changes end in refreshPane(), which compares paneKey()
 * with the last key announced. Signals from the cache and the campaign feed the same refresh
 * methods. State is stored before its signal goes out, so a listener reads the new value.
 */
#include "core/travellers/editing/TravellerListSession.h"

#include "core/campaign/Gamemastering.h"
#include "core/travellers/editing/TravellerListCache.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/DialogService.h"
#include "core/util/DisplayText.h"

namespace orv {

std::optional<std::string> selectedCampaignSystemName(const Gamemastering& gamemastering) {
    const Campaign* campaign = gamemastering.selectedCampaign();
    if (!campaign || !campaign->hex)
        return std::nullopt;
    return campaign->hex->starSystem.name;
}

std::string deleteTravellerMessage(const Traveller& t) {
    const std::string name = t.name.empty() ? std::string("this Traveller") : displayText(t.name);
    return "Delete \"" + name + "\"? This can't be undone.";
}

// Members are initialised in the order the header declares them: universe_ and services_ must
// precede importer_, which dereferences the one and takes over the argument the other was copied
// from. The importer's callback and the connections capture this, so the session must stay at one
// address.
TravellerListSession::TravellerListSession(std::shared_ptr<VelmariUniverse> universe,
                                           std::shared_ptr<TravellerListCache> cache, Gamemastering* gamemastering,
                                           TravellerImporter::Services services)
    : universe_(std::move(universe)),
      cache_(std::move(cache)),
      gamemastering_(gamemastering),
      services_(services),
      importer_(*universe_, std::move(services), [this](const Uuid& id) { select(TravellerSelection::existing(id)); }) {
    cacheConnection_ = cache_->changed.connect([this] {
        refreshLists();
        refreshPane();
    });
    if (gamemastering_) {
        campaignConnection_ = gamemastering_->changed.connect([this](const CampaignChange& change) {
            if (change.selection || change.touchesField(CampaignField::hex) || change.touchesField(CampaignField::code))
                refreshLocation();
        });
    }
    // showLocationOnly_ starts as true, so the location has to be known before the first
    // refreshLists(), or the lists would begin unfiltered.
    locationName_ = gamemastering_ ? selectedCampaignSystemName(*gamemastering_) : std::nullopt;
    refreshLists();
    pane_ = paneKey();
}

TravellerListSession::~TravellerListSession() = default;

const Traveller* TravellerListSession::traveller(const Uuid& id) const {
    return universe_->find<Traveller>(id);
}

bool TravellerListSession::hasTravellers() const {
    return hasTravellers_;
}

void TravellerListSession::refreshLists() {
    TravellerNpcQuery query;
    if (showLocationOnly_)
        query.hereName = locationName_;
    query.search = searchText_;
    query.sort = sort_;
    std::vector<Uuid> crew = cache_->crew();
    std::vector<Uuid> npcs = cache_->npcs(query);
    const bool has = !universe_->travellers().empty();
    // Only ids and their order are compared: a record that changes without moving in either list
    // raises no lists signal from here.
    if (crew == crew_ && npcs == npcs_ && has == hasTravellers_)
        return;
    crew_ = std::move(crew);
    npcs_ = std::move(npcs);
    hasTravellers_ = has;
    changed(Change::lists);
}

void TravellerListSession::refreshLocation() {
    std::optional<std::string> name = gamemastering_ ? selectedCampaignSystemName(*gamemastering_) : std::nullopt;
    if (name == locationName_)
        return;
    locationName_ = std::move(name);
    refreshLists();
}

void TravellerListSession::setSearchText(std::string text) {
    if (text == searchText_)
        return;
    searchText_ = std::move(text);
    // Listeners to filter run before the lists are refreshed and still see the old crew() and
    // npcs(); a lists signal follows if the result differs.
    changed(Change::filter);
    refreshLists();
}

void TravellerListSession::toggleLocationOnly() {
    showLocationOnly_ = !showLocationOnly_;
    changed(Change::filter);
    refreshLists();
}

void TravellerListSession::setSortOrder(TravellerSort sort) {
    if (sort == sort_)
        return;
    sort_ = sort;
    changed(Change::filter);
    refreshLists();
}

void TravellerListSession::select(std::optional<TravellerSelection> selection) {
    if (selection == selection_)
        return;
    selection_ = selection;
    // Cleared before the pane is worked out, so going from editing A to selecting B takes the pane
    // from editor A straight to detail B.
    editing_ = false;
    changed(Change::selection);
    refreshPane();
}

TravellerPaneKey TravellerListSession::paneKey() const {
    using Content = TravellerPaneKey::Content;
    if (!selection_)
        return {};
    switch (selection_->kind) {
        case TravellerSelection::Kind::newTraveller: return {Content::newTraveller, {}};
        case TravellerSelection::Kind::package: return {Content::package, {}};
        case TravellerSelection::Kind::existing:
            // A selected Traveller that has gone yields the placeholder while selection_ stays as
            // it is; should a record with that id return, the next refresh shows it again.
            if (!traveller(selection_->id))
                return {};
            return {editing_ ? Content::editor : Content::detail, selection_->id};
    }
    return {};
}

void TravellerListSession::refreshPane() {
    const TravellerPaneKey key = paneKey();
    if (key == pane_)
        return;
    pane_ = key;
    changed(Change::pane);
}

void TravellerListSession::editSelectedTraveller() {
    if (!selection_ || selection_->kind != TravellerSelection::Kind::existing || editing_)
        return;
    editing_ = true;
    changed(Change::selection);
    refreshPane();
}

void TravellerListSession::travellerSaved(const Uuid& id) {
    // Saving a new Traveller changes the selection, and select() ends any editing. Saving the one
    // already selected makes select() return early with editing_ still true, which the branch
    // below handles.
    select(TravellerSelection::existing(id));
    if (editing_) {  // the same Traveller was selected: leave its editor
        editing_ = false;
        changed(Change::selection);
        refreshPane();
    }
}

void TravellerListSession::editingCancelled() {
    if (!editing_)
        return;
    editing_ = false;
    changed(Change::selection);
    refreshPane();
}

void TravellerListSession::packageCancelled() {
    select(std::nullopt);
}

void TravellerListSession::importTraveller() {
    importer_.chooseAndImport();
}

void TravellerListSession::requestDelete(const Uuid& id) {
    const Traveller* found = traveller(id);
    if (!found)
        return;
    const Traveller copy = *found;  // what is deleted is what the menu was opened on
    Confirmation confirmation;
    confirmation.title = "Delete Traveller";
    confirmation.message = deleteTravellerMessage(copy);
    confirmation.confirmTitle = "Delete";
    confirmation.destructive = true;
    if (services_.dialogs->confirm(confirmation))
        deleteTraveller(copy);
}

// The argument must not refer to the universe's own record: its id is read again after remove()
// has taken that record out.
void TravellerListSession::deleteTraveller(const Traveller& copy) {
    services_.portraits.remove(copy.pictureName);
    universe_->remove<Traveller>(copy.id, SaveMode::now);
    if (selection_ == TravellerSelection::existing(copy.id))
        select(std::nullopt);
}

TravellerBinding TravellerListSession::binding(const Uuid& id) const { return universeTravellerBinding(universe_, id); }

// Both closures hold the universe weakly, so a detail view does not keep it alive: once it has
// gone, read returns a blank record with the id and setCurrentValue returns false. read hands out
// a copy, so changing that copy leaves the stored Traveller as it was.
TravellerBinding universeTravellerBinding(std::weak_ptr<VelmariUniverse> target, const Uuid& id) {
    std::weak_ptr<VelmariUniverse> weak = std::move(target);
    TravellerBinding binding;
    binding.read = [weak, id] {
        if (auto universe = weak.lock()) {
            if (const Traveller* found = universe->find<Traveller>(id))
                return *found;
        }
        Traveller blank;
        blank.id = id;
        return blank;
    };
    binding.setCurrentValue = [weak, id](Characteristic c, std::int64_t value) {
        auto universe = weak.lock();
        if (!universe)
            return false;
        return universe->edit<Traveller>(
            id, [c, value](Traveller& t) { setCurrentValue(t, c, value); }, kTravellerEditedInPlace);
    };
    return binding;
}

}  // namespace orv
