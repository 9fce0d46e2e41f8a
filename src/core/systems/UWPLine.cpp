/*
 * Joins one world's profile codes into a line, with belt and gas giant counts passed in because
 * they are not read from the world.
 */
#include "core/systems/UWPLine.h"

#include "core/model/ExtendedHex.h"
#include "core/model/WorldData.h"

namespace orv {

std::string uwpLine(const UWP& uwp, std::int64_t belts, std::int64_t gasGiants, const WorldData& world,
                    bool twoLines) {
    return uwpCodeString(uwp) + " " + eHexDigit(uwp.populationMultiplier) + eHexDigit(belts) +
           eHexDigit(gasGiants) + " " + world.dayYearCode() + (twoLines ? "\n" : " ") + "[" +
           world.tradeCodesString() + "]";
}

}  // namespace orv
