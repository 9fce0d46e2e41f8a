#pragma once
// A ship library in a fresh temporary folder, with a clock the test sets, and the ships the
// store tests save into it.

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"

#include "support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv::testing {

class ShipLibraryFixture {
public:
    ShipLibraryFixture() { paths_.applicationData = folder_ / "data"; }

    // A store over the library; `writer` null writes before each operation returns.
    std::unique_ptr<SavedShipDesignsStore> makeStore(std::shared_ptr<StoreWriter> writer = nullptr) {
        SavedShipDesignsStore::Options options;
        options.writer = std::move(writer);
        options.log = &log_;
        options.now = [this] { return now_; };
        return std::make_unique<SavedShipDesignsStore>(paths_, std::move(options));
    }

    std::filesystem::path base() const { return paths_.applicationData / "ShipDesigns"; }
    std::filesystem::path temp() const { return folder_.path(); }
    const AppPaths& paths() const { return paths_; }
    CapturedLog& log() { return log_; }
    void setNow(WholeSeconds now) { now_ = now; }
    void advance(std::chrono::seconds by) { now_ += by; }
    WholeSeconds now() const { return now_; }

    // The names in `folder`, sorted, hidden ones included.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder);
    // A file holding `text`, its folders made first; and a file's whole text.
    static void writeFile(const std::filesystem::path& file, const std::string& text);
    static std::string readFile(const std::filesystem::path& file);

private:
    TempFolder folder_{"orv-ships"};
    AppPaths paths_;
    CapturedLog log_;
    WholeSeconds now_ = WholeSeconds{std::chrono::sys_days{std::chrono::year{2025} / 2 / 3}} + std::chrono::hours(9);
};

// A ship to save: `name` with the standard trader's design, two texts and the given images.
SavedShipDesign shipNamed(const std::string& name, std::vector<std::string> images = {});

}  // namespace orv::testing
