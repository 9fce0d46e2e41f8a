#pragma once
// A regular file opened for reading, and only that: never a symbolic link on the way below the
// folder it was asked for, never a pipe, device or folder (opening one of those can block the
// reader for good or act on a device). Its size is checked before a byte is read.

#include "core/util/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace orv {

class RegularFile {
public:
    enum class Refusal {
        none,
        missing,     // nothing has that name
        notRegular,  // a link, a folder, a pipe or a device, or a name that is no plain name
        tooLarge,    // larger than the limit the caller gave
        unreadable,  // it could not be opened or read
    };

    // `relative` (plain names only) below `folder`. The folder is opened as given, links and all:
    // it is the user's choice or the application's own folder. Below it no link is followed.
    static RegularFile openBelow(const std::filesystem::path& folder, const std::filesystem::path& relative,
                                 std::uintmax_t maxBytes);
    // `path` as given, a link followed (the user chose it), but a regular file of at most
    // `maxBytes`.
    static RegularFile open(const std::filesystem::path& path, std::uintmax_t maxBytes);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    bool isOpen() const { return fd_ >= 0; }
    Refusal refusal() const { return refusal_; }
    // Why it was refused, as a sentence naming the file; empty when open.
    const std::string& reason() const { return reason_; }
    // The size when it was opened.
    std::uintmax_t size() const { return size_; }
    int descriptor() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

    // The whole file from its start; a file that grew past the limit since it was opened is
    // refused (tooLarge), one that cannot be read fails with its reason.
    Result<std::string> readAll();

private:
    RegularFile(std::filesystem::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}
    static RegularFile refused(std::filesystem::path path, Refusal refusal, int error);
    // Takes `fd`, which must be open; checks its type and size.
    void adopt(int fd);
    void close();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_ = 0;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    Refusal refusal_ = Refusal::none;
    std::string reason_;
};

}  // namespace orv
