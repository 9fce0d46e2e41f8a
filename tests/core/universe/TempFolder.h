/*
 * Ties a randomly named directory under the system's temporary path to an object's lifetime: the
 * constructor creates it, the destructor deletes it with its contents.
 */
#pragma once
// A fresh temporary folder for one test, removed afterwards.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace orv::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("orv-universe-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor, which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace orv::testing
