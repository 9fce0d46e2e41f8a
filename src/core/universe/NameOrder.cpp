/*
 * Compares names and upper-cases them through the shared text services and ICU, taking UTF-8 in
 * and giving UTF-8 back.
 */
#include "core/universe/NameOrder.h"

#include "core/util/TextServices.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>

namespace orv {

bool fileBrowserNameLess(std::string_view a, std::string_view b) {
    return TextServices::fileBrowserLess(a, b);
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return TextServices::compareCaseInsensitive(a, b) == std::weak_ordering::equivalent;
}

std::string plainUppercased(std::string_view text) {
    auto u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // The root locale keeps "i" becoming "I" even under a Turkish locale; the text may grow, as
    // "ß" becomes "SS".
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace orv
