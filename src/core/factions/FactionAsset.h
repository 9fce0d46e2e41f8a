#pragma once
// One holding of a faction (a starship, unit, facility, base of influence …). Assets have no id:
// an asset is known by its place in its faction's list.

#include "core/model/GalacticCoordinates.h"
#include "core/model/TechnologyLevel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

// The rating an asset belongs to.
enum class AssetCategory { cunning, force, wealth };

enum class AssetType {
    starship,
    specialForces,
    logisticFacility,
    tactics,
    militaryUnit,
    special,
    facility,
    baseOfInfluence,
};

const std::array<AssetCategory, 3>& allAssetCategories();
std::string_view toString(AssetCategory category);
std::optional<AssetCategory> parseAssetCategory(std::string_view text);

const std::array<AssetType, 8>& allAssetTypes();
std::string_view toString(AssetType type);
std::optional<AssetType> parseAssetType(std::string_view text);
// "Special Forces", "Tactic" (singular), "Base of Influence" …
std::string_view displayName(AssetType type);

struct FactionAsset {
    std::string name;
    AssetCategory category = AssetCategory::force;
    std::int64_t hp = 0;
    std::int64_t maxHP = 0;
    std::int64_t cost = 0;
    TechnologyLevel tl = TechnologyLevel::tl0;
    AssetType type = AssetType::special;
    GalacticCoordinates location;
    std::string attack;
    std::string counter;
    std::string note;
    std::int64_t maintenance = 0;
    bool stealthed = false;
    bool requiresPermission = false;
    std::int64_t ratingRequired = 1;

    friend bool operator==(const FactionAsset&, const FactionAsset&) = default;
};

// Every key optional (absent or null give the defaults above); a missing "maxHP" takes "hp".
FactionAsset readFactionAsset(const JsonValue& json);
void writeJson(JsonWriter& w, const FactionAsset& asset);

}  // namespace orv
