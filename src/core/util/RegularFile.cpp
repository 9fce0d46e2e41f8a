/*
 * Opens a file by descriptor after checking that it is a regular one, and reads it whole within a
 * size limit. openBelow walks the path one folder at a time from an open descriptor, while open
 * takes the path as it stands; both look at the file first and then pass the opened descriptor to
 * adopt, which checks again what was really opened. A refusal is an ordinary object without a
 * descriptor that carries its kind and sentence, so callers test isOpen(), and readAll returns
 * that sentence as its failure.
 */
#include "core/util/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace orv {

namespace fs = std::filesystem;

namespace {

std::string reasonOf(int error) {
    return std::system_category().message(error);
}

std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMB = 1024 * 1024;
    // Only whole multiples are shortened: 3145728 gives "3 MB", 1500000 gives "1500000 bytes".
    return bytes % kMB == 0 ? std::to_string(bytes / kMB) + " MB" : std::to_string(bytes) + " bytes";
}

RegularFile::Refusal refusalOf(int error) {
    switch (error) {
        case ENOENT:
            return RegularFile::Refusal::missing;
        case ELOOP:    // a link where O_NOFOLLOW stopped
        case ENOTDIR:  // a file or link where a folder was expected
            return RegularFile::Refusal::notRegular;
        default:
            return RegularFile::Refusal::unreadable;
    }
}

// Refusing ".." keeps a relative path from climbing out of its folder. A trailing slash is refused
// as well, because iterating such a path yields an empty last component.
bool isPlainComponent(const fs::path& part) {
    const std::string& name = part.native();
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

// The source is left with -1, so exactly one object closes the descriptor.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : path_(std::move(other.path_)),
      maxBytes_(other.maxBytes_),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      refusal_(other.refusal_),
      reason_(std::move(other.reason_)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    // Without this test, moving an object onto itself would close its own descriptor.
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        maxBytes_ = other.maxBytes_;
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        refusal_ = other.refusal_;
        reason_ = std::move(other.reason_);
    }
    return *this;
}

RegularFile::~RegularFile() {
    close();
}

void RegularFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// Builds the object returned in place of an open file: fd_ stays -1. error is an errno value and
// is used only for unreadable. The path is taken by value, so adopt can pass its own path_ and
// then overwrite itself with the result.
RegularFile RegularFile::refused(fs::path path, Refusal refusal, int error) {
    RegularFile file(std::move(path), 0);
    file.refusal_ = refusal;
    const std::string shown = "\"" + file.path_.string() + "\"";
    switch (refusal) {
        case Refusal::missing:
            file.reason_ = shown + " doesn't exist.";
            break;
        case Refusal::notRegular:
            file.reason_ = shown + " isn't a plain file (a link, a folder or a device is never read).";
            break;
        case Refusal::tooLarge:
            file.reason_ = shown + " is too large.";
            break;
        case Refusal::unreadable:
        case Refusal::none:
            file.reason_ = shown + " couldn't be read: " + reasonOf(error) + ".";
            break;
    }
    return file;
}

// Owns fd from the first line on: it is closed on each refusal and kept in fd_ only at the end.
// The checks use fstat on the descriptor, so they hold for the opened file even if its name now
// points elsewhere.
void RegularFile::adopt(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        *this = refused(path_, Refusal::unreadable, error);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        *this = refused(path_, Refusal::notRegular, 0);
        return;
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes_) {
        ::close(fd);
        // Saved first because the assignment below replaces maxBytes_ with the 0 of a refused
        // object.
        const std::uintmax_t limit = maxBytes_;
        *this = refused(path_, Refusal::tooLarge, 0);
        reason_ = "\"" + path_.string() + "\" is larger than " + sizeText(limit) + ".";
        return;
    }
    fd_ = fd;
    size_ = size;
}

