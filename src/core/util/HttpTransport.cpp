/*
 * Runs each GET on a curl handle of its own, made and released within the call. The request's
 * headers are checked and listed first, then curl_easy_perform blocks while it calls onHeader,
 * onBody and onProgress, which reach the response, the size cap and the cancel token through one
 * Transfer on get's stack. Failures come back as a sentence in transportError, not as exceptions
 * of this code's own. percentEncodeQueryValue stands apart, for callers building a URL.
 */
#include "core/util/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <mutex>

namespace orv {
namespace {

// Transports may be constructed on several threads at once; call_once makes the later ones wait
// until the global setup has finished.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the callbacks share during one transfer. The pointers are borrowed from get's locals and
// its request, so a Transfer must not outlive that call.
struct Transfer {
    HttpResponse* response;
    std::size_t maxBodyBytes;
    const CancelToken* cancel;
    bool bodyTooLarge = false;
};

// Called several times a second while the transfer runs; non-zero aborts it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->cancelled() ? 1 : 0;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string& body = transfer->response->body;
    // Compares with the room left instead of adding sizes, so nothing can overflow. With a cap of
    // 10 and 8 bytes held, a chunk of 2 fits and one of 3 is refused whole; the inner min keeps
    // the subtraction from going below zero.
    if (n > transfer->maxBodyBytes - std::min(body.size(), transfer->maxBodyBytes)) {
        // curl reports a short count only as a write error; this flag lets get name the real
        // cause.
        transfer->bodyTooLarge = true;
        return 0;  // a short count aborts the transfer
    }
    body.append(data, n);
    return n;
}

std::string trimmed(std::string_view s) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    const auto first = std::find_if(s.begin(), s.end(), notSpace);
    // The base of the reverse iterator is one past the last character kept. For blank text, first
    // is the end and last the beginning, so the test below gives an empty string.
    const auto last = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// curl hands over one complete header line per call, status lines and the closing blank line
// included. Lines that are skipped still return n, since any other count would abort the transfer.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    auto& headers = transfer->response->headers;
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new response (after a redirect or a 100 Continue): keep only the last one's
        return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return n;
    std::string name = trimmed(line.substr(0, colon));
    // Lower-casing makes "ETag" and "etag" the same key, so repeats meet in the map whatever their
    // case.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = trimmed(line.substr(colon + 1));
    // The value is copied, not moved, because it is needed again when the name is already there:
    // "A: 1" then "a: 2" ends as "1, 2".
    auto [it, inserted] = headers.emplace(std::move(name), value);
    if (!inserted) it->second += ", " + value;  // repeated fields combine as one list
    return n;
}

// Gives curl's messages and our own one form: "timed out" becomes "Timed out.". The fallback for
// blank text also guarantees that text[0] and back() exist.
std::string sentence(std::string text) {
    text = trimmed(text);
    if (text.empty()) text = "The request failed";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.') text += '.';
    return text;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

HttpResponse transportFailure(std::string text) {
    HttpResponse response;
    response.transportError = sentence(std::move(text));
    return response;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport() : CurlHttpTransport(Options{}) {}

CurlHttpTransport::CurlHttpTransport(Options options) : options_(std::move(options)) { initCurlOnce(); }

HttpResponse CurlHttpTransport::get(const HttpRequest& request) {
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : request.headers) {
        // A line break would let a value smuggle further header lines into the request.
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string::npos) {
            curl_slist_free_all(headerList);
            return transportFailure("The request header \"" + name + "\" is not valid");
        }
        // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure curl_slist_append returns null and leaves the old list as it was, so the
        // result goes into a separate pointer and the old list can still be freed.
        curl_slist* grown = curl_slist_append(headerList, line.c_str());
        if (!grown) {
            curl_slist_free_all(headerList);
            return transportFailure("Out of memory while preparing the request");
        }
        headerList = grown;
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        curl_slist_free_all(headerList);
        return transportFailure("The network library could not be started");
    }

    HttpResponse response;
    // A request can lower the transport's cap but never raise it: 0 takes the transport's, and a
    // larger value is cut down to it.
    const std::size_t maxBodyBytes = request.maxBodyBytes > 0 ? std::min(request.maxBodyBytes, options_.maxBodyBytes)
                                                               : options_.maxBodyBytes;
    Transfer transfer{&response, maxBodyBytes, &request.cancel};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // curl reads a timeout of 0 as no limit at all, so zero and negative values become 1 ms.
    const long timeoutMs = std::max<long>(1, static_cast<long>(request.timeout.count()));

    // curl keeps this pointer and writes to it during the transfer, so the buffer must live until
    // the handle is cleaned up.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Without this curl may use signals for timeouts, which are process-wide and unsuitable when
    // requests run on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A negative count would mean unlimited redirects to curl; 0 refuses the first one.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, std::max(0L, options_.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Lets curl refuse a body whose announced size is over the cap before reading it; onBody
    // counts the bytes of those that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(
                                                          maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
    if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    if (!options_.userAgent.empty()) curl_easy_setopt(curl, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this line onProgress would not run and cancelling
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Read even after a failure, so a response can carry both a status and a transportError; ok()
    // therefore checks both.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;

    if (code != CURLE_OK) {
        response.body.clear();  // a partial body is no usable answer
        if (code == CURLE_ABORTED_BY_CALLBACK)
            response.transportError = sentence("The request was cancelled");
        else if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED)
            response.transportError =
                sentence("The response is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes");
        else
            response.transportError = sentence(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        // A reply without an HTTP status line (curl refuses it as HTTP/0.9) or a garbled one.
        response.notHttp = code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_UNSUPPORTED_PROTOCOL;
    }

    // The handle holds a pointer to the header list, not a copy, so the list is freed after it.
    curl_easy_cleanup(curl);
    curl_slist_free_all(headerList);
    return response;
}

std::string percentEncodeQueryValue(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15 when shifted. A space
        // becomes "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

}  // namespace orv
