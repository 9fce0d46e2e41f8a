#include "core/util/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace orv {
namespace {

std::string reasonOf(int error) {
    return std::system_category().message(error);
}

Failure writeFailure(const std::filesystem::path& path, int error) {
    return fail("Could not save \"" + path.string() + "\": " + reasonOf(error) + ".");
}

// Retries interrupted calls; returns errno or 0.
int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int fsyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

std::string randomPart() {
    // Not RandomSource: these names must not consume the rolls that tests script.
    static thread_local std::mt19937_64 engine{(std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()};
    static constexpr char hex[] = "0123456789abcdef";
    std::uint64_t bits = engine();
    std::string out(16, '0');
    for (auto& c : out) {
        c = hex[bits & 0xF];
        bits >>= 4;
    }
    return out;
}

// Opens a fresh, exclusively created temporary file next to `path`.
int openTemporary(const std::filesystem::path& path, std::filesystem::path& tmpPath, int& error) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string base = path.filename().string();
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmpPath = folder / ("." + base + "." + randomPart() + ".tmp");
        const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno == EINTR || errno == EEXIST) continue;
        error = errno;
        return -1;
    }
    error = EEXIST;
    return -1;
}

}  // namespace

Status writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    if (path.empty() || !path.has_filename()) return writeFailure(path, EISDIR);

    std::filesystem::path tmpPath;
    int error = 0;
    const int fd = openTemporary(path, tmpPath, error);
    if (fd < 0) return writeFailure(path, error);

    error = writeAll(fd, contents);
    if (error == 0) error = fsyncRetrying(fd);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && ::rename(tmpPath.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tmpPath.c_str());
        return writeFailure(path, error);
    }

    // Make the rename itself durable.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        error = fsyncRetrying(dirFd);
        ::close(dirFd);
        // Some file systems cannot sync a folder; the file itself is already in place.
        if (error != 0 && error != EINVAL && error != ENOTSUP) return writeFailure(path, error);
    }
    return {};
}

Result<std::string> readFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("Could not read \"" + path.string() + "\": " + reasonOf(errno) + ".");
    std::string out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return fail("Could not read \"" + path.string() + "\": " + reasonOf(error) + ".");
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace orv
