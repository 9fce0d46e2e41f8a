#include "core/trade/screen/TradeScreenTexts.h"

#include "core/model/HexData.h"
#include "core/util/TextServices.h"

namespace orv::TradeScreenTexts {

std::string systemTitle(const HexData& hex) {
    return hex.starSystem.name.empty() ? std::string(kUnnamedSystem) : hex.starSystem.name;
}

std::string worldMenuTitle(const HexData* hex) {
    if (!hex)
        return std::string(kSelectAWorld);
    return systemTitle(*hex) + " (" + hex->coordinates.description() + ")";
}

std::string wikiHelp(std::string_view systemName) {
    return "Look up \u201c" + std::string(systemName) + "\u201d in the Traveller Wiki.";
}

std::string groupCredits(std::int64_t credits) {
    return "Cr" + TextServices::formatInteger(credits);
}

std::string_view generateButtonTitle(bool marketShown) {
    return marketShown ? "Regenerate Market" : "Generate Market";
}

std::string_view categoryLabel(TradeCategory category) {
    switch (category) {
        case TradeCategory::passengers: return "Passengers";
        case TradeCategory::freight: return "Freight";
        case TradeCategory::mail: return "Mail";
        case TradeCategory::cargo: return "Speculative Cargo";
    }
    // Reached only by a value outside the four categories. As the switch has no default, a
    // compiler can warn when a category is added without a label.
    return {};
}

// The digits are not grouped, unlike those of groupCredits: 1000 gives "1000 pc".
std::string maxRangeText(std::int64_t parsecs) {
    return std::to_string(parsecs) + " pc";
}

}  // namespace orv::TradeScreenTexts
