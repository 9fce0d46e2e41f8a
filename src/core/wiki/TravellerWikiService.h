#pragma once
// The client of the Traveller Wiki's action API: a full-text search and one article as rendered
// HTML, plus the article's pictures from the wiki's own host. Every call sends at most one GET
// and blocks on the transport, so callers run it off the main thread; the client keeps no state
// and may be used from any thread.

#include "core/util/CancelToken.h"
#include "core/wiki/WikiAnswers.h"
#include "core/wiki/WikiError.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

class HttpTransport;
class Settings;

// The user-defaults key of the wiki's address.
inline constexpr std::string_view kWikiBaseAddressSettingKey = "travellerWikiBaseAddress";

// The address this build was made with, ending with "/".
std::string defaultWikiBaseAddress();
// The address in the user defaults, else the build's; always ending with "/".
std::string wikiBaseAddress(const Settings& settings);
// The maker's address this build was made with (may be empty).
std::string defaultWikiContact();
// "Orvandel/1.0 (<contact>; Linux desktop app; wiki lookup)"; no contact part when it is empty.
std::string wikiUserAgent(std::string_view contact);

struct TravellerWikiServiceOptions {
    std::string baseAddress = defaultWikiBaseAddress();
    std::string contact = defaultWikiContact();
    std::chrono::milliseconds timeout{60000};
    // Once cancelled, the request under way is abandoned as a network failure.
    CancelToken cancel{};
};

class TravellerWikiService {
public:
    using SearchResult = WikiSearchResult;
    using Article = WikiArticle;
    using Options = TravellerWikiServiceOptions;
    using QueryItems = std::vector<std::pair<std::string, std::string>>;

    // The hits the browser asks for.
    static constexpr int kSearchLimit = 25;

    explicit TravellerWikiService(std::shared_ptr<HttpTransport> transport, Options options = {});

    // The query trimmed; a blank one is emptyQuery and sends nothing. No hits is no error.
    WikiResult<std::vector<SearchResult>> search(std::string_view query, int limit) const;
    // The title is sent as it is.
    WikiResult<Article> fetchArticle(std::string_view title) const;
    // The bytes of a picture on the wiki's own host, at most `maxBytes` of them; an address on
    // another host is badResponse and is not asked for.
    WikiResult<std::string> fetchImage(std::string_view address, std::size_t maxBytes) const;
    // One GET of the API address with the query items in order, each value percent-encoded:
    // the body of a 2xx answer, else httpStatus, network or badResponse.
    WikiResult<std::string> performRequest(const QueryItems& query) const;

    // The base address followed by "api.php"; nullopt when the base is no usable web address.
    std::optional<std::string> apiAddress() const;
    const std::string& baseAddress() const { return options_.baseAddress; }
    const Options& options() const { return options_; }
    // The same client, abandoning its requests once `cancel` is cancelled.
    TravellerWikiService cancellable(CancelToken cancel) const;

private:
    WikiResult<std::string> get(const std::string& address, std::size_t maxBytes) const;

    std::shared_ptr<HttpTransport> transport_;
    Options options_;
};

}  // namespace orv
