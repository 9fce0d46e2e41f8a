#pragma once
// The client of the Traveller Map web service: where a sector lies, its worlds as tab-delimited
// text, its metadata and the service's allegiance names. Every call blocks on the transport, so
// callers run it off the main thread; the client keeps no state and may be used from any thread.

#include "core/sectors/AllegianceNames.h"
#include "core/sectors/ImportError.h"
#include "core/sectors/SectorMetadata.h"
#include "core/sectors/SectorRow.h"
#include "core/util/CancelToken.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

class HttpTransport;
class Settings;

namespace TravellerMapImporter {

// The user-defaults key of the service's address (scheme, host and an optional port).
inline constexpr std::string_view kBaseAddressSettingKey = "travellerMapBaseAddress";

// The address this build was made with.
std::string defaultBaseAddress();
// The address in the user defaults, else the build's.
std::string baseAddress(const Settings& settings);
// "Orvandel/1.0 (<maker's address>; Linux desktop app; sector import)".
std::string userAgent();

using QueryItems = std::vector<std::pair<std::string, std::string>>;

// The whole address of a request: base, path and the query items in order, each value
// percent-encoded; nullopt when the base is no http or https address.
std::optional<std::string> requestAddress(std::string_view base, std::string_view path,
                                          const QueryItems& query);

// A sector's place in the universe's numbering (Y grows upwards).
struct SectorPosition {
    std::int64_t sectorX = 0;
    std::int64_t sectorY = 0;
    friend bool operator==(const SectorPosition&, const SectorPosition&) = default;
};

struct TravellerMapClientOptions {
    std::string baseAddress = defaultBaseAddress();
    std::chrono::milliseconds timeout{60000};
    // Once cancelled, the request under way is abandoned as a network failure (work no longer wanted).
    CancelToken cancel{};
};

class TravellerMapClient {
public:
    using Options = TravellerMapClientOptions;

    explicit TravellerMapClient(std::shared_ptr<HttpTransport> transport, Options options = {});

    // One GET; the body of a 2xx answer, else httpStatus, network or badResponse (also for a
    // peer that answers in something other than HTTP).
    ImportResult<std::string> fetchData(std::string_view path, const QueryItems& query) const;

    // A 404 or an answer without integer "sx" and "sy" is sectorNotFound with the name as sent.
    ImportResult<SectorPosition> fetchCoordinates(std::string_view sectorName) const;
    // Never fails: any failure gives an empty dictionary.
    AllegianceDictionary fetchAllegiances() const;
    // An empty milieu is left out of the request.
    ImportResult<SectorMetadata> fetchMetadata(std::string_view sectorName,
                                               std::string_view milieu = {}) const;
    // The tab-delimited worlds of the sector (or of one subsector, letter given), as UTF-8 text.
    ImportResult<std::string> fetchSectorText(std::string_view sectorName, std::string_view subsector = {},
                                              std::string_view milieu = {}) const;
    // That text read as rows (the table may come wrapped in a JSON string); no rows is no error.
    ImportResult<SectorRows> fetchSectorRows(std::string_view sectorName, std::string_view subsector = {},
                                             std::string_view milieu = {}) const;

    const Options& options() const { return options_; }
    // The same client, abandoning its requests once `cancel` is cancelled.
    TravellerMapClient cancellable(CancelToken cancel) const;

private:
    std::shared_ptr<HttpTransport> transport_;
    Options options_;
};

}  // namespace TravellerMapImporter
}  // namespace orv
