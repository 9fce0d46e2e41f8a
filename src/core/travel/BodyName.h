#pragma once
// The name a body goes by in pickers and lists: its own name, or its type text with the first
// letter upper case ("planet" shows as "Planet"; "Close satellite orbiting a GG" as it is). The
// labels of the distance lines use WorldData::displayName, the type text unchanged.

#include <string>

namespace orv {

struct WorldData;

// The body's `name` unless it is empty or its type text; then that text, first letter upper
// case and the rest as written (TextServices::firstLetterUppercased).
std::string capitalizedDisplayName(const WorldData& body);

}  // namespace orv
