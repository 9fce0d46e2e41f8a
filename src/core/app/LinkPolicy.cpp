#include "core/app/LinkPolicy.h"

#include <cctype>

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
    return !hasControlOrSpace(url) && startsWithNoCase(url, "mailto:") && url.size() > 7;
}

}  // namespace orv
