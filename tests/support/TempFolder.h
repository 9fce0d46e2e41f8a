/*
 * Gives a test a directory of its own under the system's temporary path: the constructor creates
 * it, the destructor deletes it, and the static helpers write and read whole files as raw bytes.
 */
#pragma once
// A fresh temporary folder, removed with its contents when the object goes.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace orv::testing {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "orv-test") {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // With an error_code, remove_all() does not throw on a failed removal; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace orv::testing
