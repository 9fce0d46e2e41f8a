/*
 * Orders labels by their text and carries them to and from JSON, where reader and writer must
 * agree on the same seven keys.
 */
#include "core/regions/StarmapLabel.h"

#include "core/util/EnumText.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Ordering.h"
#include "core/util/TextServices.h"

namespace orv {

// Takes a before b, where Region swaps them, so "Alpha" is less than "beta" here. Only the text
// counts: two labels can be equivalent in this order and still differ under ==, which compares
// every field.
std::weak_ordering operator<=>(const StarmapLabel& a, const StarmapLabel& b) {
    return weakOrderingOf(TextServices::lowercased(a.text).compare(TextServices::lowercased(b.text)));
}

StarmapLabel readStarmapLabel(const JsonValue& json) {
    const JsonObject o = json.asObject("label");
    StarmapLabel label;
    label.id = o.requireUuid("id");
    label.text = o.requireString("text");
    label.size = o.requireDouble("size");
    label.color = requireEnum(o, "color", &parseFactionColor, "colour");
    label.angle = o.requireDouble("angle");
    label.position = readGalacticCoordinates(o.require("position"));
    label.category = o.stringOr("category", "");
    return label;
}

void writeJson(JsonWriter& w, const StarmapLabel& label) {
    w.beginObject();
    w.field("id", label.id);
    w.field("text", label.text);
    w.field("size", label.size);
    w.field("color", toString(label.color));
    w.field("angle", label.angle);
    w.key("position");
    writeJson(w, label.position);
    w.field("category", label.category);
    w.endObject();
}

}  // namespace orv
