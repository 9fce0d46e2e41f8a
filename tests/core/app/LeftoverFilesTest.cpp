// At start-up what saves and deletions cut short left behind goes, from every folder the
// application writes whole files into, the caches and saved ships' folders included.

#include "core/app/LeftoverFiles.h"

#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Plants leftovers and files to keep side by side in one temporary tree, runs the removal over it
// once, then checks both groups, so a rule that is too narrow or too broad fails.
TEST(LeftoverFiles, GoFromTheUniverseDataCacheAndShipFoldersAndNothingElseDoes) {
    TempFolder folder("orv-leftovers");
    AppPaths paths{folder / "Documents", folder / "Data", folder / "Caches"};
    const fs::path ship = paths.applicationData / "ShipDesigns" / "0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9";
    // Five are files named with a leading dot, sixteen hex digits and ".tmp"; the last is an
    // ordinary name inside a folder that itself ends in ".removed".
    const fs::path leftovers[] = {
        paths.documents / "Universes" / ".x.json.0123456789abcdef.tmp",
        paths.applicationData / ".settings.0123456789abcdef.tmp",
        paths.caches / ".universe-headers.json.0123456789abcdef.tmp",
        ship / ".design.json.0123456789abcdef.tmp",
        ship / "images" / ".deck.png.0123456789abcdef.tmp",
        paths.applicationData / "ShipDesigns" / ".0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F0.0123456789abcdef.removed" /
            "design.json",
    };
    // Three are the plain names of leftovers above, in the same folders; the fourth shows that a
    // leading dot alone does not condemn an entry.
    const fs::path kept[] = {ship / "design.json", ship / "images" / "deck.png", paths.caches / "universe-headers.json",
                             paths.applicationData / "ShipDesigns" / ".hidden-by-the-user"};
    for (const fs::path& file : leftovers)
        TempFolder::write(file, "x");
    for (const fs::path& file : kept)
        TempFolder::write(file, "x");

    ManualScheduler scheduler;
    CapturedLog log;
    removeLeftoverSaveFiles(paths, scheduler, log);
    for (const fs::path& file : leftovers)
        EXPECT_FALSE(fs::exists(file)) << file;
    // Entry 5 lies in the ".removed" folder, so its parent must go too, not just be emptied;
    // reordering the array would break this index.
    EXPECT_FALSE(fs::exists(leftovers[5].parent_path()));
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(log.contains("ShipDesigns"));
}

}  // namespace
}  // namespace orv
