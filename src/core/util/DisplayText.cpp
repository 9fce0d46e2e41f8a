/*
 * Cuts UTF-8 text by counting the bytes that start a character and stopping at the limit.
 */
#include "core/util/DisplayText.h"

namespace orv {

DisplayPrefix displayPrefix(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation)
            continue;
        // Tested only where another character starts: "aéb" with a limit of 2 yields "aé", cut,
        // while "aé" stays whole.
        if (characters == maxCharacters)
            return {text.substr(0, i), true};
        ++characters;
    }
    return {text, false};
}

std::string displayText(std::string_view text, std::size_t maxCharacters) {
    const DisplayPrefix prefix = displayPrefix(text, maxCharacters);
    std::string shown(prefix.text);
    if (prefix.cut)
        shown += "\u2026";
    return shown;
}

}  // namespace orv
