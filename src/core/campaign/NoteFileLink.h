#pragma once
// The file attached to a campaign note: its name when the link was made or last refreshed, and
// the bookmark bytes that find the file again (see FileLinks). In JSON the bytes are Base64.

#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct NoteFileLink {
    std::string fileName;
    std::string bookmark;  // bytes, kept exactly as made or read

    friend bool operator==(const NoteFileLink&, const NoteFileLink&) = default;
};

// "fileName" (text) and "bookmark" (canonical Base64) both required; throws JsonDecodeError.
NoteFileLink readNoteFileLink(const JsonValue& json);
void writeJson(JsonWriter& w, const NoteFileLink& link);

}  // namespace orv
