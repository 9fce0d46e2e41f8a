// Answers from the wiki and links in its pages: any bytes must read without faults or stalls
// as a search answer, a parse answer, a snippet, a link's path and a link; the plain text of a
// snippet is never longer than its HTML, and nothing but web and mail addresses is ever handed
// outside.
#include "core/wiki/WikiAnswers.h"
#include "core/wiki/WikiLinks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto hits = readSearchAnswer(text);
    if (hits.ok()) {
        for (const WikiSearchResult& hit : *hits)
            check(stripHTML(hit.snippet).size() <= hit.snippet.size());
    }
    const auto article = readParseAnswer(text, text.substr(0, 16));
    if (!article.ok() && article.error().kind == WikiError::Kind::noResults)
        check(article.error().detail == text.substr(0, 16));

    check(stripHTML(text).size() <= text.size());
    (void)wikiTitleFromPath(text);

    const WikiLinkDecision link = decideWikiLink(text, "https://wiki.travellerrpg.com/");
    if (link.kind == WikiLinkDecision::Kind::openOutside) {
        check(startsWithNoCase(link.value, "http://") || startsWithNoCase(link.value, "https://") ||
              startsWithNoCase(link.value, "mailto:"));
    }
    (void)wikiImagesToFetch({std::string(text)}, "https://wiki.travellerrpg.com/", {});
    return 0;
}
