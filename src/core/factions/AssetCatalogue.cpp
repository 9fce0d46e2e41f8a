/*
 * Joins the three category lists into one catalogue, built on the first call, and filters copies
 * out of it by category.
 */
#include "core/factions/AssetCatalogue.h"

#include "core/util/HashCombine.h"

namespace orv {

const std::vector<AssetTemplate>& AssetTemplate::standardAssets() {
    static const std::vector<AssetTemplate> all = [] {
        // Copies the Force list, leaving the original intact for its own callers. The order of the
        // inserts sets the catalogue order.
        std::vector<AssetTemplate> joined = forceAssetTemplates();
        const auto& cunning = cunningAssetTemplates();
        const auto& wealth = wealthAssetTemplates();
        joined.insert(joined.end(), cunning.begin(), cunning.end());
        joined.insert(joined.end(), wealth.begin(), wealth.end());
        return joined;
    }();
    return all;
}

std::vector<AssetTemplate> AssetTemplate::standardAssets(AssetCategory category) {
    std::vector<AssetTemplate> result;
    for (const AssetTemplate& t : standardAssets()) {
        if (t.category == category)
            result.push_back(t);
    }
    return result;
}

}  // namespace orv
