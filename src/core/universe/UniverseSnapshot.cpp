#include "core/universe/UniverseSnapshot.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/JsonWriter.h"

#include <string_view>

namespace orv {

const Uuid& UniverseSnapshot::id() const {
    return rest->id();
}

const std::string& UniverseSnapshot::name() const {
    return rest->name();
}

namespace {

// The systems' array as the whole document holds it: the pretty-printed file indents by two
// spaces a level, and a JSON text holds no raw line break inside a string, so every line break
// of a system written on its own is a line of its own to indent by the array's two levels.
constexpr std::string_view kEmptyData = "\n  \"data\": []";
constexpr std::string_view kElementIndent = "\n    ";

void appendIndented(std::string& out, std::string_view text) {
    out += kElementIndent;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
        out.append(text, from, at - from);
        out += kElementIndent;
        from = at + 1;
    }
    out.append(text, from);
}

}  // namespace

Result<std::string> encodeSnapshot(const UniverseSnapshot& snapshot) {
    auto skeleton = encodeUniverse(*snapshot.rest);
    if (!skeleton || snapshot.hexes.empty())
        return skeleton;
    const std::size_t at = skeleton->find(kEmptyData);
    if (at == std::string::npos)
        return fail("The universe's systems have no place in its file.");
    const std::size_t arrayOpen = at + kEmptyData.size() - 1;  // between "[" and "]"

    std::string out;
    out.reserve(skeleton->size() + snapshot.hexes.size() * 4096);
    out.append(*skeleton, 0, arrayOpen);
    bool first = true;
    for (const auto& hex : snapshot.hexes) {
        JsonWriter w(JsonWriter::KeyOrder::Sorted);
        writeJson(w, *hex);
        auto text = w.finish();
        if (!text)
            return text;
        if (!first)
            out += ',';
        first = false;
        appendIndented(out, *text);
    }
    out += "\n  ";
    out.append(*skeleton, arrayOpen);
    return out;
}

}  // namespace orv
