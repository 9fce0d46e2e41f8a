#pragma once
// The Traveller Wiki's answers: a search hit, an article, the readers of the action API's search
// and parse answers (format version 2), and the plain text of an HTML fragment.

#include "core/wiki/WikiError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// One search hit; a list of hits is keyed by `pageID`.
struct WikiSearchResult {
    std::int64_t pageID = 0;
    std::string title;    // as the wiki returned it
    std::string snippet;  // plain text
    std::int64_t wordCount = 0;
    friend bool operator==(const WikiSearchResult&, const WikiSearchResult&) = default;
};

// One article: after a redirect `title` is the target's title, not the one asked for.
struct WikiArticle {
    std::string title;
    std::string displayTitle;  // plain text
    std::string html;          // the body exactly as the wiki rendered it
    friend bool operator==(const WikiArticle&, const WikiArticle&) = default;
};

// The hits of a search answer in the wiki's order (none without "query"); the wiki's own error
// wins over the hits; anything that does not read is badResponse.
WikiResult<std::vector<WikiSearchResult>> readSearchAnswer(std::string_view body);
// The article of a parse answer; the wiki's "missingtitle" error is noResults with the title
// that was asked for, any other of its errors apiError.
WikiResult<WikiArticle> readParseAnswer(std::string_view body, std::string_view askedTitle);

// Every tag removed, then "&amp;", "&lt;", "&gt;", "&quot;", "&#39;" and "&nbsp;" replaced in
// that order; no other entity is decoded and white space stays as it is.
std::string stripHTML(std::string_view text);

}  // namespace orv
