#pragma once
// A port on 127.0.0.1 that refuses every connection: a socket bound to it that never listens.
// The socket closes when the object goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace orv::testing {

class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) {
            failure_ = failed("socket");
            return;
        }
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            failure_ = failed("bind");
            return;
        }
        socklen_t length = sizeof addr;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
            failure_ = failed("getsockname");
            return;
        }
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // Empty once the port is bound; else the call that failed and why.
    const std::string& failure() const { return failure_; }
    int port() const { return port_; }
    std::string baseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    static std::string failed(const char* call) { return std::string(call) + ": " + std::strerror(errno); }

    int fd_ = -1;
    int port_ = 0;
    std::string failure_;
};

}  // namespace orv::testing
