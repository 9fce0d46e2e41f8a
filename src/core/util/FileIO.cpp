#include "core/util/FileIO.h"

#include "core/util/BackgroundChunkWriter.h"
#include "core/util/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <system_error>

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

// The file a write through `path` lands in: the end of its chain of symbolic links, or `path`
// itself. Writing the link's own name would replace the link with a plain file.
std::filesystem::path linkTarget(const std::filesystem::path& path, int& error) {
    std::filesystem::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        const std::filesystem::path target(std::string(buffer, static_cast<std::size_t>(n)));
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    error = ELOOP;
    return {};
}

// Makes a rename in `folder` durable; some file systems cannot sync a folder, which is no failure.
int syncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return 0;
    const int error = fsyncRetrying(dirFd);
    ::close(dirFd);
    return error == EINVAL || error == ENOTSUP ? 0 : error;
}

// Copies all of `in` to `out` from their starts; errno or 0.
int copyAll(int in, int out) {
    bool kernelCopy = true;
    char buffer[1 << 16];
    for (;;) {
        if (kernelCopy) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return 0;
            if (errno == EINTR)
                continue;
            // Across file systems on older kernels, or where the file system has no such copy.
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                return errno;
            kernelCopy = false;
        }
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (const int error = writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)));
            error != 0)
            return error;
    }
}

}  // namespace

namespace {

// Copies all of `in` (open for reading, at its start) beside `to`, then moves the copy to `to`.
Status copyDescriptorAtomically(int in, const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto failure = [&](int error) {
        return fail("Could not copy \"" + from.string() + "\" to \"" + to.string() +
                    "\": " + reasonOf(error) + ".");
    };
    int error = 0;
    std::filesystem::path tmpPath;
    const int out = openTemporary(to, tmpPath, error);
    if (out < 0)
        return failure(error);
    error = copyAll(in, out);
    if (error == 0)
        error = fsyncRetrying(out);
    if (::close(out) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlink(tmpPath.c_str());
        return failure(error);
    }
    if (auto moved = renameWithoutReplacing(tmpPath, to); !moved) {
        ::unlink(tmpPath.c_str());
        return moved;
    }
    if (const int synced = syncFolder(to); synced != 0)
        return failure(synced);
    return {};
}

}  // namespace

Status copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail("Could not copy \"" + from.string() + "\" to \"" + to.string() + "\": " + reasonOf(errno) +
                    ".");
    Status copied = copyDescriptorAtomically(in, from, to);
    ::close(in);
    return copied;
}

Status copyFileAtomically(RegularFile& from, const std::filesystem::path& to) {
    if (!from.isOpen())
        return fail(from.reason());
    if (::lseek(from.descriptor(), 0, SEEK_SET) != 0)
        return fail("Could not copy \"" + from.path().string() + "\" to \"" + to.string() + "\": " +
                    reasonOf(errno) + ".");
    return copyDescriptorAtomically(from.descriptor(), from.path(), to);
}

Status writeFileAtomicallyInChunks(const std::filesystem::path& requested,
                                   const std::function<Status(const ChunkWriter&)>& produce) {
    if (requested.empty() || !requested.has_filename())
        return writeFailure(requested, EISDIR);
    int error = 0;
    const std::filesystem::path path = linkTarget(requested, error);
    if (error != 0)
        return writeFailure(requested, error);
    if (!path.has_filename())
        return writeFailure(requested, EISDIR);

    std::filesystem::path tmpPath;
    const int fd = openTemporary(path, tmpPath, error);
    if (fd < 0)
        return writeFailure(requested, error);

    // The new file takes the old one's permissions: a file the user made private stays private.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;

    Status produced;
    std::exception_ptr thrown;  // by `produce`: the file is given up, then it goes on to the caller
    if (error == 0) {
        // The chunks are written on a thread of their own while `produce` makes the next ones.
        // Each few megabytes written are handed to the disk at once, so that the fsync at the end
        // waits for the last of them rather than the whole file.
        constexpr off_t kEarlyWriteback = off_t{8} << 20;
        off_t written = 0;
        off_t handedToDisk = 0;
        BackgroundChunkWriter chunks([fd, &written, &handedToDisk](std::string_view chunk) {
            if (const int failed = writeAll(fd, chunk); failed != 0)
                return failed;
            written += static_cast<off_t>(chunk.size());
            if (written - handedToDisk >= kEarlyWriteback) {
                // Only a hint: the fsync reports what fails.
                (void)::sync_file_range(fd, handedToDisk, written - handedToDisk, SYNC_FILE_RANGE_WRITE);
                handedToDisk = written;
            }
            return 0;
        });
        try {
            produced = produce([&](std::string_view chunk) -> Status {
                if (const int failed = chunks.write(chunk); failed != 0)
                    return writeFailure(requested, failed);
                return {};
            });
        } catch (...) {
            thrown = std::current_exception();
        }
        // Also after a failure of `produce`: what it handed over first is written, and a write
        // that fails there met its failure at an earlier point of the file, so it is the one told.
        // After a throw what waits is dropped, as the writer ends.
        if (!thrown)
            error = chunks.finish();
    }
    if (thrown) {
        ::close(fd);
        ::unlink(tmpPath.c_str());
        std::rethrow_exception(thrown);
    }
    if (error == 0 && produced)
        error = fsyncRetrying(fd);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && produced && ::rename(tmpPath.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0 || !produced) {
        ::unlink(tmpPath.c_str());
        return error != 0 ? writeFailure(requested, error) : produced;
    }

    // Make the rename itself durable.
    if (const int synced = syncFolder(path); synced != 0)
        return writeFailure(requested, synced);
    return {};
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    return writeFileAtomicallyInChunks(path, [&](const ChunkWriter& write) { return write(contents); });
}

std::optional<bool> readFileInPieces(const std::filesystem::path& path,
                                     const std::function<bool(std::string_view piece)>& piece) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const auto buffer = std::make_unique<char[]>(kPiece);
    std::optional<bool> whole = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), kPiece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            whole = std::nullopt;
            break;
        }
        if (n == 0)
            break;
        if (!piece(std::string_view(buffer.get(), static_cast<std::size_t>(n)))) {
            whole = false;
            break;
        }
    }
    ::close(fd);
    return whole;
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

Status renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto failure = [&](int error) {
        return fail("Could not move \"" + from.string() + "\" to \"" + to.string() +
                    "\": " + reasonOf(error) + ".");
    };
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return failure(errno);
    // File systems without an exclusive rename: a hard link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) != 0)
        return failure(errno);
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return failure(error);
    }
    return {};
}

bool isTemporaryFileName(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    constexpr std::size_t kRandomDigits = 16;
    // "." + at least one character + "." + digits + ".tmp"
    if (name.size() < 1 + 1 + 1 + kRandomDigits + suffix.size() || name.front() != '.' ||
        !name.ends_with(suffix))
        return false;
    const std::size_t digits = name.size() - suffix.size() - kRandomDigits;
    if (name[digits - 1] != '.')
        return false;
    for (std::size_t i = digits; i < digits + kRandomDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

std::size_t removeLeftoverTemporaryFiles(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryFileName(it->path().filename().string()))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError))
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace orv
