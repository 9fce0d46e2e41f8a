#include "core/model/HexSystemNameOrder.h"

#include "core/util/TextServices.h"

namespace orv {

std::string hexSystemNameKey(std::string_view name) {
    std::string lowered = TextServices::lowercased(name);
    // Plain ASCII is already composed; only other texts pay for the normalizer.
    const bool ascii = std::all_of(lowered.begin(), lowered.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? lowered : TextServices::normalized(lowered);
}

bool hexSystemNameOrder(const HexData& a, const HexData& b) {
    return hexSystemNameKey(a.starSystem.name) < hexSystemNameKey(b.starSystem.name);
}

}  // namespace orv
