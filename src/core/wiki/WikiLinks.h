#pragma once
// What the article view does with a link the user follows, the title of a wiki link, the
// address of an article on the wiki's own site, and which pictures of an article are fetched.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct WikiLinkDecision {
    enum class Kind {
        allow,        // a jump inside the page: `value` is the anchor to scroll to (may be empty)
        openArticle,  // another article of the wiki: `value` is its title
        openOutside,  // the user's browser or mail program: `value` is the address
        ignore,       // nothing happens (no address that may be handed to the system)
    };
    Kind kind = Kind::ignore;
    std::string value;
    friend bool operator==(const WikiLinkDecision&, const WikiLinkDecision&) = default;
};

// `href` as the page holds it, resolved against the wiki's base address. Only http, https and
// mailto addresses are ever handed outside.
WikiLinkDecision decideWikiLink(std::string_view href, std::string_view baseAddress);

// The article title of a wiki link's path (percent escapes kept): escapes resolved, the
// slashes at both ends removed, underscores made spaces, escapes resolved once more; when that
// last step fails, the path with its escapes resolved once.
std::string wikiTitleFromPath(std::string_view path);

// The article on the wiki's own site: the base followed by the title, spaces made underscores
// and "?", "#", "%" and control characters percent-encoded. Nullopt when it is no web address.
std::optional<std::string> wikiBrowserAddress(std::string_view baseAddress, std::string_view title);

// The host of the base address (the base itself when it has none).
std::string wikiHostName(std::string_view baseAddress);

// The most pictures one article fetches, and the most bytes of each.
struct WikiImageLimits {
    std::size_t maxImages = 40;
    std::size_t maxBytes = 4u * 1024u * 1024u;
};

struct WikiImageSource {
    std::string name;     // the picture's name in the page, as the document knows it
    std::string address;  // where it is fetched from
    friend bool operator==(const WikiImageSource&, const WikiImageSource&) = default;
};

// The pictures worth fetching of those a page names, in page order: those on the wiki's own
// host (http or https), once per address, at most `limits.maxImages`.
std::vector<WikiImageSource> wikiImagesToFetch(const std::vector<std::string>& names,
                                               std::string_view baseAddress, const WikiImageLimits& limits);

}  // namespace orv
