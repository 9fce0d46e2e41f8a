#pragma once
// The Travellers screen without its widgets: the crew and NPC lists of the open universe (the
// crew rule, the "Here" filter on the selected campaign's system, the search and the three
// orders), what is selected and what the detail pane shows, and what the buttons do: import,
// delete, and the binding through which the detail view writes a current value.

#include "core/travellers/TravellerBinding.h"
#include "core/travellers/editing/TravellerImporter.h"
#include "core/travellers/editing/TravellerListIndex.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

// A detail view's binding to the Traveller with that id in `universe`: read afresh (a blank
// record once it or the universe has gone), a current value written in place and saved after the
// debounce.
TravellerBinding universeTravellerBinding(std::weak_ptr<VelmariUniverse> universe, const Uuid& id);

class Gamemastering;
class TravellerListCache;
struct Traveller;

// What the detail pane was asked to show.
struct TravellerSelection {
    enum class Kind { newTraveller, package, existing };
    Kind kind = Kind::newTraveller;
    Uuid id{};  // only for existing

    static TravellerSelection newTraveller() { return {Kind::newTraveller, {}}; }
    static TravellerSelection package() { return {Kind::package, {}}; }
    static TravellerSelection existing(const Uuid& id) { return {Kind::existing, id}; }

    // The same case, and for existing the same id.
    friend bool operator==(const TravellerSelection& a, const TravellerSelection& b) {
        return a.kind == b.kind && (a.kind != Kind::existing || a.id == b.id);
    }
};

// What the detail pane shows, and for whom: a pane whose key changes is built afresh.
struct TravellerPaneKey {
    enum class Content { placeholder, detail, editor, newTraveller, package };
    Content content = Content::placeholder;
    Uuid id{};  // detail and editor

    friend bool operator==(const TravellerPaneKey&, const TravellerPaneKey&) = default;
};

// The name of the selected campaign's star system: of the first campaign with the selected code,
// when it has a location.
std::optional<std::string> selectedCampaignSystemName(const Gamemastering& gamemastering);

// "Delete \"Jamison\"? This can't be undone." ("this Traveller" for a Traveller without a name).
std::string deleteTravellerMessage(const Traveller& t);

class TravellerListSession {
public:
    enum class Change {
        lists,      // crew(), npcs() or hasTravellers() changed
        filter,     // the search text, the Here/All button or the order
        selection,  // selection() or isEditingSelectedTraveller()
        pane,       // paneKey()
    };

    // `gamemastering` may be null (no campaign: nothing is filtered by location); everything
    // must outlive the session.
    TravellerListSession(std::shared_ptr<VelmariUniverse> universe, std::shared_ptr<TravellerListCache> cache,
                         Gamemastering* gamemastering, TravellerImporter::Services services);
    ~TravellerListSession();
    TravellerListSession(const TravellerListSession&) = delete;
    TravellerListSession& operator=(const TravellerListSession&) = delete;

    Signal<Change> changed;

    VelmariUniverse& universe() const { return *universe_; }
    const TravellerPortraits& portraits() const { return services_.portraits; }
    // The first record with that id in the open universe.
    const Traveller* traveller(const Uuid& id) const;

    // --- the lists ---
    bool hasTravellers() const;
    const std::vector<Uuid>& crew() const { return crew_; }
    const std::vector<Uuid>& npcs() const { return npcs_; }

    const std::string& searchText() const { return searchText_; }
    void setSearchText(std::string text);
    bool showsLocationOnly() const { return showLocationOnly_; }
    void toggleLocationOnly();
    // "Here" or "All".
    std::string locationFilterTitle() const { return showLocationOnly_ ? "Here" : "All"; }
    TravellerSort sortOrder() const { return sort_; }
    void setSortOrder(TravellerSort sort);
    // The system the "Here" filter keeps NPCs at, if any.
    const std::optional<std::string>& locationName() const { return locationName_; }

    // --- selection and the detail pane ---
    const std::optional<TravellerSelection>& selection() const { return selection_; }
    // A different selection ends the editing of the selected Traveller; an equal one changes
    // nothing.
    void select(std::optional<TravellerSelection> selection);
    bool isEditingSelectedTraveller() const { return editing_; }
    TravellerPaneKey paneKey() const;
    // The detail view's "Edit".
    void editSelectedTraveller();
    // The editor stored the Traveller (new or existing): it is selected and shown.
    void travellerSaved(const Uuid& id);
    // The editor's "Cancel": the detail view again.
    void editingCancelled();
    // The package screen's "Cancel": nothing selected.
    void packageCancelled();

    // --- the buttons ---
    void importTraveller();
    bool importing() const { return importer_.busy(); }
    // Asks "Delete Traveller" for the Traveller with that id and deletes it when confirmed.
    void requestDelete(const Uuid& id);
    // Removes its portrait and every record with its id, saving at once; clears the selection
    // when it was the one selected.
    void deleteTraveller(const Traveller& copy);

    // The detail view's binding to the Traveller with that id: read from the universe (a blank
    // record once it has gone), a current value written in place and saved after the debounce.
    TravellerBinding binding(const Uuid& id) const;

private:
    void refreshLists();
    void refreshLocation();
    void refreshPane();

    std::shared_ptr<VelmariUniverse> universe_;
    std::shared_ptr<TravellerListCache> cache_;
    Gamemastering* gamemastering_;
    TravellerImporter::Services services_;
    TravellerImporter importer_;
    ScopedConnection cacheConnection_;
    ScopedConnection campaignConnection_;

    std::optional<TravellerSelection> selection_;
    bool editing_ = false;
    bool showLocationOnly_ = true;
    TravellerSort sort_ = TravellerSort::name;
    std::string searchText_;
    std::optional<std::string> locationName_;

    bool hasTravellers_ = false;
    std::vector<Uuid> crew_;
    std::vector<Uuid> npcs_;
    TravellerPaneKey pane_;
};

}  // namespace orv
