#include "core/app/LinkPolicy.h"

#include <cctype>
#include <optional>
#include <string>

namespace orv {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool hasControlOrSpace(std::string_view url) {
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return true;
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

// A header name of a mail link as mail programs read it: percent escapes decoded, lower case.
// Nullopt when an escape is malformed.
std::optional<std::string> headerName(std::string_view field) {
    std::string name;
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '%') {
            if (i + 2 >= field.size())
                return std::nullopt;
            const int high = hexDigit(field[i + 1]);
            const int low = hexDigit(field[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// Only a subject and a body may be filled in: other fields (attach, cc, bcc, ...) can make the
// mail program attach files or write to people the user did not see.
bool hasOnlySubjectAndBody(std::string_view query) {
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view field = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (field.empty())
            continue;
        const auto name = headerName(field.substr(0, field.find('=')));
        if (!name || (*name != "subject" && *name != "body"))
            return false;
    }
    return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    if (hasControlOrSpace(url)) return false;
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    return !rest.empty() && rest.front() != '/';
}

bool isOpenableLink(std::string_view url) {
    if (isWebAddress(url)) return true;
    if (hasControlOrSpace(url) || !startsWithNoCase(url, "mailto:") || url.size() <= 7)
        return false;
    const std::string_view rest = url.substr(7);
    const std::size_t query = rest.find('?');
    return query == std::string_view::npos || hasOnlySubjectAndBody(rest.substr(query + 1));
}

}  // namespace orv
