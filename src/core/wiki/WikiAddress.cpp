/*
 * Reads web addresses through libcurl's URL handle and copies the parts into plain strings.
 * setAbsolute decides what may enter a handle, and readBack what may leave it; parsing and
 * resolving both run through the two in that order. referenceScheme tells absolute references from
 * relative ones without libcurl. Percent decoding stands apart and works on any text.
 */
#include "core/wiki/WikiAddress.h"

#include <curl/curl.h>
#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace orv {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// libcurl allocates the text it hands out, and the caller must release it with curl_free. The
// destructor does so on each way out of part(), and a null pointer is harmless.
struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    CurlText value;
    // libcurl reports an absent query or fragment as an error code, which is how those parts
    // become nullopt.
    if (curl_url_get(url, which, &value.text, 0) != CURLUE_OK || !value.text)
        return std::nullopt;
    return std::string(value.text);
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool hasControlOrSpace(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast keeps bytes from 0x80 up positive; as signed chars they would be negative and
        // count as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

std::optional<WikiAddress> readBack(CURLU* url) {
    WikiAddress address;
    auto text = part(url, CURLUPART_URL);
    auto scheme = part(url, CURLUPART_SCHEME);
    auto host = part(url, CURLUPART_HOST);
    auto path = part(url, CURLUPART_PATH);
    // These four parts are required, while a missing query or fragment is normal and does not fail
    // the address.
    if (!text || !scheme || !host || host->empty() || !path)
        return std::nullopt;
    std::transform(scheme->begin(), scheme->end(), scheme->begin(), lower);
    if (*scheme != "http" && *scheme != "https")
        return std::nullopt;
    address.text = std::move(*text);
    address.scheme = std::move(*scheme);
    address.host = std::move(*host);
    address.path = path->empty() ? "/" : std::move(*path);
    address.query = part(url, CURLUPART_QUERY);
    address.fragment = part(url, CURLUPART_FRAGMENT);
    return address;
}

// libcurl reads only what follows the scheme's "://"; anything else is no web address here.
bool setAbsolute(CURLU* url, std::string_view address) {
    const auto scheme = referenceScheme(address);
    if (!scheme || (*scheme != "http" && *scheme != "https") || hasControlOrSpace(address))
        return false;
    // libcurl needs a terminated string, which a string_view does not promise. A zero byte inside
    // the address was already refused as a control character, so the text cannot be cut short.
    const std::string text(address);
    return curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool WikiAddress::hostIs(std::string_view other) const {
    // Passing both ends makes hosts of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(host.begin(), host.end(), other.begin(), other.end(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

std::optional<std::string> referenceScheme(std::string_view reference) {
    // RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":", before any "/", "?" or "#".
    if (reference.empty() || !std::isalpha(static_cast<unsigned char>(reference.front())))
        return std::nullopt;
    for (std::size_t i = 1; i < reference.size(); ++i) {
        const char c = reference[i];
        if (c == ':') {
            std::string scheme(reference.substr(0, i));
            std::transform(scheme.begin(), scheme.end(), scheme.begin(), lower);
            return scheme;
        }
        // In "a/b:c" the "/" ends the scan before the colon, so the reference is relative.
        // "File:Map.png" reads as scheme "file".
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WikiAddress> parseWebAddress(std::string_view address) {
    UrlHandle url(curl_url());
    if (!url || !setAbsolute(url.get(), address))
        return std::nullopt;
    return readBack(url.get());
}

std::optional<WikiAddress> resolveWebAddress(std::string_view base, std::string_view reference) {
    UrlHandle url(curl_url());
    // The base is loaded first, so a bad base gives nullopt even when the reference is absolute.
    if (!url || !setAbsolute(url.get(), base))
        return std::nullopt;
    // A reference with its own scheme ignores the base. "mailto:" and the like end as nullopt,
    // because parseWebAddress takes only http and https.
    if (referenceScheme(reference))
        return parseWebAddress(reference);
    if (hasControlOrSpace(reference))
        return std::nullopt;
    // An empty reference skips the next step, so the result is the base itself.
    const std::string text(reference);
    // libcurl resolves a relative reference against the address it holds.
    if (!text.empty() && curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return readBack(url.get());
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%41" has size 3 and passes at i = 0 (2 < 3), while "%4" has
        // size 2 and fails.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%C3" gives 12 * 16 + 3 = 195, one byte. The index then skips the two digits, so decoded
        // text is not decoded again.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked on the whole result, because one character may span several escapes: "%C3%A9" is
    // valid, but "%C3" alone is not.
    if (!simdjson::validate_utf8(out.data(), out.size()))
        return std::nullopt;
    return out;
}

}  // namespace orv