RegularFile RegularFile::openBelow(const fs::path& folder, const fs::path& relative, std::uintmax_t maxBytes) {
    const fs::path shown = folder / relative;
    // "a/b/c.json" gives three parts: the loop below opens a and then b, and the last part is
    // opened as the file.
    std::vector<fs::path> parts(relative.begin(), relative.end());
    if (parts.empty() || relative.is_absolute())
        return refused(shown, Refusal::notRegular, 0);
    for (const fs::path& part : parts)
        if (!isPlainComponent(part))
            return refused(shown, Refusal::notRegular, 0);

    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        const int error = errno;
        // The starting folder doesn't go through refusalOf: anything but a missing name counts as
        // unreadable.
        return refused(shown, error == ENOENT ? Refusal::missing : Refusal::unreadable, error);
    }
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        // Each step is relative to the folder already open, so renaming or replacing a parent
        // meanwhile cannot redirect the walk. A link fails here, and both ELOOP and ENOTDIR become
        // notRegular.
        const int next = ::openat(dir, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved before close, which may change errno; it is used only if the open failed.
        const int error = errno;
        ::close(dir);
        if (next < 0)
            return refused(shown, refusalOf(error), error);
        dir = next;
    }
    // Look before opening: a pipe or a device is never opened at all.
    struct stat status {};
    // Without following links, a link is reported as itself and so fails the regular file test
    // below.
    if (::fstatat(dir, parts.back().c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        ::close(dir);
        return refused(shown, refusalOf(error), error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(dir);
        return refused(shown, Refusal::notRegular, 0);
    }
    // Non-blocking and without following a link, in case the name was replaced in between.
    const int fd = ::openat(dir, parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    ::close(dir);
    if (fd < 0)
        return refused(shown, refusalOf(error), error);
    RegularFile file(shown, maxBytes);
    file.adopt(fd);
    return file;
}

RegularFile RegularFile::open(const fs::path& path, std::uintmax_t maxBytes) {
    struct stat status {};
    // stat follows links, so the test below is about the target.
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        return refused(path, error == ENOENT ? Refusal::missing : Refusal::unreadable, error);
    }
    if (!S_ISREG(status.st_mode))
        return refused(path, Refusal::notRegular, 0);
    // O_NONBLOCK keeps this from waiting on a pipe that took the name after stat; adopt then
    // refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return refused(path, Refusal::unreadable, error);
    }
    RegularFile file(path, maxBytes);
    file.adopt(fd);
    return file;
}

Result<std::string> RegularFile::readAll() {
    if (fd_ < 0)
        return fail(reason_);
    const auto tooLarge = [&] { return fail("\"" + path_.string() + "\" is larger than " + sizeText(maxBytes_) + "."); };
    // One byte more than the size: a read that fills it finds a file that grew since it was opened.
    std::string out(static_cast<std::size_t>(size_) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        const std::size_t asked = out.size() - filled;
        // pread takes its own offset and leaves the descriptor's position alone, so readAll can be
        // called again and still starts at byte 0.
        const ssize_t n = ::pread(fd_, out.data() + filled, asked, static_cast<off_t>(filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail("\"" + path_.string() + "\" couldn't be read: " + reasonOf(errno) + ".");
        filled += static_cast<std::size_t>(n);
        // A regular file reads short only at its end.
        if (n == 0 || static_cast<std::size_t>(n) < asked)
            break;
        if (filled > maxBytes_)
            return tooLarge();
        // One byte past the limit is enough to prove the file too large. The comparison keeps the
        // + 1 from wrapping and the cast from cutting off a huge limit.
        const std::size_t cap = maxBytes_ >= std::numeric_limits<std::size_t>::max() - 1
                                    ? std::numeric_limits<std::size_t>::max()
                                    : static_cast<std::size_t>(maxBytes_) + 1;
        // The buffer is full here with at most maxBytes_ bytes, so it grows by at least one and
        // the next read never asks for 0. It doubles, or grows by 64 KB if that is more.
        out.resize(std::min(out.size() + std::max<std::size_t>(out.size(), 64 * 1024), cap));
    }
    out.resize(filled);
    if (out.size() > maxBytes_)
        return tooLarge();
    return out;
}

}  // namespace orv
