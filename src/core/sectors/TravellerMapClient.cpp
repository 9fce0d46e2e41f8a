/*
 * Builds request addresses for the Traveller Map service, sends them through the shared transport
 * and turns the answers into typed results. Every fetch method goes through fetchData, which
 * checks the base address and sorts transport and status failures into ImportError kinds; the
 * callers then judge only the body. Sector rows take one step more, from fetchSectorText through
 * the tab-delimited reader. The methods are const and pass their results by value, so calls do not
 * build on one another.
 */
#include "core/sectors/TravellerMapClient.h"

#include "core/sectors/TabDelimitedRows.h"
#include "core/util/HttpTransport.h"
#include "core/util/JsonReader.h"
#include "core/util/Settings.h"

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <limits>

#ifndef ORV_TRAVELLER_MAP_URL
// Used only when the build does not define the macro itself; a stored setting still takes
// precedence through baseAddress.
#define ORV_TRAVELLER_MAP_URL "https://travellermap.com"
#endif
#ifndef ORV_DEVELOPER_URL
#define ORV_DEVELOPER_URL ""
#endif

namespace orv::TravellerMapImporter {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter because tolower is undefined for negative char values other than
               // EOF.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The base without trailing slashes, or nullopt when it is not an http(s) address with a host
// and nothing that would change what the appended path and query mean.
std::optional<std::string_view> usableBase(std::string_view base) {
    std::size_t schemeLength = 0;
    if (startsWithNoCase(base, "http://"))
        schemeLength = 7;
    else if (startsWithNoCase(base, "https://"))
        schemeLength = 8;
    else
        return std::nullopt;
    // The length check keeps the scheme's own slashes: a base of scheme and slashes alone shrinks
    // to the bare scheme and is refused below as having no host.
    while (base.size() > schemeLength && base.back() == '/')
        base.remove_suffix(1);
    const std::string_view rest = base.substr(schemeLength);
    if (rest.empty() || rest.front() == '/')
        return std::nullopt;
    // A "?" or "#" in the base would make the appended path part of a query or fragment. The
    // unsigned cast keeps bytes from 0x80 up from comparing as negative and being refused as
    // control characters.
    const bool clean = std::none_of(rest.begin(), rest.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '?' || c == '#' || c == '\\';
    });
    if (!clean)
        return std::nullopt;
    return base;
}

// The transport's sentence without its closing full stop: the message adds its own.
std::string description(std::string text) {
    // Removes one full stop at most, so a text ending in "..." keeps two.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

std::string defaultBaseAddress() {
    return ORV_TRAVELLER_MAP_URL;
}

std::string baseAddress(const Settings& settings) {
    auto stored = settings.string(kBaseAddressSettingKey);
    // An empty stored address counts as none, so clearing the setting brings the default back.
    if (stored && !stored->empty())
        return *stored;
    return defaultBaseAddress();
}

std::string userAgent() {
    const std::string contact = ORV_DEVELOPER_URL;
    // An empty contact drops out together with its semicolon, leaving no stray separator in the
    // brackets.
    return "Orvandel/1.0 (" + (contact.empty() ? std::string() : contact + "; ") +
           "Linux desktop app; sector import)";
}

std::optional<std::string> requestAddress(std::string_view base, std::string_view path,
                                          const QueryItems& query) {
    const auto usable = usableBase(base);
    if (!usable)
        return std::nullopt;
    std::string address(*usable);
    // The path is appended unencoded, so callers pass it with its leading slash and already fit
    // for an address. Path "/api/metadata" with sector "Deneb" and milieu "M1105" ends as
    // "/api/metadata?sector=Deneb&milieu=M1105"; without items no "?" is added.
    address += path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        address += separator;
        address += percentEncodeQueryValue(key);
        address += '=';
        address += percentEncodeQueryValue(value);
        separator = '&';
    }
    return address;
}

TravellerMapClient::TravellerMapClient(std::shared_ptr<HttpTransport> transport, Options options)
    : transport_(std::move(transport)), options_(std::move(options)) {}

TravellerMapClient TravellerMapClient::cancellable(CancelToken cancel) const {
    // Works on a copy of the options and shares the transport, so this client keeps its own cancel
    // token.
    Options options = options_;
    options.cancel = std::move(cancel);
    return TravellerMapClient(transport_, std::move(options));
}

