#pragma once
// Web addresses as the wiki lookup reads them: a link's scheme, an http(s) address or a
// reference resolved against the wiki's base, its parts, and percent escapes resolved.

#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct WikiAddress {
    std::string text;    // the whole address, as libcurl writes it back
    std::string scheme;  // lower case: "http" or "https"
    std::string host;    // as written, without a port
    std::string path;    // percent escapes kept; "/" at least
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    // The host compared without regard to ASCII case.
    bool hostIs(std::string_view other) const;
};

// The scheme a reference starts with, lower-cased ("mailto", "javascript"); nullopt for a
// relative reference.
std::optional<std::string> referenceScheme(std::string_view reference);

// An absolute http or https address with a host; nullopt for anything else.
std::optional<WikiAddress> parseWebAddress(std::string_view address);
// `reference` resolved against `base` (an absolute http or https address); nullopt when either
// does not parse or the result is no http or https address.
std::optional<WikiAddress> resolveWebAddress(std::string_view base, std::string_view reference);

// Percent escapes resolved; nullopt when a "%" is not followed by two hexadecimal digits or the
// result is not UTF-8.
std::optional<std::string> percentDecoded(std::string_view text);

}  // namespace orv
