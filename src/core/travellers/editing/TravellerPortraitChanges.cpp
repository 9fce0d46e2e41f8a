/*
 * Tracks which portrait files the form has copied in and which a save stopped using, and removes
 * those no Traveller names. import() and saved() only collect names; written() settles both sets
 * after a save, and leave() settles the copied ones when the form closes.
 */
#include "core/travellers/editing/TravellerPortraitChanges.h"

#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>
#include <utility>

namespace orv {

Result<std::string> TravellerPortraitChanges::import(const std::filesystem::path& chosen) {
    Result<std::string> name = portraits_.importFile(chosen);
    if (name)
        imported_.insert(name.value());
    return name;
}

void TravellerPortraitChanges::saved(const std::string& before, const std::string& after) {
    if (!before.empty() && before != after)
        dropped_.insert(before);
}

void TravellerPortraitChanges::written(VelmariUniverse& universe, SaveWatch watch) {
    // Import b over a stored portrait a and save: dropped_ holds a and imported_ holds b. The
    // merged set loses b because the saved record names it, leaving a to remove. Both sets are
    // emptied even if the write fails, and the files then stay in the folder.
    std::set<std::string> unnamed = std::move(dropped_);
    unnamed.merge(imported_);
    dropped_.clear();
    imported_.clear();
    std::erase_if(unnamed, [&universe](const std::string& name) { return isNamed(universe, name); });
    if (unnamed.empty() || !watch.result())
        return;
    // Captures copies and a weak pointer, so it can run after this object and the universe have
    // gone.
    auto remove = [portraits = portraits_, unnamed = std::move(unnamed),
                   weak = universe.weak_from_this()](const Status& landed) {
        if (!landed)
            return;  // the file still names the old portrait: it stays
        // Named again meanwhile (a reload saved elsewhere)? Then it stays. A universe that has
        // gone was checked at the save.
        const std::shared_ptr<VelmariUniverse> alive = weak.lock();
        for (const std::string& name : unnamed)
            if (!alive || !isNamed(*alive, name))
                portraits.remove(name);
    };
    if (watch.waiting())
        SaveWatch::whenLandedDetached(std::move(watch), std::move(remove));
    else
        remove(Status{});
}

// Names in dropped_ are not looked at here: their files go only through written().
void TravellerPortraitChanges::leave(const VelmariUniverse* universe) {
    if (universe) {
        for (const std::string& name : imported_)
            if (!isNamed(*universe, name))
                portraits_.remove(name);
    }
    imported_.clear();
}

bool TravellerPortraitChanges::isNamed(const VelmariUniverse& universe, const std::string& name) {
    const auto& travellers = universe.travellers();
    return std::any_of(travellers.begin(), travellers.end(),
                       [&name](const Traveller& t) { return t.pictureName == name; });
}

}  // namespace orv
