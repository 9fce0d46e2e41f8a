#pragma once
// What the Traveller form does to the portraits folder. A chosen picture is copied in at once; a
// portrait file goes only when no Traveller names it any more: one a save dropped once that save
// has been written, and, when the form is left, one the form copied in that no save kept. So
// leaving the form without saving keeps the stored Traveller's portrait whole; at worst an unused
// file stays in the folder, and a file a Traveller names is never removed.

#include "core/travellers/TravellerPortraits.h"
#include "core/util/Result.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace orv {

class SaveWatch;
class VelmariUniverse;

class TravellerPortraitChanges {
public:
    explicit TravellerPortraitChanges(TravellerPortraits portraits) : portraits_(std::move(portraits)) {}

    const TravellerPortraits& portraits() const { return portraits_; }

    // Copies a chosen picture into the folder under a new name; that name, or why not.
    Result<std::string> import(const std::filesystem::path& chosen);
    // A save replaced a Traveller that named `before` (empty: none) with one naming `after`.
    void saved(const std::string& before, const std::string& after);
    // That save is in the universe and its write done or under way (`watch`, begun before the
    // save): every file dropped or copied in so far that no Traveller names is removed once the
    // write has landed without failing.
    void written(VelmariUniverse& universe, SaveWatch watch);
    // The form is left: removes the files it copied in since its last written save that no
    // Traveller of `universe` names. Nothing without the universe, which alone can tell.
    void leave(const VelmariUniverse* universe);

    // Whether any Traveller of the universe names `name` as its portrait.
    static bool isNamed(const VelmariUniverse& universe, const std::string& name);

private:
    TravellerPortraits portraits_;
    std::set<std::string> imported_;  // copied in since the last written save
    std::set<std::string> dropped_;   // named before a save that no longer names them
};

}  // namespace orv
