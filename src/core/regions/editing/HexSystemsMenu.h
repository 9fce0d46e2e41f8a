#pragma once
// The menu of a universe's systems beside the hex fields: one entry per occupied hex, sorted by
// the lower-cased name; choosing one copies its coordinates into the fields. Built when the menu
// opens, with a search over the titles for menus longer than a screen.

#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;

class HexSystemsMenu {
public:
    struct Item {
        Uuid hexID;
        std::string title;  // the system's name, or "Unnamed System"
        GalacticCoordinates coordinates;
        // "00-0102": tells apart systems of one name (an imported sector's many unnamed ones).
        std::string location;
        // "Unnamed System · 00-0102", the row the menu shows.
        std::string rowText() const { return title + " \u00b7 " + location; }
    };

    // In hexSystemNameOrder; equal names keep the universe's order.
    explicit HexSystemsMenu(const VelmariUniverse& universe);

    const std::vector<Item>& items() const { return items_; }
    // Positions of the items whose title or location contains `query`, ignoring case, in menu
    // order; every position for an empty query.
    std::vector<std::size_t> matching(std::string_view query) const;
    // The search field is offered once the menu holds more entries than fit on the screen.
    static bool offersSearch(std::size_t itemCount, std::size_t rowsThatFit) {
        return itemCount > rowsThatFit;
    }

private:
    std::vector<Item> items_;
    std::vector<std::string> keys_;          // lower-cased titles, for the search
    std::vector<std::string> locationKeys_;  // lower-cased locations, likewise
};

}  // namespace orv
