#pragma once
// One HTTP GET. Production uses CurlHttpTransport; tests point it at a local server.

#include "core/util/CancelToken.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds timeout{60000};
    // A body over this many bytes is refused (a transport error); 0 leaves the transport's own
    // cap, which always applies as well.
    std::size_t maxBodyBytes = 0;
    // Set by the request's owner (a task being cancelled, the application quitting): the
    // transfer stops within a fraction of a second with a transport error.
    CancelToken cancel{};
};

struct HttpResponse {
    long status = 0;  // 0 when the request never got an answer
    std::string body;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::optional<std::string> transportError;   // set when there is no usable answer
    bool notHttp = false;                        // the peer answered, but not in HTTP (with transportError)
    bool ok() const { return !transportError && status >= 200 && status <= 299; }
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Blocking; call it off the main thread.
    virtual HttpResponse get(const HttpRequest& request) = 0;
};

// libcurl: TLS verification on, http and https only, at most maxRedirects redirects, bodies
// over maxBodyBytes refused, no signals.
class CurlHttpTransport final : public HttpTransport {
public:
    struct Options {
        long maxRedirects = 5;
        std::size_t maxBodyBytes = 64u * 1024u * 1024u;
        std::string userAgent;
    };
    CurlHttpTransport();
    explicit CurlHttpTransport(Options options);
    HttpResponse get(const HttpRequest& request) override;

private:
    Options options_;
};

// Percent-encodes everything but RFC 3986 unreserved characters, for one query value.
std::string percentEncodeQueryValue(std::string_view value);

}  // namespace orv
