#include "core/factions/AssetCatalogue.h"

#include "core/util/HashCombine.h"

namespace orv {

const std::vector<AssetTemplate>& AssetTemplate::standardAssets() {
    static const std::vector<AssetTemplate> all = [] {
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

std::size_t std::hash<orv::AssetTemplate>::operator()(const orv::AssetTemplate& t) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, t.name);
    orv::hashField(seed, t.category);
    orv::hashField(seed, t.ratingRequired);
    orv::hashField(seed, t.cost);
    orv::hashField(seed, t.hp);
    orv::hashField(seed, orv::toString(t.tl));
    orv::hashField(seed, t.type);
    orv::hashField(seed, t.attack);
    orv::hashField(seed, t.counter);
    orv::hashField(seed, t.maintenance);
    orv::hashField(seed, t.requiresPermission);
    orv::hashField(seed, t.startsStealthed);
    orv::hashField(seed, t.note);
    return seed;
}