ImportResult<std::string> TravellerMapClient::fetchData(std::string_view path,
                                                        const QueryItems& query) const {
    const auto address = requestAddress(options_.baseAddress, path, query);
    // An unusable base is reported before anything is sent.
    if (!address)
        return ImportError::badResponse();
    HttpRequest request;
    request.url = *address;
    request.headers = {{"User-Agent", userAgent()}};
    request.timeout = options_.timeout;
    request.cancel = options_.cancel;
    HttpResponse response = transport_->get(request);
    // The order of these checks decides the error reported: an answer that is not HTTP comes
    // before a transport failure, and the status is looked at only when neither is set.
    if (response.notHttp)
        return ImportError::badResponse();
    if (response.transportError)
        return ImportError::network(description(*response.transportError));
    if (response.status == 0)
        return ImportError::badResponse();
    // Only 200 to 299 passes, so a redirect status that reaches this point is an error as well.
    if (response.status < 200 || response.status > 299)
        return ImportError::httpStatus(response.status);
    return std::move(response.body);
}

ImportResult<SectorPosition> TravellerMapClient::fetchCoordinates(std::string_view sectorName) const {
    auto body = fetchData("/api/coordinates", {{"sector", std::string(sectorName)}});
    if (!body) {
        // Only a 404 means that the sector is unknown; other failures keep their own kind, so a
        // lost connection is not shown as a wrong name.
        if (body.error().kind == ImportError::Kind::httpStatus && body.error().status == 404)
            return ImportError::sectorNotFound(std::string(sectorName));
        return body.error();
    }
    auto document = JsonDocument::parse(*body);
    if (!document || !document->root().isObject())
        return ImportError::sectorNotFound(std::string(sectorName));
    const JsonObject root = document->root().asObject();
    const auto sx = root.find("sx");
    const auto sy = root.find("sy");
    // Both values must be JSON integers; a missing member, a string or a fraction is treated like
    // an unknown sector.
    if (!sx || !sy || !sx->isInt() || !sy->isInt())
        return ImportError::sectorNotFound(std::string(sectorName));
    const std::int64_t y = sy->asInt();
    // The service counts sector rows downwards, the universe upwards; -INT64_MIN has no value.
    if (y == std::numeric_limits<std::int64_t>::min())
        return ImportError::sectorNotFound(std::string(sectorName));
    // Only Y changes sign: an answer of sx -4 and sy -1 becomes sectorX -4 and sectorY 1.
    return SectorPosition{sx->asInt(), -y};
}

AllegianceDictionary TravellerMapClient::fetchAllegiances() const {
    auto body = fetchData("/t5ss/allegiances", {});
    // The failure is dropped here, so callers cannot tell it from a service that lists no
    // allegiances.
    if (!body)
        return {};
    return readAllegianceDictionary(*body);
}

ImportResult<SectorMetadata> TravellerMapClient::fetchMetadata(std::string_view sectorName,
                                                               std::string_view milieu) const {
    QueryItems query{{"sector", std::string(sectorName)}};
    // The item is left out altogether, since an empty value would still send "milieu=".
    if (!milieu.empty())
        query.emplace_back("milieu", std::string(milieu));
    auto body = fetchData("/api/metadata", query);
    if (!body)
        return body.error();
    // A body that arrived but cannot be read as metadata is a bad response, distinct from the
    // request errors passed on above.
    auto metadata = readSectorMetadata(*body);
    if (!metadata)
        return ImportError::badResponse();
    return std::move(*metadata);
}

ImportResult<std::string> TravellerMapClient::fetchSectorText(std::string_view sectorName,
                                                              std::string_view subsector,
                                                              std::string_view milieu) const {
    QueryItems query{{"sector", std::string(sectorName)}, {"type", "TabDelimited"}};
    if (!subsector.empty())
        query.emplace_back("subsector", std::string(subsector));
    if (!milieu.empty())
        query.emplace_back("milieu", std::string(milieu));
    auto body = fetchData("/api/sec", query);
    if (!body)
        return body.error();
    // The status says nothing about the encoding, so the bytes are checked before the text is
    // passed on as UTF-8. The check sees the body as received, before any JSON string around the
    // table is decoded.
    if (!simdjson::validate_utf8(body->data(), body->size()))
        return ImportError::badResponse();
    return std::move(body).value();
}

ImportResult<SectorRows> TravellerMapClient::fetchSectorRows(std::string_view sectorName,
                                                             std::string_view subsector,
                                                             std::string_view milieu) const {
    auto text = fetchSectorText(sectorName, subsector, milieu);
    if (!text)
        return text.error();
    // From here on nothing fails: text without usable rows gives an empty result, not an error.
    return parseTabDelimitedRows(*text);
}

}  // namespace orv::TravellerMapImporter
