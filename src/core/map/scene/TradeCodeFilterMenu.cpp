/*
 * Derives the trade-code filter menu from the visible systems and writes the user's choices back
 * to the universe. TradeCodeCensus::of makes the one pass over the systems, and
 * TradeCodeFilterMenu::of and tradeFilterFindsNothing work from its result. Both must get the
 * filter the census was taken with, or the count will not fit the chosen codes.
 */
#include "core/map/scene/TradeCodeFilterMenu.h"

#include "core/map/scene/StarMapIndex.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

namespace {

// The enumerator's value is the bit number; shifting a TradeClassMask rather than an int keeps the
// full width of the mask.
bool offers(TradeClassMask mask, TradeClass code) {
    return (mask & (TradeClassMask{1} << static_cast<unsigned>(code))) != 0;
}

}  // namespace

TradeCodeCensus TradeCodeCensus::of(const StarMapIndex& index, const std::set<TradeClass>& filter) {
    TradeCodeCensus census;
    const TradeClassMask wanted = tradeClassMask(filter);
    for (std::uint32_t i : index.visibleSystems()) {
        const TradeClassMask codes = index.systems()[i].glyph.mainWorldTradeCodes;
        // Collected before the match test, so choosing one code does not remove the others from
        // the menu.
        census.available |= codes;
        if (matchesTradeFilter(codes, wanted))
            ++census.matching;
    }
    return census;
}

TradeCodeFilterMenu TradeCodeFilterMenu::of(const TradeCodeCensus& census,
                                            const std::set<TradeClass>& filter) {
    TradeCodeFilterMenu menu;
    menu.shown = census.available != 0;
    menu.resetEnabled = !filter.empty();
    const std::string count = std::to_string(census.matching);
    if (filter.empty())
        menu.label = "All codes";
    else if (filter.size() == 1)
        menu.label = std::string(toString(*filter.begin())) + " (" + count + ")";
    else
        menu.label = std::to_string(filter.size()) + " codes (" + count + ")";

    for (TradeClassCategory category : kAllTradeClassCategories) {
        Section section;
        section.title = std::string(displayText(category));
        for (TradeClass code : allTradeClasses()) {
            // The qualifier is needed because the loop variable hides the function of the same
            // name. A chosen code that no visible main world carries gets no toggle, yet still
            // counts in the label and keeps reset enabled.
            if (orv::category(code) != category || !offers(census.available, code))
                continue;
            section.toggles.push_back({code,
                                       std::string(toString(code)) + " \u2014 " + std::string(longName(code)),
                                       filter.count(code) > 0});
        }
        if (!section.toggles.empty())
            menu.sections.push_back(std::move(section));
    }
    return menu;
}

bool tradeFilterFindsNothing(const TradeCodeCensus& census, const std::set<TradeClass>& filter) {
    return !filter.empty() && census.matching == 0;
}

void clearTradeCodeFilter(VelmariUniverse& universe) {
    universe.setMapFilterTradeClasses({});
}

void setTradeCodeChosen(VelmariUniverse& universe, TradeClass code, bool chosen) {
    // Edits a copy and hands the whole set back through the setter; choosing a code twice or
    // removing an absent one leaves the set unchanged.
    std::set<TradeClass> codes = universe.mapFilterTradeClasses();
    if (chosen)
        codes.insert(code);
    else
        codes.erase(code);
    universe.setMapFilterTradeClasses(std::move(codes));
}

}  // namespace orv
