#pragma once
// The standard assets a faction can buy: 24 Force, 23 Cunning and 24 Wealth templates, constant
// data offered by the faction editor. A template is copied into an asset and keeps no link to it.

#include "core/factions/FactionAsset.h"
#include "core/model/TechnologyLevel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

struct AssetTemplate {
    std::string name;  // also the template's identity
    AssetCategory category = AssetCategory::force;
    std::int64_t ratingRequired = 1;
    std::int64_t cost = 0;
    std::int64_t hp = 0;
    TechnologyLevel tl = TechnologyLevel::tl0;
    AssetType type = AssetType::special;
    std::string attack;
    std::string counter;
    std::int64_t maintenance = 0;
    bool requiresPermission = false;
    bool startsStealthed = false;
    std::string note;

    const std::string& id() const { return name; }

    // Each list in catalogue order; built once, read-only afterwards.
    static const std::vector<AssetTemplate>& forceAssetTemplates();
    static const std::vector<AssetTemplate>& cunningAssetTemplates();
    static const std::vector<AssetTemplate>& wealthAssetTemplates();
    // All 71: Force, then Cunning, then Wealth.
    static const std::vector<AssetTemplate>& standardAssets();
    // The templates of one category, in catalogue order.
    static std::vector<AssetTemplate> standardAssets(AssetCategory category);

    friend bool operator==(const AssetTemplate&, const AssetTemplate&) = default;
};

}  // namespace orv
