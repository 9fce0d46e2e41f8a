/*
 * Helps the store tests look at a library folder from outside the store: lists a folder, writes
 * and reads whole files, and builds a ship record to save. Files are opened in binary both ways,
 * so bytes come back as they were written.
 */
#include "ShipLibraryFixture.h"

#include "model/ShipFixtures.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace orv::testing {

std::vector<std::string> ShipLibraryFixture::namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Both calls report into ec instead of throwing, so a missing folder gives an empty list and
    // an error midway ends the loop.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting lets a test compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

void ShipLibraryFixture::writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ShipLibraryFixture::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

SavedShipDesign shipNamed(const std::string& name, std::vector<std::string> images) {
    SavedShipDesign record;
    record.shipName = name;
    record.configurationName = "Far Trader";
    record.typeLabel = "TYPE: A2";
    record.description = "A *trader*.";
    record.design = standardTrader();
    record.imageFilenames = std::move(images);
    return record;
}

}  // namespace orv::testing
