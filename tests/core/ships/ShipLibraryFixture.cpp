#include "ShipLibraryFixture.h"

#include "model/ShipFixtures.h"

#include <algorithm>
#include <system_error>

namespace orv::testing {

std::vector<std::string> ShipLibraryFixture::namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
