/*
 * Turns the wiki's JSON bodies into search hits or one article, or into a WikiError. Both readers
 * work alike: a callback run by decodeJson() fills local variables, and the outcome is chosen
 * afterwards, first the failed read, then the wiki's own error, then the data. Because of that
 * order, a body holding both an error and a malformed result is badResponse. Snippets and display
 * titles pass through stripHTML() on the way.
 */
#include "core/wiki/WikiAnswers.h"

#include "core/util/JsonReader.h"

#include <array>
#include <optional>
#include <utility>

namespace orv {
namespace {

struct ApiError {
    std::string code;
    std::string info;
};

// Present and not null; a value of another type does not read.
std::optional<ApiError> readApiError(const JsonObject& root) {
    const auto error = root.optObject("error");
    if (!error)
        return std::nullopt;
    return ApiError{error->requireString("code"), error->requireString("info")};
}

// Builds the result in one pass and does not search text it has just inserted: with "&amp;" to
// "&", "&amp;amp;" becomes "&amp;". `from` must not be empty, because the search advances by its
// length.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

WikiResult<std::vector<WikiSearchResult>> readSearchAnswer(std::string_view body) {
    std::optional<ApiError> error;
    std::vector<WikiSearchResult> hits;
    // The whole answer must read before any part of it counts.
    const auto read = decodeJson(body, [&](const JsonValue& root) {
        const JsonObject object = root.asObject("answer");
        error = readApiError(object);
        if (const auto query = object.optObject("query")) {
            for (const JsonValue item : query->requireArray("search")) {
                // The numbers passed to the require calls below are positions in this array, so
                // its order and those calls must change together.
                static constexpr std::array<std::string_view, 4> kKeys{"pageid", "title", "snippet", "wordcount"};
                const JsonMembers<4> hit(item.asObject("hit"), kKeys);
                hits.push_back({hit.requireInt(0), hit.requireString(1), stripHTML(hit.requireStringView(2)),
                                hit.requireInt(3)});
            }
        }
        return true;
    });
    if (!read)
        return WikiError::badResponse();
    if (error)
        return WikiError::apiError(std::move(error->info));
    return hits;
}

WikiResult<WikiArticle> readParseAnswer(std::string_view body, std::string_view askedTitle) {
    std::optional<ApiError> error;
    std::optional<WikiArticle> article;
    const auto read = decodeJson(body, [&](const JsonValue& root) {
        const JsonObject object = root.asObject("answer");
        error = readApiError(object);
        if (const auto parse = object.optObject("parse")) {
            static constexpr std::array<std::string_view, 3> kKeys{"title", "displaytitle", "text"};
            const JsonMembers<3> fields(*parse, kKeys);
            article = WikiArticle{fields.requireString(0), stripHTML(fields.requireStringView(1)),
                                  fields.requireString(2)};
        }
        return true;
    });
    if (!read)
        return WikiError::badResponse();
    if (error) {
        if (error->code == "missingtitle")
            return WikiError::noResults(std::string(askedTitle));
        return WikiError::apiError(std::move(error->info));
    }
    // An answer can read well and still hold neither an error nor "parse". A search answer without
    // "query" becomes an empty list, but here there is no article to return.
    if (!article)
        return WikiError::badResponse();
    return std::move(*article);
}

std::string stripHTML(std::string_view text) {
    // The pattern "<[^>]+>": a "<", at least one character that is not ">", then ">".
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // A "<" at the very end or directly before ">" is kept as text, so "a<>b" stays whole
        // while "a<b>c" gives "ac".
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] != '>') {
            const std::size_t close = text.find('>', i + 1);
            if (close == std::string_view::npos) {
                out.append(text.substr(i));  // no ">" is left, so no later "<" opens a tag either
                break;
            }
            i = close + 1;
            continue;
        }
        out += text[i];
        ++i;
    }
    // Entities are decoded after the tags are gone, so "&lt;b&gt;" ends as the text "<b>" and is
    // not taken for a tag.
    replaceAll(out, "&amp;", "&");
    replaceAll(out, "&lt;", "<");
    replaceAll(out, "&gt;", ">");
    replaceAll(out, "&quot;", "\"");
    replaceAll(out, "&#39;", "'");
    replaceAll(out, "&nbsp;", " ");
    return out;
}

}  // namespace orv
