#pragma once
// A wiki on a local HTTP server for browser tests: searches answer with the hits set for their
// query, articles with their page (following redirects), and an unknown page with the wiki's
// "missingtitle" error. A query or page may be made to fail with an HTTP status.

#include "support/LocalHttpServer.h"

#include "core/util/HttpTransport.h"
#include "core/wiki/TravellerWikiService.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace orv::testing {

// `text` as a JSON string.
inline std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

class FakeWiki {
public:
    FakeWiki() {
        server_.on("/api.php", [this](const httplib::Request& request) { return answer(request); });
    }

    void hits(const std::string& query, std::vector<std::string> titles) {
        std::lock_guard lock(mutex_);
        hits_[query] = std::move(titles);
    }
    void page(const std::string& title, const std::string& html) {
        std::lock_guard lock(mutex_);
        pages_[title] = html;
    }
    void redirect(const std::string& from, const std::string& to) {
        std::lock_guard lock(mutex_);
        redirects_[from] = to;
    }
    // Searches for `query` or pages titled so answer with `status`.
    void fail(const std::string& queryOrTitle, int status) {
        std::lock_guard lock(mutex_);
        failures_[queryOrTitle] = status;
    }

    TravellerWikiService service() const {
        TravellerWikiService::Options options;
        options.baseAddress = server_.baseAddress() + "/";
        options.timeout = std::chrono::milliseconds(5000);
        return TravellerWikiService(std::make_shared<CurlHttpTransport>(), options);
    }
    LocalHttpServer& server() { return server_; }

private:
    LocalHttpServer::Answer answer(const httplib::Request& request) {
        std::lock_guard lock(mutex_);
        const bool searching = request.get_param_value("action") == "query";
        const std::string key = request.get_param_value(searching ? "srsearch" : "page");
        if (const auto failure = failures_.find(key); failure != failures_.end())
            return {failure->second, "failed"};
        if (searching) {
            std::string body = R"({"batchcomplete": true, "query": {"search": [)";
            int id = 0;
            for (const std::string& title : hits_[key]) {
                if (++id > 1)
                    body += ", ";
                body += R"({"ns": 0, "pageid": )" + std::to_string(id) + R"(, "title": )" + jsonQuoted(title) +
                        R"(, "snippet": )" + jsonQuoted("about <b>" + title + "</b>") + R"(, "wordcount": 100})";
            }
            return {200, body + "]}}"};
        }
        std::string title = key;
        if (const auto target = redirects_.find(title); target != redirects_.end())
            title = target->second;
        const auto found = pages_.find(title);
        if (found == pages_.end())
            return {200, R"({"error": {"code": "missingtitle", "info": "The page you specified doesn't exist."}})"};
        return {200, R"({"parse": {"title": )" + jsonQuoted(title) + R"(, "pageid": 1, "displaytitle": )" +
                         jsonQuoted(title) + R"(, "text": )" + jsonQuoted(found->second) + "}}"};
    }

    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> hits_;
    std::map<std::string, std::string> pages_;
    std::map<std::string, std::string> redirects_;
    std::map<std::string, int> failures_;
    LocalHttpServer server_;  // last: it stops before what its handler reads goes
};

}  // namespace orv::testing
