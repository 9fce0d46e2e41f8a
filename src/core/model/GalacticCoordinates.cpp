#include "core/model/GalacticCoordinates.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Utf8.h"
#include "core/util/ZeroPad.h"

namespace orv {

namespace {

std::string sectorLabel(std::int64_t n) {
    if (n >= 0)
        return std::to_string(n);
    constexpr std::int64_t kMaxScalar = 0x10FFFF;
    // 64 - n is only computed once it is known to be a code point, so INT64_MIN cannot overflow.
    if (n < 64 - kMaxScalar)
        return std::to_string(n);
    const auto cp = static_cast<char32_t>(64 - n);
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return std::to_string(n);
    std::string out;
    appendUtf8(out, cp);
    return out;
}

}  // namespace

std::string GalacticCoordinates::hexCode(std::int64_t column, std::int64_t row) {
    return zeroPaddedTwo(column) + zeroPaddedTwo(row);
}

std::string GalacticCoordinates::subsectorLetter(const GalacticCoordinates& coordinates) {
    // Both are clamped to 0 first, so the divisions below are on non-negative values.
    const std::int64_t r = coordinates.row < 1 ? 0 : coordinates.row - 1;
    const std::int64_t c = coordinates.column < 1 ? 0 : coordinates.column - 1;
    const std::int64_t bands = r / 10;
    if (bands >= 4)
        return "?";
    const std::int64_t index = 4 * bands + c / 8;
    if (index >= 16)
        return "?";
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOP";
    return std::string(1, kLetters[index]);
}

std::string GalacticCoordinates::sectorXLabel(std::int64_t sectorX) {
    return sectorLabel(sectorX);
}

std::string GalacticCoordinates::sectorYLabel(std::int64_t sectorY) {
    return sectorLabel(sectorY);
}

std::string GalacticCoordinates::description() const {
    return sectorXLabel(sectorX) + sectorYLabel(sectorY) + "-" + hexCode(column, row);
}

GalacticCoordinates readGalacticCoordinates(const JsonValue& json) {
    // In byte order, the order files are written in, so each member is found on the first try.
    enum { kColumn, kRow, kSectorX, kSectorY };
    static constexpr std::array<std::string_view, 4> kKeys = {"column", "row", "sectorX", "sectorY"};
    const JsonMembers object(json.asObject("coordinates"), kKeys);
    GalacticCoordinates c;
    c.sectorX = object.intOr(kSectorX, 0);
    c.sectorY = object.intOr(kSectorY, 0);
    c.row = object.intOr(kRow, 0);
    c.column = object.intOr(kColumn, 0);
    return c;
}

void writeJson(JsonWriter& w, const GalacticCoordinates& value) {
    w.beginObject();
    w.field("sectorX", value.sectorX);
    w.field("sectorY", value.sectorY);
    w.field("row", value.row);
    w.field("column", value.column);
    w.endObject();
}

}  // namespace orv
