/*
 * Converts a note's file link to and from a JSON object, with the bookmark as Base64 because JSON
 * text can't carry arbitrary bytes.
 */
#include "core/campaign/NoteFileLink.h"

#include "core/util/Base64.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

NoteFileLink readNoteFileLink(const JsonValue& json) {
    const JsonObject o = json.asObject("file link");
    NoteFileLink link;
    link.fileName = o.requireString("fileName");
    auto bytes = decodeBase64(o.require("bookmark").asStringView("bookmark"));
    // Undecodable text throws here, so the caller gets no link with an empty bookmark.
    if (!bytes)
        throw JsonDecodeError("The file link's bookmark isn't Base64.");
    link.bookmark = std::move(*bytes);
    return link;
}

void writeJson(JsonWriter& w, const NoteFileLink& link) {
    w.beginObject();
    w.field("fileName", link.fileName);
    w.field("bookmark", encodeBase64(link.bookmark));
    w.endObject();
}

}  // namespace orv
