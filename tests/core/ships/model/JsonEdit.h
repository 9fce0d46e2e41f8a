#pragma once
// A JSON text with one member changed, for tests of strict readers: the member at a path of keys
// (array elements by their index as text) removed, replaced by other JSON text, or added.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::testing {

using JsonPath = std::vector<std::string>;

// `text` with the member at `path` replaced by `json`, or removed when `json` is nullopt. A path
// whose last key is not there adds the member (to an object). Written with sorted keys.
std::string editedJson(std::string_view text, const JsonPath& path, const std::optional<std::string>& json);

// The same document written with sorted keys, so two texts can be compared as values.
std::string canonicalJson(std::string_view text);

// "highGuard.hasWetBar", "weaponMounts.0.id".
std::string pathText(const JsonPath& path);

}  // namespace orv::testing
