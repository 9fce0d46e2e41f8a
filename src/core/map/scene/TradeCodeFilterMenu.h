#pragma once
// The trade-code filter of the star map's controls: which codes the visible systems' main worlds
// offer, how many visible systems match the chosen codes, the menu's label and sections, and the
// edits its reset button and toggles make (saved with the map settings' debounced save).

#include "core/map/scene/MapVisibility.h"
#include "core/model/TradeClass.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace orv {

class StarMapIndex;
class VelmariUniverse;

// One pass over the visible systems.
struct TradeCodeCensus {
    TradeClassMask available = 0;  // codes some visible main world carries
    std::size_t matching = 0;      // visible systems whose main world carries every chosen code

    static TradeCodeCensus of(const StarMapIndex& index, const std::set<TradeClass>& filter);
};

struct TradeCodeFilterMenu {
    struct Toggle {
        TradeClass code = TradeClass::agricultural;
        std::string title;  // "Ag — Agricultural"
        bool chosen = false;
        friend bool operator==(const Toggle&, const Toggle&) = default;
    };
    struct Section {
        std::string title;  // the category's, "Planetary" …
        std::vector<Toggle> toggles;
        friend bool operator==(const Section&, const Section&) = default;
    };

    // The row is shown only when some code is offered.
    bool shown = false;
    // "All codes", "Ag (n)" or "k codes (n)" with n the matching visible systems.
    std::string label;
    bool resetEnabled = false;
    // Categories with an offered code, in category order; codes in their own order.
    std::vector<Section> sections;

    static TradeCodeFilterMenu of(const TradeCodeCensus& census, const std::set<TradeClass>& filter);
};

// A filter chosen but met by no visible system: the screen beeps. Never for an empty filter.
bool tradeFilterFindsNothing(const TradeCodeCensus& census, const std::set<TradeClass>& filter);

void clearTradeCodeFilter(VelmariUniverse& universe);
void setTradeCodeChosen(VelmariUniverse& universe, TradeClass code, bool chosen);

}  // namespace orv
