/*
 * Sorts followed links into scrolling, opening an article, handing an address outside or doing
 * nothing, and converts between article titles and web addresses. Links and picture names are
 * resolved against the base address, so relative ones work and their hosts can be compared with
 * the base's. If the base does not parse, links other than empty and mailto ones are ignored and
 * no picture is fetched.
 */
#include "core/wiki/WikiLinks.h"

#include "core/wiki/WikiAddress.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>

namespace orv {
namespace {

// Host names compare without regard to ASCII case.
bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (suffix.empty() || text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          // std::tolower is undefined for negative values, which a plain char can
                          // hold for bytes from 0x80 up.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string decodedOrAsIs(std::string_view text) {
    auto decoded = percentDecoded(text);
    return decoded ? std::move(*decoded) : std::string(text);
}

}  // namespace

// For example, "/Jump_Drive/" gives "Jump Drive", and a doubly escaped "/Jump%2520Drive" becomes
// "Jump%20Drive" and then "Jump Drive".
std::string wikiTitleFromPath(std::string_view path) {
    const std::string once = decodedOrAsIs(path);
    std::string_view trimmed = once;
    while (!trimmed.empty() && trimmed.front() == '/')
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    std::string spaced(trimmed);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    auto twice = percentDecoded(spaced);
    return twice ? std::move(*twice) : once;
}

WikiLinkDecision decideWikiLink(std::string_view href, std::string_view baseAddress) {
    using Kind = WikiLinkDecision::Kind;
    if (href.empty())
        return {Kind::allow, {}};
    const auto scheme = referenceScheme(href);
    if (scheme && *scheme == "mailto")
        return {Kind::openOutside, std::string(href)};
    // A relative reference has no scheme and goes on to be resolved; a foreign one such as "ftp"
    // stops here.
    if (scheme && *scheme != "http" && *scheme != "https")
        return {Kind::ignore, {}};
    const auto address = resolveWebAddress(baseAddress, href);
    const auto base = parseWebAddress(baseAddress);
    if (!address || !base)
        return {Kind::ignore, {}};

    // A jump to an anchor of this page (its base is the wiki's root). On another host the same
    // shape is that site's own page.
    if (address->fragment && address->path == "/" && address->hostIs(base->host))
        return {Kind::allow, *address->fragment};
    // The anchor test has to come first: "#History" resolves to the path "/", which would count as
    // an article with an empty title here.
    if (endsWithNoCase(address->host, base->host)) {
        // The prefixes are compared with the decoded path, so "/File%3AMap.png" is recognised too.
        // wikiTitleFromPath() gets the path undecoded because it does its own decoding.
        const std::string path = decodedOrAsIs(address->path);
        const bool special = path.starts_with("/File:") || path.starts_with("/Special:") ||
                             path.starts_with("/index.php");
        if (!special)
            return {Kind::openArticle, wikiTitleFromPath(address->path)};
    }
    return {Kind::openOutside, address->text};
}

std::optional<std::string> wikiBrowserAddress(std::string_view baseAddress, std::string_view title) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string address(baseAddress);
    for (const char ch : title) {
        // As a signed char, a UTF-8 byte such as 0xC3 would be negative, pass the test for control
        // characters and index `hex` wrongly. Bytes from 0x80 up are copied as they are.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == ' ') {
            address += '_';
        } else if (ch == '?' || ch == '#' || ch == '%' || c < 0x20 || c == 0x7F) {
            address += '%';
            // The high four bits give the first digit and the low four the second: "?" is 0x3F and
            // becomes "%3F".
            address += hex[c >> 4];
            address += hex[c & 0xF];
        } else {
            address += ch;
        }
    }
    if (!parseWebAddress(address))
        return std::nullopt;
    return address;
}

std::string wikiHostName(std::string_view baseAddress) {
    const auto base = parseWebAddress(baseAddress);
    return base ? base->host : std::string(baseAddress);
}

std::vector<WikiImageSource> wikiImagesToFetch(const std::vector<std::string>& names,
                                               std::string_view baseAddress, const WikiImageLimits& limits) {
    std::vector<WikiImageSource> sources;
    const auto base = parseWebAddress(baseAddress);
    if (!base)
        return sources;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (sources.size() >= limits.maxImages)
            break;
        const auto address = resolveWebAddress(baseAddress, name);
        // The host is tested before the insertion, so `seen` holds accepted addresses only. Two
        // names that resolve to one address give one source, under the first name; skipped names
        // do not use up the limit.
        if (!address || !address->hostIs(base->host) || !seen.insert(address->text).second)
            continue;
        sources.push_back({name, address->text});
    }
    return sources;
}

}  // namespace orv
