/*
 * Makes free text into a file name in plainFileName, and tests names read from elsewhere in
 * isPlainFileName, which also turns away the names isTemporaryFileName knows.
 */
#include "core/util/FileNames.h"

#include "core/util/FileIO.h"

#include <algorithm>

namespace orv {

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string plainFileName(std::string_view stem, std::string_view extension, std::string_view fallbackStem) {
    std::string name;
    name.reserve(stem.size());
    for (char c : stem)
        name.push_back(c == '/' || c == '\0' ? '-' : c);
    name.erase(0, std::min(name.find_first_not_of('.'), name.size()));
    if (name.empty())
        name = std::string(fallbackStem);

    // With ".json", 250 bytes are left for the stem; an extension of 255 bytes or more leaves
    // none.
    const std::size_t room = extension.size() < kMaxFileNameBytes ? kMaxFileNameBytes - extension.size() : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && isContinuationByte(name[cut]))
            --cut;  // never inside a character
        name.resize(cut);
    }
    return name + std::string(extension);
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxFileNameBytes)
        return false;
    // The explicit length 3 keeps the NUL in the set.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return false;
    return !isTemporaryFileName(name);
}

}  // namespace orv
