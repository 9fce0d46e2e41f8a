#pragma once
// A real HTTP server on 127.0.0.1 for web-client tests: answers GETs from handlers that a test
// may set or replace at any time, and records the raw target and User-Agent of every request.
// Tests of the transport itself (headers, redirects, chunked bodies) give it raw routes.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv::testing {

class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::chrono::milliseconds delay{0};  // waited before answering (cut short when the server stops)
    };
    using Handler = std::function<Answer(const httplib::Request&)>;
    // Registers handlers straight on the server; they answer before those set with on(), and
    // their requests are not recorded.
    using Routes = std::function<void(httplib::Server&)>;

    explicit LocalHttpServer(const Routes& routes = {}) {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (routes)
            routes(server_);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                targets_.push_back(request.target);
                userAgents_.push_back(request.get_header_value("User-Agent"));
                const auto it = handlers_.find(request.path);
                if (it != handlers_.end())
                    handler = it->second;
            }
            Answer answer = handler ? handler(request) : Answer{404, "not found", "text/plain", {}};
            const auto until = std::chrono::steady_clock::now() + answer.delay;
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType.c_str());
        });
        if (port_ <= 0)
            return;  // no free port: port() says so
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would leave it running for ever.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable())
            thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void on(const std::string& path, Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_[path] = std::move(handler);
    }
    void serve(const std::string& path, Answer answer) {
        on(path, [answer](const httplib::Request&) { return answer; });
    }

    std::string baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return baseAddress() + path; }
    int port() const { return port_; }
    // Set once the server is going: a slow handler stops waiting.
    bool stopping() const { return stopping_; }

    // Raw request targets (path and query as sent), in the order they arrived.
    std::vector<std::string> targets() const {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    std::vector<std::string> userAgents() const {
        std::lock_guard lock(mutex_);
        return userAgents_;
    }
    void clearLog() {
        std::lock_guard lock(mutex_);
        targets_.clear();
        userAgents_.clear();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::vector<std::string> targets_;
    std::vector<std::string> userAgents_;
    std::thread thread_;
};

}  // namespace orv::testing
