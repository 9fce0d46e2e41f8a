/*
 * Turns lookups into GET requests on a shared transport and their outcomes into a body or a
 * WikiError. Searches and articles pass through performRequest, which builds the API address from
 * the base and the query items; pictures skip that step and go straight to get after a host check.
 * All of them end in get, the one place where transport failures, status codes and size limits are
 * judged. Search and article bodies are then handed to the answer readers.
 */
#include "core/wiki/TravellerWikiService.h"

#include "core/util/HttpTransport.h"
#include "core/util/Settings.h"
#include "core/universe/TrimWhitespace.h"
#include "core/wiki/WikiAddress.h"

#ifndef ORV_TRAVELLER_WIKI_URL
#define ORV_TRAVELLER_WIKI_URL "https://wiki.travellerrpg.com"
#endif
#ifndef ORV_DEVELOPER_URL
#define ORV_DEVELOPER_URL ""
#endif

namespace orv {
namespace {

// Adds the slash only when it is missing. An empty address becomes "/", which parseWebAddress
// refuses, so apiAddress then gives nullopt.
std::string withClosingSlash(std::string address) {
    if (address.empty() || address.back() != '/')
        address += '/';
    return address;
}

// The transport's sentence without its closing full stop: the message adds its own.
std::string description(std::string text) {
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

std::string defaultWikiBaseAddress() { return withClosingSlash(ORV_TRAVELLER_WIKI_URL); }

std::string wikiBaseAddress(const Settings& settings) {
    auto stored = settings.string(kWikiBaseAddressSettingKey);
    // An empty stored address counts as none, so clearing the setting brings back the build's
    // address.
    if (stored && !stored->empty())
        return withClosingSlash(std::move(*stored));
    return defaultWikiBaseAddress();
}

std::string defaultWikiContact() { return ORV_DEVELOPER_URL; }

std::string wikiUserAgent(std::string_view contact) {
    std::string agent = "Orvandel/1.0 (";
    if (!contact.empty()) {
        agent += contact;
        agent += "; ";
    }
    agent += "Linux desktop app; wiki lookup)";
    return agent;
}

TravellerWikiService::TravellerWikiService(std::shared_ptr<HttpTransport> transport, Options options)
    : transport_(std::move(transport)), options_(std::move(options)) {}

// Only the copy carries the new token; this client keeps its own, and both share one transport.
// The browser makes such a copy for each request.
TravellerWikiService TravellerWikiService::cancellable(CancelToken cancel) const {
    Options options = options_;
    options.cancel = std::move(cancel);
    return TravellerWikiService(transport_, std::move(options));
}

std::optional<std::string> TravellerWikiService::apiAddress() const {
    const auto base = parseWebAddress(options_.baseAddress);
    // A query or fragment in the base would swallow the API's path and query.
    if (!base || base->query || base->fragment || !options_.baseAddress.ends_with('/'))
        return std::nullopt;
    return options_.baseAddress + "api.php";
}

WikiResult<std::string> TravellerWikiService::get(const std::string& address, std::size_t maxBytes) const {
    HttpRequest request;
    request.url = address;
    request.headers = {{"User-Agent", wikiUserAgent(options_.contact)}};
    request.timeout = options_.timeout;
    request.cancel = options_.cancel;
    request.maxBodyBytes = maxBytes;
    HttpResponse response = transport_->get(request);
    // A transport error is judged first, so its sentence reaches the user whatever status came
    // with it.
    if (response.transportError)
        return WikiError::network(description(*response.transportError));
    // Without this case a missing status would be reported as HTTP status 0 by the range check
    // below.
    if (response.status == 0)
        return WikiError::badResponse();
    if (response.status < 200 || response.status > 299)
        return WikiError::httpStatus(response.status);
    // The size is checked here as well as passed in the request, so a longer body is refused whole
    // and never cut. Zero, which performRequest passes, turns this check off.
    if (maxBytes > 0 && response.body.size() > maxBytes)
        return WikiError::badResponse();
    return std::move(response.body);
}

WikiResult<std::string> TravellerWikiService::performRequest(const QueryItems& query) const {
    auto address = apiAddress();
    if (!address)
        return WikiError::badResponse();
    // The first item follows "?" and later ones "&": action=query and list=search give
    // "api.php?action=query&list=search". Keys are encoded like values, so neither can break the
    // separators.
    char separator = '?';
    for (const auto& [key, value] : query) {
        *address += separator;
        *address += percentEncodeQueryValue(key);
        *address += '=';
        *address += percentEncodeQueryValue(value);
        separator = '&';
    }
    return get(*address, 0);
}

WikiResult<std::vector<TravellerWikiService::SearchResult>> TravellerWikiService::search(std::string_view query,
                                                                                          int limit) const {
    const std::string text = trimWhitespaceAndNewlines(query);
    // Tested after trimming, so a query of spaces or line breaks returns before any request is
    // built.
    if (text.empty())
        return WikiError::emptyQuery();
    auto body = performRequest({
        {"action", "query"},
        {"list", "search"},
        {"srsearch", text},
        {"srnamespace", "0"},
        {"srlimit", std::to_string(limit)},
        {"srprop", "snippet|wordcount"},
        {"format", "json"},
        {"formatversion", "2"},
    });
    if (!body)
        return body.error();
    return readSearchAnswer(*body);
}

WikiResult<TravellerWikiService::Article> TravellerWikiService::fetchArticle(std::string_view title) const {
    auto body = performRequest({
        {"action", "parse"},
        {"page", std::string(title)},
        {"prop", "text|displaytitle"},
        {"redirects", "1"},
        {"disableeditsection", "1"},
        {"disabletoc", "1"},
        {"format", "json"},
        {"formatversion", "2"},
    });
    if (!body)
        return body.error();
    // The requested title goes along to the reader as well as to the wiki.
    return readParseAnswer(*body, title);
}

WikiResult<std::string> TravellerWikiService::fetchImage(std::string_view address, std::size_t maxBytes) const {
    const auto base = parseWebAddress(options_.baseAddress);
    const auto picture = parseWebAddress(address);
    // The base must parse too, since its host is what the picture's host is compared with,
    // ignoring case.
    if (!base || !picture || !picture->hostIs(base->host))
        return WikiError::badResponse();
    // Sends the address as libcurl wrote it back, the same reading whose host was just compared,
    // and not the caller's raw text.
    return get(picture->text, maxBytes);
}

}  // namespace orv
